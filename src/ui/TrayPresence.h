#pragma once

#include "ui/Balloons.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QPoint;
class QSystemTrayIcon;
class QWidget;

// The program's place in the tray: the icon, its menu and the balloons shown
// beside it. It asks the window for everything it does.
class TrayPresence : public QObject {
    Q_OBJECT
public:
    // window is the window the icon stands for; the tray lives as long as it.
    explicit TrayPresence(QWidget *window);
    ~TrayPresence() override;

    // Where balloons go; nullptr restores the desktop's own.
    void setBalloons(Balloons *balloons);
    void showBalloon(const QString &title, const QString &text, Balloons::Icon icon, int msecs);
    // Opens the menu at a screen point (the tray's right button).
    void showMenu(const QPoint &at);
    // Removes the icon, as the program ends.
    void hide();
    static bool available();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void showWindowRequested();
    void exitRequested();
    // A single click, or the right button, on the icon.
    void clicked();

private:
    void retranslateUi();

    QWidget *m_window;
    QMenu *PopupMenu1 = nullptr;
    QAction *ShowMainWindow1 = nullptr;
    QAction *Exit2 = nullptr;
    QSystemTrayIcon *JvTrayIcon1 = nullptr;
    std::unique_ptr<Balloons> m_desktopBalloons;
    Balloons *m_balloons = nullptr;
};
