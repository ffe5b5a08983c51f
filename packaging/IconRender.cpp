// Build-time helper: draws the program's SVG icon at one pixel size into a PNG file,
// so the icon theme gets sharp bitmaps for desktops that do not read SVG.
//
//   duelark-iconrender <icon.svg> <size> <out.png>
//
// Runs on the offscreen platform; never installed.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "duelark-iconrender: " << message << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: duelark-iconrender <icon.svg> <size> <out.png>"));

    const QString source = args.at(1);
    bool sizeOk = false;
    const int size = args.at(2).toInt(&sizeOk);
    const QString target = args.at(3);
    if (!sizeOk || size < 1 || size > 4096)
        return fail(QStringLiteral("bad size: %1").arg(args.at(2)));

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(source));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }

    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of %1").arg(target));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(target, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}
