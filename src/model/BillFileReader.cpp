#include "model/BillFileReader.h"

#include "model/BillStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace BillFileReader {

QStringList ListFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    return dir.entryList({QStringLiteral("*.duelark")}, QDir::Files | QDir::Hidden | QDir::System,
                         QDir::Unsorted);
}

namespace {

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

// Text holds no NUL. Our own files are UTF-8 and may carry any other character
// a user pasted into a note, so only text in another code page has to be free
// of control characters other than tab, CR and LF.
bool looksLikeText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    if (isValidUtf8(bytes))
        return true;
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
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = Vanished;
        return result;
    }
    // Opening a named pipe would wait for a writer for ever; devices and sockets
    // are no bill files either.
    if (!info.isFile()) {
        result.status = Unreadable;
        result.error = QStringLiteral("not a regular file");
        return result;
    }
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
    // It may have grown since its size was taken.
    if (bytes.size() > BillStore::kMaxFileSize) {
        result.status = Unreadable;
        result.error = QStringLiteral("the file is too large to be a bill file");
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
