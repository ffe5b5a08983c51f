#include "store/BillFileListing.h"

#include "store/BillFileProblem.h"
#include "store/DataFolderGate.h"
#include "store/SyncConflictName.h"
#include "util/AtomicFileBatch.h"
#include "util/NativeFileName.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace BillFileReader {

namespace {

const QString kSuffix = QStringLiteral(".duelark");

// The kind of a listed entry as the listing gives it (a DT_ value), asking the file
// system only when the listing does not say; DT_UNKNOWN when the entry is gone.
unsigned char entryType(const QByteArray &nativeFolder, const dirent &entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat info {};
    if (::lstat((nativeFolder + entry.d_name).constData(), &info) != 0)
        return DT_UNKNOWN;
    return IFTODT(info.st_mode);
}

// What a listing tells of a file's version: its inode number alone.
FileStamp listedStamp(const dirent &entry)
{
    FileStamp stamp;
    stamp.inode = quint64(entry.d_ino);
    return stamp;
}

// Whether a name holds "conflict" in any case. Read as Latin-1, no byte beyond ASCII
// folds to an ASCII letter, so this finds just the names the conflict forms can match.
bool mentionsConflict(QByteArrayView name)
{
    return QLatin1StringView(name).contains(QLatin1StringView("conflict"), Qt::CaseInsensitive);
}

// The names of the folder in the order it lists them, as ListFolder gives them but
// before the conflict copies are taken out. One pass over the listing, which for most
// entries says what they are without a further look at the disk: a folder may hold
// thousands of bills. Names that are not UTF-8 text are kept under a name that gives
// their bytes back (see NativeFileName); a bill file among them is read like any other.
// With conflictsOnly, names that do not say "conflict", as every conflict copy's
// name does, are passed over before they are made texts. With listed, every name with
// the suffix, whatever it names, goes there with its inode number.
void listNames(const QString &folder, QStringList &names, QStringList *leftovers,
               QStringList *problems, bool conflictsOnly = false, FolderListing *listed = nullptr)
{
    const QByteArray native = NativeFileName(folder);
    DIR *listing = ::opendir(native.constData());
    if (!listing) {
        // A folder that is missing holds no bills yet; one that is there and cannot be
        // listed would look just as empty, so it is said.
        if (problems && errno != ENOENT && errno != ENOTDIR)
            *problems << QCoreApplication::translate(
                             "BillFileListing",
                             "The folder %1 cannot be read: %2. Nothing in it was "
                             "loaded, and it was left as it is.")
                             .arg(folder, qt_error_string(errno));
        return;
    }
    const QByteArray suffix = kSuffix.toLatin1();
    QString canonicalFolder;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (conflictsOnly && !mentionsConflict(name))
            continue;
        // The suffix, like a name filter would, ignores case. Plain ASCII settles
        // nearly every name of a bills folder without folding the text.
        const bool asciiSuffix = name.size() > suffix.size() &&
                                 name.last(suffix.size()).compare(suffix, Qt::CaseInsensitive) == 0;
        if (!name.isValidUtf8()) {
            if (listed && asciiSuffix)
                listed->append({FileNameFromNative(name), listedStamp(*entry)});
            if (!asciiSuffix) {
                QString text = FileNameFromNative(name);
                if (leftovers && AtomicFileBatch::isLeftoverOf(text, kSuffix) &&
                    entryType(native, *entry) == DT_REG)
                    *leftovers << std::move(text);
            } else if (entryType(native, *entry) == DT_REG) {
                names << FileNameFromNative(name);
            } else if (problems) {
                *problems << Problem(
                    folder + QString::fromUtf8(name), QString(),
                    QCoreApplication::translate("BillFileListing",
                                                "this is no file, or a link, under a name "
                                                "that is not valid UTF-8 text"));
            }
            continue;
        }
        QString text = QString::fromUtf8(name);
        if (listed && asciiSuffix)
            listed->append({text, listedStamp(*entry)});
        if (!asciiSuffix && !text.endsWith(kSuffix, Qt::CaseInsensitive)) {
            if (leftovers && AtomicFileBatch::isLeftoverOf(text, kSuffix) &&
                entryType(native, *entry) == DT_REG)
                *leftovers << std::move(text);
            continue;
        }
        QString reason;
        const unsigned char type = entryType(native, *entry);
        if (type == DT_LNK) {
            if (canonicalFolder.isEmpty())
                canonicalFolder = QFileInfo(folder).canonicalFilePath();
            reason = LinkProblem(folder + text, canonicalFolder);
        } else if (type == DT_DIR) {
            reason = QCoreApplication::translate("BillFileListing", "this is a folder, not a file");
        }
        if (reason.isEmpty())
            names << std::move(text);
        else if (problems)
            *problems << Problem(folder + text, QString(), reason);
    }
    ::closedir(listing);
}

} // namespace

QString LinkProblem(const QString &path, const QString &canonicalFolder)
{
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    if (target.isEmpty())
        return QCoreApplication::translate("BillFileListing",
                                           "the link points to %1, which does not exist")
            .arg(info.symLinkTarget());
    if (QFileInfo(target).absolutePath() != canonicalFolder)
        return QCoreApplication::translate("BillFileListing",
                                           "the link points to %1, outside the folder")
            .arg(target);
    if (!QFileInfo(target).isFile())
        return QCoreApplication::translate("BillFileListing",
                                           "the link points to %1, which is not a file")
            .arg(target);
    return QString();
}

QStringList ListFolder(const QString &folder, QStringList *leftovers, QStringList *problems,
                       QStringList *conflicts, FolderListing *listed)
{
    if (folder.isEmpty())
        return {};
    QStringList names;
    listNames(folder, names, leftovers, problems, false, listed);
    names.removeIf([conflicts](const QString &name) {
        if (!SyncConflictName::isConflict(name))
            return false;
        if (conflicts)
            *conflicts << name;
        return true;
    });
    return names;
}

QStringList ListConflicts(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QStringList names;
    listNames(folder, names, nullptr, nullptr, true);
    names.removeIf([](const QString &name) { return !SyncConflictName::isConflict(name); });
    return names;
}

void RemoveLeftovers(const QString &folder, const QStringList &leftovers)
{
    for (const QString &name : leftovers)
        DataFolderGate::Remove(folder, name);
}

} // namespace BillFileReader
