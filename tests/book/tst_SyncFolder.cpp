// One set of bills shared by several machines through a synchronised folder: the
// conflict copies the synchronisation program leaves, saves over a file another
// machine changed, and files read again after another program changed them.

#include "book/BillBookFixture.h"
#include "store/SyncConflictName.h"
#include "util/FileFaults.h"
#include "util/ShellServices.h"

#include <QScopeGuard>
#include <QTest>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

const QString kRent = hexName(1);
const QString kGas = hexName(2);

QByteArray billText(const QString &name, const QString &amount, const QString &notified,
                    const QByteArray &more = {})
{
    QByteArray text = "[main]\r\nName=" + name.toUtf8() + "\r\nAmount=" + amount.toUtf8() +
                      "\r\nDueDate=1/20/2013\r\nRegional.ShortDate=M/d/yyyy\r\n";
    if (!notified.isEmpty())
        text += "LastNotified=" + notified.toUtf8() + "\r\n";
    return text + more;
}

// The copy's name carries a fixed moment: a name made from the clock would differ
// between the write and a later look whenever a second passes in between.
QString copyOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + u".sync-conflict-20130109-120000-ABCDEFG"_s + name.mid(dot);
}

// Rent and Gas loaded, Rent being edited; notices land in notices.
struct EditingRent {
    Book b;
    QStringList notices;
    EditingRent(const QString &notified)
    {
        b.addBill(kRent, billText(u"Rent"_s, u"5"_s, notified));
        b.addBill(kGas, billText(u"Gas"_s, u"3"_s, {}));
        QObject::connect(&b.book, &BillBook::notice,
                         [this](const QString &message) { notices << message; });
        b.book.OpenTables();
        QVERIFY(moveTo(b.bills, kRent));
        b.bills.Edit();
    }
};

QString valueIn(const QString &path, const QString &key)
{
    IniFile ini;
    ini.load(path);
    return ini.readString(kMainSection, key, u"(missing)"_s);
}

using ConflictAnswer = std::function<QList<SyncConflictChoice>(const QList<SyncConflict> &)>;

// Settles the conflict copies as the window does: the copies offered are answered, and
// the answer goes back to the follower.
void settleAnswering(BillBook &book, const ConflictAnswer &answer)
{
    const QList<SyncConflict> offered = book.Follower().SettleConflicts(true);
    if (!offered.isEmpty())
        book.Follower().ResolveConflicts(offered, answer(offered));
}
} // namespace

Q_DECLARE_METATYPE(SyncConflictChoice)

class tst_SyncFolder : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // Whatever goes to the trash goes to a trash of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"data"_s)));
    }
    void stampOnlyCopiesMergeAtOpen_data();
    void stampOnlyCopiesMergeAtOpen();
    void otherCopiesAreOffered_data();
    void otherCopiesAreOffered();
    void saveMergesWithAChangedFile_data();
    void saveMergesWithAChangedFile();
    void announcingMergesWithAChangedFile();
    void fileGoneBeforeASave_data();
    void fileGoneBeforeASave();
    void archivingABillDeletedElsewhereKeepsItsRecord();
    void reloadFollowsOtherPrograms();
    void reloadLeavesTheEditedBillAlone();
    void mergeNeverWritesThroughALinkOutOfTheFolder();
    void whatIsLetGoWithoutATrashStays();
    void unreadableCopyIsNeverKeptOverAReadableBill_data();
    void unreadableCopyIsNeverKeptOverAReadableBill();
    void archivedFileDroppedInGoesToTheHistory_data();
    void archivedFileDroppedInGoesToTheHistory();
    void keptCopyThatCannotTakeThePlaceLeavesBoth();
};

void tst_SyncFolder::stampOnlyCopiesMergeAtOpen_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<QString>("notifiedAfter");
    QTest::addColumn<QString>("snoozedAfter");
    QTest::addColumn<bool>("readAhead");

    QTest::newRow("copy announced later")
        << billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s) << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s)
        << u"1/9/2013"_s << u"(missing)"_s << false;
    QTest::newRow("copy announced earlier")
        << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s) << billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s)
        << u"1/9/2013"_s << u"(missing)"_s << false;
    QTest::newRow("only the copy was announced")
        << billText(u"Rent"_s, u"5"_s, {}) << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s)
        << u"1/9/2013"_s << u"(missing)"_s << false;
    QTest::newRow("both announced on the same day")
        << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s) << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s)
        << u"1/9/2013"_s << u"(missing)"_s << false;
    QTest::newRow("snoozed later on the other machine")
        << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s, "SnoozedUntil=2013-01-11\r\n")
        << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s, "SnoozedUntil=2013-01-12\r\n")
        << u"1/9/2013"_s << u"2013-01-12"_s << false;
    // A German machine writes the same values in its own formats and says so.
    QTest::newRow("other regional formats")
        << billText(u"Rent"_s, u"5.5"_s, u"1/8/2013"_s)
        << QByteArray("[main]\r\nName=Rent\r\nAmount=5,5\r\nDueDate=20.01.2013\r\n"
                      "LastNotified=09.01.2013\r\nRegional.ShortDate=dd.MM.yyyy\r\n"
                      "Regional.Decimal=,\r\n")
        << u"1/9/2013"_s << u"(missing)"_s << false;
    // The window reads the bills while it is built: the copy merged after that
    // reading must not be lost to what was read before it.
    QTest::newRow("copy announced later, bills read ahead")
        << billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s) << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s)
        << u"1/9/2013"_s << u"(missing)"_s << true;
}

void tst_SyncFolder::stampOnlyCopiesMergeAtOpen()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, copy);
    QFETCH(QString, notifiedAfter);
    QFETCH(QString, snoozedAfter);
    QFETCH(bool, readAhead);
    Book b;
    const QString copyName = copyOf(kRent);
    b.addBill(kRent, file);
    b.addBill(copyName, copy);
    int asked = 0;
    const ConflictAnswer answer = [&](const QList<SyncConflict> &) {
        ++asked;
        return QList<SyncConflictChoice>{};
    };
    if (readAhead) {
        b.book.ReadBillsAhead(b.book.BillsFolder);
        // Read before the merge, as it is when the window takes long to build.
        QTest::qWait(50);
    }
    b.book.OpenTables();
    QCOMPARE(b.billFiles(), QStringList{kRent});
    QCOMPARE(filenames(b.bills), QStringList{kRent});
    QCOMPARE(valueIn(b.billPath(kRent), u"LastNotified"_s), notifiedAfter);
    QCOMPARE(valueIn(b.billPath(kRent), u"SnoozedUntil"_s), snoozedAfter);
    QCOMPARE(field(b.bills, u"LastNotified"_s), notifiedAfter);
    settleAnswering(b.book, answer);
    QCOMPARE(asked, 0);
    QCOMPARE(b.book.Follower().Conflicts().seen, 1);
    QCOMPARE(b.book.Follower().Conflicts().merged, 1);
    QCOMPARE(b.book.Follower().Conflicts().offered, 0);
    // The copy is in the trash, where the user can still find it.
    QCOMPARE(QDir(m_home.filePath(u"data/Trash/files"_s)).entryList({copyName}).size(), 1);
}

void tst_SyncFolder::otherCopiesAreOffered_data()
{
    QTest::addColumn<SyncConflictChoice>("choice");
    QTest::addColumn<bool>("originalThere");
    QTest::addColumn<QStringList>("amounts"); // of the bills afterwards, sorted
    QTest::addColumn<int>("filesAfter");      // bill files, conflict copies included

    QTest::newRow("keep this one")
        << SyncConflictChoice::KeepThis << true << QStringList{u"5"_s} << 1;
    QTest::newRow("keep the other")
        << SyncConflictChoice::KeepOther << true << QStringList{u"7"_s} << 1;
    QTest::newRow("keep both") << SyncConflictChoice::KeepBoth << true
                               << QStringList{u"5"_s, u"7"_s} << 2;
    QTest::newRow("undecided") << SyncConflictChoice::Undecided << true << QStringList{u"5"_s} << 2;
    QTest::newRow("unknown bill, kept")
        << SyncConflictChoice::KeepOther << false << QStringList{u"7"_s} << 1;
    QTest::newRow("unknown bill, dropped")
        << SyncConflictChoice::KeepThis << false << QStringList{} << 0;
}

void tst_SyncFolder::otherCopiesAreOffered()
{
    QFETCH(SyncConflictChoice, choice);
    QFETCH(bool, originalThere);
    QFETCH(QStringList, amounts);
    QFETCH(int, filesAfter);
    Book b;
    if (originalThere)
        b.addBill(kRent, billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s));
    b.addBill(copyOf(kRent), billText(u"Rent"_s, u"7"_s, u"1/9/2013"_s));
    QList<SyncConflict> offered;
    const ConflictAnswer answer = [&](const QList<SyncConflict> &conflicts) {
        offered = conflicts;
        return QList<SyncConflictChoice>{choice};
    };
    b.book.OpenTables();
    // Never loaded as a bill of its own.
    QCOMPARE(b.bills.RecordCount(), originalThere ? 1 : 0);
    settleAnswering(b.book, answer);
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered[0].originalName, kRent);
    QCOMPARE(offered[0].originalExists, originalThere);
    QCOMPARE(offered[0].program, u"Syncthing"_s);
    // Both versions side by side.
    bool amountRow = false;
    for (const SyncConflict::Row &row : offered[0].rows) {
        if (row.key == u"Amount"_s) {
            amountRow = true;
            QCOMPARE(row.mine, originalThere ? u"5"_s : QString());
            QCOMPARE(row.other, u"7"_s);
        }
    }
    QVERIFY(amountRow);

    QStringList now;
    for (int row = 0; row < b.bills.RecordCount(); ++row)
        now << b.bills.TextAt(row, BillTables::Amount);
    now.sort();
    QCOMPARE(now, amounts);
    QCOMPARE(int(b.billFiles().size()), filesAfter);
    // Asked once a run: an undecided copy waits for the next start.
    settleAnswering(b.book, answer);
    QCOMPARE(b.book.Follower().Conflicts().offered, 1);
}

void tst_SyncFolder::saveMergesWithAChangedFile_data()
{
    QTest::addColumn<QString>("typed");   // the user's new amount, or empty
    QTest::addColumn<QByteArray>("disk"); // the file as the other machine left it
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("notified");
    QTest::addColumn<bool>("conflictCopy");

    QTest::newRow("other field changed on disk")
        << u"6"_s << billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s, "Notes=from the laptop\r\n")
        << u"6"_s << u"from the laptop"_s << u"1/8/2013"_s << false;
    QTest::newRow("same field changed on both")
        << u"6"_s << billText(u"Rent"_s, u"9"_s, u"1/8/2013"_s) << u"6"_s << QString()
        << u"1/8/2013"_s << true;
    QTest::newRow("same change on both") << u"9"_s << billText(u"Rent"_s, u"9"_s, u"1/8/2013"_s)
                                         << u"9"_s << QString() << u"1/8/2013"_s << false;
    QTest::newRow("announced on the other machine")
        << u"6"_s << billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s) << u"6"_s << QString()
        << u"1/9/2013"_s << false;
    QTest::newRow("emptied file is no version")
        << u"6"_s << QByteArray() << u"6"_s << QString() << u"1/8/2013"_s << false;
}

void tst_SyncFolder::saveMergesWithAChangedFile()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, disk);
    QFETCH(QString, amount);
    QFETCH(QString, notes);
    QFETCH(QString, notified);
    QFETCH(bool, conflictCopy);
    Book b;
    b.addBill(kRent, billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s));
    b.book.OpenTables();
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, typed);
    b.addBill(kRent, disk);
    b.bills.Post();

    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(valueIn(b.billPath(kRent), u"Amount"_s), amount);
    QCOMPARE(valueIn(b.billPath(kRent), u"Notes"_s), notes);
    QCOMPARE(valueIn(b.billPath(kRent), u"LastNotified"_s), notified);
    QCOMPARE(field(b.bills, u"Notes"_s), notes);
    const QStringList files = b.billFiles();
    QCOMPARE(files.size(), conflictCopy ? 2 : 1);
    if (conflictCopy) {
        // The other machine's value waits beside the bill, for the user to settle.
        const QString copy = files[0] == kRent ? files[1] : files[0];
        QCOMPARE(SyncConflictName::parse(copy)->originalName, kRent);
        QCOMPARE(valueIn(b.billPath(copy), u"Amount"_s), u"9"_s);
    }
}

void tst_SyncFolder::announcingMergesWithAChangedFile()
{
    Book b;
    b.addBill(kRent, billText(u"Rent"_s, u"5"_s, {}, "RemindStartingDaysBefore=15\r\n"));
    b.book.OpenTables();
    b.addBill(kRent, billText(u"Rent"_s, u"8"_s, {}, "RemindStartingDaysBefore=15\r\n"));
    QCOMPARE(b.book.GetNotifications().size(), 1);
    QCOMPARE(valueIn(b.billPath(kRent), u"Amount"_s), u"8"_s);
    QCOMPARE(valueIn(b.billPath(kRent), u"LastNotified"_s), u"1/10/2013"_s);
    QCOMPARE(field(b.bills, u"Amount"_s), u"8"_s);
    QCOMPARE(b.billFiles(), QStringList{kRent});
}

void tst_SyncFolder::fileGoneBeforeASave_data()
{
    QTest::addColumn<bool>("archived"); // else deleted
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("told");

    QTest::newRow("archived elsewhere") << true << 0 << false << false << true;
    QTest::newRow("deleted elsewhere, kept") << false << int(IDYES) << true << true << false;
    QTest::newRow("deleted elsewhere, box closed") << false << 0 << true << true << false;
    QTest::newRow("deleted elsewhere, let go") << false << int(IDNO) << false << true << false;
}

void tst_SyncFolder::fileGoneBeforeASave()
{
    QFETCH(bool, archived);
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(bool, asked);
    QFETCH(bool, told);
    EditingRent editing(u"1/8/2013"_s);
    Book &b = editing.b;
    const QStringList &notices = editing.notices;
    QStringList held;
    QObject::connect(
        &b.book, &BillBook::deletedElsewhere,
        [&](const QString &fileName, const QString &payee) { held << fileName + u' ' + payee; });
    setField(b.bills, u"Amount"_s, u"6"_s);
    if (archived)
        QVERIFY(QFile::rename(b.billPath(kRent), b.historyPath(kRent)));
    else
        QVERIFY(QFile::remove(b.billPath(kRent)));
    b.bills.Post();

    // The post asks nothing: a bill deleted elsewhere is held as typed, unwritten and
    // marked so, and named for the window to ask about.
    QCOMPARE(held, asked ? QStringList{kRent + u" Rent"_s} : QStringList());
    if (asked) {
        QVERIFY(!QFile::exists(b.billPath(kRent)));
        QVERIFY(b.book.IsUnsaved(kRent));
        QCOMPARE(b.book.HeldPayee(kRent), std::optional<QString>(u"Rent"_s));
        QCOMPARE(field(b.bills, u"Amount"_s), u"6"_s);
        // Only a plain No lets it go.
        b.book.KeepDeletedBill(kRent, answer != IDNO);
        QCOMPARE(b.book.HeldPayee(kRent), std::nullopt);
        QVERIFY(!b.book.IsUnsaved(kRent));
    }

    QCOMPARE(QFile::exists(b.billPath(kRent)), written);
    QCOMPARE(filenames(b.bills).contains(kRent), written);
    if (written)
        QCOMPARE(valueIn(b.billPath(kRent), u"Amount"_s), u"6"_s);
    QCOMPARE(notices.size(), told ? 1 : 0);
    if (told)
        QVERIFY(notices[0].contains(u"archived on another machine"_s));
    // The history file the other machine wrote stays as it was.
    if (archived)
        QCOMPARE(valueIn(b.historyPath(kRent), u"Amount"_s), u"5"_s);
    QCOMPARE(b.book.Totals().amount[DueDays30], written ? 9.0 : 3.0);
}

// Archiving is the user's own word on the bill: its record goes to the history
// without a question, and nothing is left open of it.
void tst_SyncFolder::archivingABillDeletedElsewhereKeepsItsRecord()
{
    EditingRent editing(u"1/8/2013"_s);
    Book &b = editing.b;
    int held = 0;
    QObject::connect(&b.book, &BillBook::deletedElsewhere, [&] { ++held; });
    setField(b.bills, u"Paid"_s, u"Y"_s);
    QVERIFY(QFile::remove(b.billPath(kRent)));
    b.book.SaveOrArchive();
    QCOMPARE(held, 0);
    QVERIFY(!b.book.HasUnsaved());
    QCOMPARE(b.historyFiles(), QStringList{kRent});
    QCOMPARE(valueIn(b.historyPath(kRent), u"Archived"_s), u"Y"_s);
    QVERIFY(!filenames(b.bills).contains(kRent));
    QVERIFY(!QFile::exists(b.billPath(kRent)));
}

void tst_SyncFolder::reloadFollowsOtherPrograms()
{
    Book b;
    b.addBill(kRent, billText(u"Rent"_s, u"5"_s, {}));
    b.book.OpenTables();
    b.book.OpenHistory();
    b.addBill(kGas, billText(u"Gas"_s, u"3"_s, {}));
    b.addBill(kRent, billText(u"Rent"_s, u"8"_s, {}));
    b.addHistory(hexName(3), billText(u"Old"_s, u"2"_s, {}));
    QVERIFY(b.book.ReloadBillFiles({kGas, kRent}).isEmpty());
    QVERIFY(b.book.ReloadHistoryFiles({hexName(3)}).isEmpty());
    QCOMPARE(filenames(b.bills), (QStringList{kRent, kGas}));
    QCOMPARE(b.bills.TextAt(0, BillTables::Amount), u"8"_s);
    QCOMPARE(b.history.RecordCount(), 1);
    QCOMPARE(b.book.Totals().amount[DueDays30], 11.0);

    // A pending new bill of the user's own stays pending, and last.
    b.bills.Append();
    setField(b.bills, u"Name"_s, u"Typing"_s);
    QVERIFY(QFile::remove(b.billPath(kRent)));
    b.addBill(hexName(4), billText(u"Water"_s, u"1"_s, {}));
    b.book.ReloadBillFiles({kRent, hexName(4)});
    QCOMPARE(b.bills.GetState(), RecordTable::State::Insert);
    QCOMPARE(field(b.bills, u"Name"_s), u"Typing"_s);
    QCOMPARE(filenames(b.bills).mid(0, 2), (QStringList{kGas, hexName(4)}));
    b.bills.Post();
    QCOMPARE(b.bills.RecordCount(), 3);
    QCOMPARE(b.book.Totals().amount[DueDays30], 4.0);
}

void tst_SyncFolder::reloadLeavesTheEditedBillAlone()
{
    EditingRent editing({});
    Book &b = editing.b;
    const QStringList &notices = editing.notices;
    setField(b.bills, u"Notes"_s, u"typed here"_s);
    b.addBill(kRent, billText(u"Rent"_s, u"8"_s, {}));
    b.addBill(kGas, billText(u"Gas"_s, u"4"_s, {}));
    b.book.ReloadBillFiles({kRent, kGas});
    QCOMPARE(b.bills.GetState(), RecordTable::State::Edit);
    QCOMPARE(field(b.bills, u"Filename"_s), kRent);
    QCOMPARE(field(b.bills, u"Notes"_s), u"typed here"_s);
    QCOMPARE(field(b.bills, u"Amount"_s), u"5"_s);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0].contains(u"changed elsewhere"_s));
    // The other bill follows its file at once.
    QCOMPARE(b.bills.TextAt(int(filenames(b.bills).indexOf(kGas)), BillTables::Amount), u"4"_s);
    // The save takes the amount from the file and keeps the typed notes.
    b.bills.Post();
    QCOMPARE(valueIn(b.billPath(kRent), u"Amount"_s), u"8"_s);
    QCOMPARE(valueIn(b.billPath(kRent), u"Notes"_s), u"typed here"_s);
    QCOMPARE(b.billFiles().size(), 2);
}

// A bill that is a link to a file elsewhere is not loaded; a conflict copy beside it that
// differs only in its stamp would be merged into that file: it is not, and waits.
void tst_SyncFolder::mergeNeverWritesThroughALinkOutOfTheFolder()
{
    Book b;
    const QString outside = m_home.filePath(u"elsewhere.txt"_s);
    TestSupport::writeFile(outside, "[main]\nName=Rent\nAmount=5\nDueDate=1/20/2013\n"
                                    "Regional.ShortDate=M/d/yyyy\nLastNotified=1/8/2013\n");
    const QByteArray before = TestSupport::readFile(outside);
    QVERIFY(QFile::link(outside, b.billPath(kRent)));
    b.addBill(copyOf(kRent), billText(u"Rent"_s, u"5"_s, u"1/9/2013"_s));
    errorOf([&] { b.book.OpenTables(); });
    QCOMPARE(TestSupport::readFile(outside), before);
    QVERIFY(QFileInfo::exists(b.billPath(copyOf(kRent))));
}

void tst_SyncFolder::unreadableCopyIsNeverKeptOverAReadableBill_data()
{
    QTest::addColumn<SyncConflictChoice>("choice");
    QTest::addColumn<bool>("applied");
    QTest::newRow("keep this one") << SyncConflictChoice::KeepThis << true;
    QTest::newRow("keep the other") << SyncConflictChoice::KeepOther << false;
    QTest::newRow("keep both") << SyncConflictChoice::KeepBoth << false;
}

void tst_SyncFolder::unreadableCopyIsNeverKeptOverAReadableBill()
{
    QFETCH(SyncConflictChoice, choice);
    QFETCH(bool, applied);
    Book b;
    const QByteArray rent = billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s);
    b.addBill(kRent, rent);
    b.addBill(copyOf(kRent), QByteArray("\0\x01\x02 not text", 13));
    QList<SyncConflict> offered;
    const ConflictAnswer answer = [&](const QList<SyncConflict> &conflicts) {
        offered = conflicts;
        return QList<SyncConflictChoice>{choice};
    };
    b.book.OpenTables();
    const QString error = errorOf([&] { settleAnswering(b.book, answer); });
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered[0].copyProblem, u"the file does not hold text"_s);
    QVERIFY(offered[0].originalProblem.isEmpty());
    QCOMPARE(offered[0].allows(choice), applied);
    // The readable bill is where it was, whatever was chosen.
    QCOMPARE(TestSupport::readFile(b.billPath(kRent)), rent);
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"Amount"_s), u"5"_s);
    QCOMPARE(QFileInfo::exists(b.billPath(copyOf(kRent))), !applied);
    QCOMPARE(error == u"(no error)"_s, applied);
}

// The box says that what is not kept goes to the trash: where there is none, it stays.
void tst_SyncFolder::whatIsLetGoWithoutATrashStays()
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString blocked = m_home.filePath(u"not-a-folder"_s);
    TestSupport::writeFile(blocked, "a file where the data folder should be");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
    Book b;
    b.addBill(kRent, billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s));
    b.addBill(copyOf(kRent), billText(u"Rent"_s, u"7"_s, u"1/9/2013"_s));
    const ConflictAnswer answer = [](const QList<SyncConflict> &) {
        return QList<SyncConflictChoice>{SyncConflictChoice::KeepThis};
    };
    b.book.OpenTables();
    const QString error = errorOf([&] { settleAnswering(b.book, answer); });
    QVERIFY2(error.contains(u"could not be moved to the trash"_s), qPrintable(error));
    QVERIFY(QFileInfo::exists(b.billPath(copyOf(kRent))));
    QCOMPARE(field(b.bills, u"Amount"_s), u"5"_s);
}

void tst_SyncFolder::archivedFileDroppedInGoesToTheHistory_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("nothing being edited") << false;
    QTest::newRow("another bill being edited") << true;
}

// A file that says it is archived, put in the bills folder by another machine while
// the program runs, goes to the history as it would at start-up: it is no open bill.
void tst_SyncFolder::archivedFileDroppedInGoesToTheHistory()
{
    QFETCH(bool, editing);
    Book b;
    b.addBill(kRent, billText(u"Rent"_s, u"5"_s, {}));
    b.book.OpenTables();
    if (editing) {
        b.bills.Edit();
        setField(b.bills, u"Notes"_s, u"typed here"_s);
    }
    const QByteArray archived = billText(u"Gas"_s, u"3"_s, {}, "Paid=Y\r\nArchived=Y\r\n");
    b.addBill(kGas, archived);
    QVERIFY(b.book.ReloadBillFiles({kGas}).isEmpty());
    QCOMPARE(filenames(b.bills), QStringList{kRent});
    QCOMPARE(b.billFiles(), QStringList{kRent});
    QCOMPARE(b.historyFiles(), QStringList{kGas});
    QCOMPARE(valueIn(b.historyPath(kGas), u"Name"_s), u"Gas"_s);
    QCOMPARE(b.book.Totals().amount[DueDays30], 5.0);
    QCOMPARE(b.bills.IsEditing(), editing);
    if (editing)
        QCOMPARE(field(b.bills, u"Notes"_s), u"typed here"_s);
}

// Keeping the other version swaps the two names in one step; where that fails, the
// bill and its copy both stay as they were.
void tst_SyncFolder::keptCopyThatCannotTakeThePlaceLeavesBoth()
{
    Book b;
    const QByteArray rent = billText(u"Rent"_s, u"5"_s, u"1/8/2013"_s);
    const QByteArray copy = billText(u"Rent"_s, u"7"_s, u"1/9/2013"_s);
    b.addBill(kRent, rent);
    b.addBill(copyOf(kRent), copy);
    const ConflictAnswer answer = [](const QList<SyncConflict> &) {
        return QList<SyncConflictChoice>{SyncConflictChoice::KeepOther};
    };
    b.book.OpenTables();
    FileFaults::setHook([](FileFaults::Step step, const QByteArray &) {
        return step == FileFaults::Step::Rename ? EIO : 0;
    });
    const auto unhook = qScopeGuard([] { FileFaults::setHook(nullptr); });
    const QString error = errorOf([&] { settleAnswering(b.book, answer); });
    QVERIFY2(error.contains(u"could not take the place of"_s), qPrintable(error));
    QCOMPARE(TestSupport::readFile(b.billPath(kRent)), rent);
    QCOMPARE(TestSupport::readFile(b.billPath(copyOf(kRent))), copy);
    QCOMPARE(field(b.bills, u"Amount"_s), u"5"_s);
}

QTEST_GUILESS_MAIN(tst_SyncFolder)
#include "tst_SyncFolder.moc"
