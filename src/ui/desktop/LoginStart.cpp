/*
 * Switches the program's start at login by reading and writing desktop entry files. The user's
 * entry decides alone when it exists; otherwise the first system folder that has one does.
 * enabled() reads that state from disk each time, and setEnabled() changes the user's folder only,
 * by removing the entry there or replacing it with a hidden copy or a full one. The text functions
 * work on bytes alone and touch no files.
 */
#include "ui/desktop/LoginStart.h"

#include "util/AtomicFileBatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Bounds how much of a file is taken into memory: reading stops after 65536 bytes.
constexpr qint64 kMaxEntrySize = 64 * 1024;

QByteArray readEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kMaxEntrySize);
}

// The value of key in the [Desktop Entry] group; null when it is not there.
QByteArray entryValue(const QByteArray &text, const QByteArray &key)
{
    // Keys count only inside the main group, so a Hidden key under another heading is passed over.
    // The first match wins.
    bool inEntry = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || line.startsWith('#'))
            continue;
        // A line with no equals sign gives -1 and one with an empty key gives 0; both are skipped.
        // In "Hidden = true" the sign is at 7, and trimming both sides gives the key "Hidden" and
        // the value "true".
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

QString withEntryName(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(XdgLoginStart::entryName));
}

} // namespace

XdgLoginStart::XdgLoginStart(QString userFolder, QStringList systemFolders, QString exec)
    : m_userFolder(std::move(userFolder))
    , m_systemFolders(std::move(systemFolders))
    , m_exec(std::move(exec))
{
}

QString XdgLoginStart::defaultUserFolder()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG base directory rules tell programs to ignore a relative path here, as if the
    // variable were not set.
    if (home.isEmpty() || QDir::isRelativePath(home))
        home = QDir::homePath() + QStringLiteral("/.config");
    return home + QStringLiteral("/autostart");
}

QStringList XdgLoginStart::defaultSystemFolders()
{
    QStringList folders;
    // The order is kept because systemEntry() takes the first match. The default folder comes in
    // only when no usable one is left, not in addition to the others.
    for (const QString &dir :
         qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isRelativePath(dir))
            folders << dir + QStringLiteral("/autostart");
    }
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg/autostart");
    return folders;
}

QString XdgLoginStart::defaultExec()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (!program.contains(u' ') && !program.contains(u'"'))
        return program;
    QString quoted = program;
    // Backslashes must be doubled first. The other way round, the backslash put before each quote
    // would be doubled too, and the quote would end the string early.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + quoted + u'"';
}

QString XdgLoginStart::userEntry() const
{
    return withEntryName(m_userFolder);
}

QString XdgLoginStart::systemEntry() const
{
    for (const QString &folder : m_systemFolders) {
        const QString path = withEntryName(folder);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool XdgLoginStart::entryStarts(const QByteArray &text)
{
    // A missing key gives an empty value, which equals neither word, so an entry without both keys
    // starts the program. Case is ignored: "Hidden=True" switches it off.
    return entryValue(text, "Hidden").toLower() != "true" &&
           entryValue(text, "X-GNOME-Autostart-enabled").toLower() != "false";
}

QByteArray XdgLoginStart::hiddenCopy(const QByteArray &text)
{
    // Works line by line so that other keys, comments and groups survive. "[Desktop Entry]",
    // "Name=X" becomes "[Desktop Entry]", "Hidden=true", "Name=X". The empty piece after a final
    // newline is dropped first, because the end adds that newline again.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype header = -1;
    bool inEntry = false;
    bool hidden = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            if (inEntry && header < 0)
                header = i;
        } else if (inEntry && line.startsWith("Hidden") && line.mid(6).trimmed().startsWith('=')) {
            // Cutting off the six letters and looking for the equals sign accepts "Hidden =false"
            // but not "HiddenX=1". Each such line in the group is rewritten, so no older value
            // stays behind.
            lines[i] = "Hidden=true";
            hidden = true;
        }
    }
    // Text without the group, empty text included, gets a heading at the top, since a Hidden key
    // outside it would not count.
    if (header < 0) {
        lines.prepend("[Desktop Entry]");
        header = 0;
    }
    if (!hidden)
        lines.insert(header + 1, "Hidden=true");
    return lines.join('\n') + '\n';
}

QByteArray XdgLoginStart::ownEntry(const QString &exec)
{
    // exec goes in as it is, so it must already be quoted for an Exec line, as defaultExec() does.
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Duelark\n"
                             "GenericName=Bill Reminder\n"
                             "Exec=") +
           exec.toUtf8() +
           QByteArrayLiteral("\n"
                             "Icon=org.duelark.Duelark\n"
                             "Terminal=false\n"
                             "StartupNotify=false\n"
                             "X-GNOME-Autostart-enabled=true\n"
                             "X-KDE-autostart-after=panel\n"
                             "X-LXQt-Need-Tray=true\n");
}

bool XdgLoginStart::enabled() const
{
    // The user's entry, when there is one, stands for the system's.
    if (QFileInfo(userEntry()).isFile())
        return entryStarts(readEntry(userEntry()));
    const QString system = systemEntry();
    return !system.isEmpty() && entryStarts(readEntry(system));
}

bool XdgLoginStart::setEnabled(bool start, QString *why)
{
    const QString user = userEntry();
    const QString system = systemEntry();
    // From here on an empty text stands for "no system entry", whether none was found or it could
    // not be read.
    const QByteArray systemText = system.isEmpty() ? QByteArray() : readEntry(system);
    const auto removeUser = [&] {
        // An entry that is not there counts as removed, so switching to the same state twice
        // succeeds.
        if (!QFileInfo::exists(user) || QFile::remove(user))
            return true;
        if (why)
            *why = QCoreApplication::translate("LoginStart", "Unable to remove %1").arg(user);
        return false;
    };
    const auto writeUser = [&](const QByteArray &text) {
        // The autostart folder need not exist yet; mkpath() also succeeds when it does.
        if (!QDir().mkpath(m_userFolder)) {
            if (why)
                *why = QCoreApplication::translate("LoginStart", "Unable to write to %1")
                           .arg(m_userFolder);
            return false;
        }
        return AtomicFileBatch::replaceAtOnce(user, text, why);
    };
    if (start) {
        // Back to the package's own entry where it starts the program.
        if (!systemText.isEmpty() && entryStarts(systemText))
            return removeUser();
        // Reached when there is no system entry or when that entry is itself switched off;
        // removing the user's file would then not start anything.
        return writeUser(ownEntry(m_exec));
    }
    // Removing the user's file would bring the system entry back into force, so a hidden copy has
    // to cover it. Without a system entry, removal is enough.
    if (!systemText.isEmpty())
        return writeUser(hiddenCopy(systemText));
    return removeUser();
}
