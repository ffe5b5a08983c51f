/*
 * Asks the desktop's notification service over the session bus and takes its replies
 * asynchronously. call() builds each request, and whenAnswered() sends it and hands the reply, an
 * error or an empty message to a callback, which turns a failure into a plain "not there" or id 0.
 * The constructor subscribes to the service's two signals, and the slots pass them on under the
 * same ids that notify() reports and close() takes.
 */
#include "ui/desktop/DBusNotificationService.h"

#include "util/AppInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// Runs done with the reply once it is there, or has failed or timed out.
void whenAnswered(QObject *owner, const QDBusMessage &message,
                  std::function<void(const QDBusMessage &reply)> done)
{
    // With no bus the callback still comes from the event loop, not from inside this call, so
    // callers see the same order as with a real reply. The empty message has no reply type, so the
    // callers' type check takes it for a failure.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QTimer::singleShot(0, owner, [done] { done(QDBusMessage()); });
        return;
    }
    // The owner is parent and context alike: when it is destroyed first, the watcher goes with it
    // and done does not run. After kAnswerMs (3000 ms) the call finishes with an error message
    // instead of a reply.
    auto *watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(message, DBusNotificationService::kAnswerMs), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [watcher, done](QDBusPendingCallWatcher *) {
                         // The watcher is emitting its own signal here, so it must not be deleted
                         // at once; deleteLater() also leaves it alive for the reply() read on the
                         // next line.
                         watcher->deleteLater();
                         done(watcher->reply());
                     });
}

} // namespace

DBusNotificationService::DBusNotificationService(QObject *parent)
    : NotificationService(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // These connections are matched by text at run time. A change to a slot's name or parameters
    // must be repeated here, or the signal is lost without a compile error.
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

void DBusNotificationService::abilities(std::function<void(Abilities)> answer)
{
    whenAnswered(
        this, call(QStringLiteral("GetCapabilities")), [this, answer](const QDBusMessage &reply) {
            // Errors, timeouts and a missing bus all end here, with every ability false.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                answer({});
                return;
            }
            Abilities found;
            found.reachable = true;
            found.actions =
                reply.arguments().constFirst().toStringList().contains(QStringLiteral("actions"));
            // Without actions the number of buttons does not matter, so the second question is
            // saved.
            if (!found.actions) {
                answer(found);
                return;
            }
            // GNOME Shell shows three action buttons at most; the others we know of
            // show them all, as buttons or in a menu.
            whenAnswered(this, call(QStringLiteral("GetServerInformation")),
                         [answer, found](const QDBusMessage &info) mutable {
                             // A failure of this second call leaves the name empty and so
                             // manyActions false, while reachable and actions keep what the first
                             // call found.
                             const QString name = info.type() == QDBusMessage::ReplyMessage &&
                                                          !info.arguments().isEmpty()
                                                      ? info.arguments().constFirst().toString()
                                                      : QString();
                             found.manyActions =
                                 !name.isEmpty() && name.compare(QStringLiteral("gnome-shell"),
                                                                 Qt::CaseInsensitive) != 0;
                             answer(found);
                         });
        });
}

void DBusNotificationService::notify(const Notice &notice, std::function<void(uint id)> shown)
{
    QDBusMessage message = call(QStringLiteral("Notify"));
    QVariantMap hints;
    // The notification specification wants urgency as a byte, and 1 is normal, 2 critical. Without
    // the uchar cast the number would travel as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.critical ? 2 : 1)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.duelark.Duelark"));
    // The order and the integer types are the signature of Notify: replacesId must go as unsigned
    // and the timeout as signed 32 bits. A timeout of -1 leaves the time on screen to the service.
    message << AppTitle << notice.replacesId << notice.iconName << notice.title << notice.body
            << notice.actions << hints << qint32(-1);
    whenAnswered(this, message, [shown](const QDBusMessage &reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            shown(0);
            return;
        }
        shown(reply.arguments().constFirst().toUInt());
    });
}

void DBusNotificationService::close(uint id)
{
    // 0 is what notify() reports for a notice that was not shown, so a caller may pass that id on
    // unchecked.
    if (id == 0)
        return;
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    // No answer is awaited: a notice already gone is no error here.
    QDBusConnection::sessionBus().send(message);
}

void DBusNotificationService::onActionInvoked(uint id, const QString &actionKey)
{
    // The id is not compared with those this object was given; listeners have to match it against
    // the notices they hold.
    Q_EMIT actionInvoked(id, actionKey);
}

void DBusNotificationService::onNotificationClosed(uint id, uint)
{
    // The reason is dropped, so a notice that ran out, was dismissed or was closed by close()
    // looks the same to listeners.
    Q_EMIT closed(id);
}
