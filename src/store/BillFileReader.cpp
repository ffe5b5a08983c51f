#include "store/BillFileReader.h"

#include "util/AtomicFileBatch.h"
#include "util/WholeFile.h"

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
    WholeFile file = WholeFile::read(path, kMaxFileSize);
    switch (file.status) {
    case WholeFile::Ok:
        break;
    case WholeFile::Missing:
        result.status = Vanished;
        return result;
    case WholeFile::TooLarge:
        result.status = Unreadable;
        result.error = QStringLiteral("the file is too large to be a bill file");
        return result;
    case WholeFile::NotRegular: // a named pipe, a device or a socket is no bill file
    case WholeFile::Failed:
        result.status = Unreadable;
        result.error = file.error;
        return result;
    }
    const QByteArray &bytes = file.bytes;
    if (!looksLikeText(bytes)) {
        result.status = Unreadable;
        result.error = QStringLiteral("the file does not hold text");
        return result;
    }
    result.ini = IniFile::fromBytes(bytes);
    return result;
}

} // namespace BillFileReader
