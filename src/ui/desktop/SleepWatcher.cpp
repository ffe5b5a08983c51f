/*
 * Listens for logind's PrepareForSleep signal, which carries true just before the machine sleeps
 * and false once it is awake again, and passes on only the second case as resumed().
 */
#include "ui/desktop/SleepWatcher.h"

#include <QDBusConnection>

SleepWatcher::SleepWatcher(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected()) {
        bus.connect(QStringLiteral("org.freedesktop.login1"),
                    QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"),
                    QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    }
}

void SleepWatcher::prepareForSleep(bool starting)
{
    if (!starting)
        Q_EMIT resumed();
}
