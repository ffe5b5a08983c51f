#pragma once

#include "model/Bill.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class BillStore;
class RecordTable;

// Takes back the last archive and the last delete of this run, newest first.
// An archive is taken back by moving the bill from the history folder to the
// bills folder with the Paid, PaidOn and Archived values it had before, and by
// deleting the next occurrence the archive created; a delete by bringing the
// bill's file back from the trash.
class BillUndo {
    Q_DECLARE_TR_FUNCTIONS(BillUndo)

public:
    BillUndo(RecordTable &bills, RecordTable &history, BillStore &store, const QString &billsFolder,
             const QString &historyFolder);

    // What an archive leaves to undo: the bill as it went to the history, its file
    // as it stood before (none for a bill never saved), the name and digest of the
    // history file it became, and its next occurrence as it was created.
    struct Archive {
        QString fileName;
        Bill archived;
        std::optional<QByteArray> fileBefore;
        QString historyName; // the bill's own name unless a history file had it
        std::optional<size_t> historyDigest;
        QString nextFileName;
        Bill next;
    };
    void recordArchive(Archive archive);
    void recordDelete(const QString &fileName, const QString &payee, const QString &pathInTrash);

    enum class Kind { None, Archive, Delete };
    // What Undo would take back now.
    Kind nextKind() const;
    QString nextPayee() const;
    // The archive Undo would take back, when it is that of the bill with this file name.
    bool nextIsArchiveOf(const QString &fileName) const;

    struct Result {
        bool done = false;
        QString message; // why nothing was done
        // Not empty when the undo waits for an answer: the payee of a next occurrence
        // changed since the archive, which goes only when the user agrees.
        QString askDeleteChangedNext = {};
    };
    // Takes back the newest entry and forgets it. A next occurrence that is unchanged
    // is deleted; one changed since the archive is deleted when deleteChangedNext says
    // so, and without that answer nothing is done yet and the result asks for it. A
    // history file changed by hand since the archive gives the bill back with that
    // change. Nothing is changed when the bill's file is gone. Throws what a post or
    // a read throws.
    Result undo(std::optional<bool> deleteChangedNext = std::nullopt);

private:
    struct Entry {
        Kind kind = Kind::None;
        QString payee;
        Archive archive;
        QString fileName;    // of a delete
        QString pathInTrash; // of a delete
    };
    // Why the archive cannot be taken back; nothing when it can.
    std::optional<Result> cannotUndo(const Archive &archive) const;
    // The next occurrence the archive made, when it is open: its row, and whether it
    // is as it was made.
    std::optional<std::pair<int, bool>> openNext(const Archive &archive) const;
    Result undoArchive(const Archive &archive, bool deleteChangedNext);
    Result undoDelete(const Entry &entry);
    int rowOf(const QString &fileName) const;

    RecordTable &m_bills;
    RecordTable &m_history;
    BillStore &m_store;
    const QString &m_billsFolder;
    const QString &m_historyFolder;
    // At most one archive and one delete; the newest last.
    QList<Entry> m_entries;
};
