#pragma once

#include <QString>

// Sends a freedesktop desktop notification over the session bus; returns false
// when there is no bus. A desktop without a notification service drops it.
bool SendDesktopNotification(const QString &title, const QString &text, const QString &iconName,
                             int msecs);
