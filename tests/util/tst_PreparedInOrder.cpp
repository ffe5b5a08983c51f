#include "util/PreparedInOrder.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

// Work prepared on two threads must reach the caller once, whole, in order, with
// no more waiting than the window allows; a failure on either side must end the
// run with the helper stopped, never a hang.
class TestPreparedInOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyItemOnceInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("window");
        QTest::newRow("none") << 0 << 256;
        QTest::newRow("one") << 1 << 256;
        QTest::newRow("fewer than the window") << 63 << 256;
        QTest::newRow("as many as the window") << 256 << 256;
        QTest::newRow("window of one") << 1000 << 1;
        QTest::newRow("small window") << 1000 << 3;
        QTest::newRow("many") << 20000 << 256;
    }

    void everyItemOnceInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, window);
        const auto prepared = std::make_unique<std::atomic<int>[]>(size_t(count) + 1);
        std::atomic<int> waiting{0};
        int mostWaiting = 0;
        std::vector<size_t> order;
        PreparedInOrder<std::unique_ptr<std::vector<size_t>>> items(
            [count] { return size_t(count); },
            [&](size_t i) {
                prepared[i].fetch_add(1);
                // Something the other thread allocates and this one frees.
                auto value = std::make_unique<std::vector<size_t>>(i % 7 + 1, i);
                waiting.fetch_add(1);
                return value;
            },
            size_t(window));
        items.consume([&](size_t i, std::unique_ptr<std::vector<size_t>> value) {
            mostWaiting = std::max(mostWaiting, waiting.fetch_sub(1));
            QCOMPARE(value->size(), i % 7 + 1);
            QCOMPARE(value->front(), i);
            order.push_back(i);
        });
        QCOMPARE(order.size(), size_t(count));
        for (size_t i = 0; i < order.size(); ++i) {
            QCOMPARE(order[i], i);
            QCOMPARE(prepared[i].load(), 1);
        }
        QVERIFY2(mostWaiting <= window, qPrintable(QString::number(mostWaiting)));
    }

    void failureEndsTheRun_data()
    {
        QTest::addColumn<bool>("inPrepare");
        QTest::addColumn<int>("failingItem");
        QTest::newRow("prepare, first item") << true << 0;
        QTest::newRow("prepare, midway") << true << 5000;
        QTest::newRow("consume, first item") << false << 0;
        QTest::newRow("consume, midway") << false << 5000;
    }

    void failureEndsTheRun()
    {
        QFETCH(bool, inPrepare);
        QFETCH(int, failingItem);
        const size_t count = 10000;
        const size_t window = 16;
        std::atomic<size_t> prepared{0};
        size_t consumed = 0;
        bool thrown = false;
        try {
            // Gone, its helper stopped, before the failure is caught.
            PreparedInOrder<size_t> items([count] { return count; },
                                          [&](size_t i) {
                                              prepared.fetch_add(1);
                                              if (inPrepare && i == size_t(failingItem))
                                                  throw std::runtime_error("prepare failed");
                                              return i;
                                          },
                                          window);
            items.consume([&](size_t i, size_t) {
                if (!inPrepare && i == size_t(failingItem))
                    throw std::runtime_error("consume failed");
                ++consumed;
            });
        } catch (const std::runtime_error &error) {
            thrown = true;
            QCOMPARE(QByteArray(error.what()),
                     QByteArray(inPrepare ? "prepare failed" : "consume failed"));
        }
        QVERIFY(thrown);
        // Everything before the failing item, and nothing after it.
        QCOMPARE(consumed, size_t(failingItem));
        // The helper stopped within a window of the failure instead of going on.
        QVERIFY2(prepared.load() <= size_t(failingItem) + 2 * window + 2,
                 qPrintable(QString::number(prepared.load())));
    }

    // Started early, as a folder read ahead is: counted and prepared by the helper
    // alone until someone consumes, or dropped unconsumed when plans change.
    void startedAhead_data()
    {
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<bool>("countFails");
        QTest::newRow("consumed") << true << false;
        QTest::newRow("dropped unconsumed") << false << false;
        QTest::newRow("counting fails") << true << true;
    }

    void startedAhead()
    {
        QFETCH(bool, consumed);
        QFETCH(bool, countFails);
        std::atomic<size_t> prepared{0};
        auto items = std::make_unique<PreparedInOrder<size_t>>(
            [&]() -> size_t {
                if (countFails)
                    throw std::runtime_error("cannot count");
                return 5000;
            },
            [&](size_t i) {
                prepared.fetch_add(1);
                return i * 2;
            },
            64);
        if (!consumed) {
            items.reset(); // stops the helper, which waits for room
            QVERIFY(prepared.load() <= 64 + 1);
            return;
        }
        size_t next = 0;
        try {
            items->consume([&](size_t i, size_t value) {
                QCOMPARE(value, next * 2);
                QCOMPARE(i, next++);
            });
        } catch (const std::runtime_error &error) {
            QVERIFY(countFails);
            QCOMPARE(QByteArray(error.what()), QByteArray("cannot count"));
            return;
        }
        QVERIFY(!countFails);
        QCOMPARE(next, size_t(5000));
        QCOMPARE(prepared.load(), size_t(5000));
    }
};

QTEST_GUILESS_MAIN(TestPreparedInOrder)
#include "tst_PreparedInOrder.moc"
