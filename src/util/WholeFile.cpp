#include "util/WholeFile.h"

#include "util/NativeFileName.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

WholeFile failure(WholeFile::Status status, const QString &error = QString())
{
    WholeFile result;
    result.status = status;
    result.error = error;
    return result;
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
}

} // namespace

#ifdef Q_OS_UNIX

WholeFile WholeFile::read(const QString &path, qint64 maxSize)
{
    const QByteArray native = NativeFileName(path);
    int fd;
    // Not blocking, so that opening a named pipe does not wait for a writer; the
    // look at what was opened then turns it away before anything is read.
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        return failure(code == ENOENT || code == ENOTDIR ? Missing : Failed, qt_error_string(code));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failure(Failed, qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return failure(NotRegular, notRegular());
    if (info.st_size > maxSize)
        return failure(TooLarge);

    // As much as the file holds and one byte more, to see whether it has grown
    // since; a file that has goes on being read up to one byte past the limit.
    WholeFile result;
    QByteArray &bytes = result.bytes;
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxSize)
                break;
            bytes.resize(qMin<qsizetype>(maxSize + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(Failed, qt_error_string(errno));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    if (filled > maxSize)
        return failure(TooLarge);
    return result;
}

#else

WholeFile WholeFile::read(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return info.exists() ? failure(NotRegular, notRegular()) : failure(Missing);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failure(file.exists() ? Failed : Missing, file.errorString());
    if (file.size() > maxSize)
        return failure(TooLarge);
    WholeFile result;
    result.bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(Failed, file.errorString());
    if (result.bytes.size() > maxSize)
        return failure(TooLarge);
    return result;
}

#endif
