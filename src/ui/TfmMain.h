#pragma once

#include "book/BillBook.h"
#include "ui/AppPlaces.h"

#include <QMainWindow>

class BillExports;
class BillsPage;
class QAction;
class QTabWidget;
class QTimer;
class ReminderPresenter;
class SettingsStore;
class TrayPresence;

// The main window: the Bills and History pages, the menus, the tray icon and the
// hourly reminder. Its handlers keep the names of the events they answer and leave
// the work to the core and to the parts of the window: the Bills page does what is
// done to the bills, the reminder presenter shows the reminders.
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

public Q_SLOTS:
    // Also how a second copy of the program brings this one to the front.
    void ShowMainWindow1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void FormCreate();
    void ApplicationEvents1Idle();
    void Timer1Timer();
    void FormCloseQuery();
    bool FormClose();
    void Exit1Click();
    void JvTrayIcon1Click();
    void mnAboutClick();
    void FormDeactivate();
    void FormResize();
    void pcMainChange(int index);
    void mnFollowChangesClick();

private:
    void buildWindow();
    void buildMenus();
    void hideToTray();
    // The title, which names how many bills could not be saved.
    void updateTitle();

    BillBook m_book;
    SettingsStore &Storage;
    const QString m_documents;

    QTabWidget *pcMain = nullptr;
    BillsPage *tsReminders = nullptr;
    QWidget *tsHistory = nullptr;
    QAction *Keepminimized1 = nullptr;
    QAction *mnFollowChanges = nullptr;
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
