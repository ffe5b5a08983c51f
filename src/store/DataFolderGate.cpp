/*
 * Guards every change to a file named by a folder and a name: the name is checked first, and only
 * then is the file written, moved, swapped, deleted, trashed or restored. The two are joined as
 * they stand, so the folder has to end with its separator. Replacing writes go through Refusal,
 * which also looks at links, and then to a batch when one is given or straight to disk otherwise.
 * Failures come back as a result with an optional reason, except in Write, which throws an
 * AppError.
 */
#include "store/DataFolderGate.h"

#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/FileFaults.h"
#include "util/NativeFileName.h"
#include "util/Trash.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DataFolderGate {

namespace {

// Joined to the folder, a separator or a dot name could lead out of it: "../x" and ".." fail,
// while "a..b" passes.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

// The folder a path's last separator leaves, as the system spells it resolved.
QByteArray resolved(const QByteArray &path)
{
    // With a null buffer realpath allocates the text itself, so it is freed once copied. It gives
    // null when the path leads to nothing, which callers see as an empty result.
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return {};
    QByteArray text(real);
    std::free(real);
    return text;
}

QByteArray folderOf(const QByteArray &path)
{
    // A resolved path has no trailing separator, so "/a/b" gives "/a", ready to compare with a
    // resolved folder. For "/b" the slash is at 0 and the root itself is returned.
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

// The cause goes to error, while the returned text, meant for the exception, names only the path.
QString refusedOrFailed(const QString &path, QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return UnableToWrite(path);
}

} // namespace

// An empty result means the write may go ahead.
QString Refusal(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !isPlainName(name))
        return QCoreApplication::translate("DataFolderGate", "not a plain name in the folder");
    const QByteArray native = NativeFileName(folder + name);
    struct stat info {};
    // A file that does not exist yet is no reason to refuse, nor is an ordinary one.
    if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return QString();
    // A link is written through only to a file of the same folder.
    const QByteArray target = resolved(native);
    if (target.isEmpty())
        return QCoreApplication::translate("DataFolderGate", "a link to nothing");
    // Both sides are resolved, so a folder that is itself reached through a link still matches.
    // With the folder at "/mnt/d", a link to "/mnt/d/b" passes and one to "/mnt/d/sub/b" is
    // refused.
    const QByteArray home = resolved(NativeFileName(folder));
    if (home.isEmpty() || folderOf(target) != home)
        return QCoreApplication::translate("DataFolderGate", "a link to %1, outside the folder")
            .arg(FileNameFromNative(target));
    return QString();
}

QString UnableToWrite(const QString &path)
{
    return QCoreApplication::translate("DataFolderGate", "Unable to write to %1").arg(path);
}

bool TryWrite(const QString &folder, const QString &name, const QByteArray &bytes, QString *error,
              AtomicFileBatch *batch)
{
    const QString refusal = Refusal(folder, name);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    const QString path = folder + name;
    // With a batch, success can mean that the replacement is only kept until the batch commits;
    // the batch's keeps tells which.
    return batch ? batch->replaceFile(path, bytes, error)
                 : AtomicFileBatch::replaceAtOnce(path, bytes, error);
}

void Write(const QString &folder, const QString &name, const QByteArray &bytes,
           AtomicFileBatch *batch, QString *error)
{
    QString reason;
    if (!TryWrite(folder, name, bytes, &reason, batch))
        throw AppError(refusedOrFailed(folder + name, error, reason));
}

NewFile WriteNew(const QString &folder, const QString &name, const QByteArray &bytes,
                 QString *error, AtomicFileBatch *batch)
{
    if (!isPlainName(name)) {
        if (error)
            *error =
                QCoreApplication::translate("DataFolderGate", "not a plain name in the folder");
        return NewFile::Failed;
    }
    const QString path = folder + name;
    struct stat info {};
    // lstat does not follow links, so even a link to nothing counts as a taken name.
    if (::lstat(NativeFileName(path).constData(), &info) == 0)
        return NewFile::Taken;
    // Another program can create the file after the look above, so the write itself must also
    // refuse to replace.
    const auto placing = AtomicFileBatch::Placing::OnlyNew;
    const bool written = batch ? batch->replaceFile(path, bytes, error, placing)
                               : AtomicFileBatch::replaceAtOnce(path, bytes, error, placing);
    if (written)
        return NewFile::Written;
    // Taken between the look and the write: nothing was replaced.
    return ::lstat(NativeFileName(path).constData(), &info) == 0 && !batch ? NewFile::Taken
                                                                           : NewFile::Failed;
}

bool Move(const QString &fromFolder, const QString &fromName, const QString &toFolder,
          const QString &toName, bool replace, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (fromFolder.isEmpty() || toFolder.isEmpty() || !isPlainName(fromName) ||
        !isPlainName(toName))
        return fail(
            QCoreApplication::translate("DataFolderGate", "not a plain name in the folder"));
    const QByteArray from = NativeFileName(fromFolder + fromName);
    const QByteArray to = NativeFileName(toFolder + toName);
    if (FileFaults::injected(FileFaults::Step::Rename, to))
        return fail(qt_error_string(errno));
    int done = -1;
    // A plain rename replaces an existing target in one step; the other branch must fail when the
    // name is taken.
    if (replace) {
        done = ::rename(from.constData(), to.constData());
    } else {
        done = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        // A file system that cannot refuse a taken name in the rename: a hard link can.
        if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // link fails when the target exists, which keeps the no-replace rule. The old name
            // goes only after the new one is there, so the file is never without a name.
            done = ::link(from.constData(), to.constData());
            if (done == 0)
                ::unlink(from.constData());
        }
    }
    // The reason comes from errno as the last failed call left it, link's when the fallback ran.
    return done == 0 || fail(qt_error_string(errno));
}

bool Swap(const QString &folder, const QString &first, const QString &second, bool *unsupported,
          QString *error)
{
    // Cleared first, so that a refused name is not mistaken for a file system that cannot swap.
    if (unsupported)
        *unsupported = false;
    if (folder.isEmpty() || !isPlainName(first) || !isPlainName(second)) {
        if (error)
            *error =
                QCoreApplication::translate("DataFolderGate", "not a plain name in the folder");
        return false;
    }
    const QByteArray a = NativeFileName(folder + first);
    const QByteArray b = NativeFileName(folder + second);
    // The exchange is a single step and needs both files to exist; neither name is ever missing in
    // between.
    if (FileFaults::injected(FileFaults::Step::Rename, b) ||
        ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) != 0) {
        // Lets the caller tell a system without this exchange from a swap that failed for another
        // reason.
        if (unsupported)
            *unsupported = errno == EINVAL || errno == ENOSYS;
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    return true;
}

bool Remove(const QString &folder, const QString &name, QString *error)
{
    if (folder.isEmpty() || !isPlainName(name)) {
        if (error)
            *error =
                QCoreApplication::translate("DataFolderGate", "not a plain name in the folder");
        return false;
    }
    const QByteArray path = NativeFileName(folder + name);
    // A file already gone counts as removed, which BillStore's delete relies on. Unlinking a link
    // takes the link, not its target.
    if (FileFaults::injected(FileFaults::Step::Remove, path) ||
        (::unlink(path.constData()) != 0 && errno != ENOENT)) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    return true;
}

bool CanTrash(const QString &folder, const QString &name, QString *why)
{
    if (folder.isEmpty() || !isPlainName(name)) {
        if (why)
            *why = QCoreApplication::translate("DataFolderGate", "not a plain name in the folder");
        return false;
    }
    // This only asks beforehand; the later move can still fail and reports its own reason.
    return TrashCanTake(folder + name, why);
}

bool MoveToTrash(const QString &folder, const QString &name, QString *pathInTrash, QString *why)
{
    if (folder.isEmpty() || !isPlainName(name)) {
        if (why)
            *why = QCoreApplication::translate("DataFolderGate", "not a plain name in the folder");
        return false;
    }
    // A move to the trash counts as a removal for injected faults, the same step as in Remove.
    if (FileFaults::injected(FileFaults::Step::Remove, NativeFileName(folder + name))) {
        if (why)
            *why = qt_error_string(errno);
        return false;
    }
    // The leading colons pick the global function over this one of the same name.
    return ::MoveToTrash(folder + name, pathInTrash, why);
}

// Only success or failure is told here, with no reason given.
bool RestoreFromTrash(const QString &pathInTrash, const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !isPlainName(name) ||
        FileFaults::injected(FileFaults::Step::Rename, NativeFileName(folder + name)))
        return false;
    return ::RestoreFromTrash(pathInTrash, folder + name);
}

} // namespace DataFolderGate
