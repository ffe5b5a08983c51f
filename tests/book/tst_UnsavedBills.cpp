// A save that fails (no space, an I/O error, a refused permission) is never forgotten:
// the bill stays in the book, marked, and neither a change from elsewhere nor a later
// step takes what it holds; a later save writes it. The program's own notes that fail
// leave the bill as its file has it, and an archive that fails leaves the bill open.

#include "book/BillBookFixture.h"
#include "support/RegionalPresets.h"
#include "util/FileFaults.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace BookTest;

namespace {

// Fails the writes of the program's own steps on paths that hold part, until it goes.
struct FullDisk {
    explicit FullDisk(QByteArray part, FileFaults::Step step = FileFaults::Step::Write,
                      int error = ENOSPC)
    {
        FileFaults::setHook([=](FileFaults::Step at, const QByteArray &path) {
            return at == step && path.contains(part) ? error : 0;
        });
    }
    ~FullDisk() { FileFaults::setHook(nullptr); }
};

const QByteArray kRent = "[main]\r\nDueDate=1/12/2013\r\nName=Rent\r\nAmount=5\r\nPeriod=1\r\n";

} // namespace

Q_DECLARE_METATYPE(FileFaults::Step)

class tst_UnsavedBills : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};
    TestSupport::FakeShell m_shell;

private Q_SLOTS:
    void failedSaveIsKeptUntilASaveWorks_data();
    void failedSaveIsKeptUntilASaveWorks();
    void newBillWhoseFirstSaveFailed();
    void unsavedBillsCanBeWrittenElsewhere();
    void deletedUnsavedBillIsNoLongerMarked();
    void failedStampLeavesTheBillAsItsFileHasIt();
    void failedSnoozeLeavesTheBillNotSnoozed();
    void failedArchiveLeavesTheBillOpen();
    void archivedFileThatCannotMoveStaysUntilSaved_data();
    void archivedFileThatCannotMoveStaysUntilSaved();
    void deleteThatCannotRemoveTheFileKeepsTheBill();
};

void tst_UnsavedBills::failedSaveIsKeptUntilASaveWorks_data()
{
    QTest::addColumn<FileFaults::Step>("step");
    QTest::addColumn<int>("error");
    QTest::newRow("no space for the new file") << FileFaults::Step::CreateTemporary << ENOSPC;
    QTest::newRow("no space while writing") << FileFaults::Step::Write << ENOSPC;
    QTest::newRow("an I/O error on the sync") << FileFaults::Step::Sync << EIO;
    QTest::newRow("permission refused to put it in place") << FileFaults::Step::Rename << EACCES;
}

void tst_UnsavedBills::failedSaveIsKeptUntilASaveWorks()
{
    QFETCH(FileFaults::Step, step);
    QFETCH(int, error);
    Book b;
    const QString path = b.addBill(hexName(1), kRent);
    b.book.OpenTables();
    int told = 0;
    QObject::connect(&b.book, &BillBook::unsavedChanged, [&] { ++told; });
    {
        FullDisk full(hexName(1).toUtf8(), step, error);
        b.bills.Edit();
        setField(b.bills, u"Amount"_s, u"7"_s);
        QCOMPARE(errorOf([&] { b.bills.Post(); }), u"Unable to write to "_s + path);
        QCOMPARE(TestSupport::readFile(path), kRent);
        QVERIFY(b.book.IsUnsaved(hexName(1)));
        QCOMPARE(b.book.UnsavedBills(), QStringList{u"1/12/2013 7.00 Rent"_s});
        QCOMPARE(told, 1);
        // No temporary file is left behind.
        QCOMPARE(QDir(b.book.BillsFolder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{hexName(1)});

        // The file changed elsewhere meanwhile: what the window holds is newer and stays.
        b.addBill(hexName(1), QByteArray(kRent).replace("Amount=5", "Amount=9"));
        b.book.Follower().FilesChanged(b.book.BillsFolder, {hexName(1)});
        QCOMPARE(field(b.bills, u"Amount"_s), u"7"_s);
        // A try while the fault lasts says so again and keeps the mark.
        QCOMPARE(errorOf([&] { b.book.SaveUnsaved(); }), u"Unable to write to "_s + path);
        QVERIFY(b.book.HasUnsaved());
    }
    QCOMPARE(b.book.SaveUnsaved(), 1);
    QVERIFY(!b.book.HasUnsaved());
    QVERIFY(fileLines(path).contains(u"Amount=7"_s));
    QCOMPARE(told, 2);
}

void tst_UnsavedBills::newBillWhoseFirstSaveFailed()
{
    Book b;
    b.book.OpenTables();
    {
        FullDisk full("/Duelark/");
        QVERIFY(b.book.AddNew());
        setField(b.bills, u"Name"_s, u"Water"_s);
        QVERIFY(errorOf([&] { b.bills.Post(); }).startsWith(u"Unable to write to "_s));
        QCOMPARE(b.billFiles(), QStringList());
        QCOMPARE(b.book.UnsavedBills().size(), 1);
    }
    QCOMPARE(b.book.SaveUnsaved(), 1);
    QCOMPARE(b.billFiles(), QStringList{field(b.bills, u"filename"_s)});
    QVERIFY(m_shell.boxes.isEmpty());
}

void tst_UnsavedBills::unsavedBillsCanBeWrittenElsewhere()
{
    Book b;
    b.addBill(hexName(1), kRent);
    b.book.OpenTables();
    FullDisk full("/Duelark/");
    b.bills.Edit();
    setField(b.bills, u"Notes"_s, u"paid by card"_s);
    errorOf([&] { b.bills.Post(); });
    QTemporaryDir elsewhere;
    b.book.SaveUnsavedTo(elsewhere.path() + u'/');
    QVERIFY(fileLines(elsewhere.filePath(hexName(1))).contains(u"Notes=paid by card"_s));
    // Still not saved where it belongs.
    QVERIFY(b.book.HasUnsaved());
}

void tst_UnsavedBills::deletedUnsavedBillIsNoLongerMarked()
{
    Book b;
    b.addBill(hexName(1), kRent);
    b.book.OpenTables();
    {
        FullDisk full(hexName(1).toUtf8());
        b.bills.Edit();
        setField(b.bills, u"Amount"_s, u"7"_s);
        errorOf([&] { b.bills.Post(); });
    }
    QVERIFY(b.book.HasUnsaved());
    QVERIFY(b.book.DeleteCurrent());
    QVERIFY(!b.book.HasUnsaved());
}

void tst_UnsavedBills::failedStampLeavesTheBillAsItsFileHasIt()
{
    Book b;
    const QString path = b.addBill(hexName(1), kRent);
    b.addBill(hexName(2), QByteArray(kRent).replace("Rent", "Gas"));
    b.book.OpenTables();
    {
        FullDisk full(hexName(1).toUtf8(), FileFaults::Step::Rename, EIO);
        QString failure;
        // Both are announced; the stamp of the one that failed is not kept.
        QCOMPARE(b.book.Announce(&failure).size(), 2);
        QCOMPARE(failure, u"Unable to write to "_s + path);
    }
    QVERIFY(!b.book.HasUnsaved());
    QVERIFY(moveTo(b.bills, hexName(1)));
    QCOMPARE(field(b.bills, u"LastNotified"_s), QString());
    QCOMPARE(TestSupport::readFile(path), kRent);
    QVERIFY(moveTo(b.bills, hexName(2)));
    QCOMPARE(field(b.bills, u"LastNotified"_s), u"1/10/2013"_s);
    // The next check announces it again, and only it.
    QCOMPARE(b.book.GetNotifications(), QStringList{u"1/12/2013 5.00 Rent"_s});
}

void tst_UnsavedBills::failedSnoozeLeavesTheBillNotSnoozed()
{
    Book b;
    const QString path = b.addBill(hexName(1), kRent);
    b.book.OpenTables();
    FullDisk full(hexName(1).toUtf8(), FileFaults::Step::CreateTemporary, EACCES);
    QCOMPARE(errorOf([&] { b.book.Snooze(hexName(1), QDate(2013, 1, 13)); }),
             u"Unable to write to "_s + path);
    QCOMPARE(field(b.bills, u"SnoozedUntil"_s), QString());
    QCOMPARE(TestSupport::readFile(path), kRent);
    QVERIFY(!b.book.HasUnsaved());
}

void tst_UnsavedBills::failedArchiveLeavesTheBillOpen()
{
    Book b;
    const QString path = b.addBill(hexName(1), kRent);
    b.book.OpenTables();
    FullDisk full("/History/");
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    const QString error = errorOf([&] { b.book.SaveOrArchive(); });
    QVERIFY2(error.startsWith(u"Unable to write to "_s + b.book.HistoryFolder), qPrintable(error));
    // Open as it was, the tick still pending, and no next occurrence beside it.
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"filename"_s), hexName(1));
    QVERIFY(b.bills.IsEditing());
    QCOMPARE(field(b.bills, u"Paid"_s), u"Y"_s);
    QVERIFY(!b.bills.FieldByName(u"Archived"_s).IsFlagSet());
    QCOMPARE(b.billFiles(), QStringList{hexName(1)});
    QCOMPARE(b.historyFiles(), QStringList());
    QCOMPARE(TestSupport::readFile(path), kRent);
}

void tst_UnsavedBills::archivedFileThatCannotMoveStaysUntilSaved_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("found at start") << true;
    QTest::newRow("dropped in while running") << false;
}

// A file that says it is archived but cannot be moved to the history stays an open
// bill, marked, until Save moves it.
void tst_UnsavedBills::archivedFileThatCannotMoveStaysUntilSaved()
{
    QFETCH(bool, atStart);
    Book b;
    b.addBill(hexName(1), kRent);
    const auto dropIn = [&] {
        b.addBill(hexName(2),
                  QByteArray(kRent).replace("Rent", "Gas") + "Paid=Y\r\nArchived=Y\r\n");
    };
    if (!atStart)
        b.book.OpenTables();
    {
        FullDisk full("/History/");
        dropIn();
        const QString error = atStart ? errorOf([&] { b.book.OpenTables(); })
                                      : b.book.ReloadBillFiles({hexName(2)}).join(u'\n');
        QVERIFY2(error.contains(u"Unable to write to "_s), qPrintable(error));
    }
    QCOMPARE(b.bills.RecordCount(), 2);
    QVERIFY(b.book.IsUnsaved(hexName(2)));
    QCOMPARE(b.billFiles(), (QStringList{hexName(1), hexName(2)}));
    QCOMPARE(b.book.SaveUnsaved(), 1);
    QVERIFY(!b.book.HasUnsaved());
    QCOMPARE(b.billFiles(), QStringList{hexName(1)});
    QCOMPARE(b.historyFiles(), QStringList{hexName(2)});
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"Name"_s), u"Rent"_s);
}

// A delete that can neither use the trash nor remove the file says so and keeps the
// bill: gone from the window only, it would be back at the next start.
void tst_UnsavedBills::deleteThatCannotRemoveTheFileKeepsTheBill()
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    QTemporaryDir home;
    const QString blocked = home.filePath(u"not-a-folder"_s);
    TestSupport::writeFile(blocked, "a file where the data folder should be");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
    Book b;
    const QString path = b.addBill(hexName(1), kRent);
    b.book.OpenTables();
    FullDisk refused(hexName(1).toUtf8(), FileFaults::Step::Remove, EACCES);
    QCOMPARE(errorOf([&] { b.book.DeleteCurrent(true); }), u"Unable to write to "_s + path);
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"Name"_s), u"Rent"_s);
    QCOMPARE(TestSupport::readFile(path), kRent);
}

QTEST_GUILESS_MAIN(tst_UnsavedBills)
#include "tst_UnsavedBills.moc"
