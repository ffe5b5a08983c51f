#include "book/HistoryCsv.h"
#include "model/BillTables.h"
#include "support/TestSupport.h"
#include "util/DateValue.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

// The history as CSV: quoting, ISO dates and plain amounts whatever the regional
// settings, and values that cannot be written left empty and counted.
class TestHistoryCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesEveryFieldPlainly();
    void textThatReadsAsAFormulaStaysText_data();
    void textThatReadsAsAFormulaStaysText();
    void flagsAreWrittenAsTheyStand();
    void columnsFollowTheTable();
};

namespace {

void appendArchived(RecordTable &history, double amount, const QString &name, const QString &notes)
{
    history.Append();
    const auto &f = history.Fields();
    const double day = DateValue::fromDate(QDate(2024, 3, 1));
    f[BillTables::HPaidOn]->SetAsDateTime(day);
    f[BillTables::HDueDate]->SetAsDateTime(day);
    f[BillTables::HAmount]->SetAsFloat(amount);
    f[BillTables::HName]->SetAsString(name);
    f[BillTables::HNotes]->SetAsString(notes);
    f[BillTables::HFilename]->SetAsString(u"A.duelark"_s);
    history.Post();
}

} // namespace

void TestHistoryCsv::writesEveryFieldPlainly()
{
    RegionalGuard regional(TestSupport::german());
    auto history = BillTables::createHistory();
    history->Open();
    const auto add = [&](double paidOn, double due, double amount, const QString &name,
                         const QString &notes) {
        history->Append();
        const auto &f = history->Fields();
        if (paidOn != 0)
            f[BillTables::HPaidOn]->SetAsDateTime(paidOn);
        if (due != 0)
            f[BillTables::HDueDate]->SetAsDateTime(due);
        f[BillTables::HAmount]->SetAsFloat(amount);
        f[BillTables::HName]->SetAsString(name);
        f[BillTables::HNotes]->SetAsString(notes);
        f[BillTables::HFilename]->SetAsString(u"A.duelark"_s);
        f[BillTables::HReceived]->SetAsString(u"Y"_s);
        f[BillTables::HPaid]->SetAsString(u"Y"_s);
        history->Post();
    };
    const double feb29 = DateValue::fromDate(QDate(2024, 2, 29));
    add(feb29, feb29 + 0.75, 1234.5, u"Müller, \"GmbH\""_s, u"line one\nline two"_s);
    add(0, feb29, std::numeric_limits<double>::infinity(), u"Rent"_s, QString());
    add(DateValue::maximum() + 400, feb29, -0.1, u"Far"_s, u"=1+1"_s);

    int emptied = -1;
    const QByteArray csv = HistoryCsv::build(*history, &emptied);
    QCOMPARE(emptied, 2);
    QCOMPARE(csv, QByteArray("PaidOn,DueDate,Amount,Name,Notes,filename,Received,Paid\r\n"
                             "2024-02-29,2024-02-29T18:00:00,1234.5,\"Müller, \"\"GmbH\"\"\","
                             "\"line one\nline two\",A.duelark,Y,Y\r\n"
                             ",2024-02-29,,Rent,,A.duelark,Y,Y\r\n"
                             ",2024-02-29,-0.1,Far,\"'=1+1\",A.duelark,Y,Y\r\n"));
}

void TestHistoryCsv::textThatReadsAsAFormulaStaysText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("cells"); // the Name and Notes cells as written

    QTest::newRow("equals sign") << u"=HYPERLINK(\"http://x\",\"Pay\")"_s << u"ok"_s
                                 << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"Pay\"\")\",ok");
    QTest::newRow("plus sign") << u"+1+cmd"_s << QString() << QByteArray("\"'+1+cmd\",");
    QTest::newRow("minus sign") << u"Gas"_s << u"-2+3"_s << QByteArray("Gas,\"'-2+3\"");
    QTest::newRow("at sign") << u"@SUM(A1)"_s << QString() << QByteArray("\"'@SUM(A1)\",");
    QTest::newRow("tab") << u"\t=1"_s << QString() << QByteArray("\"'\t=1\",");
    QTest::newRow("carriage return") << u"Rent"_s << u"\r=1"_s << QByteArray("Rent,\"'\r=1\"");
    QTest::newRow("sign inside the text") << u"A=B"_s << u"x-1"_s << QByteArray("A=B,x-1");
    QTest::newRow("leading blank") << u" =1"_s << QString() << QByteArray(" =1,");
}

// A spreadsheet runs a cell that starts like a formula: such a text is written with a
// "'" in front and quoted. Amounts and dates come from numbers and stay as they are,
// a negative amount a number.
void TestHistoryCsv::textThatReadsAsAFormulaStaysText()
{
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(QByteArray, cells);
    RegionalGuard regional(TestSupport::usEnglish());
    auto history = BillTables::createHistory();
    history->Open();
    appendArchived(*history, -12.5, name, notes);

    const QByteArray csv = HistoryCsv::build(*history);
    const QByteArray row = csv.mid(csv.indexOf("\r\n") + 2);
    QCOMPARE(row, "2024-03-01,2024-03-01,-12.5," + cells + ",A.duelark,,\r\n");
}

// A flag is written with the letter it holds, not only as set or not set.
void TestHistoryCsv::flagsAreWrittenAsTheyStand()
{
    auto history = BillTables::createHistory();
    history->Open();
    history->AppendRecord(
        {QVariant(), QVariant(), QVariant(), u"Gas"_s, QVariant(), QVariant(), u"N"_s, u"y"_s});

    const QByteArray csv = HistoryCsv::build(*history);
    QCOMPARE(csv.mid(csv.indexOf("\r\n") + 2), QByteArray(",,,Gas,,,N,y\r\n"));
}

// A field added to the history table is exported without a word here: each
// column is written as its field's kind asks, in the table's order.
void TestHistoryCsv::columnsFollowTheTable()
{
    auto defOf = [](const char16_t *name, FieldKind kind) {
        FieldDef def;
        def.name = QString::fromUtf16(name);
        def.kind = kind;
        return def;
    };
    RecordTable table(u"mtHistory"_s,
                      {defOf(u"Category", FieldKind::String), defOf(u"Count", FieldKind::Integer),
                       defOf(u"DueDate", FieldKind::DateTime), defOf(u"Amount", FieldKind::Float)});
    table.Open();
    const double day = DateValue::fromDate(QDate(2024, 3, 1));
    table.AppendRecord({u"=Home"_s, 7, day + 0.5, 12.25});
    table.AppendRecord({});

    QCOMPARE(HistoryCsv::build(table), QByteArray("Category,Count,DueDate,Amount\r\n"
                                                  "\"'=Home\",7,2024-03-01T12:00:00,12.25\r\n"
                                                  ",,,\r\n"));
}

QTEST_GUILESS_MAIN(TestHistoryCsv)
#include "tst_HistoryCsv.moc"
