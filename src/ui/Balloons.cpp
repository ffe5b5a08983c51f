#include "ui/Balloons.h"

#include "ui/desktop/DesktopNotification.h"

#include <QSystemTrayIcon>


DesktopBalloons::DesktopBalloons(QSystemTrayIcon *tray)
    : m_tray(tray)
{
}

void DesktopBalloons::show(const QString &title, const QString &text, Icon icon, int msecs)
{
    if (m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable() &&
        QSystemTrayIcon::supportsMessages()) {
        const auto trayIcon = icon == Warning       ? QSystemTrayIcon::Warning
                              : icon == Information ? QSystemTrayIcon::Information
                                                    : QSystemTrayIcon::NoIcon;
        m_tray->showMessage(title, text, trayIcon, msecs);
        return;
    }
    const QString iconName = icon == Warning       ? QStringLiteral("dialog-warning")
                             : icon == Information ? QStringLiteral("dialog-information")
                                                   : QStringLiteral("duelark");
    SendDesktopNotification(title, text, iconName, msecs);
}
