// The order in which archiving touches the files, so that a crash at any moment
// loses nothing: the next occurrence's file exists before the paid bill's file is
// removed, and the paid bill's file is not rewritten before its history file exists.
// Also what the editors still hold when the button is pressed reaches both bills.

#include "book/BillBookFixture.h"
#include "schedule/ArchiveAndCreateNext.h"
#include "util/FileFaults.h"

#include <QFile>
#include <QFileInfo>

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

QByteArray monthly(const QString &name)
{
    return (u"[main]\r\nDueDate=1/31/2013\r\nAmount=10\r\nName="_s + name +
            u"\r\nPeriod=1\r\nPaid=N\r\n"_s)
        .toUtf8();
}

// An editor holding typed text that it writes into the field only when the table
// asks for pending input, as the amount and date boxes do.
struct PendingEditor : DataLink {
    RecordTable &table;
    QString field;
    QString text;
    PendingEditor(RecordTable &t, QString f, QString pending)
        : table(t)
        , field(std::move(f))
        , text(std::move(pending))
    {
        table.AddLink(this);
    }
    ~PendingEditor() override { table.RemoveLink(this); }
    void updateRecord() override
    {
        if (!text.isEmpty() && table.IsEditing())
            table.FieldByName(field).SetAsString(std::exchange(text, QString()));
    }
};

} // namespace

class tst_ArchiveOrder : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 28)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    void nextOccurrenceIsWrittenBeforeThePaidBillGoes_data();
    void nextOccurrenceIsWrittenBeforeThePaidBillGoes();
    void pendingInputReachesBothBills();
};

void tst_ArchiveOrder::nextOccurrenceIsWrittenBeforeThePaidBillGoes_data()
{
    QTest::addColumn<bool>("historyShown");
    QTest::addColumn<bool>("newBill");
    QTest::newRow("saved bill, history not shown") << false << false;
    QTest::newRow("saved bill, history shown") << true << false;
    QTest::newRow("new bill, history not shown") << false << true;
}

void tst_ArchiveOrder::nextOccurrenceIsWrittenBeforeThePaidBillGoes()
{
    QFETCH(bool, historyShown);
    QFETCH(bool, newBill);
    Book b;
    const QString rent = hexName(1);
    b.addBill(rent, monthly(u"Rent"_s));
    const QByteArray before = TestSupport::readFile(b.billPath(rent));
    b.book.OpenTables();
    if (historyShown)
        b.book.OpenHistory();

    // What the folders hold at the moment the paid bill's file is about to go.
    QStringList billsThen;
    QStringList historyThen;
    QByteArray paidFileThen;
    bool removing = false;
    FileFaults::setHook([&](FileFaults::Step step, const QByteArray &path) {
        const QString removed = QFile::decodeName(path);
        if (step == FileFaults::Step::Remove && !removing &&
            QFileInfo(removed).absolutePath() == QFileInfo(b.billPath(rent)).absolutePath()) {
            removing = true;
            billsThen = b.billFiles();
            historyThen = b.historyFiles();
            paidFileThen = TestSupport::readFile(removed);
        }
        return 0;
    });
    struct Unhook {
        ~Unhook() { FileFaults::setHook(nullptr); }
    } unhook;

    if (newBill) {
        b.bills.Append();
        setField(b.bills, u"Name"_s, u"Water"_s);
    } else {
        QVERIFY(moveTo(b.bills, rent));
        b.bills.Edit();
    }
    setField(b.bills, u"Paid"_s, u"Y"_s);
    SaveOrArchive(b.bills);

    const QString next = field(b.bills, u"filename"_s);
    QCOMPARE(b.bills.RecordCount(), newBill ? 2 : 1);
    QCOMPARE(field(b.bills, u"Paid"_s), u"N"_s);
    // The next occurrence and the history file were both on disk before the paid bill's
    // file was removed, and that file was never rewritten.
    QVERIFY2(billsThen.contains(next), qPrintable(billsThen.join(u' ')));
    QCOMPARE(historyThen.size(), 1);
    if (newBill) {
        QVERIFY(paidFileThen.isEmpty()); // a new bill never had a file of its own
        QCOMPARE(b.billFiles(), (QStringList{rent, next}));
    } else {
        QCOMPARE(historyThen, QStringList{rent});
        QCOMPARE(paidFileThen, before);
        QCOMPARE(b.billFiles(), QStringList{next});
    }
}

void tst_ArchiveOrder::pendingInputReachesBothBills()
{
    Book b;
    const QString rent = hexName(1);
    b.addBill(rent, monthly(u"Rent"_s));
    b.book.OpenTables();
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    {
        PendingEditor amount(b.bills, u"Amount"_s, u"12.5"_s);
        SaveOrArchive(b.bills);
    }
    QVERIFY(fileLines(b.historyPath(rent)).contains(u"Amount=12.5"_s));
    QCOMPARE(field(b.bills, u"Amount"_s), u"12.5"_s);
    QVERIFY(fileLines(b.billPath(field(b.bills, u"filename"_s))).contains(u"Amount=12.5"_s));
}

QTEST_GUILESS_MAIN(tst_ArchiveOrder)
#include "tst_ArchiveOrder.moc"
