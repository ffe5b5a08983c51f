#include "store/FolderWatch.h"

#include "util/NativeFileName.h"

#include <QDir>

#include <dirent.h>

namespace {

bool isBillFileName(QByteArrayView name)
{
    static constexpr QByteArrayView suffix(".duelark");
    return name.size() > suffix.size() &&
           name.last(suffix.size()).compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    m_retry.setInterval(kRetryMs);
    m_send.setSingleShot(true);
    m_send.setInterval(0);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        const QString folder = path.endsWith(u'/') ? path : path + u'/';
        if (!m_folders.contains(folder))
            return;
        m_dirty.insert(folder);
        m_settle.start();
    });
    connect(&m_settle, &QTimer::timeout, this, [this] {
        const QSet<QString> dirty = std::exchange(m_dirty, {});
        for (const QString &folder : dirty)
            look(folder);
    });
    connect(&m_retry, &QTimer::timeout, this, &FolderWatch::retryLost);
    connect(&m_send, &QTimer::timeout, this, &FolderWatch::sendBatch);
}

bool FolderWatch::list(const QString &folder, QHash<QString, quint64> &inodes)
{
    inodes.clear();
    DIR *listing = ::opendir(NativeFileName(folder).constData());
    if (!listing)
        return false;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (isBillFileName(name))
            inodes.insert(FileNameFromNative(name), quint64(entry->d_ino));
    }
    ::closedir(listing);
    return true;
}

void FolderWatch::watch(const QStringList &folders)
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_folders.clear();
    m_dirty.clear();
    m_retry.stop();
    for (const QString &folder : folders) {
        Folder &state = m_folders[folder];
        state.lost = !list(folder, state.inodes) || !m_watcher.addPath(folder);
        if (state.lost) {
            m_retry.start();
            Q_EMIT folderLost(folder);
        }
    }
}

void FolderWatch::lookNow(const QString &folder)
{
    if (m_folders.contains(folder))
        look(folder);
}

QStringList FolderWatch::changesIn(const QString &folder)
{
    QStringList changed;
    if (!m_folders.contains(folder))
        return changed;
    Folder &state = m_folders[folder];
    QHash<QString, quint64> now;
    if (!list(folder, now)) {
        // What was there is not gone, only out of reach: nothing is taken away.
        if (!state.lost) {
            state.lost = true;
            m_watcher.removePath(folder);
            m_retry.start();
            Q_EMIT folderLost(folder);
        }
        return changed;
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto was = state.inodes.constFind(it.key());
        if (was == state.inodes.cend() || *was != it.value())
            changed << it.key();
    }
    for (auto it = state.inodes.cbegin(); it != state.inodes.cend(); ++it) {
        if (!now.contains(it.key()))
            changed << it.key();
    }
    state.inodes = std::move(now);
    return changed;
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
        if (!QDir(folder).exists() || !m_watcher.addPath(folder)) {
            stillLost = true;
            continue;
        }
        it->lost = false;
        Q_EMIT folderBack(folder);
        look(folder);
    }
    if (!stillLost)
        m_retry.stop();
}
