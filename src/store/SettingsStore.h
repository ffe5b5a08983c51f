#pragma once

#include "store/IniFile.h"

#include <QString>

// The settings file duelark.ini, section "main". Every write goes to the file at
// once; a file that cannot be read gives the defaults and one that cannot be
// written is ignored.
class SettingsStore {
public:
    explicit SettingsStore(QString filePath = defaultPath());
    ~SettingsStore();

    // duelark.ini directly in the user's configuration folder.
    static QString defaultPath();
    const QString &filePath() const { return m_path; }

    QString ReadString(const QString &key, const QString &defaultValue) const;
    bool ReadBoolean(const QString &key, bool defaultValue) const;
    void WriteString(const QString &key, const QString &value);
    void WriteBoolean(const QString &key, bool value);
    // Removes the key, so that its next read gives the default.
    void DeleteKey(const QString &key);

    // TRUE, YES and Y are true, FALSE, NO and N false (any case); any other
    // text is a whole number, non-zero meaning true; else the default.
    static bool textToBoolean(const QString &text, bool defaultValue);

private:
    void flush();

    QString m_path;
    IniFile m_ini;
    bool m_dirty = false;
};
