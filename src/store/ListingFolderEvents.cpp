/*
 * Passes on QFileSystemWatcher's directory signal as folderChanged, with a slash put at the end of
 * the path when it has none.
 */
#include "store/ListingFolderEvents.h"

ListingFolderEvents::ListingFolderEvents(QObject *parent)
    : FolderEvents(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        Q_EMIT folderChanged(path.endsWith(u'/') ? path : path + u'/');
    });
}

bool ListingFolderEvents::add(const QString &folder)
{
    return m_watcher.addPath(folder);
}

void ListingFolderEvents::remove(const QString &folder)
{
    m_watcher.removePath(folder);
}
