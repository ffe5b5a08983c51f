#include "util/WholeFile.h"

#include "util/NativeFileName.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_UNIX
#include <atomic>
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
    return QCoreApplication::translate("WholeFile", "not a regular file");
}

} // namespace

#ifdef Q_OS_UNIX

namespace {
// Not blocking, so that opening a named pipe does not wait for a writer; the
// look at what was opened then turns it away before anything is read.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

#ifdef O_NOATIME
// Reading a bill is no use of it worth recording: without this every start on a
// new day would write the access time of thousands of files back to the disk.
// Only the owner of a file may ask for it; once refused it is not asked again.
std::atomic<bool> g_askNoAccessTime{true};
#endif

// Opens name (relative to folderFd, or a whole path with AT_FDCWD) for reading.
int openForReading(int folderFd, const char *name)
{
    int fd;
#ifdef O_NOATIME
    if (g_askNoAccessTime.load(std::memory_order_relaxed)) {
        do {
            fd = ::openat(folderFd, name, kOpenFlags | O_NOATIME);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EPERM)
            return fd;
        g_askNoAccessTime.store(false, std::memory_order_relaxed);
    }
#endif
    do {
        fd = ::openat(folderFd, name, kOpenFlags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

WholeFile readOpened(int fd, qint64 maxSize);
} // namespace

WholeFile::Folder::Folder(const QString &path)
    : m_path(path)
{
    do {
        m_fd = ::open(NativeFileName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
}

WholeFile::Folder::~Folder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

WholeFile WholeFile::readIn(const Folder &folder, const QString &name, qint64 maxSize)
{
    // A name with a separator would lead out of the folder; the path walk says
    // the same as before for it, and for a folder that could not be opened.
    if (folder.m_fd < 0 || name.contains(u'/'))
        return read(folder.path() + name, maxSize);
    return readOpened(openForReading(folder.m_fd, NativeFileName(name).constData()), maxSize);
}

WholeFile WholeFile::read(const QString &path, qint64 maxSize)
{
    return readOpened(openForReading(AT_FDCWD, NativeFileName(path).constData()), maxSize);
}

namespace {

WholeFile readOpened(int fd, qint64 maxSize)
{
    if (fd < 0) {
        const int code = errno;
        return failure(code == ENOENT || code == ENOTDIR ? WholeFile::Missing : WholeFile::Failed,
                       qt_error_string(code));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    const qint64 looked = FileStamp::now();
    if (::fstat(fd, &info) != 0)
        return failure(WholeFile::Failed, qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return failure(WholeFile::NotRegular, notRegular());
    if (info.st_size > maxSize)
        return failure(WholeFile::TooLarge);

    // As much as the file holds and one byte more, to see whether it has grown
    // since; a file that has goes on being read up to one byte past the limit.
    WholeFile result;
    result.stamp = FileStamp::of(info, looked);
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
            return failure(WholeFile::Failed, qt_error_string(errno));
        if (got == 0)
            break;
        filled += got;
        // Just what the file held a moment ago, and not the byte more asked for
        // with it: the file has not grown, so the read that would only find its
        // end is spared. Thousands of files are read at start-up.
        if (filled == qsizetype(info.st_size) && filled < bytes.size())
            break;
    }
    bytes.truncate(filled);
    if (filled > maxSize)
        return failure(WholeFile::TooLarge);
    return result;
}

} // namespace

#else

WholeFile::Folder::Folder(const QString &path)
    : m_path(path)
{
}

WholeFile::Folder::~Folder() = default;

WholeFile WholeFile::readIn(const Folder &folder, const QString &name, qint64 maxSize)
{
    return read(folder.path() + name, maxSize);
}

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
