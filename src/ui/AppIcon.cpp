/*
 * Renders the embedded SVG into a transparent pixmap of the requested size, and builds from such
 * pixmaps one icon that is made on the first call and shared afterwards.
 */
#include "ui/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace AppIcon {

namespace {
const QString kPath = QStringLiteral(":/icons/duelark.svg");
}

QPixmap pixmap(int logicalSize, qreal devicePixelRatio)
{
    // Physical pixels: a logical size of 16 at a ratio of 1.5 gives a side of 24.
    const int side = qRound(logicalSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(kPath);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon icon()
{
    static QIcon icon = [] {
        QIcon i;
        // Drawn at each size rather than scaled, so the tray's 16 pixels stay crisp.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            i.addPixmap(pixmap(size, 1.0));
        return i;
    }();
    return icon;
}

} // namespace AppIcon
