#include "book/BillUndo.h"

#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "store/BillFileReader.h"
#include "store/BillStore.h"
#include "store/DataFolderGate.h"
#include "util/AppError.h"

#include <QFileInfo>

namespace {

// Takes into the record the values a file holds for its fields, as far as they read;
// the file name, the flags of the archive and the computed fields stay.
void applyFile(RecordTable &table, const BillFileReader::Result &file)
{
    for (const auto &field : table.Fields()) {
        const int i = field->Index();
        if (field->Def().calculated || field->Tag() == 1 || i == BillTables::Paid ||
            i == BillTables::PaidOn || i == BillTables::Archived)
            continue;
        QString text;
        if (!file.ini.tryReadString(kMainSection, field->FieldName(), text))
            continue;
        try {
            BillFileReader::AssignField(*field, text, file.settings());
        } catch (const AppError &) {
            // A value the hand edit made unreadable: the archived one stays.
        }
    }
}

} // namespace

BillUndo::BillUndo(RecordTable &bills, RecordTable &history, BillStore &store,
                   const QString &billsFolder, const QString &historyFolder)
    : m_bills(bills)
    , m_history(history)
    , m_store(store)
    , m_billsFolder(billsFolder)
    , m_historyFolder(historyFolder)
{
}

void BillUndo::recordArchive(Archive archive)
{
    m_entries.removeIf([](const Entry &e) { return e.kind == Kind::Archive; });
    Entry entry;
    entry.kind = Kind::Archive;
    entry.payee = archive.archived.payee;
    entry.archive = std::move(archive);
    m_entries.append(std::move(entry));
}

void BillUndo::recordDelete(const QString &fileName, const QString &payee,
                            const QString &pathInTrash)
{
    m_entries.removeIf([](const Entry &e) { return e.kind == Kind::Delete; });
    Entry entry;
    entry.kind = Kind::Delete;
    entry.payee = payee;
    entry.fileName = fileName;
    entry.pathInTrash = pathInTrash;
    m_entries.append(std::move(entry));
}

BillUndo::Kind BillUndo::nextKind() const
{
    return m_entries.isEmpty() ? Kind::None : m_entries.last().kind;
}

QString BillUndo::nextPayee() const
{
    return m_entries.isEmpty() ? QString() : m_entries.last().payee;
}

bool BillUndo::nextIsArchiveOf(const QString &fileName) const
{
    return nextKind() == Kind::Archive && m_entries.last().archive.fileName == fileName;
}

int BillUndo::rowOf(const QString &fileName) const
{
    for (int row = 0; row < m_bills.RecordCount(); ++row) {
        if (m_bills.TextAt(row, BillTables::Filename) == fileName)
            return row;
    }
    return -1;
}

BillUndo::Result BillUndo::undo(std::optional<bool> deleteChangedNext)
{
    if (m_entries.isEmpty())
        return {false, tr("There is nothing to undo.")};
    const Entry &newest = m_entries.last();
    if (newest.kind == Kind::Archive && !deleteChangedNext && !cannotUndo(newest.archive)) {
        const auto next = openNext(newest.archive);
        if (next && !next->second)
            return {false, QString(), BillCodec::billAt(m_bills, next->first).payee};
    }
    // Forgotten whatever happens: an undo that cannot be done now cannot be done later.
    const Entry entry = m_entries.takeLast();
    if (entry.kind == Kind::Archive)
        return undoArchive(entry.archive, deleteChangedNext.value_or(false));
    return undoDelete(entry);
}

std::optional<BillUndo::Result> BillUndo::cannotUndo(const Archive &archive) const
{
    const QString &payee = archive.archived.payee;
    const QString billPath = m_billsFolder + archive.fileName;
    const QString historyName =
        archive.historyName.isEmpty() ? archive.fileName : archive.historyName;
    const QString historyPath = m_historyFolder + historyName;
    if (!QFileInfo(historyPath).isFile())
        return Result{false, tr("The archive of \"%1\" cannot be undone: its file %2 is no "
                                "longer in the history folder. Nothing was changed.")
                                 .arg(payee, historyPath)};
    if (QFileInfo::exists(billPath) || rowOf(archive.fileName) >= 0)
        return Result{false, tr("The archive of \"%1\" cannot be undone: %2 is among the "
                                "open bills already. Nothing was changed.")
                                 .arg(payee, billPath)};
    return std::nullopt;
}

std::optional<std::pair<int, bool>> BillUndo::openNext(const Archive &archive) const
{
    const int row = rowOf(archive.nextFileName);
    if (archive.nextFileName.isEmpty() || row < 0)
        return std::nullopt;
    return std::pair{row, BillCodec::billAt(m_bills, row) == archive.next};
}

BillUndo::Result BillUndo::undoArchive(const Archive &archive, bool deleteChangedNext)
{
    if (std::optional<Result> blocked = cannotUndo(archive))
        return *blocked;
    const QString &payee = archive.archived.payee;
    const QString billPath = m_billsFolder + archive.fileName;
    const QString historyName =
        archive.historyName.isEmpty() ? archive.fileName : archive.historyName;
    const QString historyPath = m_historyFolder + historyName;

    // The next occurrence goes only as it was made, or when the user agrees.
    const auto next = openNext(archive);
    const bool nextUnchanged = next && next->second;
    const bool deleteNext = next && (nextUnchanged || deleteChangedNext);

    // A history file changed by hand since the archive: the change is the user's, and
    // comes back with the bill.
    BillFileReader::Result handEdited;
    if (archive.historyDigest) {
        BillFileReader::Result now = BillFileReader::Read(historyPath);
        if (now.status != BillFileReader::Ok)
            return {false, tr("The archive of \"%1\" cannot be undone: its file %2 "
                              "cannot be read (%3). Nothing was changed.")
                               .arg(payee, historyPath, now.error)};
        if (now.digest != *archive.historyDigest)
            handEdited = std::move(now);
    }

    // False when the history file stays.
    const auto outOfHistory = [&] {
        if (!DataFolderGate::Remove(m_historyFolder, historyName))
            return false;
        if (!m_history.Active())
            return true;
        for (int row = 0; row < m_history.RecordCount(); ++row) {
            if (m_history.TextAt(row, BillTables::HFilename) == historyName) {
                m_history.MoveTo(row);
                m_history.Delete();
                break;
            }
        }
        return true;
    };

    // The file as it was before the archive keeps the lines other programs added;
    // the post then writes the bill's values over it.
    if (archive.fileBefore &&
        DataFolderGate::WriteNew(m_billsFolder, archive.fileName, *archive.fileBefore) !=
            DataFolderGate::NewFile::Written)
        throw AppError(DataFolderGate::UnableToWrite(billPath));
    try {
        // The post changes only what differs from the file put back: an archive taken
        // back unchanged leaves it byte for byte as it was.
        if (archive.fileBefore)
            m_store.StartNextFrom(archive.fileName);
        m_bills.Append();
        BillCodec::writeCurrent(m_bills, archive.archived);
        const auto &f = m_bills.Fields();
        if (!handEdited.ini.isEmpty())
            applyFile(m_bills, handEdited);
        // Paid, paid-on and archived as the file had them; a bill never saved had none.
        f[BillTables::Paid]->SetAsString(QStringLiteral("N"));
        f[BillTables::PaidOn]->Clear();
        f[BillTables::Archived]->Clear();
        if (archive.fileBefore) {
            const BillFileReader::Result before = BillFileReader::Read(billPath);
            QString text;
            for (const int index : {BillTables::Paid, BillTables::PaidOn, BillTables::Archived}) {
                if (before.ini.tryReadString(kMainSection, f[index]->FieldName(), text))
                    BillFileReader::AssignField(*f[index], text, before.settings());
            }
        }
        m_bills.Post();
    } catch (...) {
        m_store.StartNextFrom(QString());
        if (m_bills.GetState() == RecordTable::State::Insert)
            m_bills.Cancel();
        // The bill stays archived. A post whose save failed has put it in the window
        // already: it goes again, with the file written for it, so that it is not open
        // and archived at once.
        if (const int row = rowOf(archive.fileName); row >= 0) {
            try {
                m_bills.MoveTo(row);
                m_store.EraseOnNextDelete();
                m_bills.Delete();
            } catch (...) {
                // The save's own error is the one to report.
            }
        } else if (archive.fileBefore) {
            DataFolderGate::Remove(m_billsFolder, archive.fileName);
        }
        throw;
    }
    if (!outOfHistory()) {
        // Still archived, so it is not open as well: the file just written goes again.
        const int row = rowOf(archive.fileName);
        if (row >= 0) {
            m_bills.MoveTo(row);
            m_store.EraseOnNextDelete();
            m_bills.Delete();
        }
        throw AppError(DataFolderGate::UnableToWrite(historyPath));
    }
    if (deleteNext) {
        const int row = rowOf(archive.nextFileName);
        if (row >= 0) {
            m_bills.MoveTo(row);
            // Made by the archive and never touched: nothing of the user's to keep.
            if (nextUnchanged)
                m_store.EraseOnNextDelete();
            m_bills.Delete();
        }
    }
    const int restored = rowOf(archive.fileName);
    if (restored >= 0)
        m_bills.MoveTo(restored);
    return {true, QString()};
}

BillUndo::Result BillUndo::undoDelete(const Entry &entry)
{
    const QString billPath = m_billsFolder + entry.fileName;
    if (QFileInfo::exists(billPath) || rowOf(entry.fileName) >= 0)
        return {false, tr("\"%1\" cannot be brought back: %2 is among the open bills "
                          "already. Nothing was changed.")
                           .arg(entry.payee, billPath)};
    if (!DataFolderGate::RestoreFromTrash(entry.pathInTrash, m_billsFolder, entry.fileName))
        return {false, tr("\"%1\" cannot be brought back: its file is no longer in "
                          "the trash. Nothing was changed.")
                           .arg(entry.payee)};
    m_store.ReadBill(entry.fileName);
    return {true, QString()};
}
