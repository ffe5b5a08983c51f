#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <thread>
#include <vector>

// Whole-file replacements that are put in place together.
//
// A file replaced on its own is written to a temporary file, synced to the disk and
// renamed over the old one, so a crash leaves either file but never half of one. The
// sync is what costs: a pass that saves thousands of files pays it thousands of times.
// While a batch is open, a replacement is written in full to its temporary file at
// once (so a full disk is still reported by that save) and the batch keeps it;
// committing syncs the file system once, renames every kept file over its target in
// the order they were saved, and syncs their folders. A crash before the renames
// leaves every old file as it was. In a commit of many files each old file keeps a
// hidden second name through its rename, which a thread of its own removes
// afterwards: freeing an old file's blocks is nearly all a rename over it costs on
// some disks, and the first reminder check may save hundreds of bills at once.
//
// Whoever writes owns a batch and passes it on; it keeps replacements only while
// someone holds it open, and a hold taken inside another one joins it. Anything
// that must see the files in place (reading one back, deleting a file) commits the
// batch first.
class AtomicFileBatch {
public:
    AtomicFileBatch() = default;
    // Commits what is still kept. Errors are dropped here: the owner commits
    // before it relies on the files.
    ~AtomicFileBatch();
    AtomicFileBatch(const AtomicFileBatch &) = delete;
    AtomicFileBatch &operator=(const AtomicFileBatch &) = delete;

    // Holds the batch open for its lifetime. When the last hold ends, what is kept
    // is committed; errors are dropped there, since a hold left by an exception has
    // that exception to report.
    class Hold {
    public:
        explicit Hold(AtomicFileBatch &batch);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        AtomicFileBatch &m_batch;
    };
    bool isOpen() const { return m_holds > 0; }

    // Puts every kept file in place. On failure the result is false and failedPath
    // names the first target that could not be replaced (that old file is
    // unchanged); the others are still put in place. allFailed, when given, receives
    // every target that was not.
    bool commit(QString *failedPath = nullptr, QString *error = nullptr,
                QStringList *allFailed = nullptr);

    // Waits until the old files a commit set aside are gone; the batch's end waits too.
    void finishRemovals();

    // How a file is put in place: over whatever the name holds (a link's file, when it
    // names a link), or only where the name is free, so that nothing is ever replaced.
    enum class Placing { Replace, OnlyNew };

    // Replaces path with bytes: kept for the commit while the batch is open,
    // otherwise at once. With OnlyNew a name that is taken by then fails with EEXIST.
    bool replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                     Placing placing = Placing::Replace);
    // True while the batch keeps a replacement of path.
    bool keeps(const QString &path) const { return m_targets.contains(path); }
    // Replaces path with bytes at once, with a sync of its own.
    static bool replaceAtOnce(const QString &path, const QByteArray &bytes,
                              QString *error = nullptr, Placing placing = Placing::Replace);
    // The name of a temporary file a replacement of target leaves behind when the
    // program is ended before the batch is committed: ".", the target's name, "~tmp-"
    // and six letters or digits. Such a file is never the only copy of anything.
    static bool isLeftoverOf(QStringView fileName, QStringView targetSuffix);

private:
    struct Kept {
        QString target;         // as it was asked for
        QByteArray destination; // the file the rename replaces: the target, links followed
        QByteArray temporary;
        Placing placing = Placing::Replace;
    };
    bool keep(const QString &path, const QByteArray &bytes, QString *error, Placing placing);
    // Removes the names on a thread of its own, after those of the last commit.
    void removeInBackground(std::vector<QByteArray> paths);

    int m_holds = 0;
    std::vector<Kept> m_kept;
    QSet<QString> m_targets; // of m_kept, for a quick look-up in a pass over thousands
    // Removes the second names the replaced files kept during a commit.
    std::thread m_remover;
};
