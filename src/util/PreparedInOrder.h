#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

// Runs prepare(i) for i = 0 … count - 1 on the calling thread and on one helper
// thread at once, and consume(i, prepared) on the calling thread alone, in the
// order of i. prepare is the part that may run on either thread: it must touch
// nothing shared that is not safe to read from two threads. consume is where the
// results meet the rest of the program.
//
// Reading thousands of small files is mostly waiting on the system for each one;
// two threads read them in little more than half the time. At most `window`
// prepared results wait to be consumed, so the memory held stays small however
// many items there are. An exception from prepare is thrown again from consume's
// turn for that item; one from consume stops the helper before it is passed on.
namespace PreparedInOrder {

// Fewer items than this are prepared on the calling thread alone: starting a
// thread costs about what preparing a few dozen small files does.
constexpr size_t kLeastForHelper = 64;

template<class T, class Prepare, class Consume>
void run(size_t count, Prepare prepare, Consume consume, size_t window = 256)
{
    if (count < kLeastForHelper || std::thread::hardware_concurrency() < 2 || window == 0) {
        for (size_t i = 0; i < count; ++i)
            consume(i, prepare(i));
        return;
    }

    struct Slot {
        std::optional<T> value;
        std::exception_ptr error;
        std::atomic<bool> ready{false};
    };
    const auto slots = std::make_unique<Slot[]>(window);
    std::atomic<size_t> claimed{0};  // the first item nobody has taken yet
    std::atomic<size_t> consumed{0}; // items the calling thread is done with
    std::atomic<bool> stop{false};

    // Takes the next item, unless all are taken or its slot still holds an item
    // that has not been consumed.
    const auto claim = [&]() -> std::optional<size_t> {
        size_t next = claimed.load();
        while (next < count && next < consumed.load(std::memory_order_acquire) + window) {
            if (claimed.compare_exchange_weak(next, next + 1))
                return next;
        }
        return std::nullopt;
    };
    const auto fill = [&](size_t i) {
        Slot &slot = slots[i % window];
        try {
            slot.value.emplace(prepare(i));
        } catch (...) {
            slot.error = std::current_exception();
        }
        slot.ready.store(true, std::memory_order_release);
        slot.ready.notify_one();
    };

    std::thread helper([&] {
        while (!stop.load()) {
            if (const std::optional<size_t> i = claim()) {
                fill(*i);
                continue;
            }
            if (claimed.load() >= count)
                return;
            // Every slot is full: wait until the calling thread consumes one.
            const size_t done = consumed.load(std::memory_order_acquire);
            if (claimed.load() >= done + window && !stop.load())
                consumed.wait(done);
        }
    });
    const auto stopHelper = [&] {
        stop.store(true);
        consumed.fetch_add(1); // wakes a helper that waits for a free slot
        consumed.notify_all();
        helper.join();
    };

    try {
        for (size_t i = 0; i < count; ++i) {
            Slot &slot = slots[i % window];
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
            consumed.store(i + 1, std::memory_order_release);
            consumed.notify_one();
        }
    } catch (...) {
        stopHelper();
        throw;
    }
    stopHelper();
}

} // namespace PreparedInOrder
