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
};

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
                             ",2024-02-29,-0.1,Far,=1+1,A.duelark,Y,Y\r\n"));
}

QTEST_GUILESS_MAIN(TestHistoryCsv)
#include "tst_HistoryCsv.moc"
