#include "ui/TfmMain.h"

#include "i18n/TVormelTranslator.h"
#include "model/BillTables.h"
#include "schedule/ArchiveAndCreateNext.h"
#include "schedule/PeriodArithmetic.h"
#include "text/FieldText.h"
#include "ui/AppIcon.h"
#include "ui/Balloons.h"
#include "ui/TfmAbout.h"
#include "ui/desktop/MessageDialog.h"
#include "ui/desktop/SleepWatcher.h"
#include "ui/editors/DbCheckBox.h"
#include "ui/editors/DbDateEdit.h"
#include "ui/editors/DbDropDownEdit.h"
#include "ui/editors/DbLineEdit.h"
#include "ui/editors/DbLookupCombo.h"
#include "ui/editors/DbMemo.h"
#include "ui/editors/DbNumberEdit.h"
#include "ui/editors/DbSpinBox.h"
#include "ui/views/BillCardDelegate.h"
#include "ui/views/BillListView.h"
#include "ui/views/HistoryGrid.h"
#include "util/AppError.h"
#include "util/AppInfo.h"
#include "util/Clock.h"
#include "util/DataFolders.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kHourMs = 3600000;
constexpr int kBalloonMs = 5000;

QLabel *captionLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Screen readers name the editor after its label, without the colon.
    QString name = text;
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    buddy->setAccessibleName(name);
    // Where an inner box takes the focus (a spin box's text), it carries the name too.
    const auto inner = buddy->findChildren<QWidget *>();
    for (QWidget *part : inner) {
        if ((part->focusPolicy() & Qt::TabFocus) && part->accessibleName().isEmpty())
            part->setAccessibleName(name);
    }
    return label;
}

} // namespace

// Passes the bill table's data-source events to the window's handlers.
class TfmMain::BillsSource : public DataLink {
public:
    explicit BillsSource(TfmMain &window)
        : m_window(window)
    {
        m_window.mtBills().AddLink(this);
    }
    ~BillsSource() override { m_window.mtBills().RemoveLink(this); }
    void dataChanged(const Field *field) override { m_window.dsBillsDataChange(field); }
    void dataSetScrolled() override { m_window.dsBillsDataSetScrolled(); }

private:
    TfmMain &m_window;
};

TfmMain::TfmMain(QWidget *parent)
    : QMainWindow(parent)
{
    buildWindow();
    m_billsSource = std::make_unique<BillsSource>(*this);
    m_book.OnTotalsChanged = [this] { writeTotals(); };

    Timer1 = new QTimer(this);
    Timer1->setInterval(kHourMs);
    connect(Timer1, &QTimer::timeout, this, &TfmMain::Timer1Timer);
    Timer1->start();

    // A timer does not count time asleep; check once more when the computer wakes.
    m_sleepWatcher = new SleepWatcher(this);
    connect(m_sleepWatcher, &SleepWatcher::resumed, this, &TfmMain::NotifyAboutBills);

    FormCreate();
}

TfmMain::~TfmMain()
{
    if (JvTrayIcon1)
        JvTrayIcon1->hide();
    m_book.OnTotalsChanged = nullptr;
    m_billsSource.reset();
    // The views and editors watch the book's tables: they go before the book does.
    delete takeCentralWidget();
}

bool TfmMain::guarded(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const AppError &error) {
        ReportError(error.message());
    } catch (const std::exception &error) {
        ReportError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

// ------------------------------------------------------------------ layout

void TfmMain::buildWindow()
{
    setWindowTitle(AppTitle);
    setWindowIcon(AppIcon::icon());
    // The window itself holds the focus until the user picks a control.
    setFocusPolicy(Qt::StrongFocus);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setAccessibleName(QStringLiteral("Pages"));
    tsReminders = buildBillsPage();
    tsReminders->setObjectName(QStringLiteral("tsReminders"));
    pcMain->addTab(tsReminders, QStringLiteral("Bills"));

    tsHistory = new QWidget(pcMain);
    tsHistory->setObjectName(QStringLiteral("tsHistory"));
    auto *historyLayout = new QVBoxLayout(tsHistory);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    JvDBUltimGrid1 = new HistoryGrid(mtHistory(), tsHistory);
    JvDBUltimGrid1->setAccessibleName(QStringLiteral("History"));
    historyLayout->addWidget(JvDBUltimGrid1);
    pcMain->addTab(tsHistory, QStringLiteral("History"));
    connect(pcMain, &QTabWidget::currentChanged, this, &TfmMain::pcMainChange);

    setCentralWidget(pcMain);
    buildMenus();
    buildTray();
    resize(658, 439 + menuBar()->sizeHint().height());
}

QWidget *TfmMain::buildBillsPage()
{
    auto *page = new QWidget(pcMain);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *Splitter1 = new QSplitter(Qt::Horizontal, page);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    layout->addWidget(Splitter1);

    auto *Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *left = new QVBoxLayout(Panel2);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);

    auto *Panel1 = new QFrame(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(44);
    auto *buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(8, 8, 8, 8);
    btAddNew = new QPushButton(QStringLiteral("Add New"), Panel1);
    btAddNew->setObjectName(QStringLiteral("btAddNew"));
    btAddNew->setMinimumWidth(60);
    btDelete = new QPushButton(QStringLiteral("Delete"), Panel1);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    btDelete->setFixedWidth(60);
    buttons->addWidget(btAddNew, 1);
    buttons->addWidget(btDelete);
    left->addWidget(Panel1);
    auto *line = new QFrame(Panel2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left->addWidget(line);

    auto *Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    grBillList = new BillListView(mtBills(), Splitter2);
    grBillList->setObjectName(QStringLiteral("grBillList"));
    grBillList->setAccessibleName(QStringLiteral("Bills"));
    Splitter2->addWidget(grBillList);
    Splitter2->addWidget(buildTotalsPanel());
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    left->addWidget(Splitter2, 1);

    Splitter1->addWidget(Panel2);
    Splitter1->addWidget(buildEditor());
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({185, 465});

    connect(btAddNew, &QPushButton::clicked, this, &TfmMain::btAddNewClick);
    connect(btDelete, &QPushButton::clicked, this, &TfmMain::btDeleteClick);
    return page;
}

QWidget *TfmMain::buildTotalsPanel()
{
    auto *Panel3 = new QFrame;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::NoFrame);
    Panel3->setMinimumHeight(102);
    auto *outer = new QVBoxLayout(Panel3);
    outer->setContentsMargins(0, 0, 0, 4);
    auto *line = new QFrame(Panel3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(8, 2, 8, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    auto *heading = new QLabel(QStringLiteral("Due Totals within:"), Panel3);
    grid->addWidget(heading, 0, 0, 1, 3);

    const struct {
        const char16_t *caption;
        const char16_t *accessible;
        QLabel **value;
        QLabel **mark;
    } rows[] = {
        {u"Today:", u"Due today", &laDueToday, &laTodayEstimateFlag},
        {u"7 days:", u"Due within 7 days", &laDueDays7, &laDays7Estimate},
        {u"14 days:", u"Due within 14 days", &laDueDays14, &laDays14Estimate},
        {u"30 days:", u"Due within 30 days", &laDueDays30, &laDays30Estimate},
    };
    int row = 1;
    for (const auto &r : rows) {
        auto *caption = new QLabel(QString::fromUtf16(r.caption), Panel3);
        *r.value = new QLabel(QStringLiteral("0.00"), Panel3);
        (*r.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*r.value)->setAccessibleName(QString::fromUtf16(r.accessible));
        (*r.value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        *r.mark = new QLabel(QStringLiteral(" *"), Panel3);
        (*r.mark)->setAccessibleName(QStringLiteral("estimated"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(*r.value, row, 1);
        grid->addWidget(*r.mark, row, 2);
        ++row;
    }
    laEstimateLegend = new QLabel(QStringLiteral("* estimated"), Panel3);
    grid->addWidget(laEstimateLegend, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    return Panel3;
}

QWidget *TfmMain::buildEditor()
{
    auto *paMainPanel = new QWidget;
    paMainPanel->setObjectName(QStringLiteral("paMainPanel"));
    RecordTable &bills = mtBills();

    ckReceived = new DbCheckBox(bills, QStringLiteral("Received"), paMainPanel);
    ckReceived->setText(QStringLiteral("Received"));
    edDueDate = new DbDateEdit(bills, QStringLiteral("DueDate"), paMainPanel);
    edDueDate->setPlaceholderText(BillCardDelegate::noDueDateText());
    edDueDate->setEmptyNote(BillCardDelegate::noDueDateNote());
    edPayee = new DbLineEdit(bills, QStringLiteral("Name"), paMainPanel);
    edAmount = new DbNumberEdit(bills, QStringLiteral("Amount"), paMainPanel);
    cbBillPeriod = new DbLookupCombo(bills, QStringLiteral("Period"), m_book.mtPeriodTypes,
                                     QStringLiteral("id"), QStringLiteral("Period"), paMainPanel);
    cbRemindPeriod =
        new DbLookupCombo(bills, QStringLiteral("RepeatReminder"), m_book.mtReminderRepeatTypes,
                          QStringLiteral("id"), QStringLiteral("RepeatEvery"), paMainPanel);
    edDaysBeforeDueDate =
        new DbSpinBox(bills, QStringLiteral("RemindStartingDaysBefore"), paMainPanel);
    edNotifiedOn = new DbDateEdit(bills, QStringLiteral("LastNotified"), paMainPanel);
    btSave = new QPushButton(QStringLiteral("Archive and Create next"), paMainPanel);
    ckPaid = new DbCheckBox(bills, QStringLiteral("Paid"), paMainPanel);
    ckPaid->setText(QStringLiteral("Paid"));
    edPaidOn = new DbDateEdit(bills, QStringLiteral("PaidOn"), paMainPanel);
    edPaidOn->setAccessibleName(QStringLiteral("Paid on"));
    edPaidOn->hide();
    meNotes = new DbMemo(bills, QStringLiteral("Notes"), paMainPanel);
    meNotes->setMinimumSize(145, 148);
    meNotes->setCutNotice([this] { return m_book.TextCutOnSave(QStringLiteral("Notes")); });

    ckReceived->setObjectName(QStringLiteral("ckReceived"));
    edDueDate->setObjectName(QStringLiteral("edDueDate"));
    edPayee->setObjectName(QStringLiteral("edPayee"));
    edAmount->setObjectName(QStringLiteral("edAmount"));
    cbBillPeriod->setObjectName(QStringLiteral("cbBillPeriod"));
    cbRemindPeriod->setObjectName(QStringLiteral("cbRemindPeriod"));
    edDaysBeforeDueDate->setObjectName(QStringLiteral("edDaysBeforeDueDate"));
    edNotifiedOn->setObjectName(QStringLiteral("edNotifiedOn"));
    btSave->setObjectName(QStringLiteral("btSave"));
    ckPaid->setObjectName(QStringLiteral("ckPaid"));
    edPaidOn->setObjectName(QStringLiteral("edPaidOn"));
    meNotes->setObjectName(QStringLiteral("meNotes"));

    // Two columns: the bill's facts on the left, payment and notes on the right.
    auto *grid = new QGridLayout(paMainPanel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(ckReceived, 0, 1);
    grid->addWidget(captionLabel(QStringLiteral("Due Date:"), edDueDate, paMainPanel), 1, 0, right);
    grid->addWidget(edDueDate, 1, 1);
    grid->addWidget(captionLabel(QStringLiteral("Payee:"), edPayee, paMainPanel), 2, 0, right);
    grid->addWidget(edPayee, 2, 1, 1, 4);
    grid->addWidget(captionLabel(QStringLiteral("Amount:"), edAmount, paMainPanel), 3, 0, right);
    grid->addWidget(edAmount, 3, 1);
    grid->addWidget(captionLabel(QStringLiteral("Period:"), cbBillPeriod, paMainPanel), 4, 0,
                    right);
    grid->addWidget(cbBillPeriod, 4, 1);
    grid->addWidget(captionLabel(QStringLiteral("Reminder:"), cbRemindPeriod, paMainPanel), 5, 0,
                    right);
    grid->addWidget(cbRemindPeriod, 5, 1);

    auto *daysRow = new QHBoxLayout;
    daysRow->addWidget(
        captionLabel(QStringLiteral("days before due date:"), edDaysBeforeDueDate, paMainPanel));
    daysRow->addWidget(edDaysBeforeDueDate, 1);
    grid->addLayout(daysRow, 6, 0, 1, 2);
    auto *notifiedRow = new QHBoxLayout;
    notifiedRow->addWidget(captionLabel(QStringLiteral("notified on:"), edNotifiedOn, paMainPanel));
    notifiedRow->addWidget(edNotifiedOn, 1);
    grid->addLayout(notifiedRow, 7, 0, 1, 2);
    grid->addWidget(btSave, 8, 1);

    grid->setColumnMinimumWidth(2, 12);
    grid->addWidget(ckPaid, 3, 3, 1, 2);
    grid->addWidget(edPaidOn, 4, 3, 1, 2);
    auto *notesLabel = captionLabel(QStringLiteral("Notes:"), meNotes, paMainPanel);
    grid->addWidget(notesLabel, 5, 3, 1, 2);
    grid->addWidget(meNotes, 6, 3, 4, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(9, 1);

    QWidget *order[] = {
        ckReceived,          edDueDate,    edPayee, edAmount, cbBillPeriod, cbRemindPeriod,
        edDaysBeforeDueDate, edNotifiedOn, btSave,  ckPaid,   edPaidOn,     meNotes};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    connect(btSave, &QPushButton::clicked, this, &TfmMain::btSaveClick);
    connect(ckPaid, &DbCheckBox::userToggled, this, &TfmMain::ckPaidChange);
    return paMainPanel;
}

void TfmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    Exit1 = file->addAction(QStringLiteral("E&xit"));
    Exit1->setShortcut(QKeySequence::Quit);
    connect(Exit1, &QAction::triggered, this, &TfmMain::Exit1Click);

    QMenu *settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    Keepminimized1 = settings->addAction(QStringLiteral("&Keep minimized"));
    Keepminimized1->setCheckable(true);
    Keepminimized1->setChecked(true);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnAbout = help->addAction(QStringLiteral("&About"));
    connect(mnAbout, &QAction::triggered, this, &TfmMain::mnAboutClick);
}

void TfmMain::buildTray()
{
    PopupMenu1 = new QMenu(this);
    Duelark1 = PopupMenu1->addAction(AppIcon::icon(), AppTitle);
    PopupMenu1->setDefaultAction(Duelark1);
    PopupMenu1->addSeparator();
    ShowMainWindow1 = PopupMenu1->addAction(QStringLiteral("Show Main Window"));
    Exit2 = PopupMenu1->addAction(QStringLiteral("Exit"));
    connect(Duelark1, &QAction::triggered, this, &TfmMain::ShowMainWindow1Click);
    connect(ShowMainWindow1, &QAction::triggered, this, &TfmMain::ShowMainWindow1Click);
    connect(Exit2, &QAction::triggered, this, &TfmMain::Exit1Click);

    JvTrayIcon1 = new QSystemTrayIcon(AppIcon::icon(), this);
    JvTrayIcon1->setToolTip(AppTitle);
    JvTrayIcon1->setContextMenu(PopupMenu1);
    connect(JvTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    ShowMainWindow1Click();
                    return;
                }
                const bool wasHidden = !isVisible() || isMinimized();
                JvTrayIcon1Click();
                // Bringing the window back takes the focus from a menu the tray
                // opened at the same moment; open it again once the window is up.
                if (reason == QSystemTrayIcon::Context && wasHidden)
                    QTimer::singleShot(0, this, [this] { showTrayMenu(QCursor::pos()); });
            });
    JvTrayIcon1->show();
    m_desktopBalloons = std::make_unique<DesktopBalloons>(JvTrayIcon1);
    m_balloons = m_desktopBalloons.get();
}

void TfmMain::showTrayMenu(const QPoint &at)
{
    if (!PopupMenu1->isVisible())
        PopupMenu1->popup(at);
}

void TfmMain::setBalloons(Balloons *balloons)
{
    m_balloons = balloons ? balloons : m_desktopBalloons.get();
}

bool TfmMain::keepMinimized() const
{
    return Keepminimized1->isChecked();
}

bool TfmMain::trayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// ------------------------------------------------------------------ start-up

void TfmMain::FormCreate()
{
    DoClose = false;
    FirstTime = false;
    SetTranslatorAppName(AppTitle);
    guarded([this] {
        m_book.BillsFolder =
            GetDataFolder(AppTitle, QString::fromUtf16(kBillsFolderPrompt), QString());
        m_book.HistoryFolder =
            GetDataFolder(QStringLiteral("History"), QString::fromUtf16(kHistoryFolderPrompt),
                          m_book.BillsFolder);
    });
    guarded([this] { m_book.OpenTables(); });
    pcMain->setCurrentWidget(tsReminders);
    Storage = std::make_unique<SettingsStore>();
    guarded([this] {
        TVormelTranslator *translator = Translator();
        const QString language =
            Storage->ReadString(QStringLiteral("language"), translator->Language());
        if (language != translator->Language())
            translator->SetLanguage(language);
    });
    Keepminimized1->setChecked(
        Storage->ReadBoolean(QStringLiteral("keepminimized"), Keepminimized1->isChecked()));
    setWindowTitle(QStringLiteral("Duelark (%1)").arg(AppVersion));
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
    NotifyAboutBills();
}

void TfmMain::Timer1Timer()
{
    NotifyAboutBills();
}

// ------------------------------------------------------------------ reminders

void TfmMain::GetNotifications(QStringList &lines)
{
    lines = m_book.GetNotifications();
}

void TfmMain::NotifyAboutBills()
{
    QStringList lines;
    if (!guarded([&] { GetNotifications(lines); }) || lines.isEmpty())
        return;
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    // Only interrupt with a box when the user is looking at the window and not typing in it.
    const bool windowHasFocus =
        isVisible() && isActiveWindow() &&
        (QApplication::focusWidget() == this || !QApplication::focusWidget());
    if (windowHasFocus)
        AppMessageBox(text, MB_ICONEXCLAMATION, QStringLiteral("Pay your bills!"));
    // The balloon holds only so much: whole lines and a count of the rest.
    if (m_balloons) {
        m_balloons->show(Balloons::fitTitle(windowTitle()), Balloons::fitLines(lines),
                         Balloons::Information, kBalloonMs);
    }
}

// ------------------------------------------------------------------ totals

void TfmMain::CalculateTotals()
{
    m_book.CalculateTotals();
}

void TfmMain::writeTotals()
{
    const DueTotals &totals = m_book.Totals();
    QLabel *values[] = {laDueToday, laDueDays7, laDueDays14, laDueDays30};
    QLabel *marks[] = {laTodayEstimateFlag, laDays7Estimate, laDays14Estimate, laDays30Estimate};
    const char16_t *spoken[] = {u"Due today", u"Due within 7 days", u"Due within 14 days",
                                u"Due within 30 days"};
    for (int i = 0; i < 4; ++i) {
        const QString text = FieldText::formatMoney(totals.amount[i]);
        values[i]->setText(text);
        // A screen reader hears the window, the amount and whether it is estimated.
        values[i]->setAccessibleName(QString::fromUtf16(spoken[i]) + QStringLiteral(": ") + text);
        values[i]->setAccessibleDescription(totals.estimate[i] ? QStringLiteral("estimated")
                                                               : QString());
        marks[i]->setVisible(totals.estimate[i]);
    }
}

double TfmMain::AdvanceDate(double d, quint8 p)
{
    return ::AdvanceDate(d, p);
}

// ------------------------------------------------------------------ bill list and editor

void TfmMain::CalculateBillListRowHeight()
{
    grBillList->calculateRowHeight();
}

void TfmMain::SaveChanges()
{
    m_book.SaveChanges();
}

void TfmMain::btAddNewClick()
{
    guarded([this] {
        m_book.AddNew();
        ckReceived->setFocus();
    });
}

void TfmMain::btDeleteClick()
{
    guarded([this] {
        if (mtBills().Eof())
            return;
        if (AppMessageBox(QStringLiteral("Delete record?"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            mtBills().Delete();
    });
}

void TfmMain::btSaveClick()
{
    guarded([this] {
        // A click moves the focus and so hands over the text being typed; a press
        // through the keyboard shortcut or an assistive tool must do the same.
        if (auto *box = qobject_cast<DbDropDownEdit *>(QApplication::focusWidget())) {
            if (!box->commit())
                throw AppError(box->expectedText());
        }
        SaveOrArchive(mtBills());
    });
}

void TfmMain::ckPaidChange()
{
    guarded([this] { SetSaveCaption(); });
}

void TfmMain::dsBillsDataChange(const Field *field)
{
    if (field && field->Index() == BillTables::Paid)
        guarded([this] { SetSaveCaption(); });
}

void TfmMain::dsBillsDataSetScrolled()
{
    guarded([this] { SetSaveCaption(); });
}

void TfmMain::SetSaveCaption()
{
    RecordTable &bills = mtBills();
    if (!bills.Fields()[BillTables::Paid]->IsFlagSet()) {
        btSave->setText(QStringLiteral("Save"));
        edPaidOn->hide();
        return;
    }
    btSave->setText(QStringLiteral("Archive"));
    edPaidOn->show();
    if (bills.IsEditing())
        bills.Fields()[BillTables::PaidOn]->SetAsDateTime(Clock::today());
}

void TfmMain::FormDeactivate()
{
    // Only another window of this program counts, not another program and not a message box.
    QWidget *active = QApplication::activeWindow();
    if (!active || active == this || qobject_cast<QMessageBox *>(active) ||
        qobject_cast<MessageDialog *>(active))
        return;
    guarded([this] { SaveChanges(); });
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
    CalculateBillListRowHeight();
}

void TfmMain::pcMainChange(int index)
{
    if (pcMain->widget(index) == tsHistory && !mtHistory().Active())
        guarded([this] { m_book.OpenHistory(); });
}

void TfmMain::mnAboutClick()
{
    TfmAbout::ShowForm(AppTitle, AppVersion, QStringLiteral(DUELARK_PRODUCT_URL), 2013, this);
}

// ------------------------------------------------------------------ window life

void TfmMain::FormCloseQuery()
{
    Storage->WriteBoolean(QStringLiteral("keepminimized"), Keepminimized1->isChecked());
}

bool TfmMain::FormClose()
{
    // A pending edit that cannot be saved keeps the window open, so it is not lost.
    if (!guarded([this] { SaveChanges(); }))
        return false;
    if (Keepminimized1->isChecked() && !DoClose) {
        hideToTray();
        if (m_balloons)
            m_balloons->show(windowTitle(), QStringLiteral("...is minimized here"),
                             Balloons::NoIcon, kBalloonMs);
        return false;
    }
    return true;
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    FormCloseQuery();
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (JvTrayIcon1)
        JvTrayIcon1->hide();
    QCoreApplication::quit();
}

void TfmMain::hideToTray()
{
    // Without a tray there is no way back to a hidden window, so it is minimised instead.
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

void TfmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayAvailable()) {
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
    if (isVisible() && !isMinimized())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
