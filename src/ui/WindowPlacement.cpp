#include "ui/WindowPlacement.h"

#include "store/SettingsStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

namespace {

// The first window: room for the cards, the editor and the totals side by side.
constexpr int kFirstWidth = 960;
constexpr int kFirstHeight = 640;

// How much of the window's top must stay on a screen to be grabbed there.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 24;

// Gives a splitter its sizes once it is shown and laid out, then goes.
class SizesOnShow : public QObject {
public:
    SizesOnShow(QSplitter &splitter, QList<int> sizes)
        : QObject(&splitter)
        , m_splitter(splitter)
        , m_sizes(std::move(sizes))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_splitter && event->type() == QEvent::Show) {
            m_splitter.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_splitter.setSizes(m_sizes);
                deleteLater();
            });
        }
        return false;
    }

private:
    QSplitter &m_splitter;
    QList<int> m_sizes;
};

int readInt(const SettingsStore &settings, const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings.ReadString(key, QString()).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

QRect WindowPlacement::placeOnScreens(const QRect &saved, const QList<QRect> &screens)
{
    if (screens.isEmpty() || !saved.isValid())
        return saved;
    const QRect top(saved.left(), saved.top(), saved.width(), kGrabHeight);
    for (const QRect &screen : screens) {
        const QRect shared = screen.intersected(top);
        if (shared.width() >= std::min(kGrabWidth, saved.width()) &&
            shared.height() >= std::min(kGrabHeight, saved.height()))
            return saved;
    }
    const QRect &first = screens.first();
    QRect placed(QPoint(0, 0), saved.size().boundedTo(first.size()));
    placed.moveCenter(first.center());
    return placed;
}

QRect WindowPlacement::firstPlacement(const QRect &screen)
{
    QSize size(kFirstWidth, kFirstHeight);
    if (!screen.isValid())
        return QRect(QPoint(0, 0), size);
    // On a large screen three fifths of it; never so much that the frame and a
    // panel leave no edge to see.
    size = size.expandedTo(screen.size() * 3 / 5).boundedTo(screen.size() * 9 / 10);
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(screen.center());
    return placed;
}

void WindowPlacement::save(const QMainWindow &window, const QSplitter &columns,
                           const QTabWidget &pages, SettingsStore &settings)
{
    // The position of the frame, as move() takes it back, and the size of the inside,
    // as resize() does; a maximised window keeps the place it goes back to.
    const bool normal = !window.isMaximized() && !window.isMinimized() && !window.isFullScreen();
    const QRect frame = normal ? QRect(window.pos(), window.size()) : window.normalGeometry();
    if (frame.isValid()) {
        settings.WriteString(QStringLiteral("windowleft"), QString::number(frame.left()));
        settings.WriteString(QStringLiteral("windowtop"), QString::number(frame.top()));
        settings.WriteString(QStringLiteral("windowwidth"), QString::number(frame.width()));
        settings.WriteString(QStringLiteral("windowheight"), QString::number(frame.height()));
    }
    settings.WriteBoolean(QStringLiteral("windowmaximized"), window.isMaximized());
    QStringList sizes;
    for (const int size : columns.sizes())
        sizes << QString::number(size);
    settings.WriteString(QStringLiteral("splitter"), sizes.join(u','));
    settings.WriteString(QStringLiteral("page"), QString::number(pages.currentIndex()));
}

void WindowPlacement::restore(QMainWindow &window, QSplitter &columns, QTabWidget &pages,
                              const SettingsStore &settings)
{
    const int width = readInt(settings, QStringLiteral("windowwidth"), 0);
    const int height = readInt(settings, QStringLiteral("windowheight"), 0);
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    }
    const QRect placed =
        width > 0 && height > 0
            ? placeOnScreens(QRect(readInt(settings, QStringLiteral("windowleft"), 0),
                                   readInt(settings, QStringLiteral("windowtop"), 0), width,
                                   height),
                             screens)
            : firstPlacement(screens.isEmpty() ? QRect() : screens.first());
    window.resize(placed.size().expandedTo(window.minimumSizeHint()));
    window.move(placed.topLeft());
    if (settings.ReadBoolean(QStringLiteral("windowmaximized"), false))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);

    QList<int> sizes;
    for (const QString &part :
         settings.ReadString(QStringLiteral("splitter"), QString()).split(u',')) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        if (ok && size > 0)
            sizes << size;
    }
    // Shared out once the splitter is shown: until then it has no width of its own.
    if (sizes.size() == columns.count())
        columns.installEventFilter(new SizesOnShow(columns, sizes));

    const int page = readInt(settings, QStringLiteral("page"), 0);
    if (page > 0 && page < pages.count())
        pages.setCurrentIndex(page);
}
