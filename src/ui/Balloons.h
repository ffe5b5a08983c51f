#pragma once

#include <QObject>
#include <QString>

class QSystemTrayIcon;

// Where the program's balloon messages go: the tray icon's balloon, or, on a
// desktop without a tray, a freedesktop notification; with neither, nowhere.
class Balloons {
public:
    enum Icon { NoIcon, Information, Warning };
    virtual ~Balloons() = default;
    virtual void show(const QString &title, const QString &text, Icon icon, int msecs) = 0;
};

class DesktopBalloons : public Balloons {
public:
    explicit DesktopBalloons(QSystemTrayIcon *tray);
    void show(const QString &title, const QString &text, Icon icon, int msecs) override;

private:
    QSystemTrayIcon *m_tray;
};
