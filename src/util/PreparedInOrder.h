#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

// Items prepared on a helper thread and on the thread that consumes them, and
// handed to that thread in order.
//
// The helper starts at once: first it counts the items (listing a folder, say), then
// it prepares them, prepare(i) for i = 0 … count - 1. consume() hands each result to
// the calling thread, in the order of i, and prepares items itself rather than wait.
// prepare and count run on the helper, so they must touch nothing the rest of the
// program changes meanwhile; consume is where the results meet the rest of the program.
//
// Reading thousands of small files is mostly waiting on the system for each one;
// two threads read them in little more than half the time, and a helper started early
// reads while the program does other things. At most `window` prepared results wait
// to be consumed, so the memory held stays small however many items there are. An
// exception from prepare is thrown again from consume's turn for that item; one from
// count, before the first item. The helper stops when the object goes.
template<class T> class PreparedInOrder {
public:
    PreparedInOrder(std::function<size_t()> count, std::function<T(size_t)> prepare,
                    size_t window = 256)
        : m_prepare(std::move(prepare))
        , m_window(std::max<size_t>(window, 1))
        , m_slots(std::make_unique<Slot[]>(m_window))
        , m_helper([this, count = std::move(count)] { help(count); })
    {
    }
    ~PreparedInOrder() { stopHelper(); }
    PreparedInOrder(const PreparedInOrder &) = delete;
    PreparedInOrder &operator=(const PreparedInOrder &) = delete;

    // Waits for the count; the number of items. Throws what counting threw.
    size_t count()
    {
        m_counted.wait(false, std::memory_order_acquire);
        if (m_countError)
            std::rethrow_exception(m_countError);
        return m_count;
    }

    // Calls consume(i, result) for every item, in order. Once per object.
    template<class Consume> void consume(Consume consume)
    {
        const size_t total = count();
        for (size_t i = 0; i < total; ++i) {
            Slot &slot = m_slots[i % m_window];
            while (!slot.ready.load(std::memory_order_acquire)) {
                // Rather than wait, prepare what comes next; if the helper has the
                // item itself in hand, it is nearly done.
                if (const std::optional<size_t> next = claim())
                    fill(*next);
                else
                    slot.ready.wait(false, std::memory_order_acquire);
            }
            if (slot.error)
                std::rethrow_exception(slot.error);
            consume(i, std::move(*slot.value));
            slot.value.reset();
            slot.ready.store(false, std::memory_order_relaxed);
            m_consumed.store(i + 1, std::memory_order_release);
            m_consumed.notify_one();
        }
        stopHelper();
    }

private:
    struct Slot {
        std::optional<T> value;
        std::exception_ptr error;
        std::atomic<bool> ready{false};
    };

    void help(const std::function<size_t()> &count)
    {
        try {
            m_count = count();
        } catch (...) {
            m_countError = std::current_exception();
        }
        m_counted.store(true, std::memory_order_release);
        m_counted.notify_all();
        if (m_countError)
            return;
        while (!m_stop.load()) {
            if (const std::optional<size_t> i = claim()) {
                fill(*i);
                continue;
            }
            if (m_claimed.load() >= m_count)
                return;
            // Every slot is full: wait until the consuming thread takes one.
            const size_t done = m_consumed.load(std::memory_order_acquire);
            if (m_claimed.load() >= done + m_window && !m_stop.load())
                m_consumed.wait(done);
        }
    }

    // Takes the next item, unless all are taken or its slot still holds an item
    // that has not been consumed. Only after the count.
    std::optional<size_t> claim()
    {
        size_t next = m_claimed.load();
        while (next < m_count && next < m_consumed.load(std::memory_order_acquire) + m_window) {
            if (m_claimed.compare_exchange_weak(next, next + 1))
                return next;
        }
        return std::nullopt;
    }

    void fill(size_t i)
    {
        Slot &slot = m_slots[i % m_window];
        try {
            slot.value.emplace(m_prepare(i));
        } catch (...) {
            slot.error = std::current_exception();
        }
        slot.ready.store(true, std::memory_order_release);
        slot.ready.notify_one();
    }

    void stopHelper()
    {
        if (!m_helper.joinable())
            return;
        m_stop.store(true);
        m_consumed.fetch_add(1); // wakes a helper that waits for a free slot
        m_consumed.notify_all();
        m_helper.join();
    }

    std::function<T(size_t)> m_prepare;
    const size_t m_window;
    const std::unique_ptr<Slot[]> m_slots;
    size_t m_count = 0; // set by the helper before m_counted
    std::exception_ptr m_countError;
    std::atomic<bool> m_counted{false};
    std::atomic<size_t> m_claimed{0};  // the first item nobody has taken yet
    std::atomic<size_t> m_consumed{0}; // items the consuming thread is done with
    std::atomic<bool> m_stop{false};
    std::thread m_helper; // last: starts once everything above is in place
};
