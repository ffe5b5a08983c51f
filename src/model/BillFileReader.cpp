#include "model/BillFileReader.h"

#include "model/BillStore.h"

#include <QDir>
#include <QFile>

namespace BillFileReader {

QStringList ListFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    return dir.entryList({QStringLiteral("*.duelark")},
                         QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
}

namespace {

// Text files hold no control characters other than tab, CR and LF.
bool looksLikeText(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n')
            return false;
    }
    return true;
}

} // namespace

Result Read(const QString &path)
{
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = file.exists() ? Unreadable : Vanished;
        result.error = file.errorString();
        return result;
    }
    if (file.size() > BillStore::kMaxFileSize) {
        result.status = Unreadable;
        result.error = QStringLiteral("the file is too large to be a bill file");
        return result;
    }
    const QByteArray bytes = file.read(BillStore::kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = Unreadable;
        result.error = file.errorString();
        return result;
    }
    if (!looksLikeText(bytes)) {
        result.status = Unreadable;
        result.error = QStringLiteral("the file does not hold text");
        return result;
    }
    result.ini = IniFile::fromBytes(bytes);
    return result;
}

} // namespace BillFileReader
