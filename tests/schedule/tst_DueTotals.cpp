/*
 * Runs CalculateDueTotals on small bill tables built for the purpose and checks both its result
 * and what it leaves behind in the table. Data rows state bills, a day, four amounts as money
 * texts and four estimate marks; billTable turns the bills into posted records, and texts and
 * marks bring the result into comparable form. The windows are cumulative, so a bill counted for
 * today counts in the 7, 14 and 30 day totals too. The remaining tests put the table into a
 * certain state first (a current record, a freeze, a pending edit, a throwing hook), run the pass,
 * then compare that state.
 */
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "schedule/DueTotals.h"
#include "support/TestSupport.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One bill of a test table; an invalid QVariant leaves the field empty.
struct BillRow {
    // Declaring the constructor below suppresses the implicit default one, which Qt needs to
    // create values of a declared metatype.
    BillRow() = default;
    // The defaults describe a received, unpaid bill without a name, so a row such as {t, 10, 0}
    // states only due date, amount and period.
    BillRow(QVariant due, QVariant amount, QVariant period, QString received = u"Y"_s,
            QString paid = u"N"_s, QString name = QString())
        : due(std::move(due))
        , amount(std::move(amount))
        , period(std::move(period))
        , received(std::move(received))
        , paid(std::move(paid))
        , name(std::move(name))
    {
    }
    QVariant due;
    QVariant amount;
    QVariant period;
    QString received;
    QString paid;
    QString name;
};

// Gives a whole day number, so tests can add days to it and fractions for the time: + 7 is a week
// later, + 0.75 is 18:00.
double day(const QDate &date)
{
    return DateValue::fromDate(date);
}

// Posts the rows in list order, so list index and record index agree for MoveTo and CurrentRow.
// Tests set their hooks on the returned table, after these posts, so the hooks don't see them.
std::unique_ptr<RecordTable> billTable(const QList<BillRow> &rows)
{
    auto bills = BillTables::createBills();
    bills->Open();
    for (const BillRow &row : rows) {
        bills->Append();
        const auto &f = bills->Fields();
        // A value of 0 is still a valid QVariant and is written; only QVariant() skips the field.
        // That keeps zero and empty apart as separate cases.
        if (row.due.isValid())
            f[BillTables::DueDate]->SetAsDateTime(row.due.toDouble());
        if (row.amount.isValid())
            f[BillTables::Amount]->SetAsFloat(row.amount.toDouble());
        if (row.period.isValid())
            f[BillTables::Period]->SetAsInteger(row.period.toInt());
        f[BillTables::Received]->SetAsString(row.received);
        f[BillTables::Paid]->SetAsString(row.paid);
        f[BillTables::Name]->SetAsString(row.name);
        bills->Post();
    }
    return bills;
}

// Formatting with fixed US English settings makes the expected texts, such as 2,952.00,
// independent of the machine's locale.
QStringList texts(const DueTotals &totals)
{
    QStringList result;
    for (double amount : totals.amount)
        result << FieldText::formatMoney(amount, TestSupport::usEnglish());
    return result;
}

// Copies the marks into a list because the expected marks arrive as a QList<bool> column, which
// QCOMPARE can then compare as a whole.
QList<bool> marks(const DueTotals &totals)
{
    return QList<bool>(std::begin(totals.estimate), std::end(totals.estimate));
}

// Counts what the bound controls would be told.
struct CountingLink : DataLink {
    void dataChanged(const Field *) override { ++notices; }
    void dataSetScrolled() override { ++scrolls; }
    int notices = 0;
    int scrolls = 0;
};

// A fixed day keeps the results independent of the clock. From 10 March 2013 a month is 31 days,
// so a monthly bill due today does not repeat within the 30 day window.
const QDate kToday(2013, 3, 10);

} // namespace

// Lets bills travel through a test data column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(BillRow)

class tst_DueTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totals_data();
    void totals();
    void itemsListWhatEachTotalHolds();
    void currentRecordAndControlsAreRestored_data();
    void currentRecordAndControlsAreRestored();
    void nestedFreezeStaysFrozen();
    void changedPendingEditIsPostedAndStaysCurrent();
    void unchangedNewRecordIsDropped();
    void passComputesNoComputedFields();
    void failingPostOfPendingEditKeepsTheEdit();
};

// Expected amounts and marks are listed in window order: today, 7, 14 and 30 days. A window of N
// days ends with day N - 1, counting today as day 0, and has no lower limit, so overdue bills fall
// into each one.
void tst_DueTotals::totals_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<BillRow>>("bills");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<bool>>("estimates");

    const double t = day(kToday);
    const QList<bool> none{false, false, false, false};
    const QList<bool> all{true, true, true, true};
    // Period 0 means no repetition, so a bill made here contributes a single occurrence.
    auto once = [](double due, double amount, const QString &received = u"Y"_s) {
        return BillRow{due, amount, 0, received};
    };

    QTest::newRow("empty table") << kToday << QList<BillRow>{}
                                 << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s} << none;
    // Day 7 is the first day outside the 7 day window; the next row holds its last day inside, day
    // 6.
    QTest::newRow("once due in 7 days")
        << kToday << QList<BillRow>{once(t + 7, 100)}
        << QStringList{u"0.00"_s, u"0.00"_s, u"100.00"_s, u"100.00"_s} << none;
    QTest::newRow("once due in 6 days")
        << kToday << QList<BillRow>{once(t + 6, 100)}
        << QStringList{u"0.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // The bill belongs to day 6 whatever its time. Comparing the full value with t + 6 would lose
    // it.
    QTest::newRow("once due in 6 days late evening")
        << kToday << QList<BillRow>{once(t + 6 + 0.999, 100)}
        << QStringList{u"0.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // The amounts differ so that the sum tells which bill got in: 1.00 means day 29 counted and
    // day 30 did not.
    QTest::newRow("once due in 29 and 30 days")
        << kToday << QList<BillRow>{once(t + 29, 1), once(t + 30, 1000)}
        << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"1.00"_s} << none;
    QTest::newRow("once due today")
        << kToday << QList<BillRow>{once(t + 0.75, 100)}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    QTest::newRow("once overdue") << kToday << QList<BillRow>{once(t - 45, 100)}
                                  << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s}
                                  << none;
    // One month on is 15 March, 28 days away, so the 30 day total gains a projected 100 and is the
    // only one marked.
    QTest::newRow("monthly due today 15 Feb 2013")
        << QDate(2013, 2, 15) << QList<BillRow>{{day(QDate(2013, 2, 15)), 100, 1}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"200.00"_s}
        << QList<bool>{false, false, false, true};
    // The same bill a month earlier repeats on 15 February, 31 days away, and stays outside.
    QTest::newRow("monthly due today 15 Jan 2013")
        << QDate(2013, 1, 15) << QList<BillRow>{{day(QDate(2013, 1, 15)), 100, 1}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // Occurrences fall on days 0, 14 and 28. Day 14 is already outside the 14 day window, so only
    // the last total holds all three.
    QTest::newRow("bi-weekly due today")
        << kToday << QList<BillRow>{{t, 50, 2}}
        << QStringList{u"50.00"_s, u"50.00"_s, u"50.00"_s, u"150.00"_s}
        << QList<bool>{false, false, false, true};
    // Occurrences fall on days -40, -26, -12, 2, 16 and 30. Three lie before today, day 2 makes it
    // four, day 16 five, and day 30 is out. The repeats at -26 and -12 are projections, so even
    // today's total is an estimate.
    QTest::newRow("bi-weekly overdue 40 days")
        << kToday << QList<BillRow>{{t - 40, 10, 2}}
        << QStringList{u"30.00"_s, u"40.00"_s, u"40.00"_s, u"50.00"_s} << all;
    QTest::newRow("not received due tomorrow")
        << kToday << QList<BillRow>{once(t + 1, 100, u"N"_s)}
        << QStringList{u"0.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s}
        << QList<bool>{false, true, true, true};
    // One uncertain bill is enough to mark a whole total, while today's total, which holds only
    // the received bill, stays unmarked.
    QTest::newRow("received today beside not received tomorrow")
        << kToday << QList<BillRow>{once(t, 100), once(t + 1, 25.5, u"N"_s)}
        << QStringList{u"100.00"_s, u"125.50"_s, u"125.50"_s, u"125.50"_s}
        << QList<bool>{false, true, true, true};
    // The comparison with "Y" is case sensitive: "y" counts as not received and marks the totals.
    QTest::newRow("received flag other than Y is not received")
        << kToday << QList<BillRow>{once(t, 100, u"y"_s)}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << all;
    QTest::newRow("paid not archived still counts")
        << kToday << QList<BillRow>{{t, 100, 0, u"Y"_s, u"Y"_s}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // An empty amount adds 0, yet the bill is still an uncertain item from the 7 day window on, so
    // marks can't be derived from the sums.
    QTest::newRow("empty amount still marks")
        << kToday << QList<BillRow>{{t + 3, QVariant(), 0, u"N"_s}}
        << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}
        << QList<bool>{false, true, true, true};
    QTest::newRow("empty period counts once")
        << kToday << QList<BillRow>{{t, 100, QVariant()}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // An empty due date acts as day 0, which is 30 December 1899, so the bill is long overdue and
    // counts in each window.
    QTest::newRow("empty due date once")
        << kToday << QList<BillRow>{{QVariant(), 100, 0}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // From 30 December 1899 in steps of 14 days to 15 February 2013 (day 41320): 2952
    // occurrences up to today, then 23 February (14 days) and 9 March (30 days).
    QTest::newRow("empty due date bi-weekly")
        << QDate(2013, 2, 15) << QList<BillRow>{{QVariant(), 1, 2}}
        << QStringList{u"2,952.00"_s, u"2,952.00"_s, u"2,953.00"_s, u"2,954.00"_s} << all;
    // 30 December 1899, 30 January 1900, then every month end from 28 February 1900 to
    // 31 January 2013; 28 February 2013 falls in 14 days.
    QTest::newRow("empty due date monthly")
        << QDate(2013, 2, 15) << QList<BillRow>{{QVariant(), 1, 1}}
        << QStringList{u"1,358.00"_s, u"1,358.00"_s, u"1,359.00"_s, u"1,359.00"_s} << all;
    QTest::newRow("every day id not projected")
        << kToday << QList<BillRow>{{t, 100, 6}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    QTest::newRow("every week id not projected")
        << kToday << QList<BillRow>{{t, 100, 7}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // An id without a step counts once even when the bill is overdue, where a repeating bill could
    // have had further occurrences by now.
    QTest::newRow("id 255 not projected")
        << kToday << QList<BillRow>{{t - 3, 100, 255}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // A step that returned the whole day would count the evening occurrence twice.
    QTest::newRow("every day id with a time of day counts once")
        << kToday << QList<BillRow>{{t + 0.75, 100, 6}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"100.00"_s} << none;
    // The first step drops the time, so the repeats fall on whole days 14 and 28, giving 300 for
    // 30 days.
    QTest::newRow("bi-weekly with a time of day")
        << kToday << QList<BillRow>{{t + 0.75, 100, 2}}
        << QStringList{u"100.00"_s, u"100.00"_s, u"100.00"_s, u"300.00"_s}
        << QList<bool>{false, false, false, true};
    QTest::newRow("negative total")
        << kToday << QList<BillRow>{once(t, -1234.5)}
        << QStringList{u"-1,234.50"_s, u"-1,234.50"_s, u"-1,234.50"_s, u"-1,234.50"_s} << none;
    QTest::newRow("due near the last day")
        << kToday << QList<BillRow>{{day(QDate(9999, 12, 31)), 5, 2}}
        << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s} << none;
}

void tst_DueTotals::totals()
{
    QFETCH(QDate, today);
    QFETCH(QList<BillRow>, bills);
    QFETCH(QStringList, expected);
    QFETCH(QList<bool>, estimates);

    auto table = billTable(bills);
    // The time of day of "today" plays no part.
    const DueTotals totals = CalculateDueTotals(*table, day(today) + 0.6);
    QCOMPARE(texts(totals), expected);
    QCOMPARE(marks(totals), estimates);
    // What each total holds adds up to it and carries its mark.
    for (int w = 0; w < DueWindowCount; ++w) {
        // The window number indexes the expected columns as well, so their order has to follow
        // DueWindow.
        double sum = 0;
        bool estimate = false;
        for (const DueItem &item : totals.itemsIn(DueWindow(w))) {
            sum += item.amount;
            estimate = estimate || item.estimate();
        }
        // Comparing the formatted sum rather than the double keeps tiny rounding differences from
        // failing the row.
        QCOMPARE(FieldText::formatMoney(sum, TestSupport::usEnglish()), expected[w]);
        QCOMPARE(estimate, estimates[w]);
    }
}

// Each total lists its bills and projected occurrences by date, each with its amount
// and why it is or is not certain.
void tst_DueTotals::itemsListWhatEachTotalHolds()
{
    const double t = day(kToday);
    // The rows are deliberately out of date order (days 2, 3, -2, 5.5), so the expected lists
    // below also prove the sorting.
    auto table = billTable({
        {t + 2, 9.99, 2, u"Y"_s, u"N"_s, u"Streaming"_s}, // every fourteen days
        {t + 3, 80, 0, u"N"_s, u"N"_s, u"Power"_s},
        {t - 2, 1200, 0, u"Y"_s, u"N"_s, u"Rent"_s},
        {t + 5.5, 45, 1, u"Y"_s, u"N"_s, u"Phone"_s}, // monthly: the next one is 31 days on
    });
    const DueTotals totals = CalculateDueTotals(*table, t);

    // Writes the date as days from today, so Phone shows 5.5 and proves that an unprojected item
    // keeps its time of day.
    const auto describe = [](const QList<DueItem> &items) {
        QStringList lines;
        for (const DueItem &item : items) {
            // The item's kind is used as an index here, so these texts have to stay in the order
            // of that enum.
            static const char *kinds[] = {"received", "not received", "projected"};
            lines << u"%1 %2 %3 %4"_s.arg(item.payee)
                         .arg(item.date - day(kToday))
                         .arg(item.amount)
                         .arg(QLatin1String(kinds[item.kind]));
        }
        return lines;
    };
    QCOMPARE(describe(totals.itemsIn(DueToday)), QStringList{u"Rent -2 1200 received"_s});
    QCOMPARE(describe(totals.itemsIn(DueDays7)),
             (QStringList{u"Rent -2 1200 received"_s, u"Streaming 2 9.99 received"_s,
                          u"Power 3 80 not received"_s, u"Phone 5.5 45 received"_s}));
    // Nothing falls on days 7 to 13, so both lists are equal.
    QCOMPARE(describe(totals.itemsIn(DueDays14)), describe(totals.itemsIn(DueDays7)));
    // Streaming repeats on day 2 + 14 = 16. Its next repeat, day 30, and the next Phone bill on 15
    // April, day 36, are both outside.
    QCOMPARE(describe(totals.itemsIn(DueDays30)),
             (QStringList{u"Rent -2 1200 received"_s, u"Streaming 2 9.99 received"_s,
                          u"Power 3 80 not received"_s, u"Phone 5.5 45 received"_s,
                          u"Streaming 16 9.99 projected"_s}));
    QVERIFY(!totals.itemsIn(DueDays30)[0].estimate());
    QVERIFY(totals.itemsIn(DueDays30)[2].estimate());
    QVERIFY(totals.itemsIn(DueDays30)[4].estimate());
}

void tst_DueTotals::currentRecordAndControlsAreRestored_data()
{
    QTest::addColumn<int>("bills");
    QTest::addColumn<int>("current");
    // -1 means that no record is current, and the pass has to leave the empty table that way.
    QTest::newRow("empty table") << 0 << -1;
    QTest::newRow("first of three") << 3 << 0;
    QTest::newRow("middle of three") << 3 << 1;
    QTest::newRow("last of three") << 3 << 2;
}

void tst_DueTotals::currentRecordAndControlsAreRestored()
{
    QFETCH(int, bills);
    QFETCH(int, current);
    const double t = day(kToday);
    auto table = billTable(QList<BillRow>(bills, BillRow{t, 10, 2}));
    table->MoveTo(current);
    CountingLink link;
    table->AddLink(&link);

    const DueTotals totals = CalculateDueTotals(*table, t);

    // The bi-weekly repeats lie after today, so each bill gives 10 here: three bills make 30, the
    // empty table 0.
    QCOMPARE(totals.amount[DueToday], 10.0 * bills);
    QCOMPARE(table->CurrentRow(), current);
    QCOMPARE(table->GetState(), RecordTable::State::Browse);
    QVERIFY(!table->ControlsDisabled());
    // Frozen for the whole pass: the controls hear of one refresh at the end, not of
    // every record passed, and no scroll, since the same record is current again.
    QCOMPARE(link.notices, 1);
    QCOMPARE(link.scrolls, 0);
    // The link is declared after the table and so is destroyed first; it has to be detached before
    // that.
    table->RemoveLink(&link);
}

void tst_DueTotals::nestedFreezeStaysFrozen()
{
    const double t = day(kToday);
    auto table = billTable({{t, 10, 0}, {t, 20, 0}});
    table->MoveTo(0);
    CountingLink link;
    table->AddLink(&link);
    // The caller's own freeze is already active when the pass starts. Freezes therefore have to
    // nest, and the pass may undo only its own.
    table->DisableControls();

    CalculateDueTotals(*table, t);

    QVERIFY(table->ControlsDisabled());
    QCOMPARE(link.notices + link.scrolls, 0);
    // This ends the caller's freeze, and the refresh held back during the pass arrives now, as a
    // single notice.
    table->EnableControls();
    QVERIFY(!table->ControlsDisabled());
    QCOMPARE(link.notices, 1);
    QCOMPARE(link.scrolls, 0);
    table->RemoveLink(&link);
}

void tst_DueTotals::changedPendingEditIsPostedAndStaysCurrent()
{
    const double t = day(kToday);
    auto table = billTable({{t, 10, 0}, {t, 20, 0}, {t, 30, 0}});
    int posts = 0;
    table->AfterPost = [&posts](RecordTable &) { ++posts; };
    table->MoveTo(1);
    table->Edit();
    table->Fields()[BillTables::Amount]->SetAsFloat(200);

    const DueTotals totals = CalculateDueTotals(*table, t);

    // 10 + 200 + 30: the pass counts the edited amount, not the 20 stored before.
    QCOMPARE(totals.amount[DueToday], 240.0);
    QCOMPARE(posts, 1);
    QCOMPARE(table->GetState(), RecordTable::State::Browse);
    QCOMPARE(table->CurrentRow(), 1);
    QCOMPARE(table->Fields()[BillTables::Amount]->AsFloat(), 200.0);
    QVERIFY(!table->ControlsDisabled());
}

void tst_DueTotals::unchangedNewRecordIsDropped()
{
    const double t = day(kToday);
    auto table = billTable({{t, 10, 0}, {t, 20, 0}});
    table->Append();
    // The new record already counts before it is posted, which is why the count has to drop to 2
    // below.
    QCOMPARE(table->RecordCount(), 3);

    const DueTotals totals = CalculateDueTotals(*table, t);

    QCOMPARE(totals.amount[DueToday], 30.0);
    QCOMPARE(table->RecordCount(), 2);
    QCOMPARE(table->GetState(), RecordTable::State::Browse);
    // With the dropped record gone, the last remaining one, index 1, becomes current.
    QCOMPARE(table->CurrentRow(), 1);
    QVERIFY(!table->ControlsDisabled());
}

// The pass reads stored fields only: no record's computed fields are computed on the
// way, so a failing computation of one bill neither slows nor stops it. The failure
// comes where that bill's computed field is read.
void tst_DueTotals::passComputesNoComputedFields()
{
    const double t = day(kToday);
    auto table = billTable({{t, 10, 0}, {t, 20, 0, u"Y"_s, u"N"_s, u"boom"_s}, {t, 30, 0}});
    // Row 2 is current, so the failing bill in row 1 is a record the pass merely walks over.
    table->MoveTo(2);
    QStringList computed;
    table->OnCalcFields = [&computed](RecordTable &bills) {
        const QString name = bills.FieldByName(u"Name"_s).AsString();
        computed << name;
        if (name == u"boom")
            throw AppError(u"Cannot compute the icon"_s);
    };

    QCOMPARE(CalculateDueTotals(*table, t).amount[DueToday], 60.0);

    // Only the failing bill's name is checked, which leaves open whether other records were
    // computed, for instance the current one.
    QVERIFY(!computed.contains(u"boom"_s));
    QCOMPARE(table->CurrentRow(), 2);
    QVERIFY(!table->ControlsDisabled());
    // Reading the computed field directly does throw, which proves that the hook was active during
    // the pass.
    QVERIFY_THROWS_EXCEPTION(AppError, table->IsNullAt(1, BillTables::Icon));
}

// A pending edit whose post fails must survive the failed pass, and the error of the
// post is the one reported.
void tst_DueTotals::failingPostOfPendingEditKeepsTheEdit()
{
    const double t = day(kToday);
    auto table = billTable({{t, 10, 0}, {t, 20, 0}});
    table->BeforePost = [](RecordTable &) { throw AppError(u"Unable to write to x"_s); };
    table->MoveTo(1);
    table->Edit();
    table->Fields()[BillTables::Amount]->SetAsFloat(99);

    try {
        CalculateDueTotals(*table, t);
        // Reached only if the pass returned normally; without it a swallowed error would let the
        // test go on.
        QFAIL("the failed post was not reported");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), u"Unable to write to x"_s);
    }

    QVERIFY(!table->ControlsDisabled());
    // The record is still being edited, with the unsaved 99 in place, so the user can correct the
    // cause and post again.
    QCOMPARE(table->GetState(), RecordTable::State::Edit);
    QCOMPARE(table->CurrentRow(), 1);
    QCOMPARE(table->Fields()[BillTables::Amount]->AsFloat(), 99.0);
}

// Runs the tests without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_DueTotals)
#include "tst_DueTotals.moc"
