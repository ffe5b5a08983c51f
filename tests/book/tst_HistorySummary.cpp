/*
 * Builds a history table row by row, has the summary computed for a fixed day and compares it with
 * sums worked out by hand. The day is passed in, so the results don't depend on the clock. One
 * test mixes ordinary rows with ones that must drop out of some or all sums; the other runs on a
 * table without rows.
 */
#include "book/HistorySummary.h"
#include "model/BillTables.h"
#include "util/DateValue.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The sums behind the History chart, against a computation by hand.
class TestHistorySummary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sumsByMonthYearAndPayee();
    void emptyHistory();
};

namespace {

void add(RecordTable &history, QDate paidOn, double amount, const QString &payee)
{
    history.Append();
    const auto &f = history.Fields();
    // An invalid date leaves the field unset, which is how a row without a payment day is made.
    if (paidOn.isValid())
        f[BillTables::HPaidOn]->SetAsDateTime(DateValue::fromDate(paidOn));
    f[BillTables::HAmount]->SetAsFloat(amount);
    f[BillTables::HName]->SetAsString(payee);
    history.Post();
}

} // namespace

void TestHistorySummary::sumsByMonthYearAndPayee()
{
    auto history = BillTables::createHistory();
    history->Open();
    // Today is 10 March 2024: the chart runs from April 2023 to March 2024.
    const QDate today(2024, 3, 10);
    add(*history, QDate(2024, 3, 1), 100, u"Rent"_s);
    add(*history, QDate(2024, 3, 9), 25.5, u"Power"_s);
    add(*history, QDate(2024, 2, 29), 100, u"Rent"_s);
    add(*history, QDate(2024, 1, 31), 40, u"Café"_s);
    add(*history, QDate(2023, 12, 31), 100, u"rent"_s);   // the same payee as Rent
    add(*history, QDate(2023, 4, 1), 7, u"Cafe"_s);       // first month shown
    add(*history, QDate(2023, 3, 31), 1000, u"Old"_s);    // a day before it
    add(*history, QDate(2022, 12, 31), 500, u"Older"_s);  // two years back
    add(*history, QDate(2024, 3, 11), 9999, u"Future"_s); // after today
    add(*history, QDate(), 300, u"No date"_s);
    // Counted, this NaN would turn the March sum, the year's sum and its payee's total into NaN.
    add(*history, QDate(2024, 3, 2), std::nan(""), u"Broken"_s);
    add(*history, QDate(2024, 2, 1), -10, u"Refund"_s);

    const HistorySummary s = HistorySummary::compute(*history, today);
    QCOMPARE(s.months.size(), 12);
    QCOMPARE(s.months.first().first, QDate(2023, 4, 1));
    QCOMPARE(s.months.last().first, QDate(2024, 3, 1));
    QList<double> paid;
    for (const auto &month : s.months)
        paid << month.paid;
    //            Apr May Jun Jul Aug Sep Oct Nov Dec  Jan  Feb    Mar
    QCOMPARE(paid, (QList<double>{7, 0, 0, 0, 0, 0, 0, 0, 100, 40, 90, 125.5}));
    QCOMPARE(s.thisYear, 125.5 + 90 + 40);
    // The year sums follow the calendar, not the chart: the 1000 of 31 March 2023 counts here
    // although its month isn't shown.
    QCOMPARE(s.lastYear, 100.0 + 7 + 1000);

    // Payees are ranked over all years up to today, so Older is listed though it is in neither
    // year sum. Spellings differing in case or accent add up, 40 + 7 for Café, under the spelling
    // added first here.
    QCOMPARE(s.topPayees.size(), 5);
    QCOMPARE(s.topPayees[0], qMakePair(u"Old"_s, 1000.0));
    QCOMPARE(s.topPayees[1], qMakePair(u"Older"_s, 500.0));
    QCOMPARE(s.topPayees[2], qMakePair(u"Rent"_s, 300.0));
    QCOMPARE(s.topPayees[3], qMakePair(u"Café"_s, 47.0));
    QCOMPARE(s.topPayees[4], qMakePair(u"Power"_s, 25.5));
}

void TestHistorySummary::emptyHistory()
{
    auto history = BillTables::createHistory();
    history->Open();
    const HistorySummary s = HistorySummary::compute(*history, QDate(2024, 1, 15));
    // Without rows the twelve months are still there, from February 2023 to January 2024.
    QCOMPARE(s.months.size(), 12);
    QCOMPARE(s.months.first().first, QDate(2023, 2, 1));
    QCOMPARE(s.thisYear, 0.0);
    QCOMPARE(s.lastYear, 0.0);
    QVERIFY(s.topPayees.isEmpty());
}

QTEST_GUILESS_MAIN(TestHistorySummary)
#include "tst_HistorySummary.moc"
