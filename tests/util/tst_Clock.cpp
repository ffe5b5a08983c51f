#include "util/Clock.h"

#include <QTest>

// The system's day is reused for a moment; a clock set by a test must still
// count from the very next question, in both directions.
class TestClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Clock::reset(); }

    void aSetClockIsFollowedAtOnceAndTheSystemDayComesBack()
    {
        const QDate system = QDate::currentDate();
        QCOMPARE(Clock::todayDate(), system);

        const QDate fixed(2031, 2, 28);
        Clock::setFixed(QDateTime(fixed, QTime(23, 59)));
        QCOMPARE(Clock::todayDate(), fixed);
        Clock::setFixed(QDateTime(fixed.addDays(1), QTime(0, 0)));
        QCOMPARE(Clock::todayDate(), QDate(2031, 3, 1));

        Clock::reset();
        // Right after the reset, within the moment the day could be reused.
        QCOMPARE(Clock::todayDate(), QDate::currentDate());
        QCOMPARE(Clock::today(), double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_Clock.moc"
