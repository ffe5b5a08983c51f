#include "store/FolderWatch.h"

#include "store/ListingFolderEvents.h"
#include "util/NativeFileName.h"

#ifdef Q_OS_LINUX
#include "store/InotifyFolderEvents.h"
#endif

#include <QDir>

#include <dirent.h>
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

} // namespace

bool FolderWatch::Stamp::sameAs(const Stamp &other) const
{
    // An unknown time is not the same as any: the file is read once more.
    return inode == other.inode && modified >= 0 && modified == other.modified &&
           size == other.size;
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

bool FolderWatch::list(const QString &folder, QHash<QString, Stamp> &files)
{
    ++m_listings;
    files.clear();
    DIR *listing = ::opendir(NativeFileName(folder).constData());
    if (!listing)
        return false;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (isBillFileName(name))
            files.insert(FileNameFromNative(name), Stamp{quint64(entry->d_ino)});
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
            // Thousands of names the program has just listed are not listed again; a
            // file changed since then differs from them at the next full listing.
            state.files.reserve(given->size());
            for (const ListedFile &file : *given)
                state.files.insert(file.name, Stamp{file.inode});
        } else if (!state.lost && !list(folder, state.files)) {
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
    QHash<QString, Stamp> now;
    if (!list(folder, now)) {
        lose(folder, state);
        return changed;
    }
    state.listAll = false;
    state.named.clear();
    for (auto it = now.begin(); it != now.end(); ++it) {
        const auto was = state.files.constFind(it.key());
        if (was == state.files.cend() || was->inode != it->inode)
            changed << it.key();
        else
            *it = *was;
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
    for (const QString &name : named) {
        const auto was = state.files.find(name);
        if (::lstat(NativeFileName(folder + name).constData(), &info) != 0) {
            if (was != state.files.end()) {
                state.files.erase(was);
                changed << name;
            }
            continue;
        }
        const Stamp now{quint64(info.st_ino),
                        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                        qint64(info.st_size)};
        if (was == state.files.end()) {
            state.files.insert(name, now);
            changed << name;
        } else if (!was->sameAs(now)) {
            *was = now;
            changed << name;
        }
    }
    return changed;
}

void FolderWatch::lose(const QString &folder, Folder &state)
{
    // What was there is not gone, only out of reach: nothing is taken away.
    state.named.clear();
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
