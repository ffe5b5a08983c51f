/*
 * Builds folder paths as text and gets the user's standard folders from QStandardPaths. A
 * candidate is a base, or else the documents folder, joined with a name; ExistingDataFolder then
 * checks the disk for it. Nothing here creates a folder.
 */
#include "util/DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString IncludeTrailingPathDelimiter(const QString &path)
{
    const QChar separator = u'/';
    return path.endsWith(separator) ? path : path + separator;
}

QString SpecialFolder(QStandardPaths::StandardLocation location)
{
    QString path = QStandardPaths::writableLocation(location);
    // Stops at one character, so the root "/" stays as it is instead of becoming empty.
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

QString FirstDataFolderCandidate(const QString &folderName, const QString &base)
{
    const QString root =
        base.isEmpty()
            ? IncludeTrailingPathDelimiter(SpecialFolder(QStandardPaths::DocumentsLocation))
            : base;
    return IncludeTrailingPathDelimiter(root) + folderName;
}

QString ExistingDataFolder(const QString &folderName, const QString &base)
{
    const QString candidate = FirstDataFolderCandidate(folderName, base);
    // A plain file of that name counts as absent. Unlike the candidate, the result ends in a
    // separator.
    return QFileInfo(candidate).isDir() ? IncludeTrailingPathDelimiter(candidate) : QString();
}
