#include "util/Trash.h"

#include "util/NativeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

bool MoveToTrash(const QString &path, QString *pathInTrash)
{
    // Qt hands the system the UTF-8 form of the name; a name that is not valid
    // UTF-8 would reach it changed, so such a file is never sent this way.
    if (NativeFileName(path) != QFile::encodeName(path))
        return false;
    // Qt 6.4 puts the trash in the working folder when the user's data folder
    // does not exist yet, so make sure it does.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    if (QFileInfo(trashed).isRelative()) {
        // Landed somewhere no file manager looks: put it back and let the caller decide.
        RestoreFromTrash(trashed, path);
        return false;
    }
    if (pathInTrash)
        *pathInTrash = trashed;
    return true;
}

bool RestoreFromTrash(const QString &pathInTrash, const QString &path)
{
    if (pathInTrash.isEmpty() || !QFileInfo(pathInTrash).isFile() || QFileInfo::exists(path))
        return false;
    if (!QFile::rename(pathInTrash, path))
        return false;
    QFile::remove(
        QFileInfo(pathInTrash)
            .dir()
            .filePath(
                QStringLiteral("../info/%1.trashinfo").arg(QFileInfo(pathInTrash).fileName())));
    return true;
}
