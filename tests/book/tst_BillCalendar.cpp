/*
 * Checks how a due date is stepped into a list of occurrences, and the iCalendar text built from a
 * bills table. The table-driven test compares count, first and last date with written-out rows,
 * then works out the dates between again with AdvanceDate, so the list and the period arithmetic
 * have to agree. The other test fills a table with one usable bill and two that cannot be placed,
 * and looks for single lines in the text. Today is passed in as an argument, so no clock is fixed
 * here.
 */
#include "book/BillCalendar.h"
#include "model/BillTables.h"
#include "schedule/PeriodArithmetic.h"
#include "support/TestSupport.h"
#include "util/DateValue.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

// The calendar of the open bills: the due dates of the next 12 months exactly as
// the period steps them, and bills that cannot be placed left out and counted.
class TestBillCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void occurrencesFollowThePeriod_data();
    void occurrencesFollowThePeriod();
    void buildsEventsWithAlarms();
};

namespace {

// Gives a calendar date as the double that the due date field and AdvanceDate work with.
double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

} // namespace

void TestBillCalendar::occurrencesFollowThePeriod_data()
{
    QTest::addColumn<double>("due");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("count");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    // Today is 15 January 2024; the calendar ends before 15 January 2025.
    QTest::newRow("once, later") << day(2024, 3, 1) << 0 << 1 << QDate(2024, 3, 1)
                                 << QDate(2024, 3, 1);
    QTest::newRow("once, overdue stays")
        << day(2023, 12, 1) << 0 << 1 << QDate(2023, 12, 1) << QDate(2023, 12, 1);
    // The end is exclusive: a bill due on 15 January 2025 itself gives no date. The two empty
    // dates are not compared, since the test returns at a count of 0.
    QTest::newRow("once, after the year") << day(2025, 1, 15) << 0 << 0 << QDate() << QDate();
    QTest::newRow("monthly from 31 January")
        << day(2024, 1, 31) << 1 << 12 << QDate(2024, 1, 31) << QDate(2024, 12, 31);
    // The day is not carried along unchanged: the start is a 30th and the last date a 31st.
    QTest::newRow("monthly from 30 January")
        << day(2024, 1, 30) << 1 << 12 << QDate(2024, 1, 30) << QDate(2024, 12, 31);
    // 26 steps of 14 days are 364 days, and 2024 has 366, so the 27th date is 13 January 2025.
    QTest::newRow("bi-weekly") << day(2024, 1, 15) << 2 << 27 << QDate(2024, 1, 15)
                               << QDate(2025, 1, 13);
    // The overdue date counts as the first of the five; the step after 30 November 2024 would land
    // in February 2025, past the end.
    QTest::newRow("every 3 months from 30 November, overdue")
        << day(2023, 11, 30) << 3 << 5 << QDate(2023, 11, 30) << QDate(2024, 11, 30);
    QTest::newRow("every 6 months from 31 August")
        << day(2024, 8, 31) << 4 << 1 << QDate(2024, 8, 31) << QDate(2024, 8, 31);
    QTest::newRow("yearly from 29 February")
        << day(2024, 2, 29) << 5 << 1 << QDate(2024, 2, 29) << QDate(2024, 2, 29);
    QTest::newRow("no step for reminder ids")
        << day(2024, 2, 1) << 6 << 1 << QDate(2024, 2, 1) << QDate(2024, 2, 1);
}

void TestBillCalendar::occurrencesFollowThePeriod()
{
    QFETCH(double, due);
    QFETCH(int, period);
    QFETCH(int, count);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    const QDate today(2024, 1, 15);
    const QList<QDate> dates =
        BillCalendar::occurrences(due, quint8(period), today, today.addMonths(12));
    // The size is checked before first() and last(), which must not be called on an empty list.
    QCOMPARE(dates.size(), count);
    if (count == 0)
        return;
    QCOMPARE(dates.first(), first);
    QCOMPARE(dates.last(), last);
    // Each date is the step of the one before, skipping only projected dates before today.
    double d = due;
    for (int i = 1; i < dates.size(); ++i) {
        // At least one step is taken, because d starts at the date already compared as the first.
        // More follow while the step lands before today, so an overdue start does not bring in
        // other past dates.
        do
            d = AdvanceDate(d, quint8(period));
        while (DateValue::toDate(d) < today);
        QCOMPARE(dates[i], DateValue::toDate(d));
    }
}

void TestBillCalendar::buildsEventsWithAlarms()
{
    // The summary holds the amount as text, so the grouping comma and decimal point expected below
    // depend on this format.
    RegionalGuard regional(usEnglish());
    auto bills = BillTables::createBills();
    bills->Open();
    const auto add = [&](double due, double amount, const QString &name, const QString &notes,
                         int period) {
        bills->Append();
        const auto &f = bills->Fields();
        if (due != 0)
            f[BillTables::DueDate]->SetAsDateTime(due);
        f[BillTables::Amount]->SetAsFloat(amount);
        f[BillTables::Name]->SetAsString(name);
        f[BillTables::Notes]->SetAsString(notes);
        f[BillTables::Period]->SetAsInteger(period);
        f[BillTables::RemindStartingDaysBefore]->SetAsInteger(10);
        f[BillTables::Filename]->SetAsString(u"ABC.duelark"_s);
        bills->Post();
    };
    add(day(2024, 2, 29), 1200, u"Rent, flat"_s, u"pay; early"_s, 0);
    add(0, 5, u"No date"_s, QString(), 0);
    // A monthly bill would give many events, yet the count stays at 1: without a usable amount the
    // whole bill is left out, as is the one without a date.
    add(day(2024, 3, 1), std::nan(""), u"Broken"_s, QString(), 1);

    const QDateTime stamp(QDate(2024, 1, 15), QTime(9, 30), Qt::UTC);
    const BillCalendar::Result r = BillCalendar::build(*bills, QDate(2024, 1, 15), stamp);
    QCOMPARE(r.events, 1);
    QCOMPARE(r.leftOut, 2);
    const QString text = QString::fromUtf8(r.text);
    QVERIFY2(text.contains(u"DTSTART;VALUE=DATE:20240229\r\n"_s), qPrintable(text));
    // The end of an all-day event is the day after it, here 1 March because 2024 is a leap year.
    QVERIFY(text.contains(u"DTEND;VALUE=DATE:20240301\r\n"_s));
    QVERIFY(text.contains(u"SUMMARY:Rent\\, flat: 1\\,200.00\r\n"_s));
    QVERIFY(text.contains(u"DESCRIPTION:pay\\; early\r\n"_s));
    QVERIFY(text.contains(u"TRIGGER:-P10D\r\n"_s));
    // The identifier joins the file name without its ending and the due date.
    QVERIFY(text.contains(u"UID:ABC-20240229@duelark\r\n"_s));
    QVERIFY(text.contains(u"DTSTAMP:20240115T093000Z\r\n"_s));

    // Another stamp is the same calendar; another amount is not.
    const BillCalendar::Result later =
        BillCalendar::build(*bills, QDate(2024, 1, 15), stamp.addSecs(3600));
    QVERIFY(later.text != r.text);
    QVERIFY(BillCalendar::sameEvents(later.text, r.text));
    // The first record is the rent bill, the one behind the event, so the new amount shows in its
    // summary.
    bills->First();
    bills->Edit();
    bills->Fields()[BillTables::Amount]->SetAsFloat(1300);
    bills->Post();
    QVERIFY(!BillCalendar::sameEvents(BillCalendar::build(*bills, QDate(2024, 1, 15), stamp).text,
                                      r.text));
}

QTEST_GUILESS_MAIN(TestBillCalendar)
#include "tst_BillCalendar.moc"
