#pragma once

#include "store/FolderListing.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

class FolderEvents;

// Follows what other programs do in the bills and history folders. A moment after the
// last change, the files the system named are looked at, or, where the system names
// none or lost count, the folder is listed again and each of its files looked at; the
// names whose file was added, replaced, written or removed are passed on, a batch at a
// time so that a flood of changes never holds the event loop for long. A look compares
// a file's inode number, size and times with those of the last look (see FileStamp);
// only a file changed within a time step of a look is opened, to compare its bytes.
// Synchronisation programs, like this program itself, replace a file by renaming a new
// one over it, which gives it a new inode number; others write it in place.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    // Follows the folders with the best source of reports this system has.
    explicit FolderWatch(QObject *parent = nullptr);
    // Follows them with the given source, which it takes over.
    explicit FolderWatch(FolderEvents *events, QObject *parent = nullptr);
    // The best source of reports this system has: one that names the changed files
    // where there is one.
    static FolderEvents *bestEvents(QObject *parent = nullptr);

    // Starts watching the folders (each ending with a separator) from what they
    // hold now; an empty list stops watching. A folder listed gives its listing there,
    // made and read a moment ago, which is where watching it starts instead of a new
    // listing: a moment later, once watching has begun, the folder is compared with it
    // once, so that what changed in between is passed on too.
    void watch(const QStringList &folders, const QHash<QString, FolderListing> &listed = {});
    bool watching() const { return !m_folders.isEmpty(); }
    // Looks at a folder now instead of after the pause.
    void lookNow(const QString &folder);
    // Gives the names of a watched folder whose file was added, replaced, written or
    // removed since the last look, without passing them on.
    QStringList changesIn(const QString &folder);
    // How often a folder was listed in full since watching began, the comparison
    // with a listing given left out.
    int listings() const { return m_listings; }

    // How long after the last change a folder is looked at, and how many names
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
        QHash<QString, FileStamp> files; // by file name
        bool lost = false;
        bool listAll = false;         // the system could not say which files changed
        bool compareWithRead = false; // the first look compares with a listing given
        QSet<QString> named;          // names the system reported since the last look
        QStringList pending;          // changed names still to be passed on
    };
    void reported(const QString &folder, const QStringList &names);
    void changed(const QString &folder);
    // The "*.duelark" names of a folder, each with a look at its file; false when it
    // cannot be listed.
    bool list(const QString &folder, QHash<QString, FileStamp> &files, bool counted = true);
    // Whether the file at path differs from was, now being a look at it a moment ago;
    // now gets the digest of the file's bytes where its times cannot vouch for it.
    // With sameInode, a name was could tell nothing more of counts as the same file
    // while its inode number is.
    static bool differs(const QString &path, const FileStamp &was, FileStamp &now, bool sameInode);
    QStringList listedChanges(const QString &folder, Folder &state);
    QStringList namedChanges(const QString &folder, Folder &state);
    void lose(const QString &folder, Folder &state);
    void look(const QString &folder);
    void sendBatch();
    void retryLost();

    FolderEvents *m_events;
    QHash<QString, Folder> m_folders;
    QSet<QString> m_dirty;
    QTimer m_settle;
    QTimer m_retry;
    QTimer m_send;
    int m_listings = 0;
};
