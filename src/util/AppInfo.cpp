#include "util/AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString AppTitle;
QString AppVersion;

namespace {

// The version record of the program file. It sits in the binary as one
// contiguous text so that GetFileVersionString can find it in any of our files.
[[gnu::used]] constexpr char kVersionRecord[] = "DUELARK-FileVersion=" DUELARK_VERSION_TEXT;

QByteArray versionMarker()
{
    // Built at run time so the search text never appears whole outside the record.
    return QByteArray("DUELARK-") + QByteArray("FileVersion=");
}

} // namespace

QString AppCaption()
{
    return QStringLiteral("Duelark (%1)").arg(AppVersion);
}

QString ProgramFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

QString GetFileVersionString(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString::fromLatin1(kVersionRecord + versionMarker().size());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const QByteArray marker = versionMarker();
    const qsizetype at = bytes.indexOf(marker);
    if (at < 0)
        return QString();
    const qsizetype start = at + marker.size();
    qsizetype end = start;
    while (end < bytes.size() && end - start < 64 && bytes.at(end) != '\0' &&
           QByteArrayView("0123456789.").contains(bytes.at(end)))
        ++end;
    return QString::fromLatin1(bytes.mid(start, end - start));
}

void InitAppInfo()
{
    AppVersion = GetFileVersionString();
    AppTitle = QStringLiteral("Duelark");
}
