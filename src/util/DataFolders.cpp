#include "util/DataFolders.h"

#include "util/AppInfo.h"
#include "util/ShellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

// Why a folder that is there cannot be listed or its files opened; empty when it can.
QString whyUnreadable(const QString &path)
{
    if (::access(QFile::encodeName(path).constData(), R_OK | X_OK) == 0)
        return QString();
    return qt_error_string(errno);
}

// A folder that is there but cannot be read would look empty and refuse every save,
// so the user hears of it, with the reason, before another folder is tried or asked for.
bool ensureFolder(const QString &path)
{
    QDir().mkpath(path);
    if (!QFileInfo(path).isDir())
        return false;
    const QString reason = whyUnreadable(path);
    if (reason.isEmpty())
        return true;
    AppMessageBox(QStringLiteral("The folder %1 exists but cannot be read: %2.")
                      .arg(QDir::toNativeSeparators(path), reason),
                  MB_ICONEXCLAMATION);
    return false;
}

} // namespace

QString IncludeTrailingPathDelimiter(const QString &path)
{
    const QChar separator = u'/';
    return path.endsWith(separator) ? path : path + separator;
}

QString SpecialFolder(QStandardPaths::StandardLocation location)
{
    QString path = QStandardPaths::writableLocation(location);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString GetSpecialFolder(int csidl)
{
    switch (csidl) {
    case CSIDL_PERSONAL:
        return SpecialFolder(QStandardPaths::DocumentsLocation);
    case CSIDL_APPDATA:
        return SpecialFolder(QStandardPaths::GenericConfigLocation);
    default:
        return QString();
    }
}

namespace {

// Where a data folder is looked for first.
QString firstCandidate(const QString &folderName, const QString &base)
{
    const QString root =
        base.isEmpty()
            ? IncludeTrailingPathDelimiter(SpecialFolder(QStandardPaths::DocumentsLocation))
            : base;
    return IncludeTrailingPathDelimiter(root) + folderName;
}

} // namespace

QString ExistingDataFolder(const QString &folderName, const QString &base)
{
    const QString candidate = firstCandidate(folderName, base);
    return QFileInfo(candidate).isDir() ? IncludeTrailingPathDelimiter(candidate) : QString();
}

QString GetDataFolder(const QString &folderName, const QString &prompt, const QString &base)
{
    QString candidate = firstCandidate(folderName, base);
    if (ensureFolder(candidate))
        return IncludeTrailingPathDelimiter(candidate);

    candidate = IncludeTrailingPathDelimiter(ProgramFolder()) + folderName;
    if (ensureFolder(candidate))
        return IncludeTrailingPathDelimiter(candidate);

    if (const auto &choose = GetShellHandlers().chooseFolder) {
        const QString chosen = choose(prompt, candidate);
        if (!chosen.isEmpty())
            candidate = chosen;
    }
    return IncludeTrailingPathDelimiter(candidate);
}
