#include "store/FolderWatch.h"

#include "store/BillFileReader.h"
#include "store/ListingFolderEvents.h"
#include "util/NativeFileName.h"
#include "util/WholeFile.h"

#ifdef Q_OS_LINUX
#include "store/InotifyFolderEvents.h"
#endif

#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr QByteArrayView kSuffix(".duelark");

bool isBillFileName(QByteArrayView name)
{
    return name.size() > kSuffix.size() &&
           name.last(kSuffix.size()).compare(kSuffix, Qt::CaseInsensitive) == 0;
}

bool isBillFileName(const QString &name)
{
    return name.size() > kSuffix.size() &&
           name.endsWith(QLatin1StringView(kSuffix), Qt::CaseInsensitive);
}

// Gives stamp the digest of the bytes of the file at path, where it can be read.
void takeDigest(const QString &path, FileStamp &stamp)
{
    const WholeFile file = WholeFile::read(path, BillFileReader::kMaxFileSize);
    if (file.status != WholeFile::Ok)
        return;
    stamp.digest = FileStamp::digestOf(file.bytes);
    stamp.hasDigest = true;
}

} // namespace

bool FolderWatch::differs(const QString &path, const FileStamp &was, FileStamp &now, bool sameInode)
{
    bool changed = true;
    if (!was.known()) {
        changed = !sameInode || was.inode != now.inode;
    } else if (was.sameTimes(now)) {
        changed = false;
        if (was.racy()) {
            // Written again within the step of the times, the file may still have them:
            // its bytes tell.
            takeDigest(path, now);
            changed = !was.hasDigest || !now.hasDigest || was.digest != now.digest;
        }
    }
    // So recent a change leaves the next look the bytes to compare.
    if (now.racy() && !now.hasDigest)
        takeDigest(path, now);
    return changed;
}

FolderWatch::FolderWatch(QObject *parent)
    : FolderWatch(bestEvents(), parent)
{
}

FolderEvents *FolderWatch::bestEvents(QObject *parent)
{
#ifdef Q_OS_LINUX
    auto *named = new InotifyFolderEvents(parent);
    if (named->usable())
        return named;
    delete named;
#endif
    return new ListingFolderEvents(parent);
}

FolderWatch::FolderWatch(FolderEvents *events, QObject *parent)
    : QObject(parent)
    , m_events(events)
{
    m_events->setParent(this);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    m_retry.setInterval(kRetryMs);
    m_send.setSingleShot(true);
    m_send.setInterval(0);
    connect(m_events, &FolderEvents::namesChanged, this, &FolderWatch::reported);
    connect(m_events, &FolderEvents::folderChanged, this, &FolderWatch::changed);
    connect(m_events, &FolderEvents::folderGone, this, [this](const QString &folder) {
        const auto state = m_folders.find(folder);
        if (state != m_folders.end())
            lose(folder, *state);
    });
    connect(&m_settle, &QTimer::timeout, this, [this] {
        const QSet<QString> dirty = std::exchange(m_dirty, {});
        for (const QString &folder : dirty)
            look(folder);
    });
    connect(&m_retry, &QTimer::timeout, this, &FolderWatch::retryLost);
    connect(&m_send, &QTimer::timeout, this, &FolderWatch::sendBatch);
}

void FolderWatch::reported(const QString &folder, const QStringList &names)
{
    const auto state = m_folders.find(folder);
    if (state == m_folders.end() || state->lost)
        return;
    for (const QString &name : names) {
        if (isBillFileName(name))
            state->named.insert(name);
    }
    if (!state->named.isEmpty()) {
        m_dirty.insert(folder);
        m_settle.start();
    }
}

void FolderWatch::changed(const QString &folder)
{
    const auto state = m_folders.find(folder);
    if (state == m_folders.end())
        return;
    state->listAll = true;
    m_dirty.insert(folder);
    m_settle.start();
}

bool FolderWatch::list(const QString &folder, QHash<QString, FileStamp> &files, bool counted)
{
    if (counted)
        ++m_listings;
    files.clear();
    const qint64 taken = FileStamp::now();
    DIR *listing = ::opendir(NativeFileName(folder).constData());
    if (!listing)
        return false;
    const int listed = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        struct stat info {};
        // A file removed since the listing named it is not there.
        if (isBillFileName(name) &&
            ::fstatat(listed, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0)
            files.insert(FileNameFromNative(name), FileStamp::of(info, taken));
    }
    ::closedir(listing);
    return true;
}

void FolderWatch::watch(const QStringList &folders, const QHash<QString, FolderListing> &listed)
{
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        if (!it->lost)
            m_events->remove(it.key());
    }
    m_folders.clear();
    m_dirty.clear();
    m_retry.stop();
    for (const QString &folder : folders) {
        Folder &state = m_folders[folder];
        // Followed before it is listed, so that nothing changed in between is missed.
        state.lost = !m_events->add(folder);
        const auto given = listed.constFind(folder);
        if (!state.lost && given != listed.cend()) {
            // Thousands of names the program has just listed and read are not listed
            // again now, which would hold up the window. Once it has drawn itself, the
            // folder is compared with them, followed by then: what changed after the
            // read, before watching began, is found.
            state.files.reserve(given->size());
            for (const ListedFile &file : *given)
                state.files.insert(file.name, file.stamp);
            state.listAll = true;
            state.compareWithRead = true;
            m_dirty.insert(folder);
            m_settle.start();
        } else if (!state.lost && list(folder, state.files)) {
            // A file changed a moment ago is compared by its bytes at the next look.
            for (auto it = state.files.begin(); it != state.files.end(); ++it) {
                if (it->racy())
                    takeDigest(folder + it.key(), *it);
            }
        } else if (!state.lost) {
            m_events->remove(folder);
            state.lost = true;
        }
        if (state.lost) {
            m_retry.start();
            Q_EMIT folderLost(folder);
        }
    }
    // The first listings are where watching starts, not a cost of following changes.
    m_listings = 0;
}

void FolderWatch::lookNow(const QString &folder)
{
    if (m_folders.contains(folder))
        look(folder);
}

QStringList FolderWatch::changesIn(const QString &folder)
{
    const auto state = m_folders.find(folder);
    if (state == m_folders.end())
        return {};
    // What the system has already reported counts, even before the event loop hands it on.
    m_events->takeReported();
    if (state->lost || state->listAll || !m_events->namesFiles())
        return listedChanges(folder, *state);
    return namedChanges(folder, *state);
}

QStringList FolderWatch::listedChanges(const QString &folder, Folder &state)
{
    QStringList changed;
    QHash<QString, FileStamp> now;
    // Where watching began, not a cost of following the folder.
    if (!list(folder, now, !std::exchange(state.compareWithRead, false))) {
        lose(folder, state);
        return changed;
    }
    state.listAll = false;
    state.named.clear();
    for (auto it = now.begin(); it != now.end(); ++it) {
        const auto was = state.files.constFind(it.key());
        const bool added = was == state.files.cend();
        if (differs(folder + it.key(), added ? FileStamp() : *was, *it, !added))
            changed << it.key();
    }
    for (auto it = state.files.cbegin(); it != state.files.cend(); ++it) {
        if (!now.contains(it.key()))
            changed << it.key();
    }
    state.files = std::move(now);
    return changed;
}

QStringList FolderWatch::namedChanges(const QString &folder, Folder &state)
{
    QStringList changed;
    const QSet<QString> named = std::exchange(state.named, {});
    if (named.isEmpty())
        return changed;
    struct stat info {};
    if (::stat(NativeFileName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        lose(folder, state);
        return changed;
    }
    const qint64 taken = FileStamp::now();
    for (const QString &name : named) {
        const QString path = folder + name;
        const auto was = state.files.find(name);
        if (::lstat(NativeFileName(path).constData(), &info) != 0) {
            if (was != state.files.end()) {
                state.files.erase(was);
                changed << name;
            }
            continue;
        }
        FileStamp now = FileStamp::of(info, taken);
        // A name only a listing gave is looked at once more.
        if (differs(path, was == state.files.end() ? FileStamp() : *was, now, false))
            changed << name;
        state.files.insert(name, now);
    }
    return changed;
}

void FolderWatch::lose(const QString &folder, Folder &state)
{
    // What was there is not gone, only out of reach: nothing is taken away.
    state.named.clear();
    state.compareWithRead = false;
    if (state.lost)
        return;
    state.lost = true;
    m_events->remove(folder);
    m_retry.start();
    Q_EMIT folderLost(folder);
}

void FolderWatch::look(const QString &folder)
{
    const QStringList changed = changesIn(folder);
    Folder &state = m_folders[folder];
    // A name twice in the queue is read twice, which is cheaper than looking for it
    // among thousands.
    state.pending += changed;
    if (!changed.isEmpty())
        m_send.start();
}

void FolderWatch::sendBatch()
{
    for (auto it = m_folders.begin(); it != m_folders.end(); ++it) {
        if (it->pending.isEmpty())
            continue;
        const QStringList batch = it->pending.mid(0, kBatch);
        it->pending.remove(0, batch.size());
        const QString folder = it.key();
        // The rest goes out on later turns of the event loop.
        m_send.start();
        Q_EMIT filesChanged(folder, batch);
        return;
    }
}

void FolderWatch::retryLost()
{
    bool stillLost = false;
    for (auto it = m_folders.begin(); it != m_folders.end(); ++it) {
        if (!it->lost)
            continue;
        const QString folder = it.key();
        if (!QDir(folder).exists() || !m_events->add(folder)) {
            stillLost = true;
            continue;
        }
        it->lost = false;
        it->listAll = true;
        Q_EMIT folderBack(folder);
        look(folder);
    }
    if (!stillLost)
        m_retry.stop();
}
