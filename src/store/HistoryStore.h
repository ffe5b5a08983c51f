#pragma once

#include "store/BillFileReader.h"

#include <QString>
#include <QStringList>

#include <memory>

class AtomicFileBatch;

// The archived bills: one file per bill in the history folder, in the bill file
// format. Dates are read with the tolerant date reader, since history files may
// come from other regional settings.
class HistoryStore {
public:
    // History files are written through writes, the bill store's batch.
    HistoryStore(RecordTable &history, const QString &historyFolder, AtomicFileBatch &writes);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // Loads every history file and sorts the table on PaidOn. A file that
    // cannot be read is left out; the result names each with the reason.
    QStringList ReadHistory();
    // After a post of a record added by archiving: writes its history file.
    // Throws "Unable to write to <path>".
    void WriteRecord();
    bool Loading() const { return m_loading; }
    // name when no file of folder has it, else a new name from newName that none has:
    // a history file is never replaced.
    static QString FreeName(const QString &folder, const QString &name, QString (*newName)());
    // Reads a history file again that another program added, changed or removed.
    BillFileReader::Reloaded ReloadFile(const QString &name, QStringList &problems);

private:
    static BillFileReader::RecordLoader loader();

    RecordTable &m_history;
    const QString &m_historyFolder;
    AtomicFileBatch &m_writes;
    bool m_loading = false;
    std::unique_ptr<RecordTable> m_scratch;
};
