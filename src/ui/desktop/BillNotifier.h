#pragma once

#include "ui/desktop/NotificationService.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

// The reminders of a check as desktop notices with actions: one per bill, up to
// five, the fifth a summary of how many more and how much when there are more. A
// bill's notice takes the place of its earlier one, so hourly checks never pile up
// notices. Bills are named by keys (their file names); the window acts on the signals.
class BillNotifier : public QObject {
    Q_OBJECT
public:
    // The service stays the caller's.
    explicit BillNotifier(NotificationService *service, QObject *parent = nullptr);
    void setService(NotificationService *service);

    static constexpr int kMostNotices = 5;

    struct Bill {
        QString key;
        QString summary; // the notice's title: the bill and where it stands
        QString body;    // its amount and due date
        double amount = 0;
        bool overdue = false;
    };
    // Announces the bills. Where the service is gone or shows no actions, fallback
    // runs instead (once) and nothing is sent.
    void announce(const QList<Bill> &bills, std::function<void()> fallback);
    // Takes back the notice of a bill that was archived, deleted or snoozed.
    void withdraw(const QString &key);
    // "<payee> archived", with Undo.
    void tellArchived(const QString &title, const QString &key, const QString &payee);
    // A notice without actions.
    void tell(const QString &title, const QString &text);

    // Action keys of the protocol.
    static const QString kMarkPaid;
    static const QString kSnooze;      // until tomorrow
    static const QString kSnooze3Days; // in 3 days
    static const QString kSnoozeWeek;  // next week
    static const QString kOpen;
    static const QString kUndo;

Q_SIGNALS:
    void markPaidRequested(const QString &key);
    void snoozeRequested(const QString &key, int days);
    // An empty key: the summary's Open, which names no bill.
    void openRequested(const QString &key);
    void undoRequested(const QString &key);
    // An action of a notice taken back since (its bill archived, deleted or snoozed).
    void staleActionInvoked();

private:
    void actionInvoked(uint id, const QString &actionKey);
    void closed(uint id);
    void show(const QString &slot, NotificationService::Notice notice,
              const std::function<void()> &failed = {});

    QPointer<NotificationService> m_service;
    // By slot ("bill:<key>", "summary", "archived:<key>"), the id of the notice shown.
    QHash<QString, uint> m_ids;
    QSet<uint> m_withdrawn;
};
