/*
 * Checks the date steps behind recurring bills: AdvanceDate, which picks a step by period id, and
 * AddMonthsKeepMonthEnd, which moves by a signed number of months. Tables of single steps come
 * first, then a sweep over each day of several years compared with QDate's own arithmetic, then
 * values outside the calendar and repeated stepping up to its end. Dates are doubles with the day
 * in the whole part and the time in the fraction. A step that can't be made gives back its input
 * unchanged, and callers rely on that as their signal to stop.
 */
#include "schedule/PeriodArithmetic.h"
#include "util/DateValue.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

// The milliseconds fit an int for any time of day: 18:00 gives 64,800,000 and 23:59 gives
// 86,340,000.
double at(int y, int m, int d, int h, int min)
{
    return DateValue::fromDateAndMsecs(QDate(y, m, d), (h * 60 + min) * 60 * 1000);
}

// Turns a value into a readable date, so a failed comparison shows two dates instead of two day
// numbers.
QString show(double value)
{
    return DateValue::toDateTime(value).toString(Qt::ISODate);
}

// The ids are not month counts: 4 steps six months and 5 a year. The enum is unscoped so that its
// values convert to the quint8 parameter.
enum Id { Once = 0, Monthly = 1, BiWeekly = 2, Every3Months = 3, Every6Months = 4, Yearly = 5 };

} // namespace

class tst_PeriodArithmetic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void advanceDate_data();
    void advanceDate();
    void addMonthsKeepMonthEnd_data();
    void addMonthsKeepMonthEnd();
    void realStepsLandOnTheRightMonth_data();
    void realStepsLandOnTheRightMonth();
    void inputsOutsideTheCalendarComeBack();
    void repeatedStepsEndAtTheLastYear();
};

void tst_PeriodArithmetic::advanceDate_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("expected");

    // Monthly.
    QTest::newRow("monthly 15 Jan") << day(2013, 1, 15) << 1 << day(2013, 2, 15);
    // The target month lacks day 31, so its last day is taken.
    QTest::newRow("monthly 31 Jan clamps to 28 Feb") << day(2013, 1, 31) << 1 << day(2013, 2, 28);
    QTest::newRow("monthly 30 Jan leap year") << day(2012, 1, 30) << 1 << day(2012, 2, 29);
    QTest::newRow("monthly 31 Dec into next year") << day(2013, 12, 31) << 1 << day(2014, 1, 31);
    QTest::newRow("monthly 29 Jan clamps") << day(2013, 1, 29) << 1 << day(2013, 2, 28);
    QTest::newRow("monthly 10 Dec carries the year") << day(2013, 12, 10) << 1 << day(2014, 1, 10);

    // Month end stays on the month end.
    QTest::newRow("monthly 28 Feb month end") << day(2013, 2, 28) << 1 << day(2013, 3, 31);
    QTest::newRow("monthly 29 Feb leap month end") << day(2012, 2, 29) << 1 << day(2012, 3, 31);
    QTest::newRow("monthly 30 Apr month end") << day(2013, 4, 30) << 1 << day(2013, 5, 31);
    // 30 November is a month end, so the result is the last day of February; the next row shows
    // the rule raising the day, from 30 to 31.
    QTest::newRow("3 months 30 Nov month end") << day(2013, 11, 30) << 3 << day(2014, 2, 28);
    QTest::newRow("3 months 30 Sep month end") << day(2013, 9, 30) << 3 << day(2013, 12, 31);
    QTest::newRow("6 months 31 Aug month end") << day(2013, 8, 31) << 4 << day(2014, 2, 28);
    QTest::newRow("6 months 30 Aug clamps") << day(2013, 8, 30) << 4 << day(2014, 2, 28);
    // 30 March is not a month end, so the day stays 30. The result happens to be one, and a
    // further step from there goes to 31 March, as the next row shows.
    QTest::newRow("6 months 30 Mar keeps day on target end")
        << day(2013, 3, 30) << 4 << day(2013, 9, 30);
    QTest::newRow("6 months 30 Sep month end") << day(2013, 9, 30) << 4 << day(2014, 3, 31);
    QTest::newRow("6 months 31 Oct into next year") << day(2013, 10, 31) << 4 << day(2014, 4, 30);

    // Bi-weekly and yearly.
    QTest::newRow("bi-weekly 25 Dec") << day(2013, 12, 25) << 2 << day(2014, 1, 8);
    QTest::newRow("yearly 15 Mar") << day(2013, 3, 15) << 5 << day(2014, 3, 15);
    // The yearly step keeps the day number: 28 February 2015 is a month end, yet the result is 28
    // and not 29 February 2016.
    QTest::newRow("yearly 28 Feb no month-end rule") << day(2015, 2, 28) << 5 << day(2016, 2, 28);
    QTest::newRow("yearly 29 Feb gives 28 Feb") << day(2012, 2, 29) << 5 << day(2013, 2, 28);
    QTest::newRow("yearly 31 Dec") << day(2013, 12, 31) << 5 << day(2014, 12, 31);

    // A time of day: dropped by a real step, kept when there is no step.
    const double evening = at(2013, 3, 10, 18, 0);
    QTest::newRow("time once") << evening << 0 << evening;
    QTest::newRow("time monthly") << evening << 1 << day(2013, 4, 10);
    QTest::newRow("time bi-weekly") << evening << 2 << day(2013, 3, 24);
    QTest::newRow("time 3 months") << evening << 3 << day(2013, 6, 10);
    QTest::newRow("time 6 months") << evening << 4 << day(2013, 9, 10);
    QTest::newRow("time yearly") << evening << 5 << day(2014, 3, 10);
    // Ids 6, 7 and those above them have no step, so the value comes back with its time, exactly
    // as for id 0.
    QTest::newRow("time every day") << evening << 6 << evening;
    QTest::newRow("time every week") << evening << 7 << evening;
    QTest::newRow("time id 8") << evening << 8 << evening;
    QTest::newRow("time id 255") << evening << 255 << evening;
    // Days before 30 December 1899 have negative numbers; dropping the time must not shift the day
    // there.
    QTest::newRow("time monthly before 1899") << at(1850, 1, 31, 6, 0) << 1 << day(1850, 2, 28);

    // No step.
    QTest::newRow("once") << day(2013, 3, 10) << 0 << day(2013, 3, 10);
    QTest::newRow("every day") << day(2013, 3, 10) << 6 << day(2013, 3, 10);
    QTest::newRow("every week") << day(2013, 3, 10) << 7 << day(2013, 3, 10);
    QTest::newRow("zero date once") << 0.0 << 0 << 0.0;
    // Zero is the real date 30 December 1899, not a missing one. December has 31 days, so no
    // month-end rule applies and the step gives 30 January.
    QTest::newRow("zero date monthly") << 0.0 << 1 << day(1900, 1, 30);

    // The last year: a step that would pass 31 December 9999 gives the input back.
    QTest::newRow("9999 bi-weekly to the last day") << day(9999, 12, 17) << 2 << day(9999, 12, 31);
    // 18 + 14 would be 32 December, one day too far; the row before it starts a day earlier and
    // just fits.
    QTest::newRow("9999 bi-weekly past") << day(9999, 12, 18) << 2 << day(9999, 12, 18);
    QTest::newRow("9999 monthly to the last day") << day(9999, 11, 30) << 1 << day(9999, 12, 31);
    QTest::newRow("9999 monthly past") << day(9999, 12, 1) << 1 << day(9999, 12, 1);
    QTest::newRow("9999 3 months past") << day(9999, 10, 1) << 3 << day(9999, 10, 1);
    // The month-end rule lifts 30 June to 31 December, the very last day, which still counts as
    // reachable.
    QTest::newRow("9999 6 months to the last day") << day(9999, 6, 30) << 4 << day(9999, 12, 31);
    QTest::newRow("9999 6 months past") << day(9999, 7, 1) << 4 << day(9999, 7, 1);
    QTest::newRow("9999 yearly past") << day(9999, 1, 1) << 5 << day(9999, 1, 1);
    QTest::newRow("9998 yearly to the last year") << day(9998, 12, 31) << 5 << day(9999, 12, 31);
    const double lastEvening = at(9999, 12, 31, 18, 0);
    // The time must survive here: a value stripped of it would differ from the input, and a caller
    // would take that for a step made.
    QTest::newRow("9999 time monthly past keeps the time") << lastEvening << 1 << lastEvening;
    QTest::newRow("9999 time yearly past keeps the time") << lastEvening << 5 << lastEvening;
    QTest::newRow("year 1 monthly") << day(1, 1, 31) << 1 << day(1, 2, 28);
}

void tst_PeriodArithmetic::advanceDate()
{
    QFETCH(double, input);
    QFETCH(int, id);
    QFETCH(double, expected);
    // The column holds an int because that prints and reads plainly; ids up to 255 fit the quint8
    // without loss.
    const double result = AdvanceDate(input, quint8(id));
    QCOMPARE(show(result), show(expected));
    // The text above leaves out fractions of a second, so the number is compared as well.
    QCOMPARE(result, expected);
}

void tst_PeriodArithmetic::addMonthsKeepMonthEnd_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");

    QTest::newRow("12 months from 29 Feb") << 12 << day(2012, 2, 29) << day(2013, 2, 28);
    // 48 months lead to another leap year, so the month end is 29 February again, while 12 months
    // give the 28th.
    QTest::newRow("48 months from 29 Feb") << 48 << day(2012, 2, 29) << day(2016, 2, 29);
    QTest::newRow("13 months carries one year") << 13 << day(2013, 12, 15) << day(2015, 1, 15);
    // The month-end rule works backwards too: 31 March leads to the last day of February.
    QTest::newRow("back one month from month end") << -1 << day(2013, 3, 31) << day(2013, 2, 28);
    QTest::newRow("back across the year") << -2 << day(2013, 1, 15) << day(2012, 11, 15);
    // Zero months is not the same as no step: the time is dropped, whereas AdvanceDate with id 0
    // keeps it.
    QTest::newRow("zero months drops the time") << 0 << at(2013, 3, 10, 18, 0) << day(2013, 3, 10);
    QTest::newRow("time dropped") << 1 << at(2013, 1, 31, 23, 59) << day(2013, 2, 28);
    QTest::newRow("past 9999 gives the input")
        << 1 << at(9999, 12, 5, 8, 0) << at(9999, 12, 5, 8, 0);
    QTest::newRow("before year 1 gives the input") << -1 << day(1, 1, 15) << day(1, 1, 15);
    // Adding the largest int to a month number would overflow an int, so this row guards the order
    // of range check and addition.
    QTest::newRow("huge count gives the input")
        << std::numeric_limits<int>::max() << day(2013, 1, 15) << day(2013, 1, 15);
}

void tst_PeriodArithmetic::addMonthsKeepMonthEnd()
{
    QFETCH(int, months);
    QFETCH(double, input);
    QFETCH(double, expected);
    const double result = AddMonthsKeepMonthEnd(months, input);
    QCOMPARE(show(result), show(expected));
    QCOMPARE(result, expected);
}

// Pairs each month-based id with its length in months. The bi-weekly step has none and is checked
// by its own loop.
void tst_PeriodArithmetic::realStepsLandOnTheRightMonth_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("months");
    QTest::newRow("monthly") << 1 << 1;
    QTest::newRow("3 months") << 3 << 3;
    QTest::newRow("6 months") << 4 << 6;
    QTest::newRow("yearly") << 5 << 12;
}

// Every day of a span with leap years and every month length: the step lands on a whole
// day in the target month, later than the input, on the same day where the target has
// it (month ends aside), and the monthly steps keep a month end on the month end.
void tst_PeriodArithmetic::realStepsLandOnTheRightMonth()
{
    QFETCH(int, id);
    QFETCH(int, months);
    for (QDate date(2011, 1, 1); date <= QDate(2017, 12, 31); date = date.addDays(1)) {
        // A quarter day, 06:00, is added so that the whole-day check below proves the time was
        // dropped.
        const double input = DateValue::fromDate(date) + 0.25;
        const double result = AdvanceDate(input, quint8(id));
        const QDate got = DateValue::toDate(result);
        // Counting from the first of the month keeps QDate's own clamping out of the target month.
        const QDate target = QDate(date.year(), date.month(), 1).addMonths(months);
        const bool monthEnd = date.day() == date.daysInMonth();
        // For 28 February 2013 the monthly step expects 31, the length of March. For 28 February
        // 2015 the yearly step expects min(28, 29) = 28.
        const int expectedDay = (monthEnd && id != Yearly)
                                    ? target.daysInMonth()
                                    : std::min(date.day(), target.daysInMonth());
        QVERIFY2(result == std::floor(result), qPrintable(date.toString(Qt::ISODate)));
        QVERIFY2(result > input, qPrintable(date.toString(Qt::ISODate)));
        QCOMPARE(got, QDate(target.year(), target.month(), expectedDay));
    }
    // Two years are enough here; they include the leap day of 2012 and the changes of year.
    for (QDate date(2011, 1, 1); date <= QDate(2012, 12, 31); date = date.addDays(1))
        QCOMPARE(AdvanceDate(DateValue::fromDate(date), BiWeekly),
                 DateValue::fromDate(date.addDays(14)));
}

void tst_PeriodArithmetic::inputsOutsideTheCalendarComeBack()
{
    const double inf = std::numeric_limits<double>::infinity();
    // Covers ids with and without a step, since both kinds have to return such a value untouched.
    for (int id = 0; id <= 7; ++id) {
        QCOMPARE(AdvanceDate(-inf, quint8(id)), -inf);
        QCOMPARE(AdvanceDate(inf, quint8(id)), inf);
        // NaN never equals itself, so it has to be recognised with isnan instead of a comparison.
        QVERIFY(std::isnan(AdvanceDate(std::nan(""), quint8(id))));
        // Finite, but far too large for any integer day number, so it has to be turned away before
        // a conversion.
        QCOMPARE(AdvanceDate(-1e300, quint8(id)), -1e300);
        QCOMPARE(AdvanceDate(DateValue::minimum() - 0.5, quint8(id)), DateValue::minimum() - 0.5);
        QCOMPARE(AdvanceDate(DateValue::maximum() + 1, quint8(id)), DateValue::maximum() + 1);
    }
    QVERIFY(std::isnan(AddMonthsKeepMonthEnd(1, std::nan(""))));
    QCOMPARE(AddMonthsKeepMonthEnd(1, 1e300), 1e300);
}

// A caller steps until the result equals its input; near the end of the calendar that
// must still come to a stop on the last reachable day.
void tst_PeriodArithmetic::repeatedStepsEndAtTheLastYear()
{
    // Only ids with a real step are tried; the others would stop at once on the starting day.
    for (int id = 1; id <= 5; ++id) {
        // From here to the end of 9999 are 3,621 days, about 258 bi-weekly steps, so the limit of
        // 1000 below is not reached by a sound sequence.
        double d = at(9990, 1, 31, 12, 0);
        int steps = 0;
        for (;;) {
            const double next = AdvanceDate(d, quint8(id));
            if (next == d)
                break;
            // Each step has to move forward; a step back could make the loop circle without ever
            // meeting its end.
            QVERIFY(next > d);
            d = next;
            QVERIFY2(++steps < 1000, "stepping never stopped");
        }
        QVERIFY(d <= DateValue::maximum());
        // The yearly steps stop earliest, on 31 January 9999, 334 days before the last day, so 366
        // covers each id.
        QVERIFY(d > DateValue::maximum() - 366);
    }
}

QTEST_GUILESS_MAIN(tst_PeriodArithmetic)
#include "tst_PeriodArithmetic.moc"
