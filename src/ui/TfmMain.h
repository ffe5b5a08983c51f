#pragma once

#include "book/BillBook.h"
#include "store/SettingsStore.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class Balloons;
class BillListView;
class DbCheckBox;
class DbDateEdit;
class DbLineEdit;
class DbLookupCombo;
class DbMemo;
class DbNumberEdit;
class DbSpinBox;
class Field;
class HistoryGrid;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class SleepWatcher;

// The main window: the bill list and editor, the History page, the menus, the
// tray icon and the hourly reminder. Its handlers keep the names of the events
// they answer and leave the work to the core.
class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(QWidget *parent = nullptr);
    ~TfmMain() override;

    BillBook &book() { return m_book; }
    RecordTable &mtBills() { return m_book.mtBills; }
    RecordTable &mtHistory() { return m_book.mtHistory; }
    const QString &BillsFolder() const { return m_book.BillsFolder; }
    const QString &HistoryFolder() const { return m_book.HistoryFolder; }

    void CalculateTotals();
    void NotifyAboutBills();
    void GetNotifications(QStringList &lines);
    void SaveChanges();
    void CalculateBillListRowHeight();
    void SetSaveCaption();
    static double AdvanceDate(double d, quint8 p);

    // Where balloons go; tests put a recorder here.
    void setBalloons(Balloons *balloons);
    // Opens the tray menu at a screen point (the tray's right button).
    void showTrayMenu(const QPoint &at);
    bool keepMinimized() const;
    bool trayAvailable() const;

    // The controls, for tests and the accessibility tree.
    QTabWidget *pcMain = nullptr;
    QWidget *tsReminders = nullptr;
    QWidget *tsHistory = nullptr;
    QPushButton *btAddNew = nullptr;
    QPushButton *btDelete = nullptr;
    BillListView *grBillList = nullptr;
    QLabel *laDueToday = nullptr;
    QLabel *laDueDays7 = nullptr;
    QLabel *laDueDays14 = nullptr;
    QLabel *laDueDays30 = nullptr;
    QLabel *laTodayEstimateFlag = nullptr;
    QLabel *laDays7Estimate = nullptr;
    QLabel *laDays14Estimate = nullptr;
    QLabel *laDays30Estimate = nullptr;
    QLabel *laEstimateLegend = nullptr;
    DbCheckBox *ckReceived = nullptr;
    DbDateEdit *edDueDate = nullptr;
    DbLineEdit *edPayee = nullptr;
    DbNumberEdit *edAmount = nullptr;
    DbLookupCombo *cbBillPeriod = nullptr;
    DbLookupCombo *cbRemindPeriod = nullptr;
    DbSpinBox *edDaysBeforeDueDate = nullptr;
    DbDateEdit *edNotifiedOn = nullptr;
    QPushButton *btSave = nullptr;
    DbCheckBox *ckPaid = nullptr;
    DbDateEdit *edPaidOn = nullptr;
    DbMemo *meNotes = nullptr;
    HistoryGrid *JvDBUltimGrid1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *Keepminimized1 = nullptr;
    QAction *mnAbout = nullptr;
    QSystemTrayIcon *JvTrayIcon1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Duelark1 = nullptr;
    QAction *ShowMainWindow1 = nullptr;
    QAction *Exit2 = nullptr;
    QTimer *Timer1 = nullptr;

    // Handlers.
    void FormCreate();
    void ApplicationEvents1Idle();
    void Timer1Timer();
    void Exit1Click();
    void ShowMainWindow1Click();
    void JvTrayIcon1Click();
    void mnAboutClick();
    void FormDeactivate();
    void FormResize();
    void pcMainChange(int index);
    void btAddNewClick();
    void btDeleteClick();
    void btSaveClick();
    void ckPaidChange();
    void dsBillsDataChange(const Field *field);
    void dsBillsDataSetScrolled();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class BillsSource;

    void buildWindow();
    QWidget *buildBillsPage();
    QWidget *buildEditor();
    QWidget *buildTotalsPanel();
    void buildMenus();
    void buildTray();
    void writeTotals();
    void hideToTray();
    // Runs a handler; an error it raises goes to the error report and ends only that handler.
    bool guarded(const std::function<void()> &handler);
    void FormCloseQuery();
    bool FormClose();

    BillBook m_book;
    std::unique_ptr<BillsSource> m_billsSource;
    std::unique_ptr<SettingsStore> Storage;
    std::unique_ptr<Balloons> m_desktopBalloons;
    Balloons *m_balloons = nullptr;
    SleepWatcher *m_sleepWatcher = nullptr;
    bool FirstTime = false;
    bool DoClose = false;
    bool m_exposed = false;
    bool m_resizePending = false;
};
