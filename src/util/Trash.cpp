#include "util/Trash.h"

#include "util/NativeFileName.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString shown(const QByteArray &path)
{
    return FileNameFromNative(path);
}

QString systemError(int code)
{
    return qt_error_string(code);
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The user's data folder, where the home trash lives. Only a whole path counts: a
// relative one would put the trash in whatever folder the program runs in.
QByteArray dataHome()
{
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (xdg.startsWith('/'))
        return xdg;
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) {
        const passwd *user = ::getpwuid(::getuid());
        home = user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
    }
    if (!home.startsWith('/'))
        return {};
    return home + "/.local/share";
}

// What a trash folder needs before a file can be moved into it.
struct Need {
    int folders = 0;    // folders still to be made
    QByteArray reached; // the nearest folder that exists on the way
};

// Whether folder is there, or can be made, as a folder of device that this process
// may write. With noLink, folder itself must not be a symbolic link.
bool writableFolder(const QByteArray &folder, dev_t device, bool noLink, Need &need, QString &why)
{
    struct stat info {};
    const int found =
        noLink ? ::lstat(folder.constData(), &info) : ::stat(folder.constData(), &info);
    if (found == 0) {
        if (S_ISLNK(info.st_mode)) {
            why = QCoreApplication::translate("Trash", "%1 is a link, which a trash must not be")
                      .arg(shown(folder));
            return false;
        }
        if (!S_ISDIR(info.st_mode)) {
            why = QCoreApplication::translate("Trash", "%1 is not a folder").arg(shown(folder));
            return false;
        }
        if (info.st_dev != device) {
            why = QCoreApplication::translate("Trash", "%1 is on another disk than the file")
                      .arg(shown(folder));
            return false;
        }
        if (::access(folder.constData(), W_OK | X_OK) != 0) {
            why = QCoreApplication::translate("Trash", "%1 cannot be written: %2")
                      .arg(shown(folder), systemError(errno));
            return false;
        }
        need.reached = folder;
        return true;
    }
    if (errno != ENOENT && errno != ENOTDIR) {
        why = QCoreApplication::translate("Trash", "%1 cannot be reached: %2")
                  .arg(shown(folder), systemError(errno));
        return false;
    }
    const QByteArray parent = parentOf(folder);
    if (parent == folder) {
        why = QCoreApplication::translate("Trash", "there is no folder %1").arg(shown(folder));
        return false;
    }
    ++need.folders;
    return writableFolder(parent, device, false, need, why);
}

// Whether trash can take a file of device now: its two folders there or possible,
// writable, and room on its disk for what must be made, the note included.
bool usableTrash(const QByteArray &trash, dev_t device, bool noLink, QString &why)
{
    Need own;
    if (!writableFolder(trash, device, noLink, own, why))
        return false;
    Need info;
    Need files;
    if (!writableFolder(trash + "/info", device, true, info, why) ||
        !writableFolder(trash + "/files", device, true, files, why))
        return false;
    // The folders made on the way and the note each take a block and an inode.
    const unsigned long long needed = 1 + info.folders + (files.folders > 0 ? 1 : 0);
    struct statvfs disk {};
    if (::statvfs(info.reached.constData(), &disk) != 0) {
        why = QCoreApplication::translate("Trash", "the free space of %1 is not known: %2")
                  .arg(shown(info.reached), systemError(errno));
        return false;
    }
    if (disk.f_bavail < needed || (disk.f_files != 0 && disk.f_favail < needed)) {
        why =
            QCoreApplication::translate("Trash", "the disk of %1 is full").arg(shown(info.reached));
        return false;
    }
    return true;
}

// Makes folder and the folders above it that are missing, for this user alone.
bool makeFolders(const QByteArray &folder, QString &why)
{
    struct stat info {};
    if (::stat(folder.constData(), &info) == 0)
        return true;
    const QByteArray parent = parentOf(folder);
    if (parent != folder && !makeFolders(parent, why))
        return false;
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        why = QCoreApplication::translate("Trash", "%1 cannot be made: %2")
                  .arg(shown(folder), systemError(errno));
        return false;
    }
    return true;
}

// The top folder of the file system holding folder: the last folder on the way up
// that is still on device.
QByteArray topFolderOf(const QByteArray &folder, dev_t device)
{
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return {};
    QByteArray top(real);
    std::free(real);
    while (top != "/") {
        const QByteArray parent = parentOf(top);
        struct stat info {};
        if (::stat(parent.constData(), &info) != 0 || info.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

// The trash folders a file of device in folder may go to, the first one that
// passes first; with make, the one chosen is made. Empty, with why, when none.
QByteArray trashFor(const QByteArray &folder, dev_t device, bool make, QString &why)
{
    const QByteArray home = dataHome();
    if (home.isEmpty()) {
        why = QCoreApplication::translate("Trash", "there is no home folder to keep a trash in");
        return {};
    }
    const QByteArray homeTrash = home + "/Trash";
    // The home trash takes the files of its own disk; on the way to it, the nearest
    // folder that exists tells which disk that is.
    QByteArray reached = homeTrash;
    struct stat info {};
    while (::stat(reached.constData(), &info) != 0 && reached != "/")
        reached = parentOf(reached);
    QList<std::pair<QByteArray, bool>> candidates; // the folder, and whether it must be no link
    if (info.st_dev == device) {
        candidates.append({homeTrash, false});
    } else {
        // A file on another disk goes to that disk's own trash: renamed, never copied.
        const QByteArray top = topFolderOf(folder, device);
        if (top.isEmpty()) {
            why = QCoreApplication::translate("Trash", "%1 cannot be reached: %2")
                      .arg(shown(folder), systemError(errno));
            return {};
        }
        const QByteArray base = top == "/" ? QByteArray() : top;
        const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
        // A trash shared by all its users is used only where the administrator made it
        // as one: a real folder with the sticky bit, so no one removes another's files.
        const QByteArray shared = base + "/.Trash";
        if (::lstat(shared.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            (info.st_mode & S_ISVTX))
            candidates.append({shared + '/' + uid, true});
        candidates.append({base + "/.Trash-" + uid, true});
    }
    for (const auto &[trash, noLink] : std::as_const(candidates)) {
        if (!usableTrash(trash, device, noLink, why))
            continue;
        if (!make || (makeFolders(trash + "/files", why) && makeFolders(trash + "/info", why)))
            return trash;
    }
    return {};
}

// The note the trash keeps of where a file came from and when it was deleted.
QByteArray noteFor(const QByteArray &path)
{
    QByteArray whole = path;
    if (!whole.startsWith('/'))
        whole = NativeFileName(QDir::currentPath()) + '/' + whole;
    const QString when = QLocale::c().toString(QDateTime::currentDateTime(),
                                               QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
    return "[Trash Info]\nPath=" + whole.toPercentEncoding("/") +
           "\nDeletionDate=" + when.toLatin1() + '\n';
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += done;
    }
    return true;
}

// Renames from to to unless to exists; errno EEXIST when it does.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    const int done =
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (done == 0 || (errno != EINVAL && errno != ENOSYS))
        return done;
#endif
    // A file system that cannot promise it: the look just before is the best there is.
    struct stat info {};
    if (::lstat(to.constData(), &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

} // namespace

bool TrashCanTake(const QString &path, QString *why)
{
    const QByteArray native = NativeFileName(path);
    QString reason;
    struct stat info {};
    bool can = false;
    if (::lstat(native.constData(), &info) != 0)
        reason = QCoreApplication::translate("Trash", "%1 is not there").arg(path);
    else
        can = !trashFor(parentOf(native), info.st_dev, false, reason).isEmpty();
    if (why)
        *why = reason;
    return can;
}

bool MoveToTrash(const QString &path, QString *pathInTrash, QString *why)
{
    const QByteArray native = NativeFileName(path);
    QString reason;
    const auto fail = [&](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return fail(QCoreApplication::translate("Trash", "%1 is not there").arg(path));
    const QByteArray trash = trashFor(parentOf(native), info.st_dev, true, reason);
    if (trash.isEmpty())
        return fail(reason);

    // The note is made first, and alone under its name: that reserves the name in the
    // trash against anyone else putting a file there at the same moment.
    const QByteArray name = nameOf(native);
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray stem = dot > 0 ? name.left(dot) : name;
    const QByteArray suffix = dot > 0 ? name.mid(dot) : QByteArray();
    const QByteArray note = noteFor(native);
    for (int n = 1; n < 10000; ++n) {
        const QByteArray taken = n == 1 ? name : stem + '.' + QByteArray::number(n) + suffix;
        const QByteArray notePath = trash + "/info/" + taken + ".trashinfo";
        const QByteArray filePath = trash + "/files/" + taken;
        const int fd = ::open(notePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fail(
                QCoreApplication::translate("Trash", "the trash's note %1 cannot be made: %2")
                    .arg(shown(notePath), systemError(errno)));
        struct stat there {};
        if (::lstat(filePath.constData(), &there) == 0) {
            // A file the trash holds without a note: its name stays taken.
            ::close(fd);
            ::unlink(notePath.constData());
            continue;
        }
        const bool written = writeAll(fd, note);
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            const int code = written ? errno : writeError;
            ::unlink(notePath.constData());
            return fail(
                QCoreApplication::translate("Trash", "the trash's note %1 cannot be written: %2")
                    .arg(shown(notePath), systemError(code)));
        }
        if (renameNoReplace(native, filePath) != 0) {
            const int code = errno;
            ::unlink(notePath.constData());
            if (code == EEXIST)
                continue;
            return fail(QCoreApplication::translate("Trash", "%1 cannot be moved into %2: %3")
                            .arg(path, shown(trash + "/files"), systemError(code)));
        }
        if (pathInTrash)
            *pathInTrash = FileNameFromNative(filePath);
        if (why)
            why->clear();
        return true;
    }
    return fail(
        QCoreApplication::translate("Trash", "the trash %1 holds too many files of that name")
            .arg(shown(trash)));
}

bool RestoreFromTrash(const QString &pathInTrash, const QString &path)
{
    if (pathInTrash.isEmpty() || path.isEmpty())
        return false;
    const QByteArray from = NativeFileName(pathInTrash);
    const QByteArray to = NativeFileName(path);
    struct stat info {};
    if (::lstat(from.constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    if (renameNoReplace(from, to) != 0)
        return false;
    const QByteArray trash = parentOf(parentOf(from));
    ::unlink((trash + "/info/" + nameOf(from) + ".trashinfo").constData());
    return true;
}
