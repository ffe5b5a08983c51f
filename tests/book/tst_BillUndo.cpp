/*
 * Takes a book over temporary folders through archive, delete and undo, and compares the files,
 * the tables and the trash afterwards. Most archive tests create a bill with addPaidLater(),
 * archive it with archive() and then take it back. Where a step on disk has to fail, a FileFaults
 * hook returns EIO for a chosen path and is removed again before the results are checked. The
 * clock stands at 20 January 2013, so the water bill due on 25 January is paid ahead of its due
 * date.
 */
#include "book/BillBook.h"
#include "book/BillBookFixture.h"
#include "model/BillTables.h"
#include "support/TestSupport.h"
#include "util/Clock.h"
#include "util/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace BookTest;
using namespace TestSupport;

namespace {

// Every file of a folder with its bytes.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    // The folder must end with "/", since each name is simply put behind it. Comparing two such
    // maps covers names and bytes, so a file too many, missing or altered shows up.
    QMap<QString, QByteArray> files;
    for (const QString &name : filesIn(folder))
        files.insert(name, readFile(folder + name));
    return files;
}

// Undoes as the window does: where the undo waits for a word on a changed next
// occurrence, answer gives it, and the undo is called again with it.
BillUndo::Result undoAnswering(BillBook &book, const std::function<bool(const QString &)> &answer)
{
    // The first call returns the payee in askDeleteChangedNext when it needs an answer. With
    // nothing to ask, answer is not called and the first result stands, which lets a test count
    // the questions.
    BillUndo::Result result = book.UndoLast();
    if (!result.askDeleteChangedNext.isEmpty())
        result = book.UndoLast(answer(result.askDeleteChangedNext));
    return result;
}

} // namespace

// Taking back an archive or a delete, and what each leaves on disk.
class tst_BillUndo : public QObject {
    Q_OBJECT

    FixedClock m_clock{QDate(2013, 1, 20)};
    RegionalGuard m_regional{usEnglish()};

private Q_SLOTS:
    void init()
    {
        // The trash lives under XDG_DATA_HOME: each test has one of its own.
        m_data = std::make_unique<QTemporaryDir>();
        // Qt looks the variable up when it needs the folder, so it is set before the test makes
        // its book.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->filePath(u"data"_s)));
    }

    void undoOfArchiveRestoresBothFolders_data()
    {
        QTest::addColumn<bool>("historyOpen");
        QTest::addColumn<int>("period");
        // The undo has to remove the bill from the history whether or not the history table has
        // been opened, so both cases are run.
        QTest::newRow("monthly, history not shown yet") << false << 1;
        QTest::newRow("monthly, history shown") << true << 1;
        QTest::newRow("once: no next occurrence") << false << 0;
    }
    void undoOfArchiveRestoresBothFolders()
    {
        QFETCH(bool, historyOpen);
        QFETCH(int, period);
        Book b;
        b.book.OpenTables();
        const QString name = addPaidLater(b, period);
        // A line another program added stays.
        appendLine(b.billPath(name), "Other=kept\r\n");
        if (historyOpen)
            b.book.OpenHistory();
        // Taken after the line was appended behind the book's back, so the comparison at the end
        // holds only if the undo brings that line back too.
        const auto billsBefore = contentsOf(b.book.BillsFolder);

        archive(b, name);
        QCOMPARE(b.historyFiles(), QStringList{name});
        // A bill with period 0 has no next occurrence and leaves the folder empty; a monthly one
        // leaves just the file of its next occurrence.
        QCOMPARE(b.billFiles().size(), period == 0 ? 0 : 1);
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::Archive);
        QCOMPARE(b.book.Undo().nextPayee(), u"Water"_s);

        int asked = 0;
        const BillUndo::Result result = undoAnswering(b.book, [&](const QString &) {
            ++asked;
            return true;
        });
        QVERIFY2(result.done, qPrintable(result.message));
        // Nobody touched the next occurrence, so there is nothing to ask before removing it.
        QCOMPARE(asked, 0);
        // This also shows that the file of the next occurrence is gone, as it would be an extra
        // entry in the map.
        QCOMPARE(contentsOf(b.book.BillsFolder), billsBefore);
        QCOMPARE(b.historyFiles(), QStringList());
        QCOMPARE(b.bills.RecordCount(), 1);
        QCOMPARE(field(b.bills, u"Name"_s), u"Water"_s);
        QCOMPARE(field(b.bills, u"Paid"_s), u"N"_s);
        // The payment date is cleared together with the Paid mark.
        QCOMPARE(field(b.bills, u"PaidOn"_s), QString());
        QCOMPARE(b.history.RecordCount(), 0);
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::None);
        // The unchanged next occurrence was erased, not put in the trash.
        QCOMPARE(trashed(), QStringList());
    }

    void aChangedNextOccurrenceIsDeletedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("no: it stays") << false;
        QTest::newRow("yes: to the trash") << true;
    }
    void aChangedNextOccurrenceIsDeletedOnlyWhenTheUserAgrees()
    {
        QFETCH(bool, agree);
        Book b;
        b.book.OpenTables();
        const QString name = addPaidLater(b, 1);
        archive(b, name);
        // The next occurrence is the current record after an archive, so its file name can be read
        // here and its amount changed below.
        const QString next = field(b.bills, u"filename"_s);
        b.bills.Edit();
        setField(b.bills, u"Amount"_s, u"99"_s);
        b.bills.Post();

        QStringList askedAbout;
        QVERIFY(undoAnswering(b.book, [&](const QString &payee) {
                    askedAbout << payee;
                    return agree;
                }).done);
        // The question is put once and names the payee.
        QCOMPARE(askedAbout, QStringList{u"Water"_s});
        QCOMPARE(b.billFiles().contains(next), !agree);
        // The answer decides about the next occurrence alone; the archived bill comes back either
        // way.
        QVERIFY(b.billFiles().contains(name));
        QCOMPARE(trashed(), agree ? QStringList{next} : QStringList());
    }

    // The bill's file cannot be written when it comes back: it stays archived, and is
    // not open as well, where a later start or Save again would list it a second time.
    void anUndoWhoseSaveFailsLeavesTheBillArchived()
    {
        Book b;
        b.book.OpenTables();
        const QString name = addPaidLater(b, 0);
        archive(b, name);
        QCOMPARE(b.historyFiles(), QStringList{name});
        const QByteArray path = QFile::encodeName(b.billPath(name));
        // Counts the writes of this one file. The increment stands last in the condition, so it is
        // reached just for a matching step and path: the first such write passes with 0 and the
        // second gets EIO.
        int written = 0;
        FileFaults::setHook([&](FileFaults::Step step, const QByteArray &at) {
            // The file as it was comes back first; the bill's own save after it fails.
            return step == FileFaults::Step::CreateTemporary && at == path && ++written == 2 ? EIO
                                                                                             : 0;
        });
        const QString error = errorOf([&] { b.book.UndoLast({}); });
        // Removed before any check, because the hook refers to locals of this test and a failing
        // QCOMPARE returns at once, which would leave it set for the next test.
        FileFaults::setHook(nullptr);

        QCOMPARE(error, u"Unable to write to "_s + b.billPath(name));
        QCOMPARE(b.historyFiles(), QStringList{name});
        QCOMPARE(b.billFiles(), QStringList());
        QCOMPARE(b.bills.RecordCount(), 0);
        // The bill must not wait for another save: SaveUnsaved() would then write its file again
        // beside the archived one. The count of 0 and the empty folder after it confirm that.
        QVERIFY(!b.book.HasUnsaved());
        QCOMPARE(b.book.SaveUnsaved(), 0);
        QCOMPARE(b.billFiles(), QStringList());
    }

    // The history file cannot be taken away: the bill stays archived, and is not open
    // as well.
    void anUndoThatCannotRemoveTheHistoryFileChangesNothing()
    {
        Book b;
        b.book.OpenTables();
        // Opened beforehand so that the history table, and not just its folder, can be checked
        // after the failed undo.
        b.book.OpenHistory();
        const QString name = addPaidLater(b, 0);
        archive(b, name);
        const QByteArray history = QFile::encodeName(b.historyPath(name));
        FileFaults::setHook([&](FileFaults::Step step, const QByteArray &at) {
            // Just the removal of this one file fails; writing the bill back into the bills folder
            // is not hindered by the hook.
            return step == FileFaults::Step::Remove && at == history ? EIO : 0;
        });
        const QString error = errorOf([&] { b.book.UndoLast({}); });
        FileFaults::setHook(nullptr);

        QCOMPARE(error, u"Unable to write to "_s + b.historyPath(name));
        QCOMPARE(b.historyFiles(), QStringList{name});
        QCOMPARE(b.history.RecordCount(), 1);
        QCOMPARE(b.billFiles(), QStringList());
        // The bill must not be listed as open while its history file is still there, or it would
        // exist in both places.
        QCOMPARE(b.bills.RecordCount(), 0);
        QVERIFY(!b.book.HasUnsaved());
    }

    void undoAfterTheHistoryFileWasRemovedChangesNothing()
    {
        Book b;
        b.book.OpenTables();
        const QString name = addPaidLater(b, 1);
        archive(b, name);
        // Removed from outside, so the book learns of it when it tries the undo.
        QVERIFY(QFile::remove(b.historyPath(name)));
        const auto billsBefore = contentsOf(b.book.BillsFolder);

        const BillUndo::Result result = b.book.UndoLast({});
        QVERIFY(!result.done);
        QVERIFY2(result.message.contains(u"cannot be undone"_s), qPrintable(result.message));
        QVERIFY2(result.message.contains(b.historyPath(name)), qPrintable(result.message));
        QCOMPARE(contentsOf(b.book.BillsFolder), billsBefore);
        // The one record is the next occurrence, which stays because the undo gave up before
        // touching the bills.
        QCOMPARE(b.bills.RecordCount(), 1);
        // Said once; there is nothing left to try.
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::None);
    }

    // A history file changed by hand since the archive: the change comes back with the bill.
    void undoKeepsAHandEditOfTheHistoryFile()
    {
        Book b;
        b.book.OpenTables();
        const QString name = addPaidLater(b, 0);
        archive(b, name);
        const QString history = b.historyPath(name);
        QByteArray text = readFile(history);
        // Makes sure the line is there, as the replacement below would otherwise change nothing
        // without a sign.
        QVERIFY(text.contains("Amount=30\r\n"));
        writeFile(history, text.replace("Amount=30\r\n", "Amount=32.5\r\n"));

        QVERIFY(b.book.UndoLast({}).done);
        QVERIFY(moveTo(b.bills, name));
        QCOMPARE(field(b.bills, u"Amount"_s), u"32.5"_s);
        // The hand edit is kept, but the mark set by archiving is taken off all the same.
        QCOMPARE(field(b.bills, u"Paid"_s), u"N"_s);
        QVERIFY(fileLines(b.billPath(name)).contains(u"Amount=32.5"_s));
        QCOMPARE(b.historyFiles(), QStringList());
    }

    void deleteGoesToTheTrashAndUndoBringsItBack()
    {
        Book b;
        const QString name = hexName(7);
        b.addBill(name, simpleBill(u"Rent"_s));
        b.book.OpenTables();
        // Read after loading, so that whatever the file holds once the book is open is what the
        // undo must restore byte for byte.
        const QByteArray before = readFile(b.billPath(name));

        QVERIFY(b.book.DeleteCurrent());
        QCOMPARE(b.billFiles(), QStringList());
        QCOMPARE(trashed(), QStringList{name});
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::Delete);
        QCOMPARE(b.book.Undo().nextPayee(), u"Rent"_s);

        QVERIFY(b.book.UndoLast({}).done);
        QCOMPARE(readFile(b.billPath(name)), before);
        QCOMPARE(trashed(), QStringList());
        QCOMPARE(b.bills.RecordCount(), 1);
        QCOMPARE(field(b.bills, u"Name"_s), u"Rent"_s);
        // The sums follow the undo as well: 5 is the amount that simpleBill() writes.
        QCOMPARE(b.book.Totals().amount[DueDays30], 5.0);
    }

    void aDeleteEmptiedFromTheTrashCannotBeUndone()
    {
        Book b;
        b.addBill(hexName(7), simpleBill(u"Rent"_s));
        b.book.OpenTables();
        QVERIFY(b.book.DeleteCurrent());
        // Takes the whole trash folder away, as emptying it in another program would take the
        // file.
        QDir(m_data->filePath(u"data/Trash"_s)).removeRecursively();

        const BillUndo::Result result = b.book.UndoLast({});
        QVERIFY(!result.done);
        QVERIFY2(result.message.contains(u"no longer in the trash"_s), qPrintable(result.message));
        QCOMPARE(b.billFiles(), QStringList());
        QCOMPARE(b.bills.RecordCount(), 0);
    }

    void aDeleteTheTrashRefusesKeepsTheBill()
    {
        // The user was not told this delete cannot be undone: the bill stays.
        Book b;
        const QString name = hexName(7);
        b.addBill(name, simpleBill(u"Rent"_s));
        b.book.OpenTables();
        const QByteArray before = readFile(b.billPath(name));
        // A plain file now stands where the data folder belongs, so no trash folder can be made
        // below it. This works because init() names the path without creating it.
        writeFile(m_data->filePath(u"data"_s), "not a folder");
        QString why;
        // Asks ahead without deleting, and the reason names the path in the way, so it can be
        // shown to the user.
        QVERIFY(!b.book.CanTrashCurrent(&why));
        QVERIFY2(why.contains(m_data->filePath(u"data"_s)), qPrintable(why));

        const QString error = errorOf([&] { b.book.DeleteCurrent(); });
        QVERIFY2(error.startsWith(u"\"Rent\" could not be moved to the trash: "_s),
                 qPrintable(error));
        QVERIFY2(error.endsWith(u"Nothing was deleted."_s), qPrintable(error));
        QCOMPARE(readFile(b.billPath(name)), before);
        QCOMPARE(b.bills.RecordCount(), 1);
        // A refused delete leaves no entry behind, otherwise an undo would try to bring back a
        // bill that is still there.
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::None);

        // Told, the user may still delete it: then it is erased, with nothing to undo.
        QVERIFY(b.book.DeleteCurrent(true));
        QCOMPARE(b.billFiles(), QStringList());
        QCOMPARE(b.bills.RecordCount(), 0);
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::None);
    }

    // The bill that stays when the trash refuses it is what the window held: an edit
    // whose save failed is still marked as not saved, and Save again writes it.
    void aBillTheTrashRefusesStaysUnsaved()
    {
        Book b;
        const QString name = hexName(7);
        b.addBill(name, simpleBill(u"Rent"_s));
        b.book.OpenTables();
        // Any step on a path that ends in this file name fails, whatever the folder. That covers
        // both the save of the edit and the move to the trash.
        FileFaults::setHook([&](FileFaults::Step, const QByteArray &at) {
            return at.endsWith(name.toUtf8()) ? EIO : 0;
        });
        b.bills.Edit();
        setField(b.bills, u"Amount"_s, u"9"_s);
        QCOMPARE(errorOf([&] { b.bills.Post(); }), u"Unable to write to "_s + b.billPath(name));
        // The failed save leaves the new amount in the table and marks the bill as unsaved. The
        // same mark is checked again after the refused delete.
        QVERIFY(b.book.IsUnsaved(name));
        const QString error = errorOf([&] { b.book.DeleteCurrent(); });
        FileFaults::setHook(nullptr);

        QVERIFY2(error.endsWith(u"Nothing was deleted."_s), qPrintable(error));
        QCOMPARE(b.bills.RecordCount(), 1);
        QVERIFY(b.book.IsUnsaved(name));
        // With the hook gone the save succeeds; 1 is the number of bills written, and the file
        // then holds the new amount.
        QCOMPARE(b.book.SaveUnsaved(), 1);
        QVERIFY(fileLines(b.billPath(name)).contains(u"Amount=9"_s));
    }

    void theNewestIsTakenBackFirst()
    {
        Book b;
        b.addBill(hexName(1), simpleBill(u"Rent"_s));
        b.book.OpenTables();
        // The archive is made first and the delete second, so the undo has to offer them in the
        // opposite order.
        const QString water = addPaidLater(b, 0);
        archive(b, water);
        QVERIFY(moveTo(b.bills, hexName(1)));
        QVERIFY(b.book.DeleteCurrent());
        QCOMPARE(b.bills.RecordCount(), 0);

        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::Delete);
        QVERIFY(b.book.UndoLast({}).done);
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::Archive);
        QVERIFY(b.book.UndoLast({}).done);
        // filesIn() sorts by name, and the leading zeros of hexName(1) put it ahead of the name
        // the book chose.
        QCOMPARE(b.billFiles(), (QStringList{hexName(1), water}));
        QCOMPARE(b.book.Undo().nextKind(), BillUndo::Kind::None);
    }

    void markPaidArchivesAsTheButtonDoes()
    {
        Book b;
        b.book.OpenTables();
        const QString name = addPaidLater(b, 1);
        // A pending edit of that bill is saved with it.
        QVERIFY(moveTo(b.bills, name));
        b.bills.Edit();
        setField(b.bills, u"Notes"_s, u"paid by card"_s);
        QStringList removed;
        QObject::connect(&b.book, &BillBook::billRemoved,
                         [&](const QString &fileName) { removed << fileName; });

        // The result is the payee of the archived bill; it is empty when no open bill has that
        // file name, as the second call below shows.
        QCOMPARE(b.book.MarkPaid(name), std::optional<QString>(u"Water"_s));
        QCOMPARE(b.historyFiles(), QStringList{name});
        const QStringList history = fileLines(b.historyPath(name));
        QVERIFY(history.contains(u"Paid=Y"_s));
        // The payment date is the fixed today, not the due date.
        QVERIFY(history.contains(u"PaidOn=1/20/2013"_s));
        QVERIFY(history.contains(u"Notes=paid by card"_s));
        QCOMPARE(b.bills.RecordCount(), 1);
        // One month on from 25 January; the next occurrence is the single record left.
        QCOMPARE(field(b.bills, u"DueDate"_s), u"2/25/2013"_s);
        // The signal comes once, for the archived bill and not for its next occurrence.
        QCOMPARE(removed, QStringList{name});
        QVERIFY(b.book.Undo().nextIsArchiveOf(name));

        // Archived meanwhile: nothing is done.
        QVERIFY(!b.book.MarkPaid(name));
        QVERIFY(!b.book.Snooze(name, QDate(2013, 1, 21)));
        QVERIFY(!b.book.MakeCurrent(name));
    }

    void snoozeKeepsTheCurrentBill()
    {
        Book b;
        b.addBill(hexName(1), simpleBill(u"Rent"_s));
        b.addBill(hexName(2), simpleBill(u"Gas"_s));
        b.book.OpenTables();
        QVERIFY(moveTo(b.bills, hexName(1)));

        // The bill is found by its file name while another one is current, and the call gives back
        // its payee.
        QCOMPARE(b.book.Snooze(hexName(2), QDate(2013, 1, 23)), std::optional<QString>(u"Gas"_s));
        QCOMPARE(field(b.bills, u"Name"_s), u"Rent"_s);
        // The date is written year first, unlike the US form of DueDate and PaidOn. endsWith() on
        // the list compares its last line, so the key also has to stand at the end of the file.
        QVERIFY(fileLines(b.billPath(hexName(2))).endsWith(u"SnoozedUntil=2013-01-23"_s));
    }

private:
    // A water bill due 25 January 2013 with the given period, saved by the book.
    static QString addPaidLater(Book &b, int period)
    {
        // The book picks the file name when it adds the record and writes the file on Post(). The
        // name is returned because it cannot be known ahead, and the record stays current.
        b.book.AddNew();
        setField(b.bills, u"DueDate"_s, u"1/25/2013"_s);
        setField(b.bills, u"Name"_s, u"Water"_s);
        setField(b.bills, u"Amount"_s, u"30"_s);
        b.bills.FieldByName(u"Period"_s).SetAsInteger(period);
        b.bills.Post();
        return field(b.bills, u"filename"_s);
    }
    // Ticks Paid on the bill and archives it with the button.
    static void archive(Book &b, const QString &name)
    {
        // A failing QVERIFY leaves this helper and not the test that called it, which then goes on
        // to its own checks.
        QVERIFY(moveTo(b.bills, name));
        b.bills.Edit();
        setField(b.bills, u"Paid"_s, u"Y"_s);
        b.book.SaveOrArchive();
    }
    static void appendLine(const QString &path, const QByteArray &line)
    {
        QFile file(path);
        // Opened without text mode, so the CR LF given by the caller is written as it is. The file
        // is closed when it goes out of scope.
        QVERIFY(file.open(QIODevice::Append));
        file.write(line);
    }
    QStringList trashed() const
    {
        // A folder that does not exist gives an empty list, so a test where nothing was put in the
        // trash needs no trash folder.
        return QDir(m_data->filePath(u"data/Trash/files"_s)).entryList(QDir::Files);
    }

    // Replaced by init() before each test, which deletes the old folder along with the trash in
    // it.
    std::unique_ptr<QTemporaryDir> m_data;
};

QTEST_GUILESS_MAIN(tst_BillUndo)
#include "tst_BillUndo.moc"
