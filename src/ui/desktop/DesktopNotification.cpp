/*
 * Sends a single notification over the session bus and forgets it: no reply is read, so neither
 * the notice's id nor a refusal by the service reaches the caller.
 */
#include "ui/desktop/DesktopNotification.h"

#include "util/AppInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

bool SendDesktopNotification(const QString &title, const QString &text, const QString &iconName,
                             int msecs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Replacing id 0 asks for a new notice; actions and hints are sent empty because Notify takes
    // all eight arguments.
    call << AppTitle << uint(0) << iconName << title << text << QStringList() << QVariantMap()
         << qint32(msecs);
    return bus.send(call);
}
