#pragma once

#include "book/BillBook.h"
#include "ui/AppPlaces.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class Balloons;
class BillEditor;
class BillExports;
class BillsPage;
class ChangeFollower;
class BillListView;
class QAction;
class QTabWidget;
class ReminderPresenter;
class QTimer;
class SettingsStore;
class TotalsPanel;
class TrayPresence;

// The main window: the bill list and editor, the History page, the menus, the
// tray icon and the hourly reminder. Its handlers keep the names of the events
// they answer and leave the work to the core and to the parts of the window.
class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(const AppPlaces &places, QWidget *parent = nullptr);
    ~TfmMain() override;

    BillBook &book() { return m_book; }
    RecordTable &mtBills() { return m_book.mtBills; }
    RecordTable &mtHistory() { return m_book.mtHistory; }
    const QString &BillsFolder() const { return m_book.BillsFolder; }
    const QString &HistoryFolder() const { return m_book.HistoryFolder; }

    void CalculateTotals();
    void GetNotifications(QStringList &lines);
    void SaveChanges();
    void CalculateBillListRowHeight();
    static double AdvanceDate(double d, quint8 p);

    // Where balloons go; tests put a recorder here.
    void setBalloons(Balloons *balloons);
    bool trayAvailable() const;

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
    void mnFollowChangesClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildMenus();
    void hideToTray();
    void FormCloseQuery();
    bool FormClose();
    // The title, which names how many bills could not be saved.
    void updateTitle();

    BillBook m_book;
    SettingsStore &Storage;
    const QString m_documents;

    QTabWidget *pcMain = nullptr;
    BillsPage *tsReminders = nullptr;
    QWidget *tsHistory = nullptr;
    BillListView *grBillList = nullptr;
    TotalsPanel *m_totals = nullptr;
    BillEditor *m_editor = nullptr;
    QAction *Keepminimized1 = nullptr;
    QAction *mnFollowChanges = nullptr;
    ChangeFollower *m_follower = nullptr;
    QAction *mnKeepCalendarFile = nullptr;
    BillExports *m_exports = nullptr;
    QTimer *Timer1 = nullptr;
    TrayPresence *m_tray = nullptr;
    ReminderPresenter *m_reminders = nullptr;

    bool FirstTime = false;
    bool DoClose = false;
    bool m_exposed = false;
    bool m_resizePending = false;
};
