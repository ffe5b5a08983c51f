#pragma once

#include <QObject>

#include <functional>

class BillActions;
class BillBook;
class BillNotifier;
class NotificationService;
class QWidget;
class TrayPresence;

// Shows the bills a reminder check announces, once: in the "Pay your bills!" box
// when the user is looking at the window, else in desktop notices with actions where
// the desktop has them, else in the tray balloon. It also answers those actions.
class ReminderPresenter : public QObject {
    Q_OBJECT
public:
    ReminderPresenter(BillBook &book, BillActions &actions, TrayPresence &tray, QWidget &window);

    // The desktop's notification service; tests put a fake here (it stays theirs).
    // Null: the desktop's own again.
    void setNotificationService(NotificationService *service);

public Q_SLOTS:
    // Selects the bills inside their reminder window, stamps them and shows them.
    void NotifyAboutBills();

Q_SIGNALS:
    // A notice asked to open the window on the Bills page.
    void showBillsRequested();

private Q_SLOTS:
    // The actions of a reminder's desktop notice, for the bill with that file name.
    void notificationMarkPaid(const QString &fileName);
    void notificationSnooze(const QString &fileName, int days);
    void notificationOpen(const QString &fileName);
    void notificationUndo(const QString &fileName);

private:
    // Says, in a notice, that an action found its bill no longer open.
    void tellGone();
    // While a question is open an action waits, and runs again once it is closed.
    bool waitsForQuestions(const QString &action, std::function<void()> again);

    BillBook &m_book;
    BillActions &m_actions;
    TrayPresence &m_tray;
    QWidget &m_window;
    NotificationService *m_desktopNotifications = nullptr;
    BillNotifier *m_notifier = nullptr;
};
