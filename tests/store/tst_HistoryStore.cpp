/*
 * Checks how archived bills are read from the history folder and how a bill gets there when it is
 * archived. Each test puts files into a Book of its own, opens the tables and compares the rows of
 * b.history or b.bills with the files on disk. OpenHistory() reads the folder only the first time,
 * so files have to be in place before it, and a bill archived later has to be added to the open
 * list by Post(). Date texts are read by the regional setting in force, which is why the guards
 * and the reset of the shared date lists surround every test.
 */
#include "book/BillBookFixture.h"
#include "store/BillFileReader.h"
#include "text/TDateHelper.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QDirIterator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

// The PaidOn text goes in unchecked, so a test can pass one that is no date at all.
QByteArray historyFile(const QString &paidOn, const QString &name)
{
    return (u"[main]\r\nPaidOn="_s + paidOn + u"\r\nName="_s + name + u"\r\n"_s).toUtf8();
}

// Every entry below a folder with its size, time and bytes: what loading must not change.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    // Folders are entries too, and each carries its own modification time, so a file made and
    // deleted again inside a subfolder still changes the snapshot.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        entries << path + u' ' + QString::number(info.size()) + u' ' +
                       info.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                       QString::fromLatin1(TestSupport::readFile(path).toBase64());
    }
    // QDirIterator promises no order, and two snapshots are compared entry by entry.
    entries.sort();
    return entries;
}

} // namespace

class tst_HistoryStore : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2014, 1, 10)};
    // Holds for the whole class: a text such as "2/1/2013" is 1 February in these tests unless one
    // sets a guard of its own.
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    // The lists are static and outlive a Book, so without a reset before and after, one test could
    // read dates with what another left there.
    void init() { TDateHelper::ResetSharedLists(); }
    void cleanup() { TDateHelper::ResetSharedLists(); }

    void datesAreReadWhateverWroteThem_data();
    void datesAreReadWhateverWroteThem();
    void unreadablePaidOnLoadsEmptyAndFirst();
    void filesSharingADateTextReadItAlike();
    void bothFileVariantsReadAlike();
    void loadingWritesNothing_data();
    void loadingWritesNothing();
    void unreadableFileIsReportedAndLeftAlone();
    void failedHistoryWriteKeepsTheBillOpen();
    void nothingInHistoryIsOverwritten_data();
    void nothingInHistoryIsOverwritten();
};

void tst_HistoryStore::datesAreReadWhateverWroteThem_data()
{
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("12/31/2013 under month-first")
        << false << u"12/31/2013"_s << QDate(2013, 12, 31);
    // 31 cannot be a month, so the text is read month-first in spite of the setting. In the next
    // two rows both numbers could be months, and there the setting decides: 05/06 is 5 June
    // day-first and 6 May month-first.
    QTest::newRow("12/31/2013 under day-first") << true << u"12/31/2013"_s << QDate(2013, 12, 31);
    QTest::newRow("05/06/2013 under day-first") << true << u"05/06/2013"_s << QDate(2013, 6, 5);
    QTest::newRow("05/06/2013 under month-first") << false << u"05/06/2013"_s << QDate(2013, 5, 6);
    QTest::newRow("31.12.2013 under month-first")
        << false << u"31.12.2013"_s << QDate(2013, 12, 31);
    QTest::newRow("time of day dropped")
        << false << u"1/31/2013 1:30:00 PM"_s << QDate(2013, 1, 31);
}

void tst_HistoryStore::datesAreReadWhateverWroteThem()
{
    QFETCH(bool, dayFirst);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    TestSupport::RegionalGuard regional(dayFirst ? TestSupport::german()
                                                 : TestSupport::usEnglish());
    // init() did its reset under the US setting of the class, so the lists are cleared again now
    // that the row's own setting is in force.
    TDateHelper::ResetSharedLists();

    Book b;
    b.addHistory(hexName(1),
                 (u"[main]\r\nPaidOn="_s + text + u"\r\nDueDate="_s + text + u"\r\nName=Rent\r\n"_s)
                     .toUtf8());
    b.book.OpenHistory();
    QCOMPARE(b.history.RecordCount(), 1);
    QCOMPARE(DateValue::toDate(b.history.FieldByName(u"PaidOn"_s).AsDateTime()), expected);
    // PaidOn is reduced to a day before it is compared, but DueDate is compared as the full value,
    // so a time of day left over from "1:30:00 PM" would fail here.
    QCOMPARE(b.history.FieldByName(u"DueDate"_s).AsDateTime(), DateValue::fromDate(expected));
    QCOMPARE(field(b.history, u"filename"_s), hexName(1));
}

void tst_HistoryStore::unreadablePaidOnLoadsEmptyAndFirst()
{
    Book b;
    b.addHistory(hexName(1), historyFile(u"2/1/2013"_s, u"February"_s));
    b.addHistory(hexName(2), historyFile(u"whenever"_s, u"Unknown"_s));
    b.addHistory(hexName(3), historyFile(u"1/1/2013"_s, u"January"_s));
    b.book.OpenHistory();
    // Rows come by PaidOn with the empty one first: none, 1 January, 1 February. The names were
    // given in another order, so sorting by file name would not pass.
    QCOMPARE(filenames(b.history), (QStringList{hexName(2), hexName(3), hexName(1)}));
    b.history.First();
    QVERIFY(b.history.FieldByName(u"PaidOn"_s).IsNull());
    QCOMPARE(field(b.history, u"Name"_s), u"Unknown"_s);
}

void tst_HistoryStore::filesSharingADateTextReadItAlike()
{
    // Thousands of history files share a few hundred days, so what one file's text
    // gave is taken again for the next; an unreadable text must stay unreadable.
    Book b;
    b.addHistory(hexName(1), historyFile(u"whenever"_s, u"first unknown"_s));
    b.addHistory(hexName(2), historyFile(u"2/1/2013"_s, u"first February"_s));
    b.addHistory(hexName(3), historyFile(u"whenever"_s, u"second unknown"_s));
    b.addHistory(hexName(4), historyFile(u"2/1/2013"_s, u"second February"_s));
    b.book.OpenHistory();
    QCOMPARE(b.history.RecordCount(), 4);
    // Each row is judged by its Name and not by its position, so the test does not depend on how
    // rows with equal dates are ordered.
    for (int row = 0; row < 4; ++row) {
        b.history.MoveTo(row);
        const Field &paidOn = b.history.FieldByName(u"PaidOn"_s);
        if (field(b.history, u"Name"_s).endsWith(u"unknown"_s))
            QVERIFY(paidOn.IsNull());
        else
            QCOMPARE(DateValue::toDate(paidOn.AsDateTime()), QDate(2013, 2, 1));
    }
}

void tst_HistoryStore::bothFileVariantsReadAlike()
{
    Book b;
    b.addHistoryFixture(hexName(1), u"history/sixteen-keys.duelark"_s);
    b.addHistoryFixture(hexName(2), u"history/seven-keys.duelark"_s);
    b.book.OpenHistory();
    QCOMPARE(b.history.RecordCount(), 2);
    for (int row = 0; row < 2; ++row) {
        b.history.MoveTo(row);
        // Both files give the same text, so it does not matter which of the two comes first.
        QCOMPARE(describe(b.history), u"PaidOn=1/28/2013; DueDate=1/31/2013; Amount=1234.5; "
                                      u"Name=Rent; Notes=flat 3; Received=Y; Paid=Y"_s);
    }
}

void tst_HistoryStore::loadingWritesNothing_data()
{
    QTest::addColumn<bool>("withFiles");
    QTest::newRow("no bill and no history folder") << false;
    QTest::newRow("bills and history files") << true;
}

void tst_HistoryStore::loadingWritesNothing()
{
    QFETCH(bool, withFiles);
    Book b;
    if (withFiles) {
        b.addBillFixture(hexName(1), u"bills/name-only.duelark"_s);
        b.addHistoryFixture(hexName(2), u"history/sixteen-keys.duelark"_s);
        b.addHistoryFixture(hexName(3), u"history/seven-keys.duelark"_s);
    } else {
        // Removes the folder the Book came with, to see that opening the history copes without one
        // and does not create it.
        QVERIFY(QDir(b.book.HistoryFolder).removeRecursively());
    }
    b.book.OpenTables();
    // Taken after OpenTables(), so whatever that call does to the disk is not counted; only
    // OpenHistory() is measured.
    const QStringList before = snapshot(b.dir.path());
    b.book.OpenHistory();
    QCOMPARE(b.history.RecordCount(), withFiles ? 2 : 0);
    QCOMPARE(snapshot(b.dir.path()), before);
    QCOMPARE(QFileInfo::exists(b.book.HistoryFolder), withFiles);
}

void tst_HistoryStore::unreadableFileIsReportedAndLeftAlone()
{
    Book b;
    b.addHistoryFixture(hexName(1), u"history/seven-keys.duelark"_s);
    const QString badAmount = b.addHistoryFixture(hexName(2), u"history/bad-amount.duelark"_s);
    b.addHistory(hexName(3), historyFile(u"1/1/2013"_s, u"January"_s));
    // OpenHistory() throws only after it has loaded what it could: the error names the bad file,
    // and the table below holds the two good ones.
    const QString error = errorOf([&] { b.book.OpenHistory(); });
    QVERIFY2(
        error.startsWith(u"These history files could not be read and were left untouched:\n"_s),
        qPrintable(error));
    QVERIFY2(error.contains(b.historyPath(hexName(2)) +
                            u", key Amount, value \"lots\": 'lots' is not a valid floating point "
                            u"value for field 'Amount'. Left as it is."_s),
             qPrintable(error));
    // The heading ends in the only line break, so exactly one file is reported.
    QCOMPARE(error.count(u'\n'), 1);
    // The others are loaded and sorted; the broken one stays on disk as it was.
    QCOMPARE(filenames(b.history), (QStringList{hexName(3), hexName(1)}));
    // Controls must be enabled again on the way out through the exception too, or views of the
    // table would stay frozen.
    QVERIFY(!b.history.ControlsDisabled());
    QCOMPARE(TestSupport::readFile(badAmount),
             TestSupport::readFile(TestSupport::fixture(u"history/bad-amount.duelark"_s)));

    // The history is read once per run.
    b.addHistory(hexName(4), historyFile(u"1/2/2013"_s, u"Later"_s));
    b.book.OpenHistory();
    // Still two rows although a third readable file is there now. The bad file is not reported
    // again either, as an exception from the second call would fail the test.
    QCOMPARE(b.history.RecordCount(), 2);
}

void tst_HistoryStore::failedHistoryWriteKeepsTheBillOpen()
{
    Book b;
    const QString bill = hexName(1);
    const QString billFile = b.addBillFixture(bill, u"bills/quoted-values.duelark"_s);
    b.addHistoryFixture(hexName(2), u"history/seven-keys.duelark"_s);
    b.book.OpenTables();
    b.book.OpenHistory();
    const QByteArray billBytes = TestSupport::readFile(billFile);

    // Tests run as root, so permission bits would stop nothing: the history folder is
    // replaced by a plain file.
    Book::replaceFolderByFile(b.book.HistoryFolder);
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    // Archived=Y is what makes Post() move the bill to the history; Paid=Y alone is just another
    // value here.
    setField(b.bills, u"Archived"_s, u"Y"_s);
    QCOMPARE(errorOf([&] { b.bills.Post(); }), u"Unable to write to "_s + b.historyPath(bill));
    // Still an open bill with its file, and not listed as archived.
    QCOMPARE(filenames(b.bills), QStringList{bill});
    // Not even Paid=Y has reached the bill's file: the history copy has to succeed before anything
    // happens to the original.
    QCOMPARE(TestSupport::readFile(billFile), billBytes);
    QCOMPARE(filenames(b.history), QStringList{hexName(2)});

    // Once the folder is back, saving the bill again archives it, and lists it once.
    QVERIFY(QFile::remove(b.book.HistoryFolder.chopped(1)));
    QVERIFY(QDir().mkpath(b.book.HistoryFolder));
    b.bills.Edit();
    // Neither field is set again, so this archives the bill only because the record kept its
    // values from the failed Post().
    b.bills.Post();
    QCOMPARE(b.bills.RecordCount(), 0);
    QCOMPARE(filenames(b.history), (QStringList{hexName(2), bill}));
    // Only the bill is on disk, while the list above has two rows: the other file went with the
    // folder that was replaced, but its row was loaded before and stays.
    QCOMPARE(b.historyFiles(), QStringList{bill});
    QVERIFY(b.billFiles().isEmpty());
}

void tst_HistoryStore::nothingInHistoryIsOverwritten_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a file dropped in already archived, found at start-up") << u"start"_s;
    QTest::newRow("archived with the history not shown") << u"closed"_s;
    QTest::newRow("archived with the history shown") << u"open"_s;
}

// A bill archived under the name of a history file that is there already: both are
// kept, the newcomer under a free name.
void tst_HistoryStore::nothingInHistoryIsOverwritten()
{
    QFETCH(QString, how);
    Book b;
    const QString name = hexName(1);
    const QByteArray old = "[main]\r\nName=Old rent\r\nAmount=5\r\nPaid=Y\r\n";
    b.addHistory(name, old);
    // With Archived=Y already in the file, OpenTables() does the archiving itself; in the other
    // two cases the bill opens normally and Post() does it.
    b.addBill(name, how == u"start"_s ? "[main]\r\nName=Dropped\r\nArchived=Y\r\n"
                                      : "[main]\r\nName=Dropped\r\n");
    b.book.OpenTables();
    if (how != u"start"_s) {
        // With the history open, Post() has a loaded list to add the newcomer to; with it closed,
        // the file is found when the history is first read below.
        if (how == u"open"_s)
            b.book.OpenHistory();
        QVERIFY(moveTo(b.bills, name));
        b.bills.Edit();
        setField(b.bills, u"Archived"_s, u"Y"_s);
        b.bills.Post();
    }
    QCOMPARE(b.bills.RecordCount(), 0);
    QCOMPARE(b.billFiles(), QStringList());
    const QStringList files = b.historyFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(TestSupport::readFile(b.historyPath(name)), old);
    // The free name is not fixed by the test: of the two files, the newcomer is the one that does
    // not bear the old name.
    const QString newcomer = files[0] == name ? files[1] : files[0];
    QVERIFY(fileLines(b.historyPath(newcomer)).contains(u"Name=Dropped"_s));
    // In the "open" case this reads nothing new, so the newcomer is listed only if Post() added
    // it, under the name it really got on disk.
    b.book.OpenHistory();
    QStringList listed = filenames(b.history);
    // The table is ordered by PaidOn, so its names are sorted before they are compared with those
    // of the files.
    listed.sort();
    QCOMPARE(listed, files);
}

QTEST_GUILESS_MAIN(tst_HistoryStore)
#include "tst_HistoryStore.moc"
