#pragma once

#include "store/FolderListing.h"
#include "store/SyncConflicts.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

class FolderWatch;

// The tables that show the files of the two folders, which read again what changed.
class FollowingTables {
public:
    // Files of the bills or the history folder changed: the tables read them again,
    // those they hold. A file that cannot be read is named in the result.
    virtual QStringList ReloadBillFiles(const QStringList &names) = 0;
    virtual QStringList ReloadHistoryFiles(const QStringList &names) = 0;
    // Bill files read ahead of a change must be read again.
    virtual void DropReadAhead() = 0;

protected:
    ~FollowingTables() = default;
};

// Follows what other programs (a synchronisation program, another machine) change in
// the bills and history folders, and settles the conflict copies that synchronisation
// programs leave there. While the program asks the user something, the changes wait
// and are taken in once the question is closed.
class FolderFollower : public QObject {
    Q_OBJECT
public:
    // The folders are read at each use; they end with a separator.
    FolderFollower(const QString &billsFolder, const QString &historyFolder,
                   FollowingTables &tables, QObject *parent = nullptr);

    // Follows both data folders, or none. A folder with a listing given
    // starts from it rather than reading the folder again.
    void follow(bool on, const QHash<QString, FolderListing> &listed = {});

    // Another program added, replaced or removed these files of the bills or the
    // history folder: the tables follow, and new conflict copies are settled. A file
    // that cannot be read is named in the result.
    QStringList FilesChanged(const QString &folder, const QStringList &names);

    // Conflict copies that synchronisation programs left in the two folders.
    struct ConflictFigures {
        int seen = 0;    // found
        int merged = 0;  // differed only in their reminder stamps, merged at once
        int offered = 0; // asked about
    };
    const ConflictFigures &Conflicts() const { return m_conflicts; }
    // Merges the conflict copies of both folders that differ from their files only
    // in the reminder stamps. With offer, the others are given (each once a run, and
    // not again while it waits for an answer) and conflictsFound names them. The
    // tables follow what changed.
    QList<SyncConflict> SettleConflicts(bool offer);
    // Keeps of each conflict what the user chose, choices in the order of conflicts;
    // an undecided one is not offered again this run. Throws an AppError naming each
    // copy that could not be settled.
    void ResolveConflicts(const QList<SyncConflict> &conflicts,
                          const QList<SyncConflictChoice> &choices);

Q_SIGNALS:
    // Conflict copies to ask the user about; answered through ResolveConflicts.
    void conflictsFound(const QList<SyncConflict> &conflicts);
    // Something to tell the user: a folder lost or back, files that could not be read.
    void notice(const QString &message);
    // Following a change failed with this error.
    void failed(const QString &message);

private:
    void filesReported(const QString &folder, const QStringList &names);
    void takeInWaiting();
    // The tables read again the files a settling changed.
    void followSettled(const QStringList &changedBills, const QStringList &changedHistory);

    const QString &m_billsFolder;
    const QString &m_historyFolder;
    FollowingTables &m_tables;
    FolderWatch *m_watch = nullptr;
    // By folder, the changes reported while a question was open, each name once: a
    // long question may gather many batches of a flood of changes.
    struct Waiting {
        QStringList names;
        QSet<QString> seen;
    };
    QHash<QString, Waiting> m_waiting;
    ConflictFigures m_conflicts;
    QSet<QString> m_offered; // paths of the copies already asked about
    QSet<QString> m_asking;  // paths of the copies waiting for an answer
};
