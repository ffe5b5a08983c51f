#pragma once

#include <QIcon>

// The program's icon for the window, the tray and the About box.
namespace AppIcon {
QIcon icon();
QPixmap pixmap(int logicalSize, qreal devicePixelRatio);
} // namespace AppIcon
