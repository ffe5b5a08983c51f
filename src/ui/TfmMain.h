#pragma once

#include "book/BillBook.h"
#include "ui/AppPlaces.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class Balloons;
class BillNotifier;
class NotificationService;
class BillEditor;
class BillExports;
class BillsPage;
class BillListView;
class FolderWatch;
class QAction;
class QTabWidget;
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
    void NotifyAboutBills();
    void GetNotifications(QStringList &lines);
    void SaveChanges();
    void CalculateBillListRowHeight();
    static double AdvanceDate(double d, quint8 p);
    // "Duelark (<version>)": the window's title, and the title of its notifications.
    QString caption() const;

    // Where balloons go; tests put a recorder here.
    void setBalloons(Balloons *balloons);
    // The desktop's notification service; tests put a fake here (it stays theirs).
    void setNotificationService(NotificationService *service);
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
    // The actions of a reminder's desktop notice, for the bill with that file name.
    void notificationMarkPaid(const QString &fileName);
    void notificationSnooze(const QString &fileName, int days);
    void notificationOpen(const QString &fileName);
    void notificationUndo(const QString &fileName);
    void mnFollowChangesClick();
    // Another program added, replaced or removed files of a data folder.
    void FolderFilesChanged(const QString &folder, const QStringList &names);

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
    // Says, in a notice, that an action found its bill no longer open.
    void tellGone();
    bool FormClose();
    // The title, which names how many bills could not be saved.
    void updateTitle();
    // Before the program ends with bills not saved: retry, save them elsewhere, or
    // quit without them; false when the user stays.
    bool mayEndWithUnsaved();

    BillBook m_book;
    SettingsStore &Storage;
    const QString m_documents;

    QTabWidget *pcMain = nullptr;
    QWidget *tsReminders = nullptr;
    QWidget *tsHistory = nullptr;
    BillListView *grBillList = nullptr;
    TotalsPanel *m_totals = nullptr;
    BillEditor *m_editor = nullptr;
    QAction *Keepminimized1 = nullptr;
    NotificationService *m_desktopNotifications = nullptr;
    BillNotifier *m_notifier = nullptr;
    QAction *mnFollowChanges = nullptr;
    FolderWatch *m_watch = nullptr;
    QAction *mnKeepCalendarFile = nullptr;
    BillsPage *m_billsPage = nullptr;
    BillExports *m_exports = nullptr;
    QTimer *Timer1 = nullptr;
    TrayPresence *m_tray = nullptr;

    bool FirstTime = false;
    bool DoClose = false;
    bool m_exposed = false;
    bool m_resizePending = false;
};
