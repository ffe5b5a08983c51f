#include "util/DataFolders.h"

#include "util/AppInfo.h"
#include "util/ShellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool ensureFolder(const QString &path)
{
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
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
