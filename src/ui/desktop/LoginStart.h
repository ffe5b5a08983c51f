#pragma once

#include <QString>
#include <QStringList>

// Whether the program starts when the user logs in. The settings menu asks this
// seam only; tests give it folders of their own.
class LoginStart {
public:
    virtual ~LoginStart() = default;
    virtual bool enabled() const = 0;
    // False, with why, when the entry could not be written or removed.
    virtual bool setEnabled(bool start, QString *why = nullptr) = 0;
};

// The freedesktop autostart entry duelark.desktop. The user's own entry (in the
// user's configuration folder) stands in for the one the package installs for
// everyone (in a system configuration folder); either one switched off by
// Hidden=true, or by X-GNOME-Autostart-enabled=false, starts nothing.
//
// Ticking removes a user's entry that switches the system's off, and writes one
// only where there is no system entry to fall back to; unticking writes the
// system's entry over it with Hidden=true, or removes the user's own entry.
class XdgLoginStart : public LoginStart {
public:
    static constexpr const char *entryName = "duelark.desktop";

    // exec: the command the entry runs when the user's entry is the only one.
    XdgLoginStart(QString userFolder = defaultUserFolder(),
                  QStringList systemFolders = defaultSystemFolders(), QString exec = defaultExec());

    // $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
    static QString defaultUserFolder();
    // Each folder of $XDG_CONFIG_DIRS (else /etc/xdg) with /autostart, in order.
    static QStringList defaultSystemFolders();
    // This program's own file, quoted for an Exec line.
    static QString defaultExec();

    bool enabled() const override;
    bool setEnabled(bool start, QString *why = nullptr) override;

    QString userEntry() const;
    // The first system folder's entry that is there; empty when none is.
    QString systemEntry() const;

    // Whether an entry with this text starts the program.
    static bool entryStarts(const QByteArray &text);
    // The entry's text with Hidden=true in its [Desktop Entry] group.
    static QByteArray hiddenCopy(const QByteArray &text);
    // A whole entry of the user's own that runs exec.
    static QByteArray ownEntry(const QString &exec);

private:
    QString m_userFolder;
    QStringList m_systemFolders;
    QString m_exec;
};
