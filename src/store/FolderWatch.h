#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

// Follows what other programs do in the bills and history folders. A folder that
// changed is listed again (names and inode numbers only, no file is opened) a
// moment after the last change, and the names whose file was added, replaced or
// removed are passed on, a batch at a time so that a flood of changes never holds
// the event loop for long. Synchronisation programs, like this program itself,
// replace a file by renaming a new one over it, which gives it a new inode number.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject *parent = nullptr);

    // Starts watching the folders (each ending with a separator) from what they
    // hold now; an empty list stops watching.
    void watch(const QStringList &folders);
    bool watching() const { return !m_folders.isEmpty(); }
    // Looks at a folder now instead of after the pause.
    void lookNow(const QString &folder);
    // Lists a watched folder again and gives the names whose file was added, replaced
    // or removed since the last look, without passing them on.
    QStringList changesIn(const QString &folder);

    // How long after the last change a folder is listed again, and how many names
    // go out at a time.
    static constexpr int kSettleMs = 150;
    static constexpr int kBatch = 200;
    // How often a folder that is gone is looked for.
    static constexpr int kRetryMs = 2000;

Q_SIGNALS:
    // Files of folder that another program added, replaced or removed.
    void filesChanged(const QString &folder, const QStringList &names);
    // The folder is gone or cannot be read; it is watched again once it is back.
    void folderLost(const QString &folder);
    void folderBack(const QString &folder);

private:
    struct Folder {
        QHash<QString, quint64> inodes; // by file name
        bool lost = false;
        QStringList pending; // changed names still to be passed on
    };
    // The "*.duelark" names of a folder with their inode numbers; false when it cannot be listed.
    static bool list(const QString &folder, QHash<QString, quint64> &inodes);
    void look(const QString &folder);
    void sendBatch();
    void retryLost();

    QFileSystemWatcher m_watcher;
    QHash<QString, Folder> m_folders;
    QSet<QString> m_dirty;
    QTimer m_settle;
    QTimer m_retry;
    QTimer m_send;
};
