#include "model/BillFileReader.h"

#include "model/BillStore.h"
#include "util/AtomicFileBatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace BillFileReader {

namespace {
const QString kSuffix = QStringLiteral(".duelark");
}

QStringList ListFolder(const QString &folder, QStringList *leftovers)
{
    if (folder.isEmpty())
        return {};
    // The suffix is checked here rather than by a name filter, which would run a
    // wildcard pattern over every name of a folder that may hold thousands of bills.
    // Like that filter, it ignores case.
    QStringList names;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        QString name = entries.fileName();
        if (name.endsWith(kSuffix, Qt::CaseInsensitive))
            names << std::move(name);
        else if (leftovers && AtomicFileBatch::isLeftoverOf(name, kSuffix))
            *leftovers << std::move(name);
    }
    return names;
}

void RemoveLeftovers(const QString &folder, const QStringList &leftovers)
{
    for (const QString &name : leftovers)
        QFile::remove(folder + name);
}

namespace {

// Text holds no NUL. Our own files are UTF-8 and may carry any other character
// a user pasted into a note, so only text in another code page has to be free
// of control characters other than tab, CR and LF.
bool looksLikeText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    if (QByteArrayView(bytes).isValidUtf8())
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
    // Opening a named pipe would wait for a writer for ever; devices and sockets
    // are no bill files either. One look at the file tells both.
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (info.exists()) {
            result.status = Unreadable;
            result.error = QStringLiteral("not a regular file");
        } else {
            result.status = Vanished;
        }
        return result;
    }
    QFile file(path);
    // Read in one piece, without a buffer of its own for a file of a few hundred bytes.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.status = file.exists() ? Unreadable : Vanished;
        result.error = file.errorString();
        return result;
    }
    const qint64 size = file.size();
    if (size > BillStore::kMaxFileSize) {
        result.status = Unreadable;
        result.error = QStringLiteral("the file is too large to be a bill file");
        return result;
    }
    // As much as the file holds, so that reading a bill takes no more memory than the
    // bill; a file that has grown since goes on being read up to the largest size allowed.
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size && file.error() == QFileDevice::NoError)
        bytes += file.read(BillStore::kMaxFileSize + 1 - bytes.size());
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
