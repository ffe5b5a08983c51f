#include "book/BillBookFixture.h"
#include "schedule/DueTotals.h"
#include "store/BillFileReader.h"
#include "store/BillStore.h"
#include "store/IniFile.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/DateValue.h"
#include "util/FileFaults.h"
#include "util/FileSizeSignal.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

const QString kBillProblems = u"These bill files could not be read and were left untouched:"_s;

// "DueDate=" with nothing after it is a bill without a due date. The file records its
// date format, as the program's own files do, so no date of it reads two ways.
QByteArray billDue(const QString &name, const QString &dueDate)
{
    return simpleBill(name) +
           (u"DueDate="_s + dueDate + u"\r\nRegional.ShortDate=M/d/yyyy\r\n"_s).toUtf8();
}

// Cuts every write short past a few bytes for the guard's lifetime. Tests run as
// root, for whom permission bits stop no write, but a file size limit binds root too.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// The text of a key in a bill file, empty when it has none.
QString valueOfKey(const QString &path, const QString &key)
{
    IniFile ini;
    ini.load(path);
    return ini.readString(kMainSection, key, QString());
}

} // namespace

Q_DECLARE_METATYPE(FileFaults::Step)

class tst_BillStore : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    void newBillGetsItsOwnFile();
    void editRewritesTheSameFileInPlace();
    void saveOverANamedPipeIsRefusedAtOnce();
    void loading_data();
    void loading();
    void billsAreOrderedByDueDate();
    void billArchivedAtLoadMovesToHistory();
    void leftoversOfAnInterruptedSaveGoAtLoad_data();
    void leftoversOfAnInterruptedSaveGoAtLoad();
    void archivedBillGoesToHistory_data();
    void archivedBillGoesToHistory();
    void deletingRemovesTheFile_data();
    void deletingRemovesTheFile();
    void unreadableFileIsReportedAndLeftAlone_data();
    void unreadableFileIsReportedAndLeftAlone();
    void everyUnreadableFileIsNamedOnce();
    void aLargeFolderLoadsEveryBillWithItsOwnValues_data();
    void aLargeFolderLoadsEveryBillWithItsOwnValues();
    void vanishedFileIsSkipped();
    void failedWriteRaises_data();
    void failedWriteRaises();
    void failedWriteKeepsTheOldFile();
    void stampsNotPutInPlaceGiveEachBillItsOwnStampBack_data();
    void stampsNotPutInPlaceGiveEachBillItsOwnStampBack();
    void anEditPendingAtAReminderCheckIsSavedWhole_data();
    void anEditPendingAtAReminderCheckIsSavedWhole();
    void aBillNotSavedBeforeDoesNotStopAReminderCheck_data();
    void aBillNotSavedBeforeDoesNotStopAReminderCheck();
    void sizeLimitIsReportedNotFatal();
    void valuesSurviveSaveAndLoad_data();
    void valuesSurviveSaveAndLoad();
    void savingRecreatesARemovedFolder();
    void savingKeepsKeysOfOthers_data();
    void savingKeepsKeysOfOthers();
    void totalsFollowEveryPostAndDelete();
    void totalsWaitWhileControlsAreFrozen();
};

void tst_BillStore::newBillGetsItsOwnFile()
{
    Book b;
    b.book.OpenTables();
    b.bills.Append();
    setField(b.bills, u"Name"_s, u"Rent"_s);
    setField(b.bills, u"Amount"_s, u"1234.5"_s);
    b.bills.Post();
    const QString name = field(b.bills, u"filename"_s);
    QVERIFY2(QRegularExpression(u"^[0-9A-F]{32}\\.duelark$"_s).match(name).hasMatch(),
             qPrintable(name));
    QCOMPARE(b.billFiles(), QStringList{name});
    QCOMPARE(TestSupport::readFile(b.billPath(name)), QByteArray("[main]\r\n"
                                                                 "DueDate=1/30/2013\r\n"
                                                                 "Amount=1234.5\r\n"
                                                                 "Name=Rent\r\n"
                                                                 "Notes=\r\n"
                                                                 "RemindStartingDaysBefore=10\r\n"
                                                                 "RepeatReminder=6\r\n"
                                                                 "Period=1\r\n"
                                                                 "RemindSMS=\r\n"
                                                                 "RemindEmail=\r\n"
                                                                 "Received=N\r\n"
                                                                 "RemindMessageBox=\r\n"
                                                                 "Paid=N\r\n"
                                                                 "icon=\r\n"
                                                                 "Archived=\r\n"
                                                                 "PaidOn=\r\n"
                                                                 "LastNotified=\r\n"
                                                                 "Regional.ShortDate=M/d/yyyy\r\n"
                                                                 "Regional.Decimal=.\r\n"));

    // A second bill gets a name of its own; the first keeps its name.
    b.bills.Append();
    setField(b.bills, u"Name"_s, u"Gas"_s);
    b.bills.Post();
    const QString second = field(b.bills, u"filename"_s);
    QVERIFY(second != name);
    QCOMPARE(b.billFiles().size(), 2);
    QCOMPARE(filenames(b.bills), (QStringList{name, second}));
}

// The save reads the old file first, to keep what others added to it; a named pipe
// put in its place must neither be read (that would wait for a writer for ever) nor
// be replaced.
void tst_BillStore::saveOverANamedPipeIsRefusedAtOnce()
{
    Book b;
    const QString name = hexName(1);
    const QString path = b.addBill(name, simpleBill(u"Rent"_s));
    b.book.OpenTables();
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(moveTo(b.bills, name));
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    QCOMPARE(errorOf([&] { b.bills.Post(); }), u"Unable to write to "_s + path);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void tst_BillStore::editRewritesTheSameFileInPlace()
{
    Book b;
    const QString name = hexName(0x5EED);
    b.addBillFixture(name, u"bills/hand-edited.duelark"_s);
    b.book.OpenTables();
    QVERIFY(moveTo(b.bills, name));
    b.bills.Edit();
    setField(b.bills, u"Name"_s, u"Mobile"_s);
    b.bills.Post();
    QCOMPARE(field(b.bills, u"filename"_s), name);
    QCOMPARE(b.billFiles(), QStringList{name});
    // Keys found are rewritten on their own lines; the hand-added key, the comment and
    // the other section stay where they were; keys the file lacked close its section.
    QCOMPARE(fileLines(b.billPath(name)), (QStringList{
                                              u"; kept by hand"_s,
                                              u"[main]"_s,
                                              u"DueDate=1/31/2013"_s,
                                              u"Colour=red"_s,
                                              u"Name=Mobile"_s,
                                              u"Amount=42"_s,
                                              u"Notes="_s,
                                              u"RemindStartingDaysBefore=10"_s,
                                              u"RepeatReminder=6"_s,
                                              u"Period=1"_s,
                                              u"RemindSMS="_s,
                                              u"RemindEmail="_s,
                                              u"Received=N"_s,
                                              u"RemindMessageBox="_s,
                                              u"Paid=N"_s,
                                              u"icon="_s,
                                              u"Archived="_s,
                                              u"PaidOn="_s,
                                              u"LastNotified="_s,
                                              u"Regional.ShortDate=M/d/yyyy"_s,
                                              u"Regional.Decimal=."_s,
                                              QString(),
                                              u"[extra]"_s,
                                              u"Owner=Ann"_s,
                                          }));
}

void tst_BillStore::loading_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    // Today is 10 January 2013: a missing due date gives 30 January.
    const QString defaults =
        u"RemindStartingDaysBefore=10; RepeatReminder=6; Period=1; Received=N; Paid=N"_s;
    QTest::newRow("only [main] and Name") << u"bills/name-only.duelark"_s << hexName(1)
                                          << u"DueDate=1/30/2013; Name=Rent; "_s + defaults;
    QTest::newRow("empty values are empty, not defaults")
        << u"bills/empty-values.duelark"_s << hexName(1)
        << u"DueDate=1/15/2013; Name=Water; RemindStartingDaysBefore=10; RepeatReminder=6; "
           u"Received=Y; Paid=N"_s;
    QTest::newRow("quotes and blanks around values")
        << u"bills/quoted-values.duelark"_s << hexName(1)
        << u"DueDate=1/30/2013; Amount=12.5; Name=Gas; Notes=meter 4711; "_s + defaults;
    QTest::newRow("other section, key case, LF line ends")
        << u"bills/unknown-keys-lf.duelark"_s << hexName(1)
        << u"DueDate=1/30/2013; Amount=30; Name=Internet; "_s + defaults;
    QTest::newRow("empty file") << u"bills/empty.duelark"_s << hexName(1)
                                << u"DueDate=1/30/2013; "_s + defaults;
    QTest::newRow("name that is not 32 hex digits")
        << u"bills/name-only.duelark"_s << u"rent (copy).duelark"_s
        << u"DueDate=1/30/2013; Name=Rent; "_s + defaults;
}

void tst_BillStore::loading()
{
    QFETCH(QString, fixture);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    Book b;
    const QString path = b.addBillFixture(fileName, fixture);
    const QByteArray before = TestSupport::readFile(path);
    b.book.OpenTables();
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(describe(b.bills), expected);
    QCOMPARE(field(b.bills, u"filename"_s), fileName);
    QVERIFY(!b.bills.IsEditing());
    // Loading writes nothing.
    QCOMPARE(TestSupport::readFile(path), before);
    QCOMPARE(b.billFiles(), QStringList{fileName});
}

void tst_BillStore::billsAreOrderedByDueDate()
{
    Book b;
    const QList<QPair<int, QString>> files = {
        {0x1, u"2/1/2013"_s},  {0x2, QString()},      {0x3, u"1/15/2013"_s},
        {0x4, u"2/1/2013"_s},  {0x5, QString()},      {0x6, u"1/15/2013 8:00:00 AM"_s},
        {0x7, u"1/15/2013"_s}, {0x8, u"12/1/2012"_s}, {0x9, QString()},
    };
    QHash<QString, double> due;
    for (const auto &[n, date] : files) {
        b.addBill(hexName(n), billDue(u"Bill %1"_s.arg(n), date));
        due.insert(hexName(n), date.isEmpty() ? -1 : FieldText::textToDateTime(date));
    }
    b.book.OpenTables();

    // The folder lists its files in no fixed order: ties keep the listing's order.
    const QStringList listed = BillFileReader::ListFolder(b.book.BillsFolder);
    QCOMPARE(listed.size(), files.size());
    QStringList expected = listed;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const QString &x, const QString &y) { return due[x] < due[y]; });
    QCOMPARE(filenames(b.bills), expected);
    // The current bill is the first card: the one due first, not the last one read.
    QCOMPARE(field(b.bills, u"filename"_s), expected.first());
}

void tst_BillStore::leftoversOfAnInterruptedSaveGoAtLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    const QString bill = hexName(1);
    QTest::newRow("temporary of a bill") << u"."_s + bill + u"~tmp-Ab12Cd"_s << true;
    QTest::newRow("suffix in capitals")
        << u"."_s + hexName(2).toLower() + u".DUELARK~tmp-x9y8z7"_s << true;
    QTest::newRow("five characters") << u"."_s + bill + u"~tmp-Ab12C"_s << false;
    QTest::newRow("seven characters") << u"."_s + bill + u"~tmp-Ab12Cd7"_s << false;
    QTest::newRow("not a letter or digit") << u"."_s + bill + u"~tmp-Ab_2Cd"_s << false;
    QTest::newRow("not hidden") << bill + u"~tmp-Ab12Cd"_s << false;
    QTest::newRow("not a bill's") << u".notes.txt~tmp-Ab12Cd"_s << false;
    QTest::newRow("nothing before it") << u"..duelark~tmp-Ab12Cd"_s << false;
    // Names a person may give a copy, among them those of older versions' temporary
    // files, are never taken for ours.
    QTest::newRow("a user's backup") << u"Rent.duelark.backup"_s << false;
    QTest::newRow("a user's backup, six letters") << u"x.duelark.backup"_s << false;
    QTest::newRow("older temporary shape") << bill + u".Ab12Cd"_s << false;
}

void tst_BillStore::leftoversOfAnInterruptedSaveGoAtLoad()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    Book b;
    b.addBill(hexName(1), simpleBill(u"Rent"_s));
    const QString inBills = TestSupport::writeFile(b.book.BillsFolder + name, simpleBill(u"x"_s));
    const QString inHistory =
        TestSupport::writeFile(b.book.HistoryFolder + name, simpleBill(u"x"_s));
    b.book.OpenTables();
    b.book.OpenHistory();
    QCOMPARE(QFile::exists(inBills), !removed);
    QCOMPARE(QFile::exists(inHistory), !removed);
    // Neither is ever read as a bill.
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(b.history.RecordCount(), 0);
}

void tst_BillStore::billArchivedAtLoadMovesToHistory()
{
    Book b;
    const QString archived = hexName(0xA);
    const QString open = hexName(0xB);
    b.addBillFixture(archived, u"bills/archived.duelark"_s);
    b.addBillFixture(open, u"bills/name-only.duelark"_s);
    // A file of an older version, its dates written as the current settings write them.
    QCOMPARE(errorOf([&] { b.book.OpenTables(); }), u"(no error)"_s);

    QCOMPARE(filenames(b.bills), QStringList{open});
    QCOMPARE(b.billFiles(), QStringList{open});
    QCOMPARE(b.historyFiles(), QStringList{archived});
    QCOMPARE(keysOf(b.historyPath(archived)), withFormatKeys(fileKeys(b.bills)));
    // Written from the bill, with all its values and Archived "Y", and the formats.
    QCOMPARE(TestSupport::readFile(b.historyPath(archived)),
             TestSupport::readFile(TestSupport::fixture(u"bills/archived.duelark"_s)) +
                 "Regional.ShortDate=M/d/yyyy\r\nRegional.Decimal=.\r\n");
    QCOMPARE(TestSupport::readFile(b.billPath(open)),
             TestSupport::readFile(TestSupport::fixture(u"bills/name-only.duelark"_s)));
}

void tst_BillStore::archivedBillGoesToHistory_data()
{
    QTest::addColumn<bool>("historyOpen");
    QTest::newRow("history table closed: written from the bill") << false;
    QTest::newRow("history table open: written from the history") << true;
}

void tst_BillStore::archivedBillGoesToHistory()
{
    QFETCH(bool, historyOpen);
    Book b;
    const QString bill = hexName(1);
    const QString other = hexName(2);
    const QString earlier = hexName(9);
    b.addBillFixture(bill, u"bills/quoted-values.duelark"_s);
    b.addBillFixture(other, u"bills/name-only.duelark"_s);
    b.addHistoryFixture(earlier, u"history/seven-keys.duelark"_s);
    b.book.OpenTables();
    if (historyOpen) {
        b.book.OpenHistory();
        QCOMPARE(b.history.RecordCount(), 1);
    }

    QVERIFY(moveTo(b.bills, bill));
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    setField(b.bills, u"PaidOn"_s, u"1/9/2013"_s);
    setField(b.bills, u"Notes"_s, u"paid in cash\nreceipt in the drawer"_s);
    setField(b.bills, u"Archived"_s, u"Y"_s);
    b.bills.Post();

    QCOMPARE(filenames(b.bills), QStringList{other});
    QCOMPARE(field(b.bills, u"filename"_s), other);
    QCOMPARE(b.billFiles(), QStringList{other});
    QCOMPARE(b.historyFiles(), (QStringList{bill, earlier}));
    if (historyOpen) {
        QCOMPARE(keysOf(b.historyPath(bill)),
                 withFormatKeys({u"PaidOn"_s, u"DueDate"_s, u"Amount"_s, u"Name"_s, u"Notes"_s,
                                 u"Received"_s, u"Paid"_s}));
        // Added at the end, although it was paid before the bill already listed.
        QCOMPARE(filenames(b.history), (QStringList{earlier, bill}));
        QCOMPARE(field(b.history, u"Notes"_s), u"paid in cash\nreceipt in the drawer"_s);
    } else {
        QCOMPARE(keysOf(b.historyPath(bill)), withFormatKeys(fileKeys(b.bills)));
        QVERIFY(fileLines(b.historyPath(bill)).contains(u"Archived=Y"_s));
        QVERIFY(!b.history.Active());
    }

    // Either way the next start finds the same archived bill.
    auto next = b.nextStart();
    next->OpenTables();
    next->OpenHistory();
    QCOMPARE(filenames(next->mtHistory), (QStringList{bill, earlier}));
    next->mtHistory.First();
    QCOMPARE(describe(next->mtHistory),
             u"PaidOn=1/9/2013; DueDate=1/30/2013; Amount=12.5; Name=Gas; "
             u"Notes=paid in cash\nreceipt in the drawer; Received=N; Paid=Y"_s);
}

void tst_BillStore::deletingRemovesTheFile_data()
{
    QTest::addColumn<bool>("removedByHand");
    QTest::newRow("file present") << false;
    QTest::newRow("file already removed by hand") << true;
}

void tst_BillStore::deletingRemovesTheFile()
{
    QFETCH(bool, removedByHand);
    Book b;
    b.addBillFixture(hexName(1), u"bills/name-only.duelark"_s);
    b.addBillFixture(hexName(2), u"bills/quoted-values.duelark"_s);
    b.book.OpenTables();
    if (removedByHand)
        QVERIFY(QFile::remove(b.billPath(hexName(1))));
    QVERIFY(moveTo(b.bills, hexName(1)));
    b.bills.Delete();
    QCOMPARE(filenames(b.bills), QStringList{hexName(2)});
    QCOMPARE(b.billFiles(), QStringList{hexName(2)});
    QVERIFY(b.historyFiles().isEmpty());
}

void tst_BillStore::unreadableFileIsReportedAndLeftAlone_data()
{
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<QByteArray>("content"); // empty: a named pipe
    QTest::addColumn<QString>("reason");

    auto fixture = [](const char16_t *name) {
        return TestSupport::readFile(TestSupport::fixture(QString::fromUtf16(name)));
    };
    QTest::newRow("month-first date under a day-first setting")
        << true << fixture(u"bills/us-date.duelark")
        << u"''12/31/2013'' is not a valid date and time"_s;
    QTest::newRow("decimal comma under a decimal point setting")
        << false << fixture(u"bills/comma-amount.duelark")
        << u"'12,50' is not a valid floating point value for field 'Amount'"_s;
    QTest::newRow("word for a number of days")
        << false << fixture(u"bills/bad-integer.duelark")
        << u"'ten' is not a valid integer value for field 'RemindStartingDaysBefore'"_s;
    QTest::newRow("random bytes") << false << fixture(u"bills/random-bytes.duelark")
                                  << u"the file does not hold text"_s;
    QTest::newRow("10 MB file")
        << false
        << QByteArray("[main]\r\nName=Huge\r\nNotes=").append(QByteArray(10 * 1024 * 1024, 'x'))
        << u"the file is too large to be a bill file"_s;
    QTest::newRow("named pipe") << false << QByteArray() << u"not a regular file"_s;
}

void tst_BillStore::unreadableFileIsReportedAndLeftAlone()
{
    QFETCH(bool, dayFirst);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TestSupport::RegionalGuard regional(dayFirst ? TestSupport::german()
                                                 : TestSupport::usEnglish());

    Book b;
    const QString bad = hexName(2);
    b.addBill(hexName(1), simpleBill(u"First"_s));
    b.addBill(hexName(3), simpleBill(u"Third"_s));
    if (content.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(b.billPath(bad)).constData(), 0600), 0);
    else
        b.addBill(bad, content);

    int totalsShown = 0;
    QObject::connect(&b.book, &BillBook::totalsChanged, [&] { ++totalsShown; });
    const QString error = errorOf([&] { b.book.OpenTables(); });
    QVERIFY2(error.startsWith(kBillProblems + u'\n'), qPrintable(error));
    QVERIFY2(error.contains(b.billPath(bad)), qPrintable(error));
    QVERIFY2(error.endsWith(u": "_s + reason + u". Left as it is."_s), qPrintable(error));

    // Every readable bill is loaded, sorted and totalled before the report.
    QStringList loaded = filenames(b.bills);
    loaded.sort();
    QCOMPARE(loaded, (QStringList{hexName(1), hexName(3)}));
    QVERIFY(!b.bills.IsEditing());
    QVERIFY(!b.bills.ControlsDisabled());
    QVERIFY(totalsShown > 0);
    QCOMPARE(b.book.Totals().amount[DueDays30], 10.0);

    // Saving the others leaves the unreadable file as it is.
    for (const QString &name : {hexName(1), hexName(3)}) {
        QVERIFY(moveTo(b.bills, name));
        b.bills.Edit();
        setField(b.bills, u"Amount"_s, dayFirst ? u"7,5"_s : u"7.5"_s);
        b.bills.Post();
    }
    QCOMPARE(b.billFiles(), (QStringList{hexName(1), bad, hexName(3)}));
    if (content.isEmpty())
        QVERIFY(!QFileInfo(b.billPath(bad)).isFile());
    else
        QVERIFY(TestSupport::readFile(b.billPath(bad)) == content);
}

void tst_BillStore::everyUnreadableFileIsNamedOnce()
{
    TestSupport::RegionalGuard regional(TestSupport::german());
    Book b;
    b.addBillFixture(hexName(1), u"bills/us-date.duelark"_s);
    b.addBill(hexName(2), simpleBill(u"Good"_s));
    b.addBillFixture(hexName(3), u"bills/random-bytes.duelark"_s);
    const QString error = errorOf([&] { b.book.OpenTables(); });
    const QStringList expected = {u"\"Tax\" in "_s + b.billPath(hexName(1)) +
                                      u", key DueDate, value \"12/31/2013\": ''12/31/2013'' is "
                                      u"not a valid date and time. Left as it is."_s,
                                  b.billPath(hexName(3)) +
                                      u": the file does not hold text. Left as it is."_s};
    // One line per file, in the order the folder was read.
    QStringList order = BillFileReader::ListFolder(b.book.BillsFolder);
    order.removeAll(hexName(2));
    QCOMPARE(error,
             kBillProblems + u'\n' +
                 (order.first() == hexName(1) ? expected : QStringList{expected[1], expected[0]})
                     .join(u'\n'));
    QCOMPARE(filenames(b.bills), QStringList{hexName(2)});
}

void tst_BillStore::aLargeFolderLoadsEveryBillWithItsOwnValues_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::newRow("read when opened") << false;
    // As the window does: the reading starts before the table is opened.
    QTest::newRow("read ahead") << true;
}

void tst_BillStore::aLargeFolderLoadsEveryBillWithItsOwnValues()
{
    // Files are read ahead on a second thread while the records are filled here: many
    // files, with a failing one among them twice, must still pair every record with
    // its file.
    QFETCH(bool, readAhead);
    TestSupport::RegionalGuard regional(TestSupport::german());
    Book b;
    constexpr int count = 1000;
    const QList<int> failing = {300, 777};
    for (int n = 1; n <= count; ++n) {
        if (n == failing[0])
            b.addBillFixture(hexName(n), u"bills/random-bytes.duelark"_s);
        else if (n == failing[1])
            b.addBillFixture(hexName(n), u"bills/us-date.duelark"_s);
        else
            b.addBill(hexName(n), simpleBill(u"Bill %1"_s.arg(n)));
    }
    if (readAhead)
        b.book.ReadBillsAhead(b.book.BillsFolder);
    const QString error = errorOf([&] { b.book.OpenTables(); });

    QCOMPARE(b.bills.RecordCount(), count - int(failing.size()));
    const int nameColumn = b.bills.FieldByName(u"Name"_s).Index();
    const QStringList names = filenames(b.bills);
    for (int row = 0; row < names.size(); ++row) {
        const int n = names[row].left(32).toInt(nullptr, 16);
        QVERIFY(!failing.contains(n));
        QCOMPARE(b.bills.TextAt(row, nameColumn), u"Bill %1"_s.arg(n));
    }
    // Each failing file named once, in the order the folder was read.
    const QStringList lines = error.split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], kBillProblems);
    const QStringList order = BillFileReader::ListFolder(b.book.BillsFolder);
    const bool listedFirst =
        order.indexOf(hexName(failing[0])) < order.indexOf(hexName(failing[1]));
    QVERIFY(lines[listedFirst ? 1 : 2].startsWith(b.billPath(hexName(failing[0]))));
    QVERIFY(lines[listedFirst ? 2 : 1].contains(b.billPath(hexName(failing[1]))));
}

void tst_BillStore::vanishedFileIsSkipped()
{
    Book b;
    b.addBill(hexName(1), simpleBill(u"Still here"_s));
    // A link whose file is gone stands for a file removed between listing and reading.
    // Found by the listing, such a link is reported instead (tst_DataFolderBounds).
    QVERIFY(QFile::link(b.billPath(u"gone.txt"_s), b.billPath(hexName(2))));
    QCOMPARE(BillFileReader::Read(b.billPath(hexName(2))).status, BillFileReader::Vanished);
    QCOMPARE(BillFileReader::Read(b.billPath(hexName(3))).status, BillFileReader::Vanished);
    QVERIFY(QFile::remove(b.billPath(hexName(2))));

    b.book.OpenTables();
    QCOMPARE(filenames(b.bills), QStringList{hexName(1)});
    QCOMPARE(field(b.bills, u"Name"_s), u"Still here"_s);
}

void tst_BillStore::failedWriteRaises_data()
{
    QTest::addColumn<bool>("parentIsAFile");
    QTest::newRow("bills folder below a plain file") << true;
    QTest::newRow("bills folder replaced by a plain file") << false;
}

void tst_BillStore::failedWriteRaises()
{
    QFETCH(bool, parentIsAFile);
    // Tests run as root, so permission bits would stop nothing: the folder cannot be
    // made because a plain file stands in its way.
    Book b;
    if (parentIsAFile) {
        const QString plain = TestSupport::writeFile(b.dir.path() + u"/plain"_s, "a file");
        b.book.BillsFolder = plain + u"/Duelark/"_s;
        b.book.HistoryFolder = b.book.BillsFolder + u"History/"_s;
        b.book.OpenTables();
        QCOMPARE(b.bills.RecordCount(), 0);
        b.bills.Append();
        setField(b.bills, u"Name"_s, u"Rent"_s);
    } else {
        b.addBill(hexName(1), simpleBill(u"Rent"_s));
        b.book.OpenTables();
        Book::replaceFolderByFile(b.book.BillsFolder);
        b.bills.Edit();
        setField(b.bills, u"Name"_s, u"Rent and heating"_s);
    }
    const QString error = errorOf([&] { b.bills.Post(); });
    const QString name = field(b.bills, u"filename"_s);
    QVERIFY(!name.isEmpty());
    QCOMPARE(error, u"Unable to write to "_s + b.book.BillsFolder + name);
    // The bill stays in the table with the values it was posted with.
    QCOMPARE(filenames(b.bills), QStringList{name});
    QVERIFY(!b.bills.IsEditing());
    QVERIFY(field(b.bills, u"Name"_s).startsWith(u"Rent"_s));
}

void tst_BillStore::failedWriteKeepsTheOldFile()
{
    Book b;
    const QString path = b.addBill(hexName(1), simpleBill(u"Rent"_s));
    b.book.OpenTables();
    b.bills.Edit();
    setField(b.bills, u"Notes"_s, QString(200, u'n'));
    const QByteArray before = TestSupport::readFile(path);
    QString error;
    {
        // Tests run as root, so permission bits stop no write: a file size limit cuts
        // the new text short half-way instead.
        FileSizeLimit limit(64);
        error = errorOf([&] { b.bills.Post(); });
    }
    // QSaveFile commits even when the flush of its write buffer fails (as on a full
    // disk), so the old file stays only because the save flushes and checks first.
    QCOMPARE(error, u"Unable to write to "_s + path);
    QCOMPARE(TestSupport::readFile(path), before);
    QCOMPARE(b.billFiles(), QStringList{hexName(1)});

    // Once writing works again, the next save writes the whole file.
    b.bills.Edit();
    b.bills.Post();
    QVERIFY(fileLines(path).contains(u"Notes="_s + QString(200, u'n')));
}

void tst_BillStore::stampsNotPutInPlaceGiveEachBillItsOwnStampBack_data()
{
    QTest::addColumn<FileFaults::Step>("failing");
    QTest::addColumn<QString>("failingFile");
    // The stamps of one reminder check are put in place together, after the last is
    // written: the sync before the renames fails them all, a rename only its own.
    QTest::newRow("sync before the renames") << FileFaults::Step::Sync << QString();
    QTest::newRow("rename of the first") << FileFaults::Step::Rename << hexName(1);
    QTest::newRow("rename of the second") << FileFaults::Step::Rename << hexName(2);
}

void tst_BillStore::stampsNotPutInPlaceGiveEachBillItsOwnStampBack()
{
    QFETCH(FileFaults::Step, failing);
    QFETCH(QString, failingFile);
    Book b;
    // Both due soon; Rent was announced a week ago, Gas never.
    b.addBill(hexName(1), billDue(u"Rent"_s, u"1/12/2013"_s) + "LastNotified=1/3/2013\r\n");
    b.addBill(hexName(2), billDue(u"Gas"_s, u"1/13/2013"_s));
    b.book.OpenTables();
    const QByteArray rentBefore = TestSupport::readFile(b.billPath(hexName(1)));
    const QByteArray gasBefore = TestSupport::readFile(b.billPath(hexName(2)));
    FileFaults::setHook([&](FileFaults::Step step, const QByteArray &path) {
        return step == failing && (failingFile.isEmpty() || path.endsWith(failingFile.toUtf8()))
                   ? EIO
                   : 0;
    });
    QString failure;
    const QList<Announcement> announced = b.book.Announce(&failure);
    FileFaults::setHook(nullptr);

    QCOMPARE(announced.size(), 2);
    QVERIFY2(failure.startsWith(u"Unable to write to "_s), qPrintable(failure));
    // Each bill shows the stamp its own file holds: the one written, or its old one.
    const bool rentWritten = failingFile == hexName(2);
    const bool gasWritten = failingFile == hexName(1);
    QVERIFY(moveTo(b.bills, hexName(1)));
    QCOMPARE(field(b.bills, u"LastNotified"_s), rentWritten ? u"1/10/2013"_s : u"1/3/2013"_s);
    QVERIFY(moveTo(b.bills, hexName(2)));
    QCOMPARE(field(b.bills, u"LastNotified"_s), gasWritten ? u"1/10/2013"_s : QString());
    if (!rentWritten)
        QCOMPARE(TestSupport::readFile(b.billPath(hexName(1))), rentBefore);
    if (!gasWritten)
        QCOMPARE(TestSupport::readFile(b.billPath(hexName(2))), gasBefore);
}

void tst_BillStore::anEditPendingAtAReminderCheckIsSavedWhole_data()
{
    QTest::addColumn<bool>("announced");
    QTest::newRow("the bill edited is announced") << true;
    QTest::newRow("another bill is announced") << false;
}

// The hourly check comes while the user is typing: the edit is saved as any other move
// to another bill saves it, all of it, and not only the check's stamp.
void tst_BillStore::anEditPendingAtAReminderCheckIsSavedWhole()
{
    QFETCH(bool, announced);
    Book b;
    b.addBill(hexName(1), billDue(u"Rent"_s, announced ? u"1/12/2013"_s : u"2/28/2013"_s));
    b.addBill(hexName(2), billDue(u"Gas"_s, u"1/13/2013"_s));
    b.book.OpenTables();
    QVERIFY(moveTo(b.bills, hexName(1)));
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    setField(b.bills, u"Notes"_s, u"typed"_s);

    QString failure;
    QCOMPARE(b.book.Announce(&failure).size(), announced ? 2 : 1);
    QCOMPARE(failure, QString());
    const QStringList lines = fileLines(b.billPath(hexName(1)));
    QVERIFY2(lines.contains(u"Amount=7"_s), qPrintable(lines.join(u' ')));
    QVERIFY2(lines.contains(u"Notes=typed"_s), qPrintable(lines.join(u' ')));
    QCOMPARE(lines.contains(u"LastNotified=1/10/2013"_s), announced);
    QVERIFY(!b.book.IsUnsaved(hexName(1)));
    QVERIFY(moveTo(b.bills, hexName(1)));
    QCOMPARE(field(b.bills, u"Amount"_s), u"7"_s);
}

void tst_BillStore::aBillNotSavedBeforeDoesNotStopAReminderCheck_data()
{
    QTest::addColumn<bool>("diskStaysFull");
    QTest::newRow("its file alone fails again") << false;
    QTest::newRow("every write fails from its file on") << true;
}

// Rent is announced and stamped first; Gas, whose last save failed, is written whole
// and fails again. The check goes on, announces both, and each bill shows what its
// file holds, or stays marked as not saved.
void tst_BillStore::aBillNotSavedBeforeDoesNotStopAReminderCheck()
{
    QFETCH(bool, diskStaysFull);
    Book b;
    b.addBill(hexName(1), billDue(u"Rent"_s, u"1/12/2013"_s));
    const QString gas = b.addBill(hexName(2), billDue(u"Gas"_s, u"1/13/2013"_s));
    b.book.OpenTables();
    bool failing = false;
    FileFaults::setHook([&](FileFaults::Step step, const QByteArray &path) {
        if (path.endsWith(hexName(2).toUtf8()))
            failing = true;
        return failing && (step != FileFaults::Step::Remove) ? ENOSPC : 0;
    });
    QVERIFY(moveTo(b.bills, hexName(2)));
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"9"_s);
    QCOMPARE(errorOf([&] { b.bills.Post(); }), u"Unable to write to "_s + gas);
    QVERIFY(b.book.IsUnsaved(hexName(2)));
    QVERIFY(moveTo(b.bills, hexName(1)));

    failing = false;
    if (!diskStaysFull) {
        FileFaults::setHook([&](FileFaults::Step step, const QByteArray &path) {
            return step == FileFaults::Step::CreateTemporary && path.endsWith(hexName(2).toUtf8())
                       ? ENOSPC
                       : 0;
        });
    }
    QString failure;
    const QList<Announcement> announced = b.book.Announce(&failure);
    FileFaults::setHook(nullptr);

    QCOMPARE(announced.size(), 2);
    QCOMPARE(failure, u"Unable to write to "_s + gas);
    QVERIFY(b.book.IsUnsaved(hexName(2)));
    const QString rentStamp = valueOfKey(b.billPath(hexName(1)), u"LastNotified"_s);
    QCOMPARE(rentStamp, diskStaysFull ? QString() : u"1/10/2013"_s);
    QVERIFY(moveTo(b.bills, hexName(1)));
    QCOMPARE(field(b.bills, u"LastNotified"_s), rentStamp);
    QVERIFY(moveTo(b.bills, hexName(2)));
    QCOMPARE(field(b.bills, u"Amount"_s), u"9"_s);
    QVERIFY(!fileLines(gas).contains(u"Amount=9"_s));

    // Save again writes what the window holds.
    QCOMPARE(b.book.SaveUnsaved(), 1);
    QVERIFY(fileLines(gas).contains(u"Amount=9"_s));
    QVERIFY(fileLines(gas).contains(u"LastNotified=1/10/2013"_s));
}

void tst_BillStore::sizeLimitIsReportedNotFatal()
{
    Book b;
    const QString path = b.addBill(hexName(1), simpleBill(u"Rent"_s));
    b.book.OpenTables();
    const QByteArray before = TestSupport::readFile(path);
    // As under "prlimit --fsize=150": the save runs in a child with the signal the
    // limit sends left as the program leaves it, so an unhandled one ends the child.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeSignal();
        rlimit limit{150, 150};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        b.bills.Edit();
        setField(b.bills, u"Notes"_s, QString(200, u'n'));
        const QString error = errorOf([&] { b.bills.Post(); });
        // The edit stays in the record.
        const bool kept = field(b.bills, u"Notes"_s) == QString(200, u'n');
        ::_exit(error == u"Unable to write to "_s + path && kept ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(TestSupport::readFile(path), before);
    // Nothing is left beside it either.
    QCOMPARE(QDir(b.book.BillsFolder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{hexName(1)}));
}

void tst_BillStore::valuesSurviveSaveAndLoad_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("writtenAsItIs");

    QTest::newRow("LF") << u"first line\nsecond line"_s << false;
    QTest::newRow("CR LF") << u"first line\r\nsecond line"_s << false;
    QTest::newRow("lone CR") << u"first\rsecond"_s << false;
    QTest::newRow("breaks at both ends") << u"\nmiddle\n"_s << false;
    QTest::newRow("blanks around a break and at the end") << u" a \n b "_s << false;
    QTest::newRow("backslashes and a break") << u"C:\\new\\n\\\nnext"_s << false;
    QTest::newRow("looks like an escaped value") << u"{lines}a\\nb"_s << false;
    QTest::newRow("backslash path") << u"C:\\bills\\rent.pdf"_s << true;
    QTest::newRow("equals sign and brackets") << u"a=b [main] ; x"_s << true;
    QTest::newRow("non-ASCII") << u"Müller € 5"_s << true;
    QTest::newRow("control character pasted from a document") << u"page 1\fpage 2\x1b"_s << true;
}

void tst_BillStore::valuesSurviveSaveAndLoad()
{
    QFETCH(QString, notes);
    QFETCH(bool, writtenAsItIs);
    Book b;
    b.book.OpenTables();
    b.bills.Append();
    setField(b.bills, u"Name"_s, u"Rent"_s);
    setField(b.bills, u"Notes"_s, notes);
    b.bills.Post();
    const QString path = b.billPath(field(b.bills, u"filename"_s));
    // One line per key: a break in a value never splits it.
    const QByteArray bytes = TestSupport::readFile(path);
    QCOMPARE(bytes.count('\n'), 19);
    QCOMPARE(bytes.count("\r\n"), 19);
    if (writtenAsItIs)
        QVERIFY(fileLines(path).contains(u"Notes="_s + notes));

    auto next = b.nextStart();
    next->OpenTables();
    QCOMPARE(next->mtBills.RecordCount(), 1);
    QCOMPARE(field(next->mtBills, u"Notes"_s), notes);
}

void tst_BillStore::savingRecreatesARemovedFolder()
{
    Book b;
    b.addBill(hexName(1), simpleBill(u"Rent"_s));
    b.book.OpenTables();
    QVERIFY(QDir(b.book.BillsFolder).removeRecursively());
    b.bills.Edit();
    setField(b.bills, u"Name"_s, u"Rent and heating"_s);
    b.bills.Post();
    QCOMPARE(b.billFiles(), QStringList{hexName(1)});
    QCOMPARE(keysOf(b.billPath(hexName(1))), withFormatKeys(fileKeys(b.bills)));
    QVERIFY(fileLines(b.billPath(hexName(1))).contains(u"Name=Rent and heating"_s));
}

void tst_BillStore::savingKeepsKeysOfOthers_data()
{
    QTest::addColumn<bool>("addedMeanwhile");
    // The file as it was read is written over without a second read; one changed
    // meanwhile is read again and merged.
    QTest::newRow("held when read") << false;
    QTest::newRow("added while the bill is open") << true;
}

void tst_BillStore::savingKeepsKeysOfOthers()
{
    QFETCH(bool, addedMeanwhile);
    Book b;
    const QString path = b.addBill(hexName(1), simpleBill(u"Rent"_s));
    const auto addKeys = [&path] {
        TestSupport::writeFile(path, TestSupport::readFile(path) +
                                         "Colour=red\r\n[extra]\r\nOwner=Ann\r\n");
    };
    if (!addedMeanwhile)
        addKeys();
    b.book.OpenTables();
    if (addedMeanwhile)
        addKeys();
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"6"_s);
    b.bills.Post();
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.mid(0, 5), (QStringList{u"[main]"_s, u"Name=Rent"_s, u"Amount=6"_s,
                                           u"Colour=red"_s, u"DueDate=1/30/2013"_s}));
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{u"[extra]"_s, u"Owner=Ann"_s}));
    // The section, the fields, the key added meanwhile, the two formats, the other section.
    QCOMPARE(lines.size(), 1 + 16 + 1 + 2 + 2);
}

void tst_BillStore::totalsFollowEveryPostAndDelete()
{
    Book b;
    b.addBill(hexName(1), billDue(u"Rent"_s, u"1/12/2013"_s));
    b.addBill(hexName(2), billDue(u"Gas"_s, u"1/20/2013"_s));
    int shown = 0;
    QObject::connect(&b.book, &BillBook::totalsChanged, [&] { ++shown; });
    b.book.OpenTables();
    QVERIFY(shown > 0);
    QCOMPARE(b.book.Totals().amount[DueDays7], 5.0);
    QCOMPARE(b.book.Totals().amount[DueDays14], 10.0);

    QVERIFY(moveTo(b.bills, hexName(2)));
    b.bills.Edit();
    setField(b.bills, u"DueDate"_s, u"1/11/2013"_s);
    shown = 0;
    b.bills.Post();
    QVERIFY(shown > 0);
    QCOMPARE(b.book.Totals().amount[DueDays7], 10.0);
    // The computation leaves the posted bill current.
    QCOMPARE(field(b.bills, u"filename"_s), hexName(2));

    shown = 0;
    b.bills.Delete();
    QVERIFY(shown > 0);
    QCOMPARE(b.book.Totals().amount[DueDays7], 5.0);
}

void tst_BillStore::totalsWaitWhileControlsAreFrozen()
{
    Book b;
    for (int n = 1; n <= 4; ++n)
        b.addBill(hexName(n), billDue(u"Bill %1"_s.arg(n), u"1/1%1/2013"_s.arg(n)));
    int shown = 0;
    QObject::connect(&b.book, &BillBook::totalsChanged, [&] { ++shown; });
    b.book.OpenTables();
    QCOMPARE(b.book.Totals().amount[DueDays30], 20.0);

    // A scan that posts every bill, with nested freezes as the scan and the totals make them.
    shown = 0;
    b.bills.DisableControls();
    b.bills.DisableControls();
    for (int row = 0; row < b.bills.RecordCount(); ++row) {
        b.bills.MoveTo(row);
        b.bills.Edit();
        setField(b.bills, u"Amount"_s, QString::number(10 * (row + 1)));
        b.bills.Post();
    }
    b.bills.EnableControls();
    QCOMPARE(shown, 0);
    b.bills.EnableControls();
    QCOMPARE(shown, 1);
    QCOMPARE(b.book.Totals().amount[DueDays30], 100.0);
    const DueTotals again = CalculateDueTotals(b.bills, Clock::today());
    for (int w = 0; w < DueWindowCount; ++w) {
        QCOMPARE(b.book.Totals().amount[w], again.amount[w]);
        QCOMPARE(b.book.Totals().estimate[w], again.estimate[w]);
    }

    // A bill being entered when the controls are released stays pending: the totals
    // wait for its own post rather than end the entry.
    shown = 0;
    b.bills.DisableControls();
    b.bills.MoveTo(0);
    b.bills.Delete();
    b.bills.Append();
    b.bills.EnableControls();
    QCOMPARE(b.bills.GetState(), RecordTable::State::Insert);
    QCOMPARE(b.bills.RecordCount(), 4);
    QCOMPARE(shown, 0);
    setField(b.bills, u"Amount"_s, u"1000"_s);
    b.bills.Post();
    QCOMPARE(shown, 1);
    QCOMPARE(b.book.Totals().amount[DueDays30], 1090.0);
}

QTEST_GUILESS_MAIN(tst_BillStore)
#include "tst_BillStore.moc"
