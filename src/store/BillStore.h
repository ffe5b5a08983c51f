#pragma once

#include "store/AmbiguousDateNotes.h"
#include "store/BillFileReader.h"
#include "store/EditMerge.h"
#include "store/OwnNotes.h"
#include "util/AtomicFileBatch.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class RecordTable;

// Keeps the bill table and the bills folder in step: one INI file per bill,
// named by a GUID and ".duelark", section "main", keys in field order.
class BillStore {
    Q_DECLARE_TR_FUNCTIONS(BillStore)

public:
    // The folders are read at each use; they end with a separator.
    BillStore(RecordTable &bills, RecordTable &history, const QString &billsFolder,
              const QString &historyFolder);
    ~BillStore();
    BillStore(const BillStore &) = delete;
    BillStore &operator=(const BillStore &) = delete;

    // Loads every bill file of the bills folder and sorts the table on DueDate.
    // A file that cannot be read is left untouched on disk and out of the table;
    // the result names each such file with the reason.
    QStringList ReadBills();
    // Starts reading the bills folder's files on a thread of their own, for the next
    // ReadBills to take over when folder is then the bills folder.
    void ReadBillsAhead(const QString &folder)
    {
        m_readAhead = BillFileReader::StartReadAhead(folder);
    }
    // Stops and forgets a read ahead: the files changed since it began, or it was
    // not taken over.
    void DropReadAhead() { m_readAhead.reset(); }
    // The listing of the bills folder the last ReadBills read its files from, given
    // once: where following the folder's changes can start without listing it again.
    std::optional<FolderListing> TakeBillsListing()
    {
        return std::exchange(m_billsListing, std::nullopt);
    }
    // Values ReadBills left out of bills it loaded (a snooze day that does not
    // convert), one line each naming the file.
    const QStringList &IgnoredValues() const { return m_ignored; }
    // Dates ReadBills read in the current regional format from files that record no
    // date format, where day and month could be meant the other way round: one line
    // each naming the file, the key, the value and the date it was read as.
    QStringList AmbiguousDates() const { return m_ambiguousDates.lines(); }
    // Reads the one bill file named name into the table, where it becomes the
    // current bill. Throws an AppError naming the file when it cannot be read.
    void ReadBill(const QString &name);

    // Before a post: a record without a file name gets a fresh one.
    void NameRecord();
    // Before the post of an edited bill: when another program changed its file since
    // it was read, the two are merged field by field. A field only the file changed
    // is taken from it; where both changed one, the user's value wins and the file's
    // version is kept beside it as a conflict copy. A file that is gone because the
    // bill was archived elsewhere is not written back. A bill deleted elsewhere is
    // held unwritten and marked as not saved, and OnDeletedElsewhere names it: a save
    // of it keeps it, LetGo lets it go. A bill whose file this program never read or
    // wrote is new, and has nothing to merge with.
    void MergeWithFile();
    std::function<void(const QString &name, const QString &payee)> OnDeletedElsewhere;
    // Whether the bill named name is held so, waiting for the user's word.
    bool IsDeletedElsewhere(const QString &name) const { return m_deletedElsewhere.contains(name); }
    // The bill named name leaves the table without its file being touched.
    void LetGo(const QString &name);
    // Reads a bill file again that another program added, changed or removed. A bill
    // whose last save failed is left as the window has it.
    BillFileReader::Reloaded ReloadFile(const QString &name, QStringList &problems);
    // Tells the user about a bill another program changed: archived or deleted
    // elsewhere, or changed while it is being edited.
    std::function<void(const QString &message)> OnNotice;
    // After a post: writes the bill's file, or moves an archived bill to the history
    // and deletes it from the table. Throws "Unable to write to <path>"; a bill whose
    // file could not be written stays in the table, marked as not saved.
    void StoreRecord();
    // Before a delete: moves the bill's file to the desktop trash, or where there
    // is none, erases it; a failure is ignored. After KeepUntrashableOnNextDelete, a
    // file the trash cannot take is kept instead and the delete refused with an
    // AppError.
    void DeleteFile();
    // Whether the current bill's file can go to the trash now, so that its delete can
    // be undone; why not in why.
    bool CanTrashFile(QString *why = nullptr) const;
    // The next delete is one the user was told can be undone: never an erase.
    void KeepUntrashableOnNextDelete() { m_keepUntrashable = true; }
    // Where the file of the last delete went in the trash; empty when it was erased.
    const QString &LastTrashed() const { return m_lastTrashed; }
    // The next delete erases the file instead: it holds nothing the user made.
    void EraseOnNextDelete() { m_eraseNext = true; }
    // The name the last archived bill got in the history folder: its own, unless a
    // history file there has it already.
    const QString &LastHistoryName() const { return m_lastHistoryName; }

    // The program's own notes on bills, written as single keys of their files; see
    // OwnNotes::KeysOnly.
    OwnNotes &Notes() { return m_notes; }
    // The bills whose files held changes from elsewhere that a note was written into
    // since the last call: the table reads them again to show what the files hold.
    QStringList TakeNotedChangedFiles() { return m_notes.takeChangedFiles(); }
    // Gives each bill whose note could not be written since the last call the values
    // of those keys it had before, so that the window shows what the files hold.
    // Returns the first error, "Unable to write to <path>", or an empty text.
    QString UndoUnwrittenNotes() { return m_notes.undoUnwritten(m_bills); }

    // The next new bill posted starts from the file named name: the paid bill's file
    // for its next occurrence, so that what other programs added to it carries over,
    // or the file an undo has just put back. Only the values that differ are written.
    void StartNextFrom(const QString &name) { m_copyFrom = name; }

    // Bills whose last save failed: the table holds more than their files. They stay
    // so until a save of them succeeds or they are deleted.
    bool IsUnsaved(const QString &name) const { return m_notWritten.contains(name); }
    bool HasUnsaved() const { return !m_notWritten.isEmpty(); }
    QStringList Unsaved() const { return m_notWritten.values(); }
    std::function<void()> OnUnsavedChanged;

    static QString NewFileName();

    // Every bill and history file is written through this batch. Hold it open to
    // put a pass's files in place together.
    AtomicFileBatch &Writes() { return m_writes; }
    // Puts in place the files the batch keeps, before a step that relies on them
    // being on disk. Throws "Unable to write to <path>"; a bill whose file was not put
    // in place is marked as not saved, or its note named as not written.
    void placeKeptFiles();

private:
    // By bill, the texts its own keys had before the post in progress, and those of the
    // notes that could not be written.
    using KeyTexts = OwnNotes::KeyTexts;
    // withDigests: the digest of each file read is kept as the version the bill
    // stands on; a look at a file for comparison only leaves it alone.
    BillFileReader::RecordLoader loader(bool withDigests = true);
    RecordTable &scratch();
    void notice(const QString &message) const;
    // True when the file of the bill being edited holds other values than the bill
    // held when the edit began.
    bool fileDiffersFromEdit(const QString &name);
    // A bill read again whose file says it is archived leaves the open bills.
    void moveArchivedToHistory(const QString &name, QStringList &problems);
    // The ways a post writes the bill named name.
    void writeWhole(const QString &name);
    void writeOwnKeys(const QString &name);
    void writeCopyOf(const QString &from, const QString &name);
    void archive(const QString &name);
    // Writes the current record of bill into the history and takes the bill file named
    // name out of the bills folder; gives the history file's name.
    QString moveToHistory(RecordTable &bill, const QString &name);
    void markUnsaved(const QString &name);
    void markWritten(const QString &name);
    // The loader of start-up: a bill found archived is moved to the history.
    BillFileReader::RecordLoader loaderMovingArchived();

    RecordTable &m_bills;
    RecordTable &m_history;
    const QString &m_billsFolder;
    const QString &m_historyFolder;
    AtomicFileBatch m_writes;
    // The replacements the batch keeps, by path: the bill's name, whether it is a note
    // and, for a note, what its keys held before it.
    struct KeptWrite {
        QString name;
        bool note = false;
        KeyTexts notesBefore;
    };
    QHash<QString, KeptWrite> m_keptWrites;
    QStringList m_ignored;
    // While ReadBills reads: by file name, the lines AmbiguousDates gives.
    AmbiguousDateNotes m_ambiguousDates;
    BillFileReader::ReadAhead m_readAhead;
    std::optional<FolderListing> m_billsListing;
    QString m_lastTrashed;
    bool m_eraseNext = false;
    bool m_keepUntrashable = false;
    // By file name, the digest of the file as this program last read or wrote it.
    QHash<QString, size_t> m_digests;
    // Bills whose last save failed: their files hold an older version than the table.
    QSet<QString> m_notWritten;
    // Of those, the bills deleted elsewhere that wait for the user's word.
    QSet<QString> m_deletedElsewhere;
    // Keys a post writes alone while an OwnKeysOnly lives; empty otherwise.
    OwnNotes m_notes;
    QString m_copyFrom;
    QString m_lastHistoryName;
    // The post in progress adds a bill rather than changing one.
    bool m_adding = false;
    // A table of one record at most, to read a file without touching the bills.
    std::unique_ptr<RecordTable> m_scratch;
    // What the post in progress does with the bill's file.
    EditMerge::Fate m_fate = EditMerge::Fate::Write;
    // The bill's file as the check before the post read it, when it was this
    // program's own last version.
    struct ReadBeforePost {
        QString path;
        IniFile ini;
    };
    std::optional<ReadBeforePost> m_readBeforePost;
};
