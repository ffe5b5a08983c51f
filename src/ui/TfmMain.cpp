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
#include "ui/LoginAndLeadChoices.h"
#include "ui/PageKeys.h"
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

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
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
    auto *bills = new BillsPage(m_book, pcMain);
    bills->setObjectName(QStringLiteral("tsReminders"));
    tsReminders = bills;
    pcMain->addTab(bills, QString());

    tsHistory = new HistoryPage(mtHistory(), pcMain);
    tsHistory->setObjectName(QStringLiteral("tsHistory"));
    pcMain->addTab(tsHistory, QString());
    connect(pcMain, &QTabWidget::currentChanged, this, &TfmMain::pcMainChange);
    addPageKeys(*pcMain, *this);

    setCentralWidget(pcMain);
    buildMenus();
    m_tray = new TrayPresence(this);
    connect(m_tray, &TrayPresence::showWindowRequested, this, &TfmMain::ShowMainWindow1Click);
    connect(m_tray, &TrayPresence::exitRequested, this, &TfmMain::Exit1Click);
    connect(m_tray, &TrayPresence::clicked, this, &TfmMain::JvTrayIcon1Click);
    retranslateUi();
    resize(658, 439 + menuBar()->sizeHint().height());
}

void TfmMain::buildMenus()
{
    m_exports = new BillExports(m_book, this);
    m_fileMenu = menuBar()->addMenu(QString());
    mnExportCsv = m_fileMenu->addAction(QString());
    mnExportCsv->setObjectName(QStringLiteral("mnExportCsv"));
    connect(mnExportCsv, &QAction::triggered, this,
            [this] { runGuarded([this] { m_exports->exportHistoryCsv(); }); });
    mnExportCalendar = m_fileMenu->addAction(QString());
    mnExportCalendar->setObjectName(QStringLiteral("mnExportCalendar"));
    connect(mnExportCalendar, &QAction::triggered, this,
            [this] { runGuarded([this] { m_exports->exportCalendar(); }); });
    m_fileMenu->addSeparator();
    Exit1 = m_fileMenu->addAction(QString());
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setShortcut(QKeySequence::Quit);
    connect(Exit1, &QAction::triggered, this, &TfmMain::Exit1Click);

    m_editMenu = menuBar()->addMenu(QString());
    tsReminders->actions().fillEditMenu(*m_editMenu);

    m_settingsMenu = menuBar()->addMenu(QString());
    Keepminimized1 = m_settingsMenu->addAction(QString());
    Keepminimized1->setObjectName(QStringLiteral("Keepminimized1"));
    Keepminimized1->setCheckable(true);
    Keepminimized1->setChecked(true);
    mnFollowChanges = m_settingsMenu->addAction(QString());
    mnFollowChanges->setObjectName(QStringLiteral("mnFollowChanges"));
    mnFollowChanges->setCheckable(true);
    mnFollowChanges->setChecked(true);
    connect(mnFollowChanges, &QAction::triggered, this, &TfmMain::mnFollowChangesClick);
    mnKeepCalendarFile = m_settingsMenu->addAction(QString());
    mnKeepCalendarFile->setObjectName(QStringLiteral("mnKeepCalendarFile"));
    mnKeepCalendarFile->setCheckable(true);
    connect(mnKeepCalendarFile, &QAction::toggled, this, [this](bool keep) {
        Storage.WriteBoolean(QStringLiteral("keepcalendarfile"), keep);
        runGuarded([this, keep] { m_exports->setKeepCalendarFile(keep); });
    });
    m_loginAndLead = new LoginAndLeadChoices(*m_settingsMenu, Storage, m_book, this);
    buildLanguageMenu(*m_settingsMenu);

    m_helpMenu = menuBar()->addMenu(QString());
    mnAbout = m_helpMenu->addAction(QString());
    mnAbout->setObjectName(QStringLiteral("mnAbout"));
    connect(mnAbout, &QAction::triggered, this, &TfmMain::mnAboutClick);
}

void TfmMain::buildLanguageMenu(QMenu &settings)
{
    mnLanguage = settings.addMenu(QString());
    mnLanguage->setObjectName(QStringLiteral("mnLanguage"));
    m_languageChoices = new QActionGroup(this);
    const auto addChoice = [this](const QString &code, const QString &name) {
        QAction *choice = mnLanguage->addAction(name);
        choice->setObjectName(QStringLiteral("mnLanguage_") + code);
        choice->setData(code);
        choice->setCheckable(true);
        m_languageChoices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, code] { mnLanguageClick(code); });
        return choice;
    };
    mnLanguageAutomatic = addChoice(QString(), QString());
    mnLanguage->addSeparator();
    // Each language in its own name, so that a user who cannot read the current one
    // still finds theirs; English is the language the program is written in.
    QList<std::pair<QString, QString>> languages{
        {QStringLiteral("en"), InterfaceTranslations::nativeName(QStringLiteral("en"))}};
    for (const QString &code : InterfaceTranslations::shippedLanguages())
        languages.append({code, InterfaceTranslations::nativeName(code)});
    std::sort(languages.begin(), languages.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.second, b.second) < 0;
    });
    for (const auto &[code, name] : languages)
        addChoice(code, name);
}

void TfmMain::retranslateUi()
{
    pcMain->setAccessibleName(tr("Pages"));
    pcMain->setTabText(pcMain->indexOf(tsReminders), tr("Bills"));
    pcMain->setTabText(pcMain->indexOf(tsHistory), tr("History"));
    m_fileMenu->setTitle(tr("&File"));
    mnExportCsv->setText(tr("Export history as &CSV"));
    mnExportCalendar->setText(tr("Export calendar (.&ics)"));
    Exit1->setText(tr("E&xit"));
    m_editMenu->setTitle(tr("&Edit"));
    m_settingsMenu->setTitle(tr("&Settings"));
    Keepminimized1->setText(tr("&Keep minimized"));
    mnFollowChanges->setText(tr("&Follow changes from other programs"));
    mnKeepCalendarFile->setText(tr("Keep a &calendar file"));
    m_loginAndLead->retranslateUi();
    mnLanguage->setTitle(tr("&Language"));
    mnLanguageAutomatic->setText(tr("Automatic (from the system)"));
    m_helpMenu->setTitle(tr("&Help"));
    mnAbout->setText(tr("&About"));
    retranslateTabScrollButtons();
    updateTitle();
}

// ------------------------------------------------------------------ start-up

void TfmMain::FormCreate()
{
    DoClose = false;
    FirstTime = false;
    SetTranslatorAppName(AppTitle);
    // The language first, so that a folder prompt at the first start is in it too.
    runGuarded([this] {
        TVormelTranslator *translator = Translator();
        const QString automatic = translator->Language();
        const QString language = Storage.ReadString(QStringLiteral("language"), automatic);
        if (language != translator->Language())
            translator->SetLanguage(language);
        useLanguage(language, Storage.ReadString(QStringLiteral("language"), QString()).isEmpty());
    });
    runGuarded([this] {
        m_book.BillsFolder =
            GetDataFolder(AppTitle, QString::fromUtf16(kBillsFolderPrompt), m_documents);
        m_book.HistoryFolder =
            GetDataFolder(QStringLiteral("History"), QString::fromUtf16(kHistoryFolderPrompt),
                          m_book.BillsFolder);
    });
    runGuarded([this] { m_book.OpenTables(); });
    pcMain->setCurrentWidget(tsReminders);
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
        //: The window's title; %1 is the program's name.
        setWindowTitle(tr("%1 - 1 bill not saved").arg(AppCaption()));
    else
        //: The window's title; %1 is the program's name.
        setWindowTitle(tr("%1 - %n bills not saved", nullptr, unsaved).arg(AppCaption()));
}

void TfmMain::retranslateTabScrollButtons()
{
    // Qt names a tab bar's scroll buttons (left, then right) only when it makes them;
    // its own translations have their names.
    const char *const context = "QTabBar";
    for (QTabBar *tabs : findChildren<QTabBar *>()) {
        const QList<QToolButton *> scroll =
            tabs->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        if (scroll.size() != 2)
            continue;
        scroll[0]->setAccessibleName(QCoreApplication::translate(context, "Scroll Left"));
        scroll[1]->setAccessibleName(QCoreApplication::translate(context, "Scroll Right"));
    }
}

void TfmMain::mnLanguageClick(const QString &code)
{
    TVormelTranslator *translator = Translator();
    QString language = code;
    if (code.isEmpty()) {
        Storage.DeleteKey(QStringLiteral("language"));
        language = translator->GetDefaultAvailableLanguage();
    } else {
        Storage.WriteString(QStringLiteral("language"), code);
    }
    runGuarded([translator, &language] { translator->SetLanguage(language); });
    useLanguage(language, code.isEmpty());
}

void TfmMain::useLanguage(const QString &code, bool automatic)
{
    m_translations.use(code);
    // A stored code with a country ("de-at") ticks its language, unless the choice
    // itself names a country ("pt-br"), which must then be the same.
    const QLocale locale = InterfaceTranslations::localeOf(code);
    QAction *chosen = mnLanguageAutomatic;
    for (QAction *choice : m_languageChoices->actions()) {
        const QString choiceCode = choice->data().toString();
        const QLocale choiceLocale = InterfaceTranslations::localeOf(choiceCode);
        if (!automatic && choice != mnLanguageAutomatic && locale != QLocale::c() &&
            choiceLocale.language() == locale.language() &&
            (!choiceCode.contains(u'-') || choiceLocale.territory() == locale.territory()))
            chosen = choice;
    }
    chosen->setChecked(true);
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
        m_tray->showBalloon(AppCaption(), tr("...is minimized here"), Balloons::NoIcon, kBalloonMs);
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
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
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
