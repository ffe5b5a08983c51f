// The window following a bills folder that another machine changes through a
// synchronisation program, and the box that settles the conflict copies.

#include "model/BillTables.h"
#include "store/FolderEvents.h"
#include "store/FolderWatch.h"
#include "store/SettingsStore.h"
#include "store/SyncConflictName.h"
#include "support/TestSupport.h"
#include "ui/BillActions.h"
#include "ui/BillsPage.h"
#include "ui/SyncConflictsBox.h"
#include "ui/TfmMain.h"
#include "util/AppInfo.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fixed file names let a test write, replace and look for the same bill by name.
const QString kRent = u"00000000000000000000000000000001.duelark"_s;
const QString kGas = u"00000000000000000000000000000002.duelark"_s;

// Due on 12/24/2013, four days after the day that init() fixes, so the amount counts in the
// DueDays7 total. Reminding starts one day before, on the 23rd, so on the 20th no bill is inside
// its reminder window.
QByteArray bill(const QString &name, const QString &amount)
{
    return (u"[main]\r\nDueDate=12/24/2013\r\nRemindStartingDaysBefore=1\r\nName="_s + name +
            u"\r\nAmount="_s + amount + u"\r\n"_s)
        .toUtf8();
}

// Puts a file in place as synchronisation programs do: a new file renamed over it.
void replace(const QString &path, const QByteArray &bytes)
{
    // The new bytes go into a file beside the target first. Renaming within one folder swaps it in
    // as a single step, so the window under test never meets a half-written bill.
    writeFile(path + u".part"_s, bytes);
    QVERIFY(std::rename(QFile::encodeName(path + u".part"_s).constData(),
                        QFile::encodeName(path).constData()) == 0);
}

// Looks the Name column up by field name and sorts the result, so comparisons do not depend on the
// table's row order.
QStringList payees(RecordTable &bills)
{
    QStringList names;
    for (int row = 0; row < bills.RecordCount(); ++row)
        names << bills.TextAt(row, bills.FieldByName(u"Name"_s).Index());
    names.sort();
    return names;
}

} // namespace

// Each test writes bill files, builds a window with makeWindow(), shows it where the event loop
// matters, changes the folder from outside and waits for the window to catch up. Windows are
// locals of the tests, so they are destroyed before cleanup() takes down the clock, regional
// settings, shell and settings that they run with.
class tst_SyncFollow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced by each makeWindow() call, which destroys the store before it. A test that wants a
    // second window must therefore destroy the first one beforehand.
    std::unique_ptr<SettingsStore> m_settings;
    // Stands in for the desktop: it holds the answers that questions will get and collects the
    // errors reported, which several tests expect to be none.
    std::unique_ptr<FakeShell> m_shell;
    std::unique_ptr<RegionalGuard> m_regional;
    std::unique_ptr<FixedClock> m_clock;

    // Ends in a slash, so file names can be appended directly.
    QString bills() const { return m_dir.path() + u"/Duelark/"_s; }

    // Returns the window unshown, with the bills already loaded from the folder. Files meant to be
    // there at start have to be written before this call.
    std::unique_ptr<TfmMain> makeWindow()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.path() + u"/duelark.ini"_s);
        auto window = std::make_unique<TfmMain>(AppPlaces{*m_settings, m_dir.path()});
        return window;
    }
    // The short wait runs the event loop after the window is exposed, so that work queued for the
    // first idle moment is done before the test changes any files.
    static void show(TfmMain &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
    }
    static BillActions &actions(const TfmMain &window)
    {
        return window.findChild<BillsPage *>(u"tsReminders"_s)->actions();
    }
    static QString notice(const TfmMain &window)
    {
        return window.findChild<QLabel *>(u"laNotice"_s)->text();
    }

private Q_SLOTS:
    void initTestCase()
    {
        InitAppInfo();
        // Set before any window exists, so that whatever follows XDG_DATA_HOME stays in the
        // temporary directory and out of the real home.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + u"/data"_s));
    }
    // Removing the bills folder and the ini file gives every test an empty folder and default
    // settings, although they all share one temporary directory. The fixed clock keeps the due
    // dates in bill() at a known distance.
    void init()
    {
        QDir(bills()).removeRecursively();
        QFile::remove(m_dir.path() + u"/duelark.ini"_s);
        m_shell = std::make_unique<FakeShell>();
        m_regional = std::make_unique<RegionalGuard>(usEnglish());
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2013, 12, 20), QTime(9, 0)));
    }
    // Takes the clock, regional settings and shell down in the reverse of the order in which
    // init() set them up.
    void cleanup()
    {
        m_clock.reset();
        m_regional.reset();
        m_shell.reset();
        m_settings.reset();
    }

    void changesElsewhereShowWithinTwoSeconds();
    void theProgramsOwnWritesListNoFolder();
    void theEditedBillKeepsWhatWasTyped();
    void followingCanBeTurnedOff();
    void conflictCopiesAreOfferedAfterStart();
    void boxShowsBothVersionsAndTheChoices();
    void boxNeverTradesAReadableVersionForAnUnreadableOne();
};

void tst_SyncFollow::changesElsewhereShowWithinTwoSeconds()
{
    writeFile(bills() + kRent, bill(u"Rent"_s, u"100"_s));
    auto w = makeWindow();
    show(*w);
    // There is no ini file yet, so this is the default: following is on.
    QVERIFY(w->findChild<QAction *>(u"mnFollowChanges"_s)->isChecked());
    replace(bills() + kGas, bill(u"Gas"_s, u"20"_s));
    replace(bills() + kRent, bill(u"Rent"_s, u"110"_s));
    QTRY_COMPARE_WITH_TIMEOUT(payees(w->mtBills()), (QStringList{u"Gas"_s, u"Rent"_s}), 2000);
    // The new Gas and the changed Rent together: 20 + 110 = 130. The old Rent amount would give
    // 120, so both changes have to be in.
    QTRY_COMPARE_WITH_TIMEOUT(w->book().Totals().amount[DueDays7], 130.0, 2000);
    QVERIFY(QFile::remove(bills() + kGas));
    QTRY_COMPARE_WITH_TIMEOUT(payees(w->mtBills()), QStringList{u"Rent"_s}, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(w->book().Totals().amount[DueDays7], 110.0, 2000);
    QVERIFY(m_shell->errors.isEmpty());
}

// Where events name the file, the program can tell its own writes from those of others and need
// not list the folder again. The test counts listings after three kinds of own write and expects
// none.
void tst_SyncFollow::theProgramsOwnWritesListNoFolder()
{
    // Asks a temporary events object what this system can report; the unique_ptr deletes it at
    // once. Where only "the folder changed" is known, a count of 0 cannot be expected, so the test
    // is skipped.
    if (!std::unique_ptr<FolderEvents>(FolderWatch::bestEvents())->namesFiles())
        QSKIP("this system says only that a folder changed");
    writeFile(bills() + kRent, bill(u"Rent"_s, u"100"_s));
    writeFile(bills() + kGas, bill(u"Gas"_s, u"20"_s));
    auto w = makeWindow();
    show(*w);
    const FolderWatch *watch = w->book().Follower().findChild<FolderWatch *>();
    QVERIFY(watch);
    // The calendar file written beside the bills, a bill saved, one moved to the trash.
    w->findChild<QAction *>(u"mnKeepCalendarFile"_s)->trigger();
    QVERIFY(QFile::exists(bills() + u"duelark.ics"_s));
    w->mtBills().Edit();
    w->mtBills().Fields()[BillTables::Amount]->SetAsString(u"120"_s);
    actions(*w).btSaveClick();
    // Has to be in place before the delete, which asks its question within btDeleteClick().
    m_shell->answers = {IDYES};
    actions(*w).btDeleteClick();
    QCOMPARE(w->mtBills().RecordCount(), 1);
    // Four settling periods, so that a listing put off by any of the writes above would have run
    // and been counted.
    QTest::qWait(FolderWatch::kSettleMs * 4);
    QCOMPARE(watch->listings(), 0);
    QCOMPARE(w->mtBills().RecordCount(), 1);
    QVERIFY(m_shell->errors.isEmpty());
}

// A change from elsewhere to the bill being edited is announced but not loaded over the user's
// typing. The two versions come together when the bill is saved.
void tst_SyncFollow::theEditedBillKeepsWhatWasTyped()
{
    writeFile(bills() + kRent, bill(u"Rent"_s, u"100"_s));
    auto w = makeWindow();
    show(*w);
    RecordTable &bills = w->mtBills();
    bills.Edit();
    bills.FieldByName(u"Notes"_s).SetAsString(u"typed"_s);
    // The local table named bills hides the member function, hence this->.
    replace(this->bills() + kRent, bill(u"Rent"_s, u"120"_s));
    QTRY_VERIFY_WITH_TIMEOUT(notice(*w).contains(u"changed elsewhere"_s), 2000);
    QCOMPARE(bills.FieldByName(u"Notes"_s).AsString(), u"typed"_s);
    // The file already says 120, but the open record still shows the amount it was loaded with.
    QCOMPARE(bills.FieldByName(u"Amount"_s).AsString(), u"100"_s);
    // Saving merges field by field: Amount was not touched here and takes the 120 from the file,
    // while Notes was typed here and stays. Writing the whole record back would have undone the
    // other machine's change.
    w->book().SaveChanges();
    QCOMPARE(bills.FieldByName(u"Amount"_s).AsString(), u"120"_s);
    QCOMPARE(bills.FieldByName(u"Notes"_s).AsString(), u"typed"_s);
}

void tst_SyncFollow::followingCanBeTurnedOff()
{
    writeFile(bills() + kRent, bill(u"Rent"_s, u"100"_s));
    auto w = makeWindow();
    show(*w);
    auto *follow = w->findChild<QAction *>(u"mnFollowChanges"_s);
    follow->trigger();
    QVERIFY(!follow->isChecked());
    // Checked while the window is still open: the setting reaches the ini file when it is
    // switched, not when the program ends.
    QVERIFY(readFile(m_dir.path() + u"/duelark.ini"_s).contains("followchanges=FALSE"));
    replace(bills() + kGas, bill(u"Gas"_s, u"20"_s));
    // That nothing happens cannot be polled for, so the test waits a fixed time and then looks
    // once.
    QTest::qWait(600);
    QCOMPARE(payees(w->mtBills()), QStringList{u"Rent"_s});
    // The first window has to go before makeWindow() below replaces the settings store it was
    // built on.
    w.reset();

    // The choice holds at the next start.
    auto again = makeWindow();
    QVERIFY(!again->findChild<QAction *>(u"mnFollowChanges"_s)->isChecked());
}

void tst_SyncFollow::conflictCopiesAreOfferedAfterStart()
{
    writeFile(bills() + kRent, bill(u"Rent"_s, u"100"_s));
    writeFile(bills() + SyncConflictName::make(kRent, u"ABCDEFG"_s), bill(u"Rent"_s, u"90"_s));
    auto w = makeWindow();
    QList<SyncConflict> asked;
    // Answers in place of the box and keeps the list it was given, so the test can count the
    // conflicts offered.
    SyncConflictsBox::setAnswerer([&](const QList<SyncConflict> &conflicts) {
        asked = conflicts;
        return QList<SyncConflictChoice>{SyncConflictChoice::KeepOther};
    });
    // The answerer refers to the local variable asked and would outlive it. Declared last, the
    // guard clears it first, also when a failed check returns early.
    const auto unanswer = qScopeGuard([] { SyncConflictsBox::setAnswerer({}); });
    // The conflict copy is in the folder too, yet it is not listed as a second Rent.
    QCOMPARE(payees(w->mtBills()), QStringList{u"Rent"_s});
    show(*w);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(w->mtBills().FieldByName(u"Amount"_s).AsString(), u"90"_s, 2000);
    // Keeping the other version puts its amount of 90 under the original name and removes the
    // copy's file.
    QCOMPARE(QDir(bills()).entryList({u"*.duelark"_s}, QDir::Files), QStringList{kRent});
}

void tst_SyncFollow::boxShowsBothVersionsAndTheChoices()
{
    SyncConflict known;
    known.originalName = kRent;
    known.copyName = SyncConflictName::make(kRent, u"ABCDEFG"_s);
    known.program = u"Syncthing"_s;
    known.originalExists = true;
    // Each row holds the label, the value here and the value in the copy, which become table
    // columns 0, 1 and 2.
    known.rows = {{u"Name"_s, u"Rent"_s, u"Rent"_s}, {u"Amount"_s, u"100"_s, u"90"_s}};
    SyncConflict unknown = known;
    unknown.originalExists = false;
    SyncConflictsBox box({known, unknown});
    QCOMPARE(box.windowTitle(), u"Sync conflicts"_s);
    const auto groups = box.findChildren<QGroupBox *>();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0]->title(), u"Rent (Syncthing)"_s);
    QCOMPARE(groups[1]->title(), u"Unknown bill Rent (Syncthing)"_s);
    auto *table = groups[0]->findChild<QTableWidget *>();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), u"100"_s);
    QCOMPARE(table->item(1, 2)->text(), u"90"_s);
    // Amount differs (100 against 90) and is bold; Name is the same on both sides and is not.
    QVERIFY(table->item(1, 0)->font().bold());
    QVERIFY(!table->item(0, 0)->font().bold());
    // Nothing chosen yet: both wait.
    QCOMPARE(box.choices(), QList<SyncConflictChoice>(2, SyncConflictChoice::Undecided));
    // A click on a choice is a choice.
    const auto radios = groups[0]->findChildren<QRadioButton *>();
    // In order: keep this one, keep the other, keep both. The third therefore gives KeepBoth
    // below.
    QCOMPARE(radios.size(), 3);
    QTest::mouseClick(radios[2], Qt::LeftButton);
    box.choose(1, SyncConflictChoice::KeepOther);
    QCOMPARE(box.choices(), (QList<SyncConflictChoice>{SyncConflictChoice::KeepBoth,
                                                       SyncConflictChoice::KeepOther}));
    // A bill gone here cannot be kept beside itself.
    const auto unknownRadios = groups[1]->findChildren<QRadioButton *>();
    QCOMPARE(unknownRadios[0]->text(), u"Let it &go"_s);
    QVERIFY(!unknownRadios[2]->isEnabled());
}

void tst_SyncFollow::boxNeverTradesAReadableVersionForAnUnreadableOne()
{
    // The copy cannot be read, so the third value of each row is empty. The second conflict starts
    // from this one and turns it round: the original has the problem and the middle value is
    // empty.
    SyncConflict brokenCopy;
    brokenCopy.originalName = kRent;
    brokenCopy.copyName = SyncConflictName::make(kRent, u"ABCDEFG"_s);
    brokenCopy.program = u"Syncthing"_s;
    brokenCopy.originalExists = true;
    brokenCopy.copyProblem = u"the file does not hold text"_s;
    brokenCopy.rows = {{u"Name"_s, u"Rent"_s, QString()}, {u"Amount"_s, u"100"_s, QString()}};
    SyncConflict brokenOriginal = brokenCopy;
    brokenOriginal.copyProblem.clear();
    brokenOriginal.originalProblem = u"the file is too large to be a bill file"_s;
    brokenOriginal.rows = {{u"Name"_s, QString(), u"Rent"_s}};
    SyncConflictsBox box({brokenCopy, brokenOriginal});
    const auto groups = box.findChildren<QGroupBox *>();
    QCOMPARE(groups.size(), 2);
    // Each says why a column is empty.
    const QLabel *why = groups[0]->findChild<QLabel *>(u"laUnreadable"_s);
    QVERIFY(why);
    QVERIFY(why->text().contains(u"The other version cannot be read (the file does not hold "
                                 u"text)"_s));
    QVERIFY(groups[1]->findChild<QLabel *>(u"laUnreadable"_s)->text().contains(u"This version"_s));
    // Only the choices that keep the readable version can be taken.
    const auto copyRadios = groups[0]->findChildren<QRadioButton *>();
    QVERIFY(copyRadios[0]->isEnabled());  // keep this one
    QVERIFY(!copyRadios[1]->isEnabled()); // keep the other
    QVERIFY(!copyRadios[2]->isEnabled()); // keep both
    const auto originalRadios = groups[1]->findChildren<QRadioButton *>();
    QVERIFY(!originalRadios[0]->isEnabled());
    QVERIFY(originalRadios[1]->isEnabled());
    // Both calls ask for the version that cannot be read. choose() must refuse them just as the
    // disabled buttons do, which leaves both conflicts undecided.
    box.choose(0, SyncConflictChoice::KeepOther);
    box.choose(1, SyncConflictChoice::KeepThis);
    QCOMPARE(box.choices(), QList<SyncConflictChoice>(2, SyncConflictChoice::Undecided));
}

QTEST_MAIN(tst_SyncFollow)
#include "tst_SyncFollow.moc"
