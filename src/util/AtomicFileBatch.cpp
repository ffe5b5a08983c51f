#include "util/AtomicFileBatch.h"

#include "util/FileFaults.h"
#include "util/NativeFileName.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>

namespace {

constexpr char kMarker[] = "~tmp-";
constexpr int kRandomLetters = 6;
// A commit of this many files keeps the old files aside until a thread of their own
// removes them.
constexpr size_t kSetAsideFrom = 64;

#ifndef Q_OS_LINUX
bool replaceNow(const QString &path, const QByteArray &bytes, QString *error,
                AtomicFileBatch::Placing placing)
{
    if (placing == AtomicFileBatch::Placing::OnlyNew && QFileInfo::exists(path)) {
        if (error)
            *error = qt_error_string(EEXIST);
        return false;
    }
    QSaveFile file(path);
    // QSaveFile buffers small writes, and a failing flush inside commit() can go unnoticed:
    // flush first so a full disk or a size limit is reported and the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
#endif

#ifdef Q_OS_LINUX

QByteArray encoded(const QString &path)
{
    return NativeFileName(QFileInfo(path).absoluteFilePath());
}

QString lastError()
{
    return qt_error_string(errno);
}

bool writeAll(int fd, const QByteArray &bytes, const QByteArray &path)
{
    if (FileFaults::injected(FileFaults::Step::Write, path))
        return false;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// As a save through QSaveFile does, a replacement of a symbolic link replaces the
// file it points to and leaves the link alone. Gives the mode of that file, or -1
// when there is none yet.
QByteArray destinationOf(const QString &path, int &mode)
{
    QByteArray target = encoded(path);
    struct stat info {};
    mode = -1;
    if (::lstat(target.constData(), &info) != 0)
        return target;
    if (S_ISLNK(info.st_mode)) {
        QFileInfo link(path);
        int depth = 128;
        while (link.isSymLink() && --depth > 0)
            link.setFile(link.symLinkTarget());
        if (depth == 0)
            return target;
        target = encoded(link.filePath());
        if (::stat(target.constData(), &info) != 0)
            return target;
    }
    mode = int(info.st_mode & 07777);
    return target;
}

// A hidden name beside target that carries a marker no person would type, so that
// the clean-up at the next start can tell it from a user's own "Rent.duelark.backup";
// fresh random letters at each call.
QByteArray hiddenNameBeside(const QByteArray &target)
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray name = target.left(slash + 1) + '.' + target.mid(slash + 1) + kMarker;
    for (int i = 0; i < kRandomLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// A new file beside the destination, with its permissions when it exists, under a
// hidden name.
int createTemporary(const QByteArray &target, int mode, QByteArray &name)
{
    if (FileFaults::injected(FileFaults::Step::CreateTemporary, target))
        return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = hiddenNameBeside(target);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (mode >= 0)
                ::fchmod(fd, mode_t(mode));
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Writes bytes to a new temporary file beside the destination of path. With sync,
// the data reaches the disk before the file is closed. A file that may only be new
// goes to path itself: a link there is a taken name, not a way to another file.
bool writeTemporary(const QString &path, const QByteArray &bytes, bool sync,
                    AtomicFileBatch::Placing placing, QByteArray &destination,
                    QByteArray &temporary, QString *error)
{
    int mode = -1;
    destination =
        placing == AtomicFileBatch::Placing::OnlyNew ? encoded(path) : destinationOf(path, mode);
    // Renaming over a file needs only a writable folder; a file its owner made
    // read-only is refused as a write into it would be.
    if (mode >= 0 && ::access(destination.constData(), W_OK) != 0) {
        if (error)
            *error = lastError();
        return false;
    }
    const int fd = createTemporary(destination, mode, temporary);
    if (fd < 0) {
        if (error)
            *error = lastError();
        return false;
    }
    bool written = writeAll(fd, bytes, destination) &&
                   (!sync || (!FileFaults::injected(FileFaults::Step::Sync, destination) &&
                              ::fdatasync(fd) == 0));
    const QString writeError = written ? QString() : lastError();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (error)
            *error = written ? lastError() : writeError;
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

// Gives the file at destination a second, hidden name beside it, so that a rename
// over it does not free its blocks there and then: on some disks that is nearly all
// a rename costs, and the batch renames hundreds of files while the window waits. The
// hidden names go afterwards, on a thread of their own; one a crash leaves behind is
// cleaned up like a temporary file. False where there is no file yet or the file
// system has no hard links: the rename then frees the blocks itself.
bool linkAside(const QByteArray &destination, QByteArray &aside)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = hiddenNameBeside(destination);
        if (::link(destination.constData(), aside.constData()) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Renames temporary to destination: over what is there, or only where the name is
// free. Where the file system cannot refuse a taken name in the rename itself, a hard
// link does, and the temporary name then goes.
bool placeFile(const QByteArray &temporary, const QByteArray &destination,
               AtomicFileBatch::Placing placing)
{
    if (FileFaults::injected(FileFaults::Step::Rename, destination))
        return false;
    if (placing == AtomicFileBatch::Placing::Replace)
        return ::rename(temporary.constData(), destination.constData()) == 0;
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, destination.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(temporary.constData(), destination.constData()) != 0)
        return false;
    ::unlink(temporary.constData());
    return true;
}

// A replacement on its own: its temporary file is synced and renamed over the
// destination. Like a QSaveFile it leaves the folder unsynced: a crash right after
// may bring back the old file, whole, but never half of either.
bool replaceNow(const QString &path, const QByteArray &bytes, QString *error,
                AtomicFileBatch::Placing placing)
{
    QByteArray destination;
    QByteArray temporary;
    if (!writeTemporary(path, bytes, true, placing, destination, temporary, error))
        return false;
    if (!placeFile(temporary, destination, placing)) {
        if (error)
            *error = lastError();
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

#endif

} // namespace

AtomicFileBatch::~AtomicFileBatch()
{
    commit();
    finishRemovals();
}

void AtomicFileBatch::finishRemovals()
{
    if (m_remover.joinable())
        m_remover.join();
}

AtomicFileBatch::Hold::Hold(AtomicFileBatch &batch)
    : m_batch(batch)
{
    ++m_batch.m_holds;
}

AtomicFileBatch::Hold::~Hold()
{
    if (--m_batch.m_holds == 0)
        m_batch.commit();
}

bool AtomicFileBatch::replaceAtOnce(const QString &path, const QByteArray &bytes, QString *error,
                                    Placing placing)
{
    return replaceNow(path, bytes, error, placing);
}

bool AtomicFileBatch::isLeftoverOf(QStringView fileName, QStringView targetSuffix)
{
    // "." + the target's name + the marker + six letters or digits, and nothing else.
    const QLatin1StringView marker(kMarker);
    const qsizetype tail = marker.size() + kRandomLetters;
    if (!fileName.startsWith(u'.') || fileName.size() <= 1 + targetSuffix.size() + tail)
        return false;
    for (const QChar c : fileName.last(kRandomLetters)) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    const QStringView target = fileName.sliced(1).chopped(tail);
    return fileName.chopped(kRandomLetters).endsWith(marker) &&
           target.endsWith(targetSuffix, Qt::CaseInsensitive);
}

bool AtomicFileBatch::replaceFile(const QString &path, const QByteArray &bytes, QString *error,
                                  Placing placing)
{
    if (isOpen())
        return keep(path, bytes, error, placing);
    return replaceNow(path, bytes, error, placing);
}

#ifdef Q_OS_LINUX

bool AtomicFileBatch::keep(const QString &path, const QByteArray &bytes, QString *error,
                           Placing placing)
{
    // A second save of the same file in one batch must land after the first.
    if (keeps(path) && !commit(nullptr, error))
        return false;
    QByteArray destination;
    QByteArray temporary;
    if (!writeTemporary(path, bytes, false, placing, destination, temporary, error))
        return false;
    m_kept.push_back({path, std::move(destination), std::move(temporary), placing});
    m_targets.insert(path);
    return true;
}

bool AtomicFileBatch::commit(QString *failedPath, QString *error, QStringList *allFailed)
{
    if (m_kept.empty())
        return true;
    std::vector<Kept> kept;
    kept.swap(m_kept);
    m_targets.clear();

    // One sync per file system makes every kept file's data durable before any
    // rename can point a name at it.
    std::vector<QByteArray> folders;
    for (const Kept &k : kept) {
        QByteArray folder = folderOf(k.destination);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    std::vector<dev_t> synced;
    for (const QByteArray &folder : folders) {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        bool ok = fd >= 0 && ::fstat(fd, &info) == 0;
        if (ok && std::find(synced.begin(), synced.end(), info.st_dev) == synced.end()) {
            ok = !FileFaults::injected(FileFaults::Step::Sync, folder) && ::syncfs(fd) == 0;
            synced.push_back(info.st_dev);
        }
        const QString syncError = ok ? QString() : lastError();
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            if (failedPath)
                *failedPath = kept.front().target;
            if (error)
                *error = syncError;
            for (const Kept &k : kept) {
                ::unlink(k.temporary.constData());
                if (allFailed)
                    *allFailed << k.target;
            }
            return false;
        }
    }

    bool allPlaced = true;
    std::vector<QByteArray> asides;
    // A few files are renamed over their old ones at once; then nothing is left
    // behind when the commit returns.
    const bool setAside = kept.size() >= kSetAsideFrom;
    for (const Kept &k : kept) {
        QByteArray aside;
        const bool linked =
            setAside && k.placing == Placing::Replace && linkAside(k.destination, aside);
        if (placeFile(k.temporary, k.destination, k.placing)) {
            if (linked)
                asides.push_back(std::move(aside));
            continue;
        }
        // The rename's own error is what is said, before any other call can change it.
        if (allPlaced) {
            allPlaced = false;
            if (failedPath)
                *failedPath = k.target;
            if (error)
                *error = lastError();
        }
        if (allFailed)
            *allFailed << k.target;
        if (linked)
            ::unlink(aside.constData());
        ::unlink(k.temporary.constData());
    }

    // The renames themselves are made durable by syncing their folders.
    for (const QByteArray &folder : folders)
        syncFolder(folder);
    removeInBackground(std::move(asides));
    return allPlaced;
}

void AtomicFileBatch::removeInBackground(std::vector<QByteArray> paths)
{
    finishRemovals();
    if (paths.empty())
        return;
    m_remover = std::thread([paths = std::move(paths)] {
        for (const QByteArray &path : paths)
            ::unlink(path.constData());
    });
}

#else

// Elsewhere every replacement is made at once, with its own sync.
bool AtomicFileBatch::keep(const QString &path, const QByteArray &bytes, QString *error,
                           Placing placing)
{
    return replaceNow(path, bytes, error, placing);
}

bool AtomicFileBatch::commit(QString *, QString *, QStringList *)
{
    return true;
}

#endif
