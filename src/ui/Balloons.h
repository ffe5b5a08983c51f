#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

class QSystemTrayIcon;

// Where the program's balloon messages go: the tray icon's balloon, or, on a
// desktop without a tray, a freedesktop notification; with neither, nowhere.
class Balloons {
    Q_DECLARE_TR_FUNCTIONS(Balloons)

public:
    enum Icon { NoIcon, Information, Warning };
    // A balloon holds at most this much text and title.
    static constexpr int maxText = 255;
    static constexpr int maxTitle = 63;

    virtual ~Balloons() = default;
    // The lines, each followed by a line break, as far as whole lines fit the balloon;
    // the lines left out are counted in a last line "… and 37 more".
    static QString fitLines(const QStringList &lines);
    // The title, cut to fit with "…" at its end.
    static QString fitTitle(const QString &title);
    virtual void show(const QString &title, const QString &text, Icon icon, int msecs) = 0;
};

class DesktopBalloons : public Balloons {
public:
    explicit DesktopBalloons(QSystemTrayIcon *tray);
    void show(const QString &title, const QString &text, Icon icon, int msecs) override;

private:
    QSystemTrayIcon *m_tray;
};
