/*
 * Loads the settings file once, at construction, and answers every read from that copy in memory.
 * A write or deletion changes the copy first and then saves it, so a setting holds for this
 * object's life even when the save fails. Edits made to the file from elsewhere in the meantime
 * are not seen.
 */
#include "store/SettingsStore.h"

#include "util/DataFolders.h"

#include <QDir>
#include <QFileInfo>

SettingsStore::SettingsStore(QString filePath)
    : m_path(std::move(filePath))
{
    if (!m_ini.load(m_path))
        m_ini = IniFile();
}

SettingsStore::~SettingsStore()
{
    if (m_dirty)
        flush();
}

QString SettingsStore::defaultPath()
{
    return IncludeTrailingPathDelimiter(SpecialFolder(QStandardPaths::GenericConfigLocation)) +
           QStringLiteral("duelark.ini");
}

QString SettingsStore::ReadString(const QString &key, const QString &defaultValue) const
{
    return m_ini.readString(kMainSection, key, defaultValue);
}

bool SettingsStore::textToBoolean(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed();
    for (const char16_t *word : {u"TRUE", u"YES", u"Y"}) {
        if (t.compare(QString::fromUtf16(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char16_t *word : {u"FALSE", u"NO", u"N"}) {
        if (t.compare(QString::fromUtf16(word), Qt::CaseInsensitive) == 0)
            return false;
    }
    // The words did not match, so "2" gives true and "0" false, while "1.5" is no whole number and
    // gives the default.
    bool ok = false;
    const qlonglong number = t.toLongLong(&ok);
    return ok ? number != 0 : defaultValue;
}

bool SettingsStore::ReadBoolean(const QString &key, bool defaultValue) const
{
    if (!m_ini.hasKey(kMainSection, key))
        return defaultValue;
    return textToBoolean(m_ini.readString(kMainSection, key, QString()), defaultValue);
}

void SettingsStore::WriteString(const QString &key, const QString &value)
{
    m_ini.writeString(kMainSection, key, value);
    m_dirty = true;
    flush();
}

void SettingsStore::WriteBoolean(const QString &key, bool value)
{
    // Both words are among those textToBoolean knows, so the value reads back unchanged.
    WriteString(key, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void SettingsStore::DeleteKey(const QString &key)
{
    m_ini.deleteKey(kMainSection, key);
    m_dirty = true;
    flush();
}

void SettingsStore::flush()
{
    // The folder may not exist before the first save; mkpath also succeeds when it does.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A settings file that cannot be written loses the change silently.
    m_ini.trySave(m_path);
}
