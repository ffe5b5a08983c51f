#include "ui/desktop/BillNotifier.h"

#include "text/FieldText.h"

#include <memory>

namespace {

const QString kIcon = QStringLiteral("org.duelark.Duelark");
const QString kBillSlot = QStringLiteral("bill:");
const QString kArchivedSlot = QStringLiteral("archived:");
const QString kSummarySlot = QStringLiteral("summary");

} // namespace

const QString BillNotifier::kMarkPaid = QStringLiteral("mark-paid");
const QString BillNotifier::kSnooze = QStringLiteral("snooze");
const QString BillNotifier::kSnooze3Days = QStringLiteral("snooze-3-days");
const QString BillNotifier::kSnoozeWeek = QStringLiteral("snooze-week");
const QString BillNotifier::kOpen = QStringLiteral("open");
const QString BillNotifier::kUndo = QStringLiteral("undo");

BillNotifier::BillNotifier(NotificationService *service, QObject *parent)
    : QObject(parent)
{
    setService(service);
}

void BillNotifier::setService(NotificationService *service)
{
    if (m_service)
        m_service->disconnect(this);
    m_service = service;
    m_ids.clear();
    m_withdrawn.clear();
    if (!service)
        return;
    connect(service, &NotificationService::actionInvoked, this, &BillNotifier::actionInvoked);
    connect(service, &NotificationService::closed, this, &BillNotifier::closed);
}

void BillNotifier::announce(const QList<Bill> &bills, std::function<void()> fallback)
{
    if (!m_service) {
        fallback();
        return;
    }
    // The first failure falls back to the balloon, once for the whole check.
    auto fellBack = std::make_shared<bool>(false);
    auto fail = [fallback, fellBack] {
        if (!std::exchange(*fellBack, true))
            fallback();
    };
    QPointer<BillNotifier> self(this);
    m_service->abilities([self, bills, fail](NotificationService::Abilities can) {
        if (!self)
            return;
        if (!can.reachable || !can.actions) {
            fail();
            return;
        }
        QStringList actions{kMarkPaid, tr("Mark paid")};
        if (can.manyActions)
            actions << kSnooze << tr("Snooze until tomorrow") << kSnooze3Days << tr("Snooze 3 days")
                    << kSnoozeWeek << tr("Snooze a week");
        else
            //: an action of a bill's notification: not announced again before tomorrow
            actions << kSnooze << tr("Snooze");
        //: an action of a bill's notification: shows that bill in the window
        actions << kOpen << tr("Open");

        const qsizetype shown = bills.size() > kMostNotices ? kMostNotices - 1 : bills.size();
        for (qsizetype i = 0; i < shown; ++i) {
            const Bill &bill = bills.at(i);
            NotificationService::Notice notice;
            notice.title = bill.summary;
            notice.body = bill.body;
            notice.iconName = kIcon;
            notice.actions = actions;
            notice.critical = bill.overdue;
            self->show(kBillSlot + bill.key, notice, fail);
        }
        if (shown < bills.size()) {
            double total = 0;
            int overdue = 0;
            for (qsizetype i = shown; i < bills.size(); ++i) {
                total += bills.at(i).amount;
                overdue += bills.at(i).overdue ? 1 : 0;
            }
            NotificationService::Notice summary;
            // Never fewer than two: a single one more would have had a notice of its own.
            summary.title = tr("%n more bills due", nullptr, int(bills.size() - shown));
            const QString money = FieldText::formatMoney(total);
            if (overdue == 0)
                //: %1 the sum of the amounts of the bills the summary counts
                summary.body = tr("%1 in all").arg(money);
            else
                //: %1 the sum of the amounts of the bills the summary counts
                summary.body = tr("%1 in all, %n of them overdue", nullptr, overdue).arg(money);
            summary.iconName = kIcon;
            summary.actions = QStringList{kOpen, tr("Open")};
            summary.critical = overdue > 0;
            self->show(kSummarySlot, summary, fail);
        }
    });
}

void BillNotifier::show(const QString &slot, NotificationService::Notice notice,
                        const std::function<void()> &failed)
{
    notice.replacesId = m_ids.value(slot);
    QPointer<BillNotifier> self(this);
    m_service->notify(notice, [self, slot, failed](uint id) {
        if (!self)
            return;
        if (id == 0) {
            self->m_ids.remove(slot);
            if (failed)
                failed();
            return;
        }
        self->m_ids.insert(slot, id);
    });
}

void BillNotifier::withdraw(const QString &key)
{
    const uint id = m_ids.take(kBillSlot + key);
    if (id == 0)
        return;
    m_withdrawn.insert(id);
    if (m_service)
        m_service->close(id);
}

void BillNotifier::tellArchived(const QString &title, const QString &key, const QString &payee)
{
    if (!m_service)
        return;
    NotificationService::Notice notice;
    notice.title = title;
    //: %1 payee
    notice.body = tr("%1 archived").arg(payee);
    notice.iconName = kIcon;
    notice.actions = QStringList{kUndo, tr("Undo")};
    show(kArchivedSlot + key, notice);
}

void BillNotifier::tell(const QString &title, const QString &text)
{
    if (!m_service)
        return;
    NotificationService::Notice notice;
    notice.title = title;
    notice.body = text;
    notice.iconName = kIcon;
    show(QStringLiteral("message"), notice);
}

void BillNotifier::actionInvoked(uint id, const QString &actionKey)
{
    const QString slot = m_ids.key(id);
    if (slot.isEmpty()) {
        // A desktop may still offer the actions of a notice that was taken back.
        if (m_withdrawn.contains(id) && actionKey != QStringLiteral("default"))
            Q_EMIT staleActionInvoked();
        return; // otherwise another program's notice
    }
    if (slot == kSummarySlot) {
        if (actionKey == kOpen || actionKey == QStringLiteral("default"))
            Q_EMIT openRequested(QString());
        return;
    }
    if (slot.startsWith(kArchivedSlot)) {
        if (actionKey == kUndo) {
            m_ids.remove(slot);
            Q_EMIT undoRequested(slot.mid(kArchivedSlot.size()));
        }
        return;
    }
    if (!slot.startsWith(kBillSlot))
        return;
    const QString key = slot.mid(kBillSlot.size());
    if (actionKey == kMarkPaid)
        Q_EMIT markPaidRequested(key);
    else if (actionKey == kSnooze)
        Q_EMIT snoozeRequested(key, 1);
    else if (actionKey == kSnooze3Days)
        Q_EMIT snoozeRequested(key, 3);
    else if (actionKey == kSnoozeWeek)
        Q_EMIT snoozeRequested(key, 7);
    else if (actionKey == kOpen || actionKey == QStringLiteral("default"))
        Q_EMIT openRequested(key);
}

void BillNotifier::closed(uint id)
{
    const QString slot = m_ids.key(id);
    if (!slot.isEmpty())
        m_ids.remove(slot);
}
