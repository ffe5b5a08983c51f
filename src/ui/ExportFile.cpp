/*
 * Refuses names ending in .duelark in any letter case, so Rent.DUELARK too, before anything is
 * written; other names go to AtomicFileBatch.
 */
#include "ui/ExportFile.h"

#include "util/AtomicFileBatch.h"

#include <QCoreApplication>

bool WriteExportFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.endsWith(QStringLiteral(".duelark"), Qt::CaseInsensitive)) {
        if (error)
            *error = QCoreApplication::translate(
                "ExportFile", "A bill file is never replaced by an export; choose another "
                              "name.");
        return false;
    }
    return AtomicFileBatch::replaceAtOnce(path, bytes, error);
}
