#include "ui/TfmMain.h"

#include "i18n/TVormelTranslator.h"
#include "store/SettingsStore.h"
#include "ui/AppIcon.h"
#include "ui/BillActions.h"
#include "ui/BillEditor.h"
#include "ui/BillExports.h"
#include "ui/BillsPage.h"
#include "ui/BookQuestions.h"
#include "ui/DataFolderPrompt.h"
#include "ui/EndWithUnsaved.h"
#include "ui/HandlerGuard.h"
#include "ui/HistoryPage.h"
#include "ui/ReminderPresenter.h"
#include "ui/TfmAbout.h"
#include "ui/TotalsPanel.h"
#include "ui/TrayPresence.h"
#include "ui/WindowPlacement.h"
#include "ui/desktop/MessageDialog.h"
#include "ui/desktop/SleepWatcher.h"
#include "ui/views/BillListModel.h"
#include "ui/views/BillListView.h"
#include "util/AppInfo.h"
#include "util/DataFolders.h"
#include "util/OpenQuestions.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kHourMs = 3600000;
constexpr int kBalloonMs = 5000;

} // namespace

TfmMain::TfmMain(const AppPlaces &places, QWidget *parent)
    : QMainWindow(parent)
    , Storage(places.settings)
    , m_documents(places.documents)
{
    // The bills are read while the window is built, when their folder is there.
    m_book.ReadBillsAhead(ExistingDataFolder(AppTitle, m_documents));
    buildWindow();
    connect(&m_book, &BillBook::totalsChanged, this, [this] {
        tsReminders->totals()->showTotals(m_book.Totals());
        m_exports->billsChanged();
    });
    BillEditor *editor = tsReminders->editor();
    connect(&m_book, &BillBook::notice, editor, &BillEditor::showNotice);
    connect(&m_book.Follower(), &FolderFollower::notice, editor, &BillEditor::showNotice);
    connect(&m_book.Follower(), &FolderFollower::failed, this, &ReportError);
    // A bill whose save failed says so on its card and in the window's title until a
    // save of it succeeds.
    connect(&m_book, &BillBook::unsavedChanged, this, [this] {
        tsReminders->billList()->billModel()->unsavedChanged();
        updateTitle();
    });
    askBeforeTheSessionEnds(m_book, m_documents, this);
    new BookQuestions(m_book, *this);

    m_reminders = new ReminderPresenter(m_book, tsReminders->actions(), *m_tray, *this);
    connect(m_reminders, &ReminderPresenter::showBillsRequested, this, [this] {
        ShowMainWindow1Click();
        pcMain->setCurrentWidget(tsReminders);
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kHourMs);
    connect(Timer1, &QTimer::timeout, this, &TfmMain::Timer1Timer);
    Timer1->start();

    // A timer does not count time asleep; check once more when the computer wakes.
    auto *sleepWatcher = new SleepWatcher(this);
    connect(sleepWatcher, &SleepWatcher::resumed, m_reminders,
            &ReminderPresenter::NotifyAboutBills);

    FormCreate();
}

TfmMain::~TfmMain()
{
    m_tray->hide();
    m_book.disconnect(this);
    m_book.Follower().follow(false);
    // The views and editors watch the book's tables: they go before the book does.
    delete takeCentralWidget();
}

void TfmMain::buildWindow()
{
    setWindowTitle(AppTitle);
    setWindowIcon(AppIcon::icon());
    // The window itself holds the focus until the user picks a control.
    setFocusPolicy(Qt::StrongFocus);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setAccessibleName(QStringLiteral("Pages"));
    auto *bills = new BillsPage(m_book, pcMain);
    bills->setObjectName(QStringLiteral("tsReminders"));
    tsReminders = bills;
    pcMain->addTab(bills, QStringLiteral("Bills"));

    tsHistory = new HistoryPage(mtHistory(), pcMain);
    tsHistory->setObjectName(QStringLiteral("tsHistory"));
    pcMain->addTab(tsHistory, QStringLiteral("History"));
    connect(pcMain, &QTabWidget::currentChanged, this, &TfmMain::pcMainChange);

    setCentralWidget(pcMain);
    buildMenus();
    m_tray = new TrayPresence(this);
    connect(m_tray, &TrayPresence::showWindowRequested, this, &TfmMain::ShowMainWindow1Click);
    connect(m_tray, &TrayPresence::exitRequested, this, &TfmMain::Exit1Click);
    connect(m_tray, &TrayPresence::clicked, this, &TfmMain::JvTrayIcon1Click);
    resize(658, 439 + menuBar()->sizeHint().height());
}

void TfmMain::buildMenus()
{
    m_exports = new BillExports(m_book, this);
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *mnExportCsv = file->addAction(QStringLiteral("Export history as &CSV"));
    mnExportCsv->setObjectName(QStringLiteral("mnExportCsv"));
    connect(mnExportCsv, &QAction::triggered, this,
            [this] { runGuarded([this] { m_exports->exportHistoryCsv(); }); });
    QAction *mnExportCalendar = file->addAction(QStringLiteral("Export calendar (.&ics)"));
    mnExportCalendar->setObjectName(QStringLiteral("mnExportCalendar"));
    connect(mnExportCalendar, &QAction::triggered, this,
            [this] { runGuarded([this] { m_exports->exportCalendar(); }); });
    file->addSeparator();
    QAction *Exit1 = file->addAction(QStringLiteral("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setShortcut(QKeySequence::Quit);
    connect(Exit1, &QAction::triggered, this, &TfmMain::Exit1Click);

    tsReminders->actions().fillEditMenu(*menuBar()->addMenu(QStringLiteral("&Edit")));

    QMenu *settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    Keepminimized1 = settings->addAction(QStringLiteral("&Keep minimized"));
    Keepminimized1->setObjectName(QStringLiteral("Keepminimized1"));
    Keepminimized1->setCheckable(true);
    Keepminimized1->setChecked(true);
    mnFollowChanges = settings->addAction(QStringLiteral("&Follow changes from other programs"));
    mnFollowChanges->setObjectName(QStringLiteral("mnFollowChanges"));
    mnFollowChanges->setCheckable(true);
    mnFollowChanges->setChecked(true);
    connect(mnFollowChanges, &QAction::triggered, this, &TfmMain::mnFollowChangesClick);
    mnKeepCalendarFile = settings->addAction(QStringLiteral("Keep a &calendar file"));
    mnKeepCalendarFile->setObjectName(QStringLiteral("mnKeepCalendarFile"));
    mnKeepCalendarFile->setCheckable(true);
    connect(mnKeepCalendarFile, &QAction::toggled, this, [this](bool keep) {
        Storage.WriteBoolean(QStringLiteral("keepcalendarfile"), keep);
        runGuarded([this, keep] { m_exports->setKeepCalendarFile(keep); });
    });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction *mnAbout = help->addAction(QStringLiteral("&About"));
    mnAbout->setObjectName(QStringLiteral("mnAbout"));
    connect(mnAbout, &QAction::triggered, this, &TfmMain::mnAboutClick);
}

// ------------------------------------------------------------------ start-up

void TfmMain::FormCreate()
{
    DoClose = false;
    FirstTime = false;
    SetTranslatorAppName(AppTitle);
    runGuarded([this] {
        m_book.BillsFolder =
            GetDataFolder(AppTitle, QString::fromUtf16(kBillsFolderPrompt), m_documents);
        m_book.HistoryFolder =
            GetDataFolder(QStringLiteral("History"), QString::fromUtf16(kHistoryFolderPrompt),
                          m_book.BillsFolder);
    });
    runGuarded([this] { m_book.OpenTables(); });
    pcMain->setCurrentWidget(tsReminders);
    runGuarded([this] {
        TVormelTranslator *translator = Translator();
        const QString language =
            Storage.ReadString(QStringLiteral("language"), translator->Language());
        if (language != translator->Language())
            translator->SetLanguage(language);
    });
    Keepminimized1->setChecked(
        Storage.ReadBoolean(QStringLiteral("keepminimized"), Keepminimized1->isChecked()));
    mnFollowChanges->setChecked(
        Storage.ReadBoolean(QStringLiteral("followchanges"), mnFollowChanges->isChecked()));
    // Following the bills folder starts from the listing its bills were just read from.
    QHash<QString, FolderListing> listed;
    if (std::optional<FolderListing> bills = m_book.TakeBillsListing())
        listed.insert(m_book.BillsFolder, std::move(*bills));
    if (mnFollowChanges->isChecked())
        m_book.Follower().follow(true, listed);
    mnKeepCalendarFile->setChecked(Storage.ReadBoolean(QStringLiteral("keepcalendarfile"), false));
    WindowPlacement::restore(*this, *tsReminders->columnSplitter(), *pcMain, Storage);
    updateTitle();
    // Until the user picks a control the window itself holds the focus.
    setFocus();
    FirstTime = true;
}

bool TfmMain::event(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
        if (QWindow *window = windowHandle())
            window->installEventFilter(this);
    }
    if (event->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return QMainWindow::event(event);
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_exposed &&
        windowHandle()->isExposed()) {
        m_exposed = true;
        // The first idle moment: once the loop has shown and painted the window.
        QTimer::singleShot(0, this, &TfmMain::ApplicationEvents1Idle);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::ApplicationEvents1Idle()
{
    if (!FirstTime)
        return;
    FirstTime = false;
    QApplication::processEvents();
    repaint();
    QApplication::processEvents();
    m_reminders->NotifyAboutBills();
    // Conflict copies the synchronisation program left while the program was not running.
    runGuarded([this] { m_book.Follower().SettleConflicts(true); });
}

void TfmMain::Timer1Timer()
{
    // Inside a question's own event loop the check would move the bill asked about.
    OpenQuestions::whenNoneOpen(this, "Timer1", [this] { m_reminders->NotifyAboutBills(); });
}

void TfmMain::updateTitle()
{
    const int unsaved = int(m_book.UnsavedBills().size());
    if (unsaved == 0)
        setWindowTitle(AppCaption());
    else if (unsaved == 1)
        setWindowTitle(QStringLiteral("%1 - 1 bill not saved").arg(AppCaption()));
    else
        setWindowTitle(QStringLiteral("%1 - %2 bills not saved").arg(AppCaption()).arg(unsaved));
}

void TfmMain::mnFollowChangesClick()
{
    const bool follow = mnFollowChanges->isChecked();
    Storage.WriteBoolean(QStringLiteral("followchanges"), follow);
    m_book.Follower().follow(follow);
}

void TfmMain::FormDeactivate()
{
    // Only another window of this program counts, not another program and not a message box.
    QWidget *active = QApplication::activeWindow();
    if (!active || active == this || qobject_cast<QMessageBox *>(active) ||
        qobject_cast<MessageDialog *>(active))
        return;
    runGuarded([this] { m_book.SaveChanges(); });
}

void TfmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The page's own layouts settle after the window's resize; count the cards then.
    if (!m_resizePending) {
        m_resizePending = true;
        QTimer::singleShot(0, this, [this] {
            m_resizePending = false;
            FormResize();
        });
    }
}

void TfmMain::FormResize()
{
    tsReminders->CalculateBillListRowHeight();
}

void TfmMain::pcMainChange(int index)
{
    if (pcMain->widget(index) == tsHistory && !mtHistory().Active())
        runGuarded([this] { m_book.OpenHistory(); });
}

void TfmMain::mnAboutClick()
{
    TfmAbout::ShowForm(AppTitle, AppVersion, QStringLiteral(DUELARK_PRODUCT_URL), 2013, this);
}

void TfmMain::FormCloseQuery()
{
    Storage.WriteBoolean(QStringLiteral("keepminimized"), Keepminimized1->isChecked());
    WindowPlacement::save(*this, *tsReminders->columnSplitter(), *pcMain, Storage);
}

bool TfmMain::FormClose()
{
    // A pending edit that cannot be saved is kept, marked as not saved; the program
    // never ends with such a bill without asking.
    runGuarded([this] { m_book.SaveChanges(); });
    if (Keepminimized1->isChecked() && !DoClose) {
        hideToTray();
        m_tray->showBalloon(AppCaption(), QStringLiteral("...is minimized here"), Balloons::NoIcon,
                            kBalloonMs);
        return false;
    }
    if (mayEndWithUnsaved(m_book, m_documents))
        return true;
    DoClose = false;
    return false;
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    FormCloseQuery();
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    runGuarded([this] { m_exports->writeWaitingCalendar(); });
    m_tray->hide();
    QCoreApplication::quit();
}

void TfmMain::hideToTray()
{
    // Without a tray there is no way back to a hidden window, so it is minimised instead.
    if (TrayPresence::available())
        hide();
    else
        showMinimized();
}

void TfmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && TrayPresence::available()) {
        // The minimise button hides the window to the tray, without a balloon.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
    }
}

void TfmMain::Exit1Click()
{
    DoClose = true;
    close();
}

void TfmMain::ShowMainWindow1Click()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfmMain::JvTrayIcon1Click()
{
    if (!isVisible() || isMinimized())
        ShowMainWindow1Click();
}
