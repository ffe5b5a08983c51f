/*
 * Exercises the main window as a whole, mostly as a user would: clicks, keys, menu actions and the
 * timer's handler, with the results read back from the bill table, the widgets and the files on
 * disk. Each test gets a private folder, a fake shell that answers boxes and dialogs, set regional
 * formats and a clock standing at 20 December 2013. A test writes its bill and settings files
 * first and then makes the window, because the window loads them as it is built. What the window
 * shows outside itself lands in recording doubles, whose lists the tests count and read. Tests
 * that change process-wide state, such as file hooks or the palette, put it back themselves.
 */
#include "i18n/TVormelTranslator.h"
#include "model/BillTables.h"
#include "store/SettingsStore.h"
#include "support/TestSupport.h"
#include "ui/Balloons.h"
#include "ui/BillActions.h"
#include "ui/BillExports.h"
#include "ui/BillsPage.h"
#include "ui/FakeNotificationService.h"
#include "ui/LoginAndLeadChoices.h"
#include "ui/ReminderPresenter.h"
#include "ui/TfmAbout.h"
#include "ui/TfmMain.h"
#include "ui/TotalsPanel.h"
#include "ui/TrayPresence.h"
#include "ui/WindowPlacement.h"
#include "ui/desktop/LoginStart.h"
#include "ui/editors/DbCheckBox.h"
#include "ui/editors/DbDateEdit.h"
#include "ui/editors/DbLineEdit.h"
#include "ui/editors/DbMemo.h"
#include "ui/editors/DbNumberEdit.h"
#include "ui/views/BillCardDelegate.h"
#include "ui/views/BillListView.h"
#include "util/AppInfo.h"
#include "util/Clock.h"
#include "util/FileFaults.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <cerrno>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the place of the tray's balloon and keeps what would have been shown, in the order of the
// calls, so shown[0] is the first balloon and shown.last() the newest.
struct RecordedBalloons : Balloons {
    struct Shown {
        QString title;
        QString text;
        Icon icon;
        int msecs;
    };
    // The recorder lives as long as the test object, so init empties this list. A test that needs
    // a fresh count halfway clears it itself.
    QList<Shown> shown;
    void show(const QString &title, const QString &text, Icon icon, int msecs) override
    {
        shown.append({title, text, icon, msecs});
    }
};

// A private folder for one window: its bills, their history and its settings.
struct Home {
    // Ends with a slash, and so does history(), so callers append a bare file name. Home itself
    // creates neither folder.
    QString bills() const { return dir.path() + u"/Duelark/"_s; }
    QString history() const { return bills() + u"History/"_s; }
    // Lies beside the bills folder, not in it, and does not exist until a test or the window
    // writes it.
    QString settings() const { return dir.path() + u"/duelark.ini"_s; }
    // Gives bare names without the folder, sorted by name so that first() is the same on each run.
    // The listing does not descend, so archived bills under History are not counted.
    QStringList billFiles() const
    {
        return QDir(bills()).entryList({u"*.duelark"_s}, QDir::Files, QDir::Name);
    }
    // Removes the folder with its content when Home is destroyed, which is why cleanup lets go of
    // the settings before the home.
    QTemporaryDir dir;
};

// A control of the window by its name, as an assistive tool finds it.
template<typename T> T *part(const QWidget &window, const char *name)
{
    // Searches the whole tree below the window for an object of type T with this name. The window
    // keeps ownership, so the pointer must not outlive it.
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the window has no %s", name);
    // A missing control ends the whole run through qFatal: a helper that returns a value cannot
    // use QVERIFY, and a null pointer would crash the caller with no hint of the name.
    return found;
}

// Runs one of the window's own handlers, as the event it answers does.
void handle(QObject &window, const char *handler)
{
    // Finds the handler by its name without parentheses, so it must be a slot or invokable and
    // take no arguments. The direct connection runs it before this line returns, and the caller
    // may check its effects at once.
    if (!QMetaObject::invokeMethod(&window, handler, Qt::DirectConnection))
        qFatal("the window has no handler %s", handler);
}

// What the Bills page does to the bills: the buttons' and the Edit menu's handlers.
BillActions &actions(const QWidget &window)
{
    // The Bills page goes by the object name tsReminders. The reference belongs to that page and
    // is good only while the window lives.
    return part<BillsPage>(window, "tsReminders")->actions();
}

// What shows the reminder checks' bills: the box, the desktop's notices, the balloon.
ReminderPresenter &reminders(const QWidget &window)
{
    // Looked up by type alone, so it works whatever the object name is.
    ReminderPresenter *found = window.findChild<ReminderPresenter *>();
    if (!found)
        qFatal("the window shows no reminders");
    return *found;
}

// Builds the text of a bill file with CRLF line ends. For 12/24/2013 and Rent it gives [main],
// DueDate=12/24/2013, Name=Rent and Amount=10, a line each. The extra text lands in the same
// section and must bring its own line ends. An empty due date leaves the key there without a
// value.
QString billText(const QString &due, const QString &name, const QString &extra = QString())
{
    return u"[main]\r\nDueDate="_s + due + u"\r\nName="_s + name + u"\r\nAmount=10\r\n"_s + extra;
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and again for
// each row of the _data slot of the same name. The members below are therefore rebuilt or emptied
// between rows, and no test may count on what an earlier one left.
class TestTfmMain : public QObject {
    Q_OBJECT

    std::unique_ptr<Home> home;
    // Read when the window is made, after the test has written the file; it outlives the window.
    std::unique_ptr<SettingsStore> settings;
    // Holds both sides of each dialogue: tests queue answers in answers, choiceAnswers,
    // folderAnswers and saveAnswers, and read what was asked from boxes, errors and the like. An
    // answer must be queued before the step that asks.
    std::unique_ptr<FakeShell> shell;
    // The expected texts, such as 01/09/2014 and 10.00, are written for these settings and would
    // not match under another regional format.
    std::unique_ptr<RegionalGuard> regional;
    // Stands still until a test calls advanceDays, so a test that runs over midnight gives the
    // same results.
    std::unique_ptr<FixedClock> clock;
    // A plain member, unlike the ones above: it is emptied in init, not made anew.
    RecordedBalloons balloons;
    // A desktop without a notification service, unless a test brings one: the balloon.
    FakeNotificationService noService{{}};

    // Builds the window on the current home and hands it to the test. Bill and settings files have
    // to be written before the call. The doubles go in after construction and before the event
    // loop turns, so the reminder check of the first idle moment already finds them.
    std::unique_ptr<TfmMain> makeWindow()
    {
        // A second call makes a new store on the same file, so a window started again reads what
        // the one before it wrote there.
        settings = std::make_unique<SettingsStore>(home->settings());
        auto window = std::make_unique<TfmMain>(AppPlaces{*settings, home->dir.path()});
        window->findChild<TrayPresence *>()->setBalloons(&balloons);
        reminders(*window).setNotificationService(&noService);
        return window;
    }
    // Shows the window and lets the event loop run, so that layouts and idle work are done before
    // the test looks. A failed QVERIFY in here leaves this helper only; the test is marked as
    // failed but its next lines still run.
    void showAndSettle(TfmMain &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        // Gives timers and events that were posted during the first pass a short time to run as
        // well.
        QTest::qWait(20);
    }
    // Shown and holding the keyboard, as the window the user works in.
    void showActive(TfmMain &window)
    {
        showAndSettle(window);
        // Focus checks need an active window: QApplication::focusWidget() stays null while the
        // program does not hold the keyboard.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Names the file after the bill: Rent becomes RENT followed by 28 zeros, 32 characters in all.
    // Names that pad to the same text share one file, and the later call overwrites the earlier.
    void addBill(const QString &due, const QString &name, const QString &extra = QString())
    {
        writeFile(home->bills() +
                      QStringLiteral("%1.duelark").arg(name.toUpper().leftJustified(32, u'0')),
                  billText(due, name, extra).toUtf8());
    }

private Q_SLOTS:
    void initTestCase() { InitAppInfo(); }
    // Runs before each test and each data row, so a folder changed by one row is gone for the
    // next.
    void init()
    {
        home = std::make_unique<Home>();
        shell = std::make_unique<FakeShell>();
        regional = std::make_unique<RegionalGuard>(RegionalSettings::invariant());
        // The expected dates count from this day: a bill due 12/22/2013 is due in 2 days, and one
        // due 12/19/2013 is 1 day overdue.
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2013, 12, 20), QTime(9, 0)));
        balloons.shown.clear();
    }
    // Runs after a failed test too. The clock, the regional settings and the shell go in the
    // reverse order of init; the settings go before the home whose folder holds their file. The
    // translator serves the whole process, so a language set by one test would otherwise reach the
    // next.
    void cleanup()
    {
        clock.reset();
        regional.reset();
        shell.reset();
        settings.reset();
        home.reset();
        resetTranslator();
    }

    // Looks at the window as built, without showing it and with no bill or settings file present,
    // so what it finds are the built-in defaults.
    void startUpFoldersCaptionAndPages()
    {
        auto w = makeWindow();
        QCOMPARE(w->BillsFolder(), home->bills());
        QCOMPARE(w->HistoryFolder(), home->history());
        QVERIFY(QDir(home->history()).exists());
        QCOMPARE(w->windowTitle(), u"Duelark (1.0.0.1)"_s);
        QCOMPARE(part<QTabWidget>(*w, "pcMain")->currentWidget(), part<QWidget>(*w, "tsReminders"));
        // The archived bills stay unloaded until their page is first opened;
        // historyLoadsOnFirstShowOnly covers that step.
        QVERIFY(!w->mtHistory().Active());
        QCOMPARE(w->book().mtPeriodTypes.RecordCount(), 6);
        QCOMPARE(w->book().mtReminderRepeatTypes.RecordCount(), 3);
        QVERIFY(part<QAction>(*w, "Keepminimized1")->isChecked());
        // 3600000 milliseconds are one hour between two runs of the reminder check.
        QCOMPARE(part<QTimer>(*w, "Timer1")->interval(), 3600000);
        QVERIFY(part<QTimer>(*w, "Timer1")->isActive());
        // This caption belongs to an empty list. With a bill loaded the button reads Save or
        // Archive, as saveCaptionFollowsPaid shows.
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Archive and Create next"_s);
        // Starting alone must not write settings: the file comes only once there is something to
        // store.
        QVERIFY(!QFile::exists(home->settings()));
        QVERIFY(shell->errors.isEmpty());
        QVERIFY(shell->folderPrompts.isEmpty());
    }

    // A bills folder that is there but cannot be read is named, with the reason, before
    // any folder dialog: it would look empty and refuse every save. Root reads any
    // folder, so the test runs itself again as nobody.
    void unreadableBillsFolderIsNamedBeforeAnyDialog()
    {
        // The run as root only starts the child and judges its result. The child has another user
        // id, skips this branch and goes on to the real checks below, so the test does not start
        // itself without end.
        if (::geteuid() == 0) {
            QTemporaryDir places;
            // A QTemporaryDir can be entered by its owner alone, so the folder is handed to the
            // child's user and group before the child needs it.
            QCOMPARE(::chown(QFile::encodeName(places.path()).constData(), 65534, 65534), 0);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Root's own home and runtime folders are closed to the child, so each of these places
            // is moved into the folder just given to it.
            for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                     "XDG_RUNTIME_DIR", "TMPDIR"})
                env.insert(QString::fromLatin1(name), places.path());
            QProcess self;
            self.setProcessEnvironment(env);
            self.setProcessChannelMode(QProcess::MergedChannels);
            // setpriv changes the user and the group and drops the supplementary groups, through
            // which the child might still read the folder. The last argument is the name of this
            // test, so the child runs it and no other.
            self.start(u"setpriv"_s, {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s,
                                      QCoreApplication::applicationFilePath(),
                                      QString::fromLatin1(QTest::currentTestFunction())});
            // Also false when setpriv could not be started, so a system without it fails here and
            // not with an empty message further down.
            QVERIFY(self.waitForFinished(60000));
            // A crash has an exit status of its own, so both values are checked. The child's
            // merged output becomes the failure text, as its failed line would not be seen
            // otherwise.
            QVERIFY2(self.exitStatus() == QProcess::NormalExit && self.exitCode() == 0,
                     self.readAll().constData());
            return;
        }
        // Writing a bill brings the bills folder into being, which the chmod below needs.
        addBill(u"12/24/2013"_s, u"Rent"_s);
        const QString folder = home->dir.path() + u"/Duelark"_s;
        // Mode 0 takes reading, writing and entering away from the owner too.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0), 0);
        // Opens the folder again on each way out of the test, failed checks included; a folder
        // with mode 0 could not be emptied when the home is removed.
        const auto readable =
            qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
        const QString chosen = home->dir.path() + u"/Chosen/"_s;
        // Queued before makeWindow, because the window asks for a folder while it is being built.
        shell->folderAnswers = {chosen};

        auto w = makeWindow();
        // Guards the calls of first() below, which may not be made on an empty list.
        QVERIFY(!shell->asked.isEmpty());
        QCOMPARE(shell->asked.first(), u"box: The folder "_s + folder +
                                           u" exists but cannot be read: Permission denied."_s);
        QCOMPARE(shell->boxes.first().flags, quint16(MB_ICONEXCLAMATION));
        // Another folder may be asked for, but only after the box.
        for (const QString &asked : shell->asked.mid(1))
            QVERIFY2(asked.startsWith(u"folder: "_s), qPrintable(asked));
        // The test asks only that the window has left the unreadable folder and that the history
        // folder follows the new choice; the new path itself is not compared.
        QVERIFY(w->BillsFolder() != home->bills());
        QCOMPARE(w->HistoryFolder(), w->BillsFolder() + u"History/"_s);
    }

    // The rows pin down how the value is read: a missing key or an unknown word counts as yes, as
    // does a number other than 0, while no, N, 0 and FALSE count as no whatever their case. The
    // FALSE row also spells the section and the key in other cases.
    void keepMinimizedIsRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("checked");
        QTest::newRow("missing key") << QByteArray("[main]\r\nlanguage=\r\n") << true;
        QTest::newRow("no") << QByteArray("[main]\r\nkeepminimized=no\r\n") << false;
        QTest::newRow("No") << QByteArray("[main]\r\nkeepminimized=No\r\n") << false;
        QTest::newRow("N") << QByteArray("[main]\r\nkeepminimized=N\r\n") << false;
        QTest::newRow("0") << QByteArray("[main]\r\nkeepminimized=0\r\n") << false;
        QTest::newRow("7") << QByteArray("[main]\r\nkeepminimized=7\r\n") << true;
        QTest::newRow("FALSE") << QByteArray("[MAIN]\r\nKeepMinimized=FALSE\r\n") << false;
        QTest::newRow("garbage word") << QByteArray("[main]\r\nkeepminimized=maybe\r\n") << true;
        // The length is given because the data holds zero bytes, at which a plain string would
        // end: 4 bytes, 12 for the broken section name up to its bracket and key start, and so on
        // to 26. Had the section been recognised, its 0 would give no; yes shows that the default
        // stood.
        QTest::newRow("binary file")
            << QByteArray("\x00\x01\xff\xfe[main\x00]keepminimized=0", 26) << true;
    }
    void keepMinimizedIsRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, checked);
        writeFile(home->settings(), file);
        auto w = makeWindow();
        QCOMPARE(part<QAction>(*w, "Keepminimized1")->isChecked(), checked);
        // A value that makes no sense falls back in silence, with no message at start-up.
        QVERIFY(shell->errors.isEmpty());
    }

    // Three different cases: no file leaves the translator's own language, a stored value is
    // taken, and a key that is present but empty sets an empty language and not the default.
    void languageKeyIsApplied_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("no file: the translator's own") << QByteArray() << u"default"_s;
        QTest::newRow("stored language") << QByteArray("[main]\r\nlanguage=de\r\n") << u"de"_s;
        QTest::newRow("empty value is assigned")
            << QByteArray("[main]\r\nlanguage=\r\n") << QString();
    }
    void languageKeyIsApplied()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, language);
        // An empty array stands for no file at all, which is not the same as writing an empty one.
        if (!file.isEmpty())
            writeFile(home->settings(), file);
        auto w = makeWindow();
        QCOMPARE(Translator()->Language(), language);
        // The language is never written back.
        if (file.isEmpty())
            QVERIFY(!QFile::exists(home->settings()));
    }

    // Closes the same window three times, twice with Keep minimized on and once with it off.
    // close() returns false when the window refuses to close.
    void closeHidesAndEndsAsTheMenuSays()
    {
        auto w = makeWindow();
        showAndSettle(*w);
        QVERIFY(!w->close());
        // The test must pass on desktops with and without a tray, so it asks the same question as
        // the window and expects the matching outcome.
        if (TrayPresence::available())
            QVERIFY(!w->isVisible());
        else
            QVERIFY(w->isMinimized()); // without a tray the window stays reachable
        QCOMPARE(balloons.shown.size(), 1);
        QCOMPARE(balloons.shown[0].title, u"Duelark (1.0.0.1)"_s);
        QCOMPARE(balloons.shown[0].text, u"...is minimized here"_s);
        QCOMPARE(balloons.shown[0].icon, Balloons::NoIcon);
        // The setting is written at a close that only hides, so it is on disk even if the program
        // is ended later by other means.
        QVERIFY(readFile(home->settings()).contains("keepminimized=TRUE"));

        // Again: the balloon comes again.
        w->ShowMainWindow1Click();
        QVERIFY(!w->close());
        QCOMPARE(balloons.shown.size(), 2);

        // Unchecked: the close goes through and the setting says so.
        w->ShowMainWindow1Click();
        // Triggering a checkable action flips it, here from the default on to off.
        part<QAction>(*w, "Keepminimized1")->trigger();
        QVERIFY(!part<QAction>(*w, "Keepminimized1")->isChecked());
        QVERIFY(w->close());
        // Still two: a close that really ends shows no balloon.
        QCOMPARE(balloons.shown.size(), 2);
        QVERIFY(readFile(home->settings()).contains("keepminimized=FALSE"));
    }

    // Exit works from the hidden state and goes past Keep minimized without changing it, so the
    // stored value is still TRUE afterwards.
    void exitEndsEvenWhenHidden()
    {
        auto w = makeWindow();
        showAndSettle(*w);
        QVERIFY(!w->close());
        part<QAction>(*w, "Exit1")->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(readFile(home->settings()).contains("keepminimized=TRUE"));
    }

    // Both tray entries must bring the window back in the same way, so they share one test and
    // differ by the action's name.
    void trayMenuBringsBackAndEnds_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("program name") << QByteArray("Duelark1");
        QTest::newRow("Show Main Window") << QByteArray("ShowMainWindow1");
    }
    void trayMenuBringsBackAndEnds()
    {
        QFETCH(QByteArray, action);
        auto w = makeWindow();
        showAndSettle(*w);
        QVERIFY(!w->close());
        part<QAction>(*w, action.constData())->trigger();
        QVERIFY(w->isVisible());
        // Visible is not enough: without a tray the close minimized the window, and a minimized
        // window still counts as visible.
        QVERIFY(!w->isMinimized());
        // Exit in the tray's menu ends the program whatever Keep minimized says.
        part<QAction>(*w, "Exit2")->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(readFile(home->settings()).contains("keepminimized=TRUE"));
    }

    void closingPostsAPendingEdit()
    {
        auto w = makeWindow();
        showAndSettle(*w);
        actions(*w).btAddNewClick();
        QTest::keyClicks(part<DbLineEdit>(*w, "edPayee"), u"Gas"_s);
        // Shows that the edit is still open before the close, so the file counted at the end can
        // only come from closing.
        QVERIFY(w->mtBills().IsEditing());
        // With the option on, close() would hide the window and return false, and the check below
        // would fail.
        part<QAction>(*w, "Keepminimized1")->setChecked(false);
        QVERIFY(w->close());
        QCOMPARE(home->billFiles().size(), 1);
    }

    // A save that fails (a full disk) is never forgotten: the card and the title say so,
    // Save tries again and says how it went.
    void failedSaveIsNeverForgotten()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        // The folder holds one bill, so the first name is Rent's.
        const QString rent = home->bills() + home->billFiles().first();
        const QByteArray before = readFile(rent);
        // The hook reads this flag by reference, so clearing it later gives the disk room again
        // without setting a new hook.
        bool full = true;
        // The hook is asked at each step of a file operation and returns the error to report, or 0
        // to let the step go on. Only writing fails here; the other steps run as usual.
        FileFaults::setHook([&](FileFaults::Step step, const QByteArray &) {
            return full && step == FileFaults::Step::Write ? ENOSPC : 0;
        });
        // The hook refers to local variables, so it must be gone before they are. As the guard is
        // declared after the window, it also runs before the window is destroyed.
        const auto unhook = qScopeGuard([] { FileFaults::setHook(nullptr); });
        auto *payee = part<DbLineEdit>(*w, "edPayee");
        payee->setFocus();
        // Puts the cursor at the end without a selection, so the typed text is added to Rent; a
        // selection left by the focus would be replaced.
        payee->end(false);
        QTest::keyClicks(payee, u" Co"_s);
        part<QAction>(*w, "mnSave")->trigger();
        QCOMPARE(shell->errors, QStringList{u"Unable to write to "_s + rent});
        // A failed save must leave the old file byte for byte as it was, not shortened or half
        // written.
        QCOMPARE(readFile(rent), before);
        QCOMPARE(w->windowTitle(), u"Duelark (1.0.0.1) - 1 bill not saved"_s);
        const QModelIndex card = part<BillListView>(*w, "grBillList")->model()->index(0, 0);
        // The accessible text is what a screen reader speaks for the card, so the mark does not
        // depend on seeing the picture.
        QVERIFY(card.data(Qt::AccessibleTextRole).toString().endsWith(u", not saved"_s));
        // The typed text stays in the editor although the file could not take it.
        QCOMPARE(payee->text(), u"Rent Co"_s);

        // Saved again while the disk is still full: it says so again.
        part<QAction>(*w, "mnSave")->trigger();
        QCOMPARE(shell->errors.size(), 2);
        // Room again: Save writes it and says that it did.
        full = false;
        part<QAction>(*w, "mnSave")->trigger();
        // The count stays at two, so the save that worked raised no further error.
        QCOMPARE(shell->errors.size(), 2);
        QVERIFY(readFile(rent).contains("Name=Rent Co\r\n"));
        QCOMPARE(w->windowTitle(), u"Duelark (1.0.0.1)"_s);
        QVERIFY(!card.data(Qt::AccessibleTextRole).toString().contains(u"not saved"_s));
        QVERIFY(part<QLabel>(*w, "laNotice")->text().contains(u"saved now"_s));
    }

    // Exit with a bill not saved asks: retry, save it elsewhere, or quit without it.
    void exitWithABillNotSavedAsks_data()
    {
        // An answer is the index of a choice in the order checked below: 0 retries, 1 saves
        // elsewhere, 2 quits without saving, and -1 leaves the box without a choice. In the first
        // row the retry fails again, so the question comes a second time and -1 keeps the window
        // open.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("savedElsewhere");
        QTest::newRow("retry while the disk is full, then stay")
            << QList<int>{0, -1} << false << false;
        QTest::newRow("save elsewhere") << QList<int>{1} << true << true;
        QTest::newRow("quit without it") << QList<int>{2} << true << false;
    }
    void exitWithABillNotSavedAsks()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, ends);
        QFETCH(bool, savedElsewhere);
        addBill(u"12/30/2013"_s, u"Rent"_s);
        QTemporaryDir elsewhere;
        // Limits the full disk to the bills folder. The folder for the copy and the settings file
        // lie outside this path and can still be written.
        const QByteArray dataFolder = QFile::encodeName(home->bills());
        FileFaults::setHook([&](FileFaults::Step step, const QByteArray &path) {
            // The condition covers both tests: the error comes for a write step on a path below
            // the bills folder, and anything else gets 0.
            return step == FileFaults::Step::Write && path.startsWith(dataFolder) ? ENOSPC : 0;
        });
        const auto unhook = qScopeGuard([] { FileFaults::setHook(nullptr); });
        auto w = makeWindow();
        showAndSettle(*w);
        const QString rent = home->bills() + home->billFiles().first();
        const QByteArray before = readFile(rent);
        w->mtBills().Edit();
        w->mtBills().FieldByName(u"Amount"_s).SetAsString(u"12"_s);
        // The first failure happens here, before Exit, so the question at the exit is about a bill
        // already marked as not saved.
        part<QAction>(*w, "mnSave")->trigger();
        QCOMPARE(w->windowTitle(), u"Duelark (1.0.0.1) - 1 bill not saved"_s);

        shell->choiceAnswers = answers;
        // Used only in the row that saves elsewhere; the other rows never get as far as a folder
        // dialog.
        shell->folderAnswers = {elsewhere.path()};
        part<QAction>(*w, "Exit1")->trigger();
        // As many questions as queued answers: a retry that fails asks once more, and an answer
        // that settles the matter is not followed by another question.
        QCOMPARE(shell->choicesOffered.size(), answers.size());
        QCOMPARE(shell->choicesOffered.first(),
                 (QStringList{u"&Retry"_s, u"Save &Elsewhere..."_s, u"&Quit Without Saving"_s}));
        QVERIFY(shell->boxes.last().detail.contains(u"Rent"_s));
        QCOMPARE(w->isVisible(), !ends);
        // True for all three rows, as the bills folder stays full throughout.
        QCOMPARE(readFile(rent), before);
        const QStringList copies = QDir(elsewhere.path()).entryList({u"*.duelark"_s}, QDir::Files);
        // Quitting without the bill leaves no copy behind, and neither does staying.
        QCOMPARE(copies.size(), savedElsewhere ? 1 : 0);
        if (savedElsewhere)
            QVERIFY(readFile(elsewhere.filePath(copies.first())).contains("Amount=12\r\n"));
        if (!ends) {
            // Staying, the bill is still there, still marked.
            QCOMPARE(w->mtBills().FieldByName(u"Amount"_s).AsString(), u"12"_s);
            QVERIFY(w->book().HasUnsaved());
        }
    }

    // The kept calendar file is written through the bills folder's gate: a link there
    // to a file elsewhere is refused, and the file it points to stays as it was.
    void keptCalendarNeverFollowsALinkOutOfTheFolder()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        const QString outside = home->dir.path() + u"/calendar.txt"_s;
        // The file lies outside the bills folder and has content of its own, so a write through
        // the link would show.
        writeFile(outside, "mine");
        QVERIFY(QFile::link(outside, home->bills() + u"duelark.ics"_s));
        auto w = makeWindow();
        // Ticking the action writes the calendar file at once, and so runs into the link straight
        // away.
        part<QAction>(*w, "mnKeepCalendarFile")->setChecked(true);
        QCOMPARE(shell->errors.size(), 1);
        // The message names the link in the bills folder, not the file it points to.
        QVERIFY(shell->errors.first().startsWith(
            u"Unable to write to "_s + QDir::toNativeSeparators(home->bills()) + u"duelark.ics"_s));
        QCOMPARE(readFile(outside), "mine"_ba);
    }

    // Add New on a bill that is still blank must not pile up empty records; a bill gets its file
    // only once something worth keeping has been typed.
    void addNewTwiceAddsOneBill()
    {
        auto w = makeWindow();
        showAndSettle(*w);
        QTest::mouseClick(part<QPushButton>(*w, "btAddNew"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(*w, "btAddNew"), Qt::LeftButton);
        QCOMPARE(w->mtBills().RecordCount(), 1);
        // Still the inserted record from the first click, not yet posted.
        QCOMPARE(w->mtBills().GetState(), RecordTable::State::Insert);
        QCOMPARE(QApplication::focusWidget(), part<QWidget>(*w, "edPayee"));
        // The defaults of a new bill, from the fixed clock.
        const auto &f = w->mtBills().Fields();
        // Twenty days after the clock's date: 11 days to the end of December and 9 into January.
        QCOMPARE(f[BillTables::DueDate]->AsString(), u"01/09/2014"_s);
        QCOMPARE(f[BillTables::Period]->AsInteger(), 1);
        QCOMPARE(f[BillTables::RepeatReminder]->AsInteger(), 6);

        // Changing only the due date keeps the bill blank: still one pending bill.
        w->mtBills().Fields()[BillTables::DueDate]->SetAsString(u"01/10/2014"_s);
        QTest::mouseClick(part<QPushButton>(*w, "btAddNew"), Qt::LeftButton);
        QCOMPARE(w->mtBills().RecordCount(), 1);
        // Nothing has reached the disk, although the date was changed and Add New pressed again.
        QVERIFY(home->billFiles().isEmpty());

        // A payee makes it a bill: it is saved and a second one added.
        QTest::keyClicks(part<DbLineEdit>(*w, "edPayee"), u"Rent"_s);
        QTest::mouseClick(part<QPushButton>(*w, "btAddNew"), Qt::LeftButton);
        // Two records but one file: Rent has been saved, and the new blank one lives in memory
        // only.
        QCOMPARE(w->mtBills().RecordCount(), 2);
        QCOMPARE(home->billFiles().size(), 1);
    }

    // Goes through the three places from which delete can be pressed: an unsaved blank bill, the
    // position after the last card, and a real record. Only the last one raises the question.
    void deleteAsksOnlyOnARecord()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        addBill(u"12/31/2013"_s, u"Power"_s);
        auto w = makeWindow();
        showAndSettle(*w);

        // A blank new bill: it leaves the list, with nothing to ask about.
        actions(*w).btAddNewClick();
        QCOMPARE(w->mtBills().RecordCount(), 3);
        actions(*w).btDeleteClick();
        QVERIFY(shell->boxes.isEmpty());
        // Deleting the inserted record just drops it; the two bills read from files are untouched.
        QCOMPARE(w->mtBills().RecordCount(), 2);
        QVERIFY(!w->mtBills().IsEditing());

        // Down past the last card: nothing asked.
        part<BillListView>(*w, "grBillList")->setFocus();
        w->mtBills().MoveTo(1);
        QTest::keyClick(part<BillListView>(*w, "grBillList"), Qt::Key_Down);
        // Row 1 is the last of the two, so the key moves past the end, where there is no current
        // record to delete.
        QVERIFY(w->mtBills().Eof());
        actions(*w).btDeleteClick();
        QVERIFY(shell->boxes.isEmpty());

        // Back on a record: the question, and No keeps the bill.
        w->mtBills().MoveTo(0);
        shell->answers = {IDNO};
        actions(*w).btDeleteClick();
        QCOMPARE(shell->boxes.size(), 1);
        QCOMPARE(shell->boxes[0].text, u"Delete record?"_s);
        // 36 is 4 for Yes and No buttons plus 32 for the question icon, in the values of the
        // Windows message box.
        QCOMPARE(shell->boxes[0].flags, quint16(36));
        QCOMPARE(shell->boxes[0].caption, u"Duelark"_s);
        QCOMPARE(w->mtBills().RecordCount(), 2);

        shell->answers = {IDYES};
        actions(*w).btDeleteClick();
        QCOMPARE(w->mtBills().RecordCount(), 1);
        QCOMPARE(home->billFiles().size(), 1);
    }

    // The rows differ in when the trash fails: not at all, from the start so that the question can
    // say so, or only after the question has been put.
    void deleteSaysAheadWhetherItCanBeUndone_data()
    {
        QTest::addColumn<QString>("trash");
        QTest::newRow("trash takes the file") << u"usable"_s;
        QTest::newRow("no trash: a plain file where the data folder should be") << u"none"_s;
        QTest::newRow("trash broken while the question is open") << u"broken"_s;
    }
    void deleteSaysAheadWhetherItCanBeUndone()
    {
        QFETCH(QString, trash);
        // The trash under a data folder of this test's own, and a working folder where
        // no part of a trash may appear.
        struct Places {
            // Notes the environment and the working folder when it is made and restores both in
            // its destructor, so a failed check cannot leave them changed for later tests. The
            // destructor's body runs before the member work is removed, so the process has left
            // that folder by then.
            QByteArray dataHome = qgetenv("XDG_DATA_HOME");
            QString current = QDir::currentPath();
            QTemporaryDir work;
            ~Places()
            {
                qputenv("XDG_DATA_HOME", dataHome);
                QDir::setCurrent(current);
            }
        } places;
        // An empty working folder shows up a trash built from a relative path: whatever it created
        // would be found by the last check.
        QVERIFY(QDir::setCurrent(places.work.path()));
        const QString data = home->dir.path() + u"/data"_s;
        // On a freedesktop system the home trash lies under this variable's folder, so the test's
        // deletes stay out of the real trash. It is set before the window can look for the trash.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        if (trash == u"none"_s)
            writeFile(data, "not a folder");
        // Runs while the question is open. A plain file named info sits where the trash keeps a
        // folder of that name, so the move fails after the user has been told nothing of it.
        if (trash == u"broken"_s)
            shell->onBox = [&] { writeFile(data + u"/Trash/info"_s, "not a folder"); };
        addBill(u"12/30/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        const QString path = home->bills() + u"RENT"_s.leftJustified(32, u'0') + u".duelark"_s;
        const QByteArray before = readFile(path);

        // The answer is Yes in each row, so a bill that survives was kept by the program and not
        // by the user.
        shell->answers = {IDYES};
        actions(*w).btDeleteClick();
        QCOMPARE(shell->boxes.size(), 1);
        const QString text = shell->boxes.at(0).text;
        QAction *undo = part<QAction>(*w, "mnUndo");
        if (trash == u"none"_s) {
            QVERIFY2(text.startsWith(u"Delete record?\n\nThis bill cannot be moved to the trash, "
                                     u"so the delete cannot be undone ("_s),
                     qPrintable(text));
            // The reason names the path that is in the way, so the user can see what to look at.
            QVERIFY2(text.contains(data), qPrintable(text));
            QVERIFY(!QFile::exists(path));
            QCOMPARE(w->mtBills().RecordCount(), 0);
            // No undo is offered for a file that has gone for good.
            QVERIFY(!undo->isEnabled());
            QVERIFY(shell->errors.isEmpty());
        } else if (trash == u"broken"_s) {
            // Asked as a delete that can be undone, it is not done at all.
            QCOMPARE(text, u"Delete record?"_s);
            QCOMPARE(readFile(path), before);
            QCOMPARE(w->mtBills().RecordCount(), 1);
            // Nothing was removed, so there is nothing to undo either.
            QVERIFY(!undo->isEnabled());
            QCOMPARE(shell->errors.size(), 1);
            QVERIFY2(shell->errors.at(0).startsWith(
                         u"\"Rent\" could not be moved to the trash: "_s + data),
                     qPrintable(shell->errors.at(0)));
            QVERIFY2(shell->errors.at(0).endsWith(u"Nothing was deleted."_s),
                     qPrintable(shell->errors.at(0)));
        } else {
            QCOMPARE(text, u"Delete record?"_s);
            QVERIFY(!QFile::exists(path));
            QVERIFY(undo->isEnabled());
            QVERIFY(shell->errors.isEmpty());
        }
        // Hidden entries are listed too, since trash folders often have names that begin with a
        // dot.
        QCOMPARE(QDir(places.work.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // Works the box by means other than the mouse, so the record has to follow the change of the
    // box's state; a handler tied to the click alone would miss these.
    void paidToggledByAnAssistiveToolChangesTheBill()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Save"_s);

        // The accessibility Toggle action changes the box without a click.
        QAccessibleInterface *paid =
            QAccessible::queryAccessibleInterface(part<DbCheckBox>(*w, "ckPaid"));
        QVERIFY(paid && paid->actionInterface());
        // Does what a screen reader does when its user toggles the box. The interface belongs to
        // Qt's accessibility layer and must not be deleted here.
        paid->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(part<DbCheckBox>(*w, "ckPaid")->isChecked());
        QCOMPARE(w->mtBills().Fields()[BillTables::Paid]->AsString(), u"Y"_s);
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Archive"_s);
        // Ticking Paid also fills the payment date, with today's date from the clock.
        QCOMPARE(w->mtBills().Fields()[BillTables::PaidOn]->AsString(), u"12/20/2013"_s);

        // And so does the program setting it.
        part<DbCheckBox>(*w, "ckPaid")->setChecked(false);
        QCOMPARE(w->mtBills().Fields()[BillTables::Paid]->AsString(), u"N"_s);
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Save"_s);

        // The same for Received, which has no handler of its own.
        QAccessibleInterface *received =
            QAccessible::queryAccessibleInterface(part<DbCheckBox>(*w, "ckReceived"));
        received->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(w->mtBills().Fields()[BillTables::Received]->AsString(), u"Y"_s);
    }

    void saveThroughItsActionTakesTheTypedText()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = makeWindow();
        showActive(*w);
        part<DbNumberEdit>(*w, "edAmount")->setFocus();
        part<DbNumberEdit>(*w, "edAmount")->selectAll();
        QTest::keyClicks(part<DbNumberEdit>(*w, "edAmount"), u"99.5"_s);
        // Typing alone does not begin an edit of the record: the text stays in the box until
        // something commits it.
        QCOMPARE(w->mtBills().GetState(), RecordTable::State::Browse);

        // The press leaves the focus in the box, unlike a click.
        QAccessibleInterface *save =
            QAccessible::queryAccessibleInterface(part<QPushButton>(*w, "btSave"));
        save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect only after the event loop has run, so the file is polled
        // rather than read once.
        QTRY_VERIFY(readFile(home->bills() + home->billFiles().first()).contains("Amount=99.5"));
        // A commit tied to losing the focus would have missed this text, for the focus never left
        // the box.
        QCOMPARE(QApplication::focusWidget(), part<QWidget>(*w, "edAmount"));
        QCOMPARE(w->mtBills().GetState(), RecordTable::State::Browse);

        // Text the box cannot read is not saved; the box says what it expects.
        part<DbNumberEdit>(*w, "edAmount")->selectAll();
        QTest::keyClicks(part<DbNumberEdit>(*w, "edAmount"), u"lots"_s);
        save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(shell->errors.size(), 1);
        QVERIFY(shell->errors[0].startsWith(u"Type an amount such as"_s));
        // The refused text stays in the box for the user to correct, and the file keeps the amount
        // saved before.
        QCOMPARE(part<DbNumberEdit>(*w, "edAmount")->text(), u"lots"_s);
        QVERIFY(readFile(home->bills() + home->billFiles().first()).contains("Amount=99.5"));
    }

    // Walks through the pages one after another, because the controls of a page that is not open
    // are not visible and would be skipped.
    void everyFocusableControlHasAName()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        for (int page = 0; page < part<QTabWidget>(*w, "pcMain")->count(); ++page) {
            part<QTabWidget>(*w, "pcMain")->setCurrentIndex(page);
            QApplication::processEvents();
            const auto widgets = w->findChildren<QWidget *>();
            // Testing the tab bit also catches controls that take the focus by click or wheel as
            // well as by Tab. isVisibleTo leaves out controls that are hidden or on another page.
            for (QWidget *widget : widgets) {
                // Focus proxies too: a screen reader hears the one that takes the focus.
                if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(w.get()))
                    continue;
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(node);
                // The message gives class, object name and the parent's class, since a control
                // without an accessible name often has no object name to find it by either.
                QVERIFY2(!node->text(QAccessible::Name).isEmpty(),
                         qPrintable(QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                    widget->objectName() + u" in "_s +
                                    QString::fromLatin1(
                                        widget->parentWidget()->metaObject()->className())));
            }
        }
    }

    void billWithoutDueDateSaysWhyItIsOverdue()
    {
        addBill(QString(), u"Water"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        QVERIFY(part<DbDateEdit>(*w, "edDueDate")->text().isEmpty());
        // The box marks itself as empty, so a missing date does not look like one that failed to
        // load.
        QVERIFY(part<DbDateEdit>(*w, "edDueDate")->isMarkedEmpty());
        // In words a user knows, not as the date an empty field reads as.
        QCOMPARE(part<DbDateEdit>(*w, "edDueDate")->toolTip(),
                 u"No due date: counted as overdue"_s);
        // The card says it too.
        const QModelIndex card = part<BillListView>(*w, "grBillList")->model()->index(0, 0);
        // The cast gives null when the list uses another delegate, and the next check turns that
        // into a clear failure.
        auto *delegate =
            qobject_cast<BillCardDelegate *>(part<BillListView>(*w, "grBillList")->itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        // The option is filled by hand with the card's place and font, as the view would pass them
        // when the mouse rests on the card.
        option.rect = part<BillListView>(*w, "grBillList")->visualRect(card);
        option.font = part<BillListView>(*w, "grBillList")->font();
        QCOMPARE(delegate->toolTip(option, card), u"No due date: counted as overdue"_s);
    }

    // The Received box says what it does to the totals, and ticking it takes the
    // estimate mark and its legend away when nothing else is uncertain.
    void tickingReceivedTakesTheMarkOffTheTotals()
    {
        // Due two days after the clock's date, so the bill counts in the total of the next 7 days.
        addBill(u"12/22/2013"_s, u"Power"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        auto *received = part<DbCheckBox>(*w, "ckReceived");
        QVERIFY(received->toolTip().contains(u"totals"_s));
        QVERIFY(part<QLabel>(*w, "laEstimateLegend")->isVisible());
        // The tooltip lists the bills behind the total; the star marks an amount as an estimate
        // because the bill itself has not been received.
        QVERIFY(part<QLabel>(*w, "laDueDays7")
                    ->toolTip()
                    .endsWith(u"Power: 10.00 * not yet received"_s));

        received->click();
        part<QPushButton>(*w, "btSave")->click();
        // Saving may refresh the totals a moment later, so the test waits for the legend to go.
        QTRY_VERIFY(!part<QLabel>(*w, "laEstimateLegend")->isVisible());
        QVERIFY(!part<QLabel>(*w, "laDays7Estimate")->isVisible());
        QVERIFY(part<QLabel>(*w, "laDueDays7")->toolTip().endsWith(u"Power: 10.00"_s));
    }

    // A balloon holds 255 characters. The rows lie on and around that limit, and check that lines
    // are dropped whole and the rest is given as a count.
    void balloonTextKeepsWholeLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<int>("shownLines"); // -1: all, no count line

        // Each line is followed by a line break: 5 lines of 50 make 255 exactly.
        QTest::newRow("exactly 255") << 5 << 50 << -1;
        // 5 lines of 51 with their breaks need 260 characters. Four take 208, and the count line
        // of 12 brings the text to 220.
        QTest::newRow("one more character") << 5 << 51 << 4;
        // Six lines of 40 would take 246 with their breaks and leave no room for the 14 characters
        // of the count line. Five take 205, which makes 219.
        QTest::newRow("110 bills") << 110 << 40 << 5;
        QTest::newRow("one long line alone") << 1 << 200 << -1;
        QTest::newRow("10,000 bills") << 10000 << 40 << 5;
        // Even the first line is too long, so the text is the count line alone, for 2 bills.
        QTest::newRow("no line short enough") << 2 << 300 << 0;
    }

    void balloonTextKeepsWholeLines()
    {
        QFETCH(int, lines);
        QFETCH(int, lineLength);
        QFETCH(int, shownLines);

        // Each line begins with its own number, so lines left out of the middle or in the wrong
        // order would be noticed.
        QStringList all;
        for (int i = 0; i < lines; ++i)
            all << QString::number(i).leftJustified(lineLength, u'x');
        const QString text = Balloons::fitLines(all);
        QVERIFY(text.size() <= Balloons::maxText);
        QStringList shown = text.split(u'\n');
        // When everything fits, each line keeps its break, the last one too, and no count line is
        // added.
        if (shownLines < 0) {
            QCOMPARE(text, all.join(u'\n') + u'\n');
            return;
        }
        // One more than the bills shown, for the count line, which has no break after it.
        QCOMPARE(shown.size(), shownLines + 1);
        QCOMPARE(shown.last(), QStringLiteral("\u2026 and %1 more").arg(lines - shownLines));
        shown.removeLast();
        QCOMPARE(shown, all.mid(0, shownLines));
    }

    // A title may have 63 characters. One of 64 comes back with 63, the last being the ellipsis,
    // so the cut can be seen.
    void balloonTitleIsCut()
    {
        const QString title(63, u't');
        QCOMPARE(Balloons::fitTitle(title), title);
        const QString cut = Balloons::fitTitle(title + u't');
        QCOMPARE(cut.size(), 63);
        QVERIFY(cut.endsWith(u"\u2026"_s));
    }

    void manyRemindersFitTheBalloon()
    {
        // The number is padded to three digits on purpose: addBill fills names with zeros, so
        // Payee1 and Payee10 would end up in the same file.
        for (int i = 0; i < 110; ++i)
            addBill(u"12/21/2013"_s, u"Payee%1"_s.arg(i, 3, 10, QChar(u'0')));
        auto w = makeWindow();
        // Hidden in the tray: the balloon.
        reminders(*w).NotifyAboutBills();
        QCOMPARE(balloons.shown.size(), 1);
        const QString text = balloons.shown[0].text;
        // The 110 reminders of the day go into one balloon, cut by the rule that
        // balloonTextKeepsWholeLines checks.
        QVERIFY(text.size() <= 255);
        QVERIFY(text.startsWith(u"12/21/2013 10.00 Payee"_s));
        QVERIFY2(text.contains(u" more"_s), qPrintable(text));
        // While the box, shown the next day to the user looking at the window, holds
        // every line.
        clock->advanceDays(1);
        showActive(*w);
        w->setFocus();
        handle(*w, "Timer1Timer");
        QVERIFY(!shell->boxes.isEmpty());
        // One line break for each bill: the box is not shortened as the balloon is.
        QCOMPARE(shell->boxes.last().text.count(u'\n'), 110);
    }

    void saveCaptionFollowsPaid()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Save"_s);
        // isHidden asks whether the control itself was hidden, whatever its parents do, so the
        // result does not depend on the open page.
        QVERIFY(part<DbDateEdit>(*w, "edPaidOn")->isHidden());

        QVERIFY(part<QLabel>(*w, "laPaidOn")->isHidden());

        part<DbCheckBox>(*w, "ckPaid")->click();
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Archive"_s);
        QVERIFY(!part<DbDateEdit>(*w, "edPaidOn")->isHidden());
        // The date says what it is.
        QLabel *paidOn = part<QLabel>(*w, "laPaidOn");
        QVERIFY(!paidOn->isHidden());
        QCOMPARE(paidOn->text(), u"Paid on:"_s);
        // The buddy ties the label to the date box, so an assistive tool can name the box by it.
        QCOMPARE(paidOn->buddy(), part<DbDateEdit>(*w, "edPaidOn"));
        QCOMPARE(part<DbDateEdit>(*w, "edPaidOn")->accessibleName(), u"Paid on"_s);
        QCOMPARE(w->mtBills().Fields()[BillTables::PaidOn]->AsString(), u"12/20/2013"_s);

        part<DbCheckBox>(*w, "ckPaid")->click();
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Save"_s);
        QVERIFY(part<DbDateEdit>(*w, "edPaidOn")->isHidden());
        QVERIFY(part<QLabel>(*w, "laPaidOn")->isHidden());
        // Unticking Paid hides the date but leaves it in the record.
        QCOMPARE(w->mtBills().Fields()[BillTables::PaidOn]->AsString(), u"12/20/2013"_s);
    }

    // Archiving needs an edit in progress. The first half shows that the caption alone is not
    // enough, the second half archives for real.
    void archiveButtonArchivesAPaidBill()
    {
        addBill(u"01/31/2013"_s, u"Water"_s, u"Notes=first\r\n"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        // Browsing: a click does nothing whatever the caption says.
        w->mtBills().Edit();
        w->mtBills().Fields()[BillTables::Paid]->SetAsString(u"Y"_s);
        w->mtBills().Post();
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Archive"_s);
        QTest::mouseClick(part<QPushButton>(*w, "btSave"), Qt::LeftButton);
        // The record was posted, so the table is browsing again and the click changes nothing.
        QCOMPARE(QDir(home->history()).entryList(QDir::Files).size(), 0);

        part<DbCheckBox>(*w, "ckPaid")->click();
        part<DbCheckBox>(*w, "ckPaid")->click(); // an edit has begun; Paid is ticked again
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Archive"_s);
        QTest::mouseClick(part<QPushButton>(*w, "btSave"), Qt::LeftButton);
        QCOMPARE(QDir(home->history()).entryList(QDir::Files).size(), 1);
        // Still one record: the archived bill has left the list and its next occurrence has come
        // in.
        QCOMPARE(w->mtBills().RecordCount(), 1);
        // One month after January 31, cut to the last day of February. The file has no Period key,
        // and the bill repeats by the month all the same.
        QCOMPARE(w->mtBills().Fields()[BillTables::DueDate]->AsString(), u"02/28/2013"_s);
        QCOMPARE(part<QPushButton>(*w, "btSave")->text(), u"Save"_s);
        QVERIFY(part<DbDateEdit>(*w, "edPaidOn")->isHidden());
    }

    // Opening another window of the program must not leave a typed bill unsaved behind it.
    void aboutBoxPostsAPendingEdit()
    {
        auto w = makeWindow();
        showActive(*w);
        actions(*w).btAddNewClick();
        QTest::keyClicks(part<DbLineEdit>(*w, "edPayee"), u"Phone"_s);
        // Set before the box opens, as the trigger below does not return until the box is closed.
        // The timer fires in the box's own event loop, and the cast makes sure that only an About
        // box is accepted.
        QTimer::singleShot(50, this, [] {
            if (auto *box = qobject_cast<TfmAbout *>(QApplication::activeModalWidget()))
                box->accept();
        });
        part<QAction>(*w, "mnAbout")->trigger();
        QCOMPARE(home->billFiles().size(), 1);
        QVERIFY(!w->mtBills().IsEditing());
    }

    // A bill whose name and amount have been cleared is not saved behind the user's back when
    // another window opens, but Add New, a deliberate step, does save it.
    void blankEditStaysPendingOnDeactivate()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = makeWindow();
        showActive(*w);
        auto &f = w->mtBills().Fields();
        w->mtBills().Edit();
        f[BillTables::Name]->Clear();
        f[BillTables::Amount]->Clear();
        QTimer::singleShot(50, this, [] {
            if (auto *box = qobject_cast<TfmAbout *>(QApplication::activeModalWidget()))
                box->accept();
        });
        part<QAction>(*w, "mnAbout")->trigger();
        // Compare aboutBoxPostsAPendingEdit, where the same step posts the edit because the bill
        // has a name.
        QVERIFY(w->mtBills().IsEditing());
        // Add New posts it anyway.
        actions(*w).btAddNewClick();
        // The new bill has no file yet, so the first file is still the one that held Water.
        QVERIFY(!readFile(home->bills() + home->billFiles().first()).contains("Name=Water"));
    }

    // Follows one set of bills over four days. Which of box and balloon comes depends on where the
    // focus is, and each check uses one of them only.
    void remindersGoToBoxOrBalloon()
    {
        addBill(u"12/25/2013"_s, u"Water"_s);
        addBill(u"12/21/2013"_s, u"Power"_s);
        // 71 days ahead, too early for a reminder; the loop below shows that its file is not
        // stamped.
        addBill(u"03/01/2014"_s, u"Later"_s);
        auto w = makeWindow();
        showActive(*w);
        w->setFocus();
        // The first idle moment has run once already: the box if the window had the
        // focus by then, else the balloon; never both.
        QTRY_COMPARE(balloons.shown.size() + shell->boxes.size(), 1);
        // Either may have come first, so later checks count from these two numbers and not from
        // zero.
        const qsizetype balloonsAtStart = balloons.shown.size();
        const qsizetype boxesAtStart = shell->boxes.size();
        // In order of the due date, although Water was added before Power.
        const QString lines = u"12/21/2013 10.00 Power\n12/25/2013 10.00 Water\n"_s;
        QCOMPARE(balloonsAtStart ? balloons.shown[0].text : shell->boxes[0].text, lines);
        for (const QString &file : home->billFiles()) {
            const QByteArray text = readFile(home->bills() + file);
            // The date of the last reminder is written to the two bills that were shown and to no
            // other. It is what keeps them quiet for the rest of the day.
            QCOMPARE(text.contains("LastNotified=12/20/2013"), !text.contains("Later"));
        }

        // The same day: nothing again, neither box nor balloon.
        handle(*w, "ApplicationEvents1Idle");
        handle(*w, "Timer1Timer");
        QCOMPARE(balloons.shown.size(), balloonsAtStart);
        QCOMPARE(shell->boxes.size(), boxesAtStart);

        // The next day, with the window itself holding the focus: the box, and no
        // balloon for the bills it has shown.
        clock->advanceDays(1);
        handle(*w, "Timer1Timer");
        QCOMPARE(balloons.shown.size(), balloonsAtStart);
        QCOMPARE(shell->boxes.size(), boxesAtStart + 1);
        QCOMPARE(shell->boxes.last().caption, u"Pay your bills!"_s);
        // 48 is the exclamation icon with a single OK button.
        QCOMPARE(shell->boxes.last().flags, quint16(48));
        QCOMPARE(shell->boxes.last().text, lines);

        // Focus in a control: the balloon only.
        clock->advanceDays(1);
        // The focus in a text box means the user may be typing, and a box would take the keyboard
        // away.
        part<DbLineEdit>(*w, "edPayee")->setFocus();
        handle(*w, "Timer1Timer");
        QCOMPARE(balloons.shown.size(), balloonsAtStart + 1);
        QCOMPARE(shell->boxes.size(), boxesAtStart + 1);
        QCOMPARE(balloons.shown.last().text, lines);
        QCOMPARE(balloons.shown.last().title, u"Duelark (1.0.0.1)"_s);
        QCOMPARE(balloons.shown.last().icon, Balloons::Information);
        QCOMPARE(balloons.shown.last().msecs, 5000);

        // Hidden: the balloon only.
        clock->advanceDays(1);
        w->hide();
        handle(*w, "Timer1Timer");
        QCOMPARE(balloons.shown.size(), balloonsAtStart + 2);
        QCOMPARE(shell->boxes.size(), boxesAtStart + 1);
    }

    // The history is read once, when its page first opens. A file that is added to the folder from
    // outside afterwards is not picked up by leaving the page and coming back.
    void historyLoadsOnFirstShowOnly()
    {
        writeFile(home->history() + u"A.duelark"_s, "[main]\r\nPaidOn=12/01/2013\r\nName=Old\r\n");
        auto w = makeWindow();
        showAndSettle(*w);
        QVERIFY(!w->mtHistory().Active());
        part<QTabWidget>(*w, "pcMain")->setCurrentWidget(part<QWidget>(*w, "tsHistory"));
        QVERIFY(w->mtHistory().Active());
        QCOMPARE(w->mtHistory().RecordCount(), 1);
        writeFile(home->history() + u"B.duelark"_s, "[main]\r\nPaidOn=12/02/2013\r\nName=New\r\n");
        part<QTabWidget>(*w, "pcMain")->setCurrentWidget(part<QWidget>(*w, "tsReminders"));
        part<QTabWidget>(*w, "pcMain")->setCurrentWidget(part<QWidget>(*w, "tsHistory"));
        QCOMPARE(w->mtHistory().RecordCount(), 1);
    }

    void unreadableBillIsReportedOthersLoad()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        // The amount is no number, so this file cannot become a bill.
        writeFile(home->bills() + u"BAD.duelark"_s, "[main]\r\nAmount=abc\r\n");
        auto w = makeWindow();
        QCOMPARE(w->mtBills().RecordCount(), 1);
        QCOMPARE(shell->errors.size(), 1);
        QVERIFY(shell->errors[0].contains(u"BAD.duelark"_s));
        QVERIFY(shell->errors[0].contains(
            u"'abc' is not a valid floating point value for field 'Amount'"_s));
        // A file that could not be read is not a bill waiting to be saved, so the title stays as
        // it is.
        QCOMPARE(w->windowTitle(), u"Duelark (1.0.0.1)"_s);
    }

    // A text longer than the field allows may come from a file. It has to survive showing, editing
    // and saving, although the box accepts no further typing.
    void notesLongerThanTheFieldAreAnnounced()
    {
        addBill(u"12/30/2013"_s, u"Water"_s, u"Notes="_s + QString(300, u'n') + u"\r\n"_s);
        addBill(u"12/31/2013"_s, u"Power"_s, u"Notes=short\r\n"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        w->mtBills().MoveTo(0);
        // Confirms that row 0 is the bill with the long notes before the checks that rest on it.
        QCOMPARE(w->mtBills().Fields()[BillTables::Name]->AsString(), u"Water"_s);
        // Shown whole, with the notice that says so.
        QCOMPARE(part<DbMemo>(*w, "meNotes")->toPlainText(), QString(300, u'n'));
        QVERIFY(part<DbMemo>(*w, "meNotes")->cutNoticeShown());
        QVERIFY(part<DbMemo>(*w, "meNotes")->accessibleDescription().contains(u"kept whole"_s));
        w->mtBills().MoveTo(1);
        QVERIFY(!part<DbMemo>(*w, "meNotes")->cutNoticeShown());
        QVERIFY(part<DbMemo>(*w, "meNotes")->accessibleDescription().isEmpty());
        w->mtBills().MoveTo(0);
        QVERIFY(part<DbMemo>(*w, "meNotes")->cutNoticeShown());

        // Typing cannot make it longer; deleting shortens it.
        part<DbMemo>(*w, "meNotes")->setFocus();
        part<DbMemo>(*w, "meNotes")->moveCursor(QTextCursor::End);
        QTest::keyClicks(part<DbMemo>(*w, "meNotes"), u"xyz"_s);
        // While the text is over the limit, typed characters are refused and the existing text is
        // not cut.
        QCOMPARE(part<DbMemo>(*w, "meNotes")->toPlainText(), QString(300, u'n'));
        QTest::keyClick(part<DbMemo>(*w, "meNotes"), Qt::Key_Backspace);
        // Deleting still works, one character at a time; 299 is over the limit as well, so the
        // notice stays, as the last line checks.
        QCOMPARE(part<DbMemo>(*w, "meNotes")->toPlainText(), QString(299, u'n'));
        // Saved, the file holds the whole of it.
        w->mtBills().MoveTo(1);
        QCOMPARE(home->billFiles().size(), 2);
        bool found = false;
        // Looks through both files, so the test does not depend on which of them holds the notes.
        // Together the key and the line end make the match exact: 300 letters would not pass.
        for (const QString &name : home->billFiles()) {
            const QByteArray text = TestSupport::readFile(home->bills() + name);
            found = found || text.contains("Notes=" + QByteArray(299, 'n') + "\r\n");
        }
        QVERIFY(found);
        w->mtBills().MoveTo(0);
        QVERIFY(part<DbMemo>(*w, "meNotes")->cutNoticeShown());
    }

    // The cards share the height of the list evenly, with as many cards as fit at 65 pixels or
    // more.
    void cardCountFollowsTheWindow()
    {
        for (int i = 0; i < 12; ++i)
            addBill(u"12/30/2013"_s, u"Bill"_s + QString::number(i));
        auto w = makeWindow();
        showAndSettle(*w);
        w->resize(700, 600);
        QTest::qWait(50);
        const int height = part<BillListView>(*w, "grBillList")->viewport()->height();
        // With a height of 400, 400 / 65 gives 6 cards, and each becomes 400 / 6 = 66 pixels high.
        // A list lower than 65 pixels still gets one card.
        const int expected = std::max(1, height / 65);
        QCOMPARE(part<BillListView>(*w, "grBillList")->sizeHintForRow(0), height / expected);
    }

    // With a notification service each bill gets a notice of its own with actions. The test plays
    // the user's answers by notice id and follows them into the files, the undo action and the
    // later reminders.
    void reminderNoticesActOnTheirBill()
    {
        // Declared before the window, so it is still there while the window is being destroyed.
        FakeNotificationService service;
        addBill(u"12/22/2013"_s, u"Rent"_s, u"Period=1\r\n"_s);
        addBill(u"12/19/2013"_s, u"Gas"_s);
        auto w = makeWindow();
        // Takes the place of the empty service that makeWindow has set.
        reminders(*w).setNotificationService(&service);
        reminders(*w).NotifyAboutBills();
        // In place of the balloon: one notice each, the overdue one critical.
        QVERIFY(balloons.shown.isEmpty());
        QCOMPARE(service.shown.size(), 2);
        // Each names its bill and where it stands; the body gives amount and date.
        QCOMPARE(service.shown.at(0).notice.title, u"Gas is 1 day overdue"_s);
        QCOMPARE(service.shown.at(0).notice.body, u"10.00 was due on 12/19/2013"_s);
        QVERIFY(service.shown.at(0).notice.critical);
        QCOMPARE(service.shown.at(1).notice.title, u"Rent is due in 2 days"_s);
        QCOMPARE(service.shown.at(1).notice.body, u"10.00 due on 12/22/2013"_s);
        QVERIFY(!service.shown.at(1).notice.critical);
        // The ids are kept because service.shown grows with each answer and is cleared further
        // down.
        const uint gas = service.shown.at(0).id;
        const uint rent = service.shown.at(1).id;
        const QString rentFile = u"RENT"_s.leftJustified(32, u'0') + u".duelark"_s;

        // The same as archiving in the editor: the file moves to History, and the next occurrence
        // takes its place in the list.
        service.invoke(rent, u"mark-paid"_s);
        QVERIFY(QFile::exists(home->history() + rentFile));
        QVERIFY(!QFile::exists(home->bills() + rentFile));
        QCOMPARE(w->mtBills().RecordCount(), 2); // Gas and Rent's next occurrence
        QVERIFY(service.closedIds.contains(rent));
        QCOMPARE(service.shown.last().notice.body, u"Rent archived"_s);
        QCOMPARE(part<QAction>(*w, "mnUndo")->text(), u"&Undo archive of Rent"_s);
        service.invoke(service.shown.last().id, u"undo"_s);
        QVERIFY(QFile::exists(home->bills() + rentFile));
        QVERIFY(!QFile::exists(home->history() + rentFile));
        // Again two, but others than before: the next occurrence is gone and the archived Rent is
        // back.
        QCOMPARE(w->mtBills().RecordCount(), 2);
        QVERIFY(!part<QAction>(*w, "mnUndo")->isEnabled());

        // The old notice was taken back: its action does nothing and says so.
        service.invoke(rent, u"mark-paid"_s);
        QVERIFY(!QFile::exists(home->history() + rentFile));
        QVERIFY(service.shown.last().notice.body.contains(u"Nothing was done"_s));

        service.invoke(gas, u"snooze-3-days"_s);
        QVERIFY(service.closedIds.contains(gas));
        const QString gasFile = home->bills() + u"GAS"_s.leftJustified(32, u'0') + u".duelark"_s;
        // Three days after the clock's date, stored with the year first whatever the regional date
        // format is.
        QVERIFY(QString::fromUtf8(readFile(gasFile)).contains(u"SnoozedUntil=2013-12-23"_s));
        service.shown.clear();
        clock->advanceDays(1);
        reminders(*w).NotifyAboutBills();
        // On 12/21 Gas is snoozed, so Rent alone is reminded of.
        QCOMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown.at(0).notice.title, u"Rent is due tomorrow"_s);
        clock->advanceDays(2);
        reminders(*w).NotifyAboutBills();
        // Now it is 12/23, the day the snooze names, and Gas is back: the one notice from before
        // plus two new ones. Gas was due on 12/19, 4 days ago, and Rent on 12/22, 1 day ago.
        QCOMPARE(service.shown.size(), 3);
        QCOMPARE(service.shown.at(1).notice.title, u"Gas is 4 days overdue"_s);
        QCOMPARE(service.shown.at(2).notice.title, u"Rent is 1 day overdue"_s);

        // Opened: the window shows that bill.
        service.invoke(service.shown.last().id, u"open"_s);
        QVERIFY(w->isVisible());
        QCOMPARE(w->mtBills().FieldByName(u"Name"_s).AsString(), u"Rent"_s);
        QVERIFY(shell->errors.isEmpty());
    }

    void aCheckRemindsOnce()
    {
        FakeNotificationService service;
        addBill(u"12/22/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        reminders(*w).setNotificationService(&service);
        showActive(*w);
        w->setFocus();
        // The first idle moment may have run before the service was set; from the
        // next day on, with the window itself holding the focus: the box alone.
        QTRY_VERIFY(readFile(home->bills() + home->billFiles().first())
                        .contains("LastNotified=12/20/2013"));
        const qsizetype boxes = shell->boxes.size();
        service.shown.clear();
        balloons.shown.clear();
        clock->advanceDays(1);
        handle(*w, "Timer1Timer");
        // The focus rule is the same as with the balloon: the box goes to a user looking at the
        // window, and the notice is left out.
        QCOMPARE(shell->boxes.size(), boxes + 1);
        QCOMPARE(shell->boxes.last().text, u"12/22/2013 10.00 Rent\n"_s);
        QVERIFY(service.shown.isEmpty());
        QVERIFY(balloons.shown.isEmpty());

        // Typing in the window: the notice alone.
        clock->advanceDays(1);
        part<DbLineEdit>(*w, "edPayee")->setFocus();
        handle(*w, "Timer1Timer");
        QCOMPARE(shell->boxes.size(), boxes + 1);
        QCOMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown.at(0).notice.title, u"Rent is due today"_s);
    }

    // Undo has to restore the very bytes of the file, not a bill written anew from the table.
    void deleteNamesTheBillAndUndoBringsItBack()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        const QString path = home->bills() + u"RENT"_s.leftJustified(32, u'0') + u".duelark"_s;
        const QByteArray before = readFile(path);
        shell->answers = {IDYES};
        actions(*w).btDeleteClick();
        QCOMPARE(shell->boxes.size(), 1);
        QCOMPARE(shell->boxes.at(0).text, u"Delete record?"_s);
        // The question itself stays short; the detail says which bill is meant.
        QVERIFY2(shell->boxes.at(0).detail.contains(u"Rent"_s),
                 qPrintable(shell->boxes.at(0).detail));
        QVERIFY(!QFile::exists(path));
        QAction *undo = part<QAction>(*w, "mnUndo");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), u"&Undo delete of Rent"_s);
        undo->trigger();
        QCOMPARE(readFile(path), before);
        QCOMPARE(w->mtBills().RecordCount(), 1);
        // The one step back has been used, so the action is disabled again.
        QVERIFY(!undo->isEnabled());
        QVERIFY(shell->errors.isEmpty());
    }

    void shortcutsAreShown()
    {
        auto w = makeWindow();
        QCOMPARE(part<QAction>(*w, "mnUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(part<QAction>(*w, "mnAddNew")->shortcut(), QKeySequence(u"Ctrl+N"_s));
        QCOMPARE(part<QAction>(*w, "mnSave")->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QAction *listDelete = part<QAction>(*w, "grBillListDelete");
        QCOMPARE(listDelete->shortcut(), QKeySequence(Qt::Key_Delete));
        // The Del key belongs to the list alone, so in a text box it still deletes characters
        // instead of the bill.
        QCOMPARE(listDelete->shortcutContext(), Qt::WidgetShortcut);
        QVERIFY(part<QPushButton>(*w, "btAddNew")->toolTip().contains(u"Ctrl+N"_s));
        QVERIFY(part<QPushButton>(*w, "btDelete")->toolTip().contains(u"Del"_s));
        // Ctrl+F is left for the search.
        for (QAction *action : w->findChildren<QAction *>())
            QVERIFY(action->shortcut() != QKeySequence(u"Ctrl+F"_s));
    }

    // The note about a snooze must not push the editor's columns about, so the due date box has to
    // be equally wide with and without it.
    void snoozeNoteLeavesTheLeftColumnAlone()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s, u"SnoozedUntil=2013-12-23\r\n"_s);
        addBill(u"12/31/2013"_s, u"Water"_s);
        auto w = makeWindow();
        w->resize(700, 520);
        showAndSettle(*w);
        // Moves to the bill of this payee, lets the editor lay itself out again and returns the
        // width of the due date box. The search goes by name, so the order of the list does not
        // matter.
        const auto dueWidthOf = [&](const QString &payee) {
            for (int row = 0; row < w->mtBills().RecordCount(); ++row) {
                w->mtBills().MoveTo(row);
                if (w->mtBills().FieldByName(u"Name"_s).AsString() == payee)
                    break;
            }
            QApplication::processEvents();
            QTest::qWait(20);
            return part<DbDateEdit>(*w, "edDueDate")->width();
        };
        const int plain = dueWidthOf(u"Water"_s);
        const int snoozed = dueWidthOf(u"Rent"_s);
        // The snoozed bill is still the current one, so the note is on show and the widths were
        // compared in the case that matters.
        QVERIFY(part<QLabel>(*w, "laSnoozedUntil")->isVisible());
        QCOMPARE(snoozed, plain);
        // Its button stays whole, below the line.
        QPushButton *clear = part<QPushButton>(*w, "btClearSnooze");
        // Narrower than its size hint, the button would cut its own text.
        QVERIFY(clear->width() >= clear->sizeHint().width());
        QVERIFY(clear->y() > part<QLabel>(*w, "laSnoozedUntil")->y());
    }

    void editorShowsASnoozeThatCanBeCleared()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s, u"SnoozedUntil=2013-12-23\r\n"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        QLabel *note = part<QLabel>(*w, "laSnoozedUntil");
        QPushButton *clear = part<QPushButton>(*w, "btClearSnooze");
        QVERIFY(note->isVisible());
        // Stored as 2013-12-23 but shown in the regional format.
        QCOMPARE(note->text(), u"snoozed until 12/23/2013"_s);
        clear->click();
        QVERIFY(!note->isVisible());
        // The button only begins an edit; the file still has the snooze until it is saved.
        QVERIFY(w->mtBills().IsEditing());
        // Ctrl+S saves; the key leaves the file.
        part<QAction>(*w, "mnSave")->trigger();
        QVERIFY(!w->mtBills().IsEditing());
        const QString path = home->bills() + u"RENT"_s.leftJustified(32, u'0') + u".duelark"_s;
        // The key is gone altogether, not left with an empty value.
        QVERIFY(!QString::fromUtf8(readFile(path)).contains(u"SnoozedUntil"_s));

        // A snooze that has run out is not shown.
        addBill(u"12/30/2013"_s, u"Gas"_s, u"SnoozedUntil=2013-12-20\r\n"_s);
        auto again = makeWindow();
        showAndSettle(*again);
        // Neither bill shows the note now: Rent's snooze was cleared above, and Gas's names today,
        // which counts as run out.
        QVERIFY(!part<QLabel>(*again, "laSnoozedUntil")->isVisible());
    }

    // The shortcut saves a bill marked as paid where it is. Moving it to the history is left to
    // the button whose caption says Archive.
    void saveShortcutNeverArchives()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s, u"Period=1\r\n"_s);
        auto w = makeWindow();
        w->mtBills().Edit();
        w->mtBills().FieldByName(u"Paid"_s).SetAsString(u"Y"_s);
        part<QAction>(*w, "mnSave")->trigger();
        QCOMPARE(home->billFiles().size(), 1);
        QVERIFY(QDir(home->history()).entryList(QDir::Files).isEmpty());
        QVERIFY(!part<QAction>(*w, "mnUndo")->isEnabled());
    }
    void windowPlacementComesBackAfterRestart()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        // Filled from the first window and compared with the second.
        QList<int> columns;
        {
            auto w = makeWindow();
            showAndSettle(*w);
            w->resize(760, 520);
            w->move(40, 30);
            QTest::qWait(30);
            part<QSplitter>(*w, "Splitter1")->setSizes({300, 400});
            // The splitter fits the requested sizes to its real width and to the smallest width of
            // each part, so the test notes what it made of them.
            columns = part<QSplitter>(*w, "Splitter1")->sizes();
            part<QTabWidget>(*w, "pcMain")->setCurrentIndex(1);
            // Ending by Exit stores the placement; closing would only hide the window, as Keep
            // minimized is on.
            part<QAction>(*w, "Exit1")->trigger();
        }
        QCOMPARE(settings->ReadString(u"windowwidth"_s, QString()), u"760"_s);
        QCOMPARE(settings->ReadString(u"page"_s, QString()), u"1"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        QCOMPARE(w->size(), QSize(760, 520));
        QCOMPARE(part<QTabWidget>(*w, "pcMain")->currentIndex(), 1);
        // Coming back on the History page counts as its first opening, so the history is loaded
        // without a click.
        QVERIFY(w->mtHistory().Active());
        part<QTabWidget>(*w, "pcMain")->setCurrentIndex(0);
        // The splitter lies on the other page and gets its real size once that page is shown, so
        // the sizes are awaited.
        QTRY_COMPARE(part<QSplitter>(*w, "Splitter1")->sizes(), columns);
        QVERIFY(columns.first() >= 300);
    }

    // The one screen is 1920 by 1080. A saved place is kept as long as the title bar can be
    // reached; otherwise the window is centred, and shrunk where it is too big.
    void placementOnScreensThatRemain_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on the screen") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        // Begins right of the screen's edge at 1920. Centred, its left edge is (1920 - 800) / 2 =
        // 560 and its top (1080 - 600) / 2 = 240.
        QTest::newRow("on a second screen that is gone")
            << QRect(2500, 100, 800, 600) << QRect(560, 240, 800, 600);
        QTest::newRow("title bar above the screen")
            << QRect(100, -200, 800, 600) << QRect(560, 240, 800, 600);
        QTest::newRow("bigger than the screen")
            << QRect(-5000, 0, 3000, 2000) << QRect(0, 0, 1920, 1080);
        // 120 pixels of the title bar are still on the screen, enough to drag the window back, so
        // it is not moved.
        QTest::newRow("partly off, title bar reachable")
            << QRect(1800, 500, 800, 600) << QRect(1800, 500, 800, 600);
    }
    void placementOnScreensThatRemain()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, expected);
        // Called with a list of screens made up here, so the result does not depend on the
        // machine's own.
        QCOMPARE(WindowPlacement::placeOnScreens(saved, {QRect(0, 0, 1920, 1080)}), expected);
    }

    // The rows agree with one rule: three fifths of the screen, at least 960 by 640, but no more
    // than nine tenths. On the laptop 768 is raised to 960 and 480 to 640; on the small screen
    // nine tenths of 800 and 600 cap both at 720 and 540.
    void firstWindowFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("laptop") << QRect(0, 0, 1280, 800) << QRect(160, 80, 960, 640);
        // The free area begins at 64, so the window is centred within it: 64 + (1856 - 1114) / 2 =
        // 435.
        QTest::newRow("panel on the left")
            << QRect(64, 0, 1856, 1080) << QRect(435, 216, 1114, 648);
        QTest::newRow("small screen") << QRect(0, 0, 800, 600) << QRect(40, 30, 720, 540);
        QTest::newRow("second screen") << QRect(1920, 0, 1024, 768) << QRect(1971, 64, 922, 640);
    }
    void firstWindowFitsTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::firstPlacement(screen), expected);
    }
    void firstStartTakesAComfortableWindow()
    {
        // Nothing stored yet: not the old 658 pixels wide, and centred on the screen.
        auto w = makeWindow();
        showAndSettle(*w);
        // The available area leaves out panels and docks, which the window should not cover.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(QRect(w->pos(), w->size()), WindowPlacement::firstPlacement(screen));
        QVERIFY(w->width() >= std::min(960, screen.width() * 9 / 10));
    }

    void newBillsTakeTheChosenReminderLead()
    {
        // A file without the key keeps the built-in ten days, whatever the choice.
        writeFile(home->bills() + u"OLD"_s.leftJustified(32, u'0') + u".duelark"_s,
                  "[main]\r\nDueDate=12/30/2013\r\nName=Old\r\nAmount=1\r\n");
        writeFile(home->settings(), "[main]\r\nnewbillreminddays=3\r\n");
        auto w = makeWindow();
        showAndSettle(*w);
        // Reads the current record, so after Add New it speaks of the new bill.
        const auto lead = [&] {
            return w->mtBills().FieldByName(u"RemindStartingDaysBefore"_s).AsInteger();
        };
        // The chosen 3 days apply to new bills and are not read into an old file that lacks the
        // key.
        QCOMPARE(lead(), 10);
        QVERIFY(part<QAction>(*w, "mnNewBillLead_3")->isChecked());
        part<QAction>(*w, "mnAddNew")->trigger();
        QCOMPARE(lead(), 3);
        // Nothing typed yet: the lead alone does not make the new bill worth saving.
        QVERIFY(w->book().PendingBillIsBlank());

        // The choice is stored as soon as it is made, without waiting for the window to close.
        part<QAction>(*w, "mnNewBillLead_14")->trigger();
        QCOMPARE(settings->ReadString(u"newbillreminddays"_s, QString()), u"14"_s);
        // With a name the pending bill is no longer blank, so the next Add New saves it and brings
        // a new one that takes the new lead.
        w->mtBills().FieldByName(u"Name"_s).SetAsString(u"Phone"_s);
        part<QAction>(*w, "mnAddNew")->trigger();
        QCOMPARE(lead(), 14);
        QCOMPARE(part<QAction>(*w, "mnNewBillLead_14")->text(), u"14 days before the due date"_s);
        QCOMPARE(part<QAction>(*w, "mnNewBillLead_1")->text(), u"1 day before the due date"_s);
    }

    void startAtLoginFollowsTheEntry()
    {
        // Keeps the state of the login entry in memory, so the test does not touch the user's real
        // one. With refuse set it reports a failure and leaves the state alone.
        struct FakeLogin : LoginStart {
            bool on = true;
            bool refuse = false;
            bool enabled() const override { return on; }
            bool setEnabled(bool start, QString *why) override
            {
                if (refuse) {
                    *why = u"Unable to write to /nowhere"_s;
                    return false;
                }
                on = start;
                return true;
            }
        } login;
        auto w = makeWindow();
        auto *choices = w->findChild<LoginAndLeadChoices *>();
        QVERIFY(choices);
        choices->setLoginStart(&login);
        QAction *start = part<QAction>(*w, "mnStartAtLogin");
        QCOMPARE(start->text(), u"&Start at login"_s);
        QVERIFY(start->isChecked());
        start->trigger();
        QVERIFY(!login.on);
        QVERIFY(!start->isChecked());
        // A refused write is said, and the tick shows what stands.
        login.refuse = true;
        // The click would have turned the tick on. The entry is still off after the refusal, and
        // the tick has to go back to match it.
        start->trigger();
        QCOMPARE(shell->errors.size(), 1);
        QVERIFY(!start->isChecked());
        // Detached before the fake, a local of this test, goes away.
        choices->setLoginStart(nullptr);
    }

    void narrowAndWideColumnsStayReadable()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        w->resize(900, 600);
        showAndSettle(*w);
        auto *columns = part<QSplitter>(*w, "Splitter1");
        // The card column pushed as narrow as it goes: the Find box keeps its room.
        columns->setSizes({1, 2000});
        QApplication::processEvents();
        auto *search = part<QLineEdit>(*w, "edSearch");
        // Room for about 14 average characters of the box's own font.
        QVERIFY(search->width() >= search->fontMetrics().averageCharWidth() * 14);

        // As wide as a maximised window makes it: each total stays near its caption.
        w->resize(1900, 900);
        QApplication::processEvents();
        columns->setSizes({1500, 400});
        QApplication::processEvents();
        QTest::qWait(20);
        // Makes sure that the column really became wide; in a narrow one the check below would
        // pass without proving anything.
        QVERIFY(part<BillListView>(*w, "grBillList")->width() > 1200);
        auto *value = part<QLabel>(*w, "laDueDays30");
        auto *panel = part<TotalsPanel>(*w, "Panel3");
        // The right edge of the amount in the panel's own coordinates, so it can be compared with
        // the widest reach allowed there.
        const int reach = value->mapTo(panel, value->rect().topRight()).x();
        QVERIFY2(reach <= TotalsPanel::maxReadingWidth(panel->fontMetrics()),
                 qPrintable(QString::number(reach)));
    }

    // Filtering must not end or lose an edit. The bill stays in the editor while the list leaves
    // it out, and a note tells how to bring it back.
    void editorSaysWhenTheSearchHidesItsBill()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        addBill(u"12/31/2013"_s, u"Water"_s);
        auto w = makeWindow();
        showActive(*w);
        auto *search = part<QLineEdit>(*w, "edSearch");
        QLabel *note = part<QLabel>(*w, "laHiddenNote");
        w->mtBills().MoveTo(0);
        // Read from the record, as the search below is chosen so as not to match it: wat for Rent,
        // ren for Water.
        const QString payee = w->mtBills().FieldByName(u"Name"_s).AsString();
        w->mtBills().Edit();
        w->mtBills().FieldByName(u"Notes"_s).SetAsString(u"typed"_s);
        QTRY_VERIFY(note->isHidden());

        // A search the edited bill does not pass: the list drops it, the editor says why.
        QTest::keyClicks(search, payee == u"Rent" ? u"wat"_s : u"ren"_s);
        QTRY_VERIFY(!note->isHidden());
        QCOMPARE(note->text(), u"Hidden by the search — Escape in the Find box shows it"_s);
        QCOMPARE(w->mtBills().FieldByName(u"Name"_s).AsString(), payee);
        QVERIFY(w->mtBills().IsEditing());
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(note->isHidden());
        QVERIFY(w->mtBills().IsEditing());

        // The view does the same, and says its own way back.
        part<QComboBox>(*w, "cbShow")->setCurrentIndex(1); // Overdue: none is
        // Both bills are due after the clock's date, so the Overdue view is empty.
        QTRY_VERIFY(!note->isHidden());
        QCOMPARE(note->text(), u"Hidden by the chosen view — Show: All shows it"_s);
        part<QComboBox>(*w, "cbShow")->setCurrentIndex(0);
        QTRY_VERIFY(note->isHidden());
    }

    void searchFieldFiltersAndCountsShownBills()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        addBill(u"12/31/2013"_s, u"Water"_s);
        addBill(u"12/10/2013"_s, u"Power"_s);
        auto w = makeWindow();
        showActive(*w);
        auto *search = part<QLineEdit>(*w, "edSearch");
        auto *shown = part<QLabel>(*w, "laShown");
        QCOMPARE(shown->text(), u"Shown: 3 bills, total 30.00"_s);
        // The totals of what is due cover the bills as a whole, so a search must leave this text
        // unchanged; only the Shown line follows the filter.
        const QString dueTotals = part<QLabel>(*w, "laDueDays30")->text();

        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(search->hasFocus());
        QTest::keyClicks(search, u"wat"_s);
        QCOMPARE(shown->text(), u"Shown: 1 bill, total 10.00"_s);
        QCOMPARE(part<QLabel>(*w, "laDueDays30")->text(), dueTotals);
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(search->text(), QString());
        QCOMPARE(shown->text(), u"Shown: 3 bills, total 30.00"_s);

        part<QComboBox>(*w, "cbShow")->setCurrentIndex(1); // Overdue
        // Power, due on 12/10, is the one bill before the clock's date.
        QCOMPARE(shown->text(), u"Shown: 1 bill, total 10.00"_s);
        // Changing the filter must not put the current record into an edit.
        QCOMPARE(w->mtBills().GetState(), RecordTable::State::Browse);

        // A saved change of the bills shows in the line once the save is done.
        part<QComboBox>(*w, "cbShow")->setCurrentIndex(0);
        w->mtBills().Edit();
        w->mtBills().Fields()[BillTables::Amount]->SetAsFloat(25);
        w->mtBills().Post();
        // 25 for the changed bill and 10 for each of the other two.
        QTRY_COMPARE(shown->text(), u"Shown: 3 bills, total 45.00"_s);
    }

    void exportsGoWhereTheUserSays()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        const QString csv = home->dir.path() + u"/out.csv"_s;
        const QString ics = home->dir.path() + u"/out.ics"_s;
        // Taken in this order, the CSV path by the first export and the calendar path by the
        // second.
        shell->saveAnswers = {csv, ics};
        part<QAction>(*w, "mnExportCsv")->trigger();
        part<QAction>(*w, "mnExportCalendar")->trigger();
        QCOMPARE(shell->saveCaptions,
                 (QStringList{u"Export history as CSV"_s, u"Export calendar (.ics)"_s}));
        QVERIFY(QFile::exists(csv));
        QVERIFY(QFile(ics).open(QIODevice::ReadOnly));
        QVERIFY(shell->errors.isEmpty());

        // A cancelled dialog writes nothing; an unwritable place says so and the
        // earlier file stays whole.
        part<QAction>(*w, "mnExportCsv")->trigger();
        const QByteArray before = readFile(csv);
        // The folder does not exist, so the file cannot be created there.
        shell->saveAnswers = {home->dir.path() + u"/no/such/folder/out.csv"_s};
        part<QAction>(*w, "mnExportCsv")->trigger();
        QCOMPARE(shell->errors.size(), 1);
        QVERIFY(shell->errors.first().startsWith(u"Unable to write to "_s));
        QCOMPARE(readFile(csv), before);
    }

    // The kept file is written at once when the option is ticked, after a short pause when a bill
    // changes, and without that pause when the window closes.
    void keptCalendarFileFollowsTheBills()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        auto w = makeWindow();
        showAndSettle(*w);
        const QString path = home->bills() + u"duelark.ics"_s;
        QVERIFY(!QFile::exists(path));
        part<QAction>(*w, "mnKeepCalendarFile")->setChecked(true);
        QVERIFY(readFile(path).contains("SUMMARY:Rent: 10.00"));
        QCOMPARE(settings->ReadString(u"keepcalendarfile"_s, QString()), u"TRUE"_s);

        // Unchanged bills leave the file alone; a changed bill rewrites it a moment
        // later, and closing the window writes a change still waiting.
        const QDateTime written = QFileInfo(path).lastModified();
        // Lets a little time pass so that a rewrite would carry a later time than the one noted.
        QTest::qWait(20);
        w->book().CalculateTotals();
        // Longer than the pause before a delayed write, so an unwanted one would have happened by
        // now.
        QTest::qWait(BillExports::kCalendarPauseMs + 100);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        w->mtBills().First();
        w->mtBills().Edit();
        w->mtBills().Fields()[BillTables::Name]->SetAsString(u"Flat"_s);
        w->mtBills().Post();
        QTRY_VERIFY(readFile(path).contains("SUMMARY:Flat: 10.00"));
        w->mtBills().Edit();
        w->mtBills().Fields()[BillTables::Name]->SetAsString(u"Home"_s);
        w->mtBills().Post();
        // With the option on the window would only hide, and the next line asks for a real close.
        if (part<QAction>(*w, "Keepminimized1")->isChecked())
            part<QAction>(*w, "Keepminimized1")->trigger();
        // The change from Flat to Home was posted just before, so its delayed write is still
        // waiting and has to be done by the close.
        QVERIFY(w->close());
        QVERIFY(readFile(path).contains("SUMMARY:Home: 10.00"));
    }
    // Pictures of the Bills page with a search and of the History page with its
    // chart, in a light and a dark palette, for a person to look at.
    void picturesInLightAndDarkPalette()
    {
        addBill(u"12/30/2013"_s, u"Rent"_s);
        addBill(u"12/10/2013"_s, u"Electricity"_s);
        // Makes one archived bill a month, going back from December: 40 in December, 65 in
        // November, up to 165 in July, with Power and Water in turn.
        for (int i = 0; i < 6; ++i)
            writeFile(home->history() + u"H%1.duelark"_s.arg(i),
                      u"[main]\r\nPaidOn=%1\r\nAmount=%2\r\nName=%3\r\nPaid=Y\r\n"_s
                          .arg(QDate(2013, 12, 1).addMonths(-i).toString(u"MM/dd/yyyy"_s))
                          .arg(40 + 25 * i)
                          .arg(i % 2 ? u"Water"_s : u"Power"_s)
                          .toUtf8());
        // The environment variable chooses where the pictures go; without it they land in
        // e2e-artifacts under the working folder.
        const QString folder = qEnvironmentVariable("DUELARK_E2E_ARTIFACTS",
                                                    QDir::currentPath() + u"/e2e-artifacts"_s);
        QVERIFY(QDir().mkpath(folder));
        // The palette belongs to the whole application, so the first one is kept and set again
        // after the pictures.
        const QPalette light = QApplication::palette();
        // Button and window colours; the texts follow from them.
        QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(70, 130, 200));

        auto w = makeWindow();
        w->resize(900, 600);
        showAndSettle(*w);
        part<QLineEdit>(*w, "edSearch")->setText(u"elec"_s);
        for (const auto &[name, palette] :
             {std::pair{u"light"_s, light}, std::pair{u"dark"_s, dark}}) {
            QApplication::setPalette(palette);
            QApplication::processEvents();
            auto *pages = part<QTabWidget>(*w, "pcMain");
            pages->setCurrentIndex(0);
            // Gives the page time to paint in the new palette before it is grabbed.
            QTest::qWait(30);
            QVERIFY(w->grab().save(folder + u"/bills-search-%1.png"_s.arg(name)));
            pages->setCurrentIndex(1);
            QTest::qWait(60);
            QVERIFY(w->grab().save(folder + u"/history-chart-%1.png"_s.arg(name)));
        }
        QApplication::setPalette(light);
        auto *months = part<QTableWidget>(*w, "grPaidPerMonth");
        // Twelve months, the newest in the last row: row 11 is December with 40.00 and row 10
        // November with 65.00.
        QCOMPARE(months->rowCount(), 12);
        QCOMPARE(months->item(11, 1)->text(), u"40.00"_s);
        QCOMPARE(months->item(10, 1)->text(), u"65.00"_s);
    }
};

// Supplies main with a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// a source file and not in a header, so its generated moc code has to be included below.
QTEST_MAIN(TestTfmMain)
#include "tst_TfmMain.moc"
