#pragma once

#include <QList>
#include <QRect>

class QMainWindow;
class QSplitter;
class QTabWidget;
class SettingsStore;

// The main window's size, position, column splitter and page, kept in
// duelark.ini between runs.
class WindowPlacement {
public:
    static void save(const QMainWindow &window, const QSplitter &columns, const QTabWidget &pages,
                     SettingsStore &settings);
    static void restore(QMainWindow &window, QSplitter &columns, QTabWidget &pages,
                        const SettingsStore &settings);

    // Where a window saved at rect goes on screens with these available areas: where
    // it was when enough of it is still on one of them (its title bar reachable),
    // otherwise its size, shrunk to fit, centred on the first screen.
    static QRect placeOnScreens(const QRect &saved, const QList<QRect> &screens);
    // Where the window goes at the first start, on a screen with this available area:
    // a comfortable share of it (at least 960x640 where it fits, never past nine
    // tenths of the screen), centred.
    static QRect firstPlacement(const QRect &screen);
};
