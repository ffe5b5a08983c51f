#include "store/BillStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/DataFolderGate.h"
#include "store/HistoryStore.h"
#include "store/IniFile.h"
#include "store/IniKeyPatch.h"
#include "store/RecordFile.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/NativeFileName.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <utility>

#include <sys/stat.h>

BillStore::BillStore(RecordTable &bills, RecordTable &history, const QString &billsFolder,
                     const QString &historyFolder)
    : m_bills(bills)
    , m_history(history)
    , m_billsFolder(billsFolder)
    , m_historyFolder(historyFolder)
{
}

BillStore::~BillStore() = default;

QString BillStore::NewFileName()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper() + QStringLiteral(".duelark");
}

BillFileReader::RecordLoader BillStore::loader(bool withDigests)
{
    BillFileReader::RecordLoader loader;
    loader.assign = [this](Field &field, const QString &text, const BillFileReader::Result &read,
                           const QString &name) {
        BillFileReader::AssignField(field, text, read.settings());
        // Files that record their formats, nearly all of them, pass with one look.
        if (m_ambiguousDates.noting() && !read.dateFormatRecorded)
            m_ambiguousDates.note(field, text, read, m_billsFolder, name);
    };
    loader.assignKept = [this](Field &field, const QString &text, const QString &path,
                               QStringList &notes) {
        if (field.Index() == BillTables::SnoozedUntil && !text.isEmpty() &&
            !BillTables::SnoozeDay(text).isValid()) {
            notes << BillFileReader::Problem(
                path, m_bills.Fields()[BillTables::Name]->AsString(),
                tr("not a day of the form yyyy-MM-dd, so the bill was loaded "
                   "without it and is not snoozed"),
                field.FieldName(), text);
            return;
        }
        field.SetAsString(text);
    };
    loader.leftOut = [this](const QString &name) { m_ambiguousDates.forget(name); };
    if (withDigests) {
        loader.readFile = [this](const QString &name, const BillFileReader::Result &read) {
            m_digests.insert(name, read.digest);
        };
    }
    return loader;
}

BillFileReader::RecordLoader BillStore::loaderMovingArchived()
{
    BillFileReader::RecordLoader loader = this->loader();
    loader.posted = [this](const QString &path, QStringList &problems) {
        if (!m_bills.Fields()[BillTables::Archived]->IsFlagSet())
            return;
        // Posted with the store's steps detached, so move it by hand. If the
        // history file cannot be written the bill stays where it is, marked, so that
        // Save, or the question at exit, tries again.
        const QString payee = m_bills.Fields()[BillTables::Name]->AsString();
        const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
        try {
            StoreRecord();
        } catch (const AppError &error) {
            problems << BillFileReader::Problem(path, payee, error.message());
            markUnsaved(name);
        }
    };
    return loader;
}

QStringList BillStore::ReadBills()
{
    QStringList problems;
    m_ignored.clear();
    m_ambiguousDates.start();
    const auto noted = qScopeGuard([this] { m_ambiguousDates.stop(); });
    m_billsListing.reset();
    FolderListing listed;
    FrozenControls frozen(m_bills);
    {
        SuspendedPostSteps suspended(m_bills);
        problems = BillFileReader::ReadFolder(m_bills, m_billsFolder, BillTables::Filename,
                                              loaderMovingArchived(), &m_ignored, nullptr,
                                              std::move(m_readAhead), &listed);
        m_billsListing = std::move(listed);
        m_bills.SortOnFields(QStringLiteral("DueDate"));
    }
    return problems;
}

void BillStore::ReadBill(const QString &name)
{
    QStringList problems;
    {
        SuspendedPostSteps suspended(m_bills);
        BillFileReader::ReadFile(m_bills, m_billsFolder, name, BillTables::Filename,
                                 loaderMovingArchived(), problems);
    }
    if (!problems.isEmpty())
        throw AppError(problems.join(u'\n'));
}

void BillStore::placeKeptFiles()
{
    QString failed;
    QStringList notPlaced;
    const bool placed = m_writes.commit(&failed, nullptr, &notPlaced);
    const QHash<QString, KeptWrite> kept = std::exchange(m_keptWrites, {});
    if (placed)
        return;
    bool onlyNotes = true;
    for (const QString &path : std::as_const(notPlaced)) {
        const auto write = kept.constFind(path);
        if (write != kept.cend() && write->note) {
            m_notes.unwritten(write->name, path, write->notesBefore);
            continue;
        }
        onlyNotes = false;
        if (write != kept.cend())
            markUnsaved(write->name);
    }
    if (!onlyNotes)
        throw AppError(DataFolderGate::UnableToWrite(failed));
}

void BillStore::NameRecord()
{
    Field &filename = *m_bills.Fields()[BillTables::Filename];
    if (filename.IsNull() && m_bills.IsEditing())
        filename.SetAsString(NewFileName());
}

RecordTable &BillStore::scratch()
{
    if (!m_scratch) {
        m_scratch = BillTables::createBills();
        m_scratch->OnNewRecord = [](RecordTable &table) {
            BillTables::setNewBillDefaultsOn(table, Clock::today());
        };
        m_scratch->Open();
    }
    return *m_scratch;
}

void BillStore::notice(const QString &message) const
{
    if (OnNotice)
        OnNotice(message);
}

BillFileReader::Reloaded BillStore::ReloadFile(const QString &name, QStringList &problems)
{
    // What the window holds of a bill not yet saved is newer than any file of it.
    if (m_notWritten.contains(name))
        return BillFileReader::Reloaded::Unchanged;
    const auto result = BillFileReader::ReloadRecord(m_bills, scratch(), m_billsFolder, name,
                                                     BillTables::Filename, loader(), problems);
    if (result == BillFileReader::Reloaded::Added || result == BillFileReader::Reloaded::Changed)
        moveArchivedToHistory(name, problems);
    if (result != BillFileReader::Reloaded::Edited)
        return result;
    const QString told = EditMerge::changedElsewhere(m_bills, scratch(), m_billsFolder,
                                                     m_historyFolder, name, loader(false));
    if (!told.isEmpty())
        notice(told);
    return result;
}

void BillStore::moveArchivedToHistory(const QString &name, QStringList &problems)
{
    const int row = m_bills.FindRow(BillTables::Filename, name);
    if (row < 0 || m_bills.TextAt(row, BillTables::Archived) != u"Y")
        return;
    // A bill file that says it is archived goes to the history, as at start-up. It is
    // read once more on its own, so that a bill being edited meanwhile stays as it is.
    RecordTable &disk = scratch();
    BillFileReader::RecordLoader quiet = loader();
    quiet.posted = nullptr;
    if (!BillFileReader::ReadFile(disk, m_billsFolder, name, BillTables::Filename, quiet, problems))
        return;
    const auto emptied = qScopeGuard([&] {
        if (disk.RecordCount() > 0)
            disk.Delete();
    });
    try {
        moveToHistory(disk, name);
    } catch (const AppError &error) {
        // Still open, and marked so, so that Save, or the question at exit, tries again.
        problems << BillFileReader::Problem(
            m_billsFolder + name, disk.Fields()[BillTables::Name]->AsString(), error.message());
        markUnsaved(name);
        return;
    }
    m_bills.RemoveRow(m_bills.FindRow(BillTables::Filename, name));
}

void BillStore::MergeWithFile()
{
    m_fate = EditMerge::Fate::Write;
    m_readBeforePost.reset();
    m_adding = m_bills.GetState() == RecordTable::State::Insert;
    if (m_bills.GetState() != RecordTable::State::Edit)
        return;
    const auto &fields = m_bills.Fields();
    const QString name = fields[BillTables::Filename]->AsString();
    const QString path = m_billsFolder + name;
    // A replacement the batch still keeps is our own newer version of the file; a bill
    // whose last save failed holds more than its file, which is no version of it to
    // merge with; and the program's own notes change only their keys of the file as
    // it is then.
    if (m_notes.active())
        m_notes.rememberBefore(m_bills);
    if (name.isEmpty() || m_writes.keeps(path) || m_notWritten.contains(name) || m_notes.active())
        return;
    // A bill whose file this program never read or wrote is new: nothing elsewhere can
    // have changed or removed it.
    const auto known = m_digests.constFind(name);
    if (known == m_digests.cend())
        return;
    const BillFileReader::Result read = BillFileReader::Read(path);
    if (read.status == BillFileReader::Vanished) {
        m_fate = EditMerge::fateOfVanished(m_bills, m_billsFolder, m_historyFolder, name);
        return;
    }
    // A file that is not ours to read, or holds no values at all (emptied, cut short),
    // is no version of the bill to merge with; the save says what is wrong with it.
    if (read.status != BillFileReader::Ok || read.ini.keys(kMainSection).isEmpty())
        return;
    // The file this program last read or wrote: nobody else changed it, and the bill
    // as it stands (an edit kept in memory included) is what to write.
    if (*known == read.digest) {
        // The save writes over what was just read instead of reading it again.
        m_readBeforePost = {path, read.ini};
        return;
    }
    EditMerge::mergeChangedFile(m_bills, scratch(), m_billsFolder, name, read.bytes, loader(false));
}

void BillStore::StoreRecord()
{
    const EditMerge::Fate fate = std::exchange(m_fate, EditMerge::Fate::Write);
    const bool adding = std::exchange(m_adding, false);
    const QString copyFrom = adding ? std::exchange(m_copyFrom, QString()) : QString();
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    if (fate == EditMerge::Fate::Hold) {
        m_readBeforePost.reset();
        markUnsaved(name);
        m_deletedElsewhere.insert(name);
        if (OnDeletedElsewhere)
            OnDeletedElsewhere(name, m_bills.Fields()[BillTables::Name]->AsString());
        return;
    }
    if (fate == EditMerge::Fate::ArchivedElsewhere) {
        m_readBeforePost.reset();
        // The file is gone for good: the bill leaves the table without being written.
        markWritten(name);
        m_bills.Delete();
        notice(tr("This bill was archived on another machine, so it was not "
                  "saved again. It is on the History page."));
        return;
    }
    if (m_bills.Fields()[BillTables::Archived]->IsFlagSet()) {
        m_readBeforePost.reset();
        archive(name);
    } else if (!copyFrom.isEmpty()) {
        m_readBeforePost.reset();
        writeCopyOf(copyFrom, name);
    } else if (m_notes.active() && !adding && !m_notWritten.contains(name)) {
        m_readBeforePost.reset();
        writeOwnKeys(name);
    } else if (m_notes.active() && !adding) {
        // A bill whose last save failed is written whole; failing again, it stays marked,
        // and the pass of notes goes on to the other bills and says so at its end.
        try {
            writeWhole(name);
        } catch (const AppError &error) {
            m_notes.failed(error.message());
        }
    } else {
        writeWhole(name);
    }
}

void BillStore::writeWhole(const QString &name)
{
    const std::optional<ReadBeforePost> read = std::exchange(m_readBeforePost, std::nullopt);
    const QString path = m_billsFolder + name;
    size_t digest = 0;
    try {
        RecordFile::write(m_bills, m_billsFolder, name, m_writes, &digest,
                          read && read->path == path ? &read->ini : nullptr);
    } catch (...) {
        markUnsaved(name);
        throw;
    }
    if (m_writes.keeps(path))
        m_keptWrites.insert(path, {name, false, {}});
    m_digests.insert(name, digest);
    markWritten(name);
}

void BillStore::writeOwnKeys(const QString &name)
{
    const QString path = m_billsFolder + name;
    if (m_writes.keeps(path) && !m_writes.commit()) {
        m_notes.unwritten(name, path, m_notes.before());
        return;
    }
    const BillFileReader::Result read = BillFileReader::Read(path);
    // A file gone meanwhile was archived or deleted elsewhere; following the folder
    // takes the bill off the list. A folder gone is no such news.
    if (read.status == BillFileReader::Vanished && QFileInfo(m_billsFolder).isDir())
        return;
    if (read.status != BillFileReader::Ok) {
        m_notes.unwritten(name, path, m_notes.before());
        return;
    }
    const QByteArray bytes =
        PatchIniKeys(read.bytes, kMainSection, m_notes.changes(m_bills, read.settings()));
    if (!DataFolderGate::TryWrite(m_billsFolder, name, bytes, nullptr, &m_writes)) {
        m_notes.unwritten(name, path, m_notes.before());
        return;
    }
    // Put in place later, with the other notes of the pass: what this bill's keys held
    // is kept with it, since the next post's replaces them.
    if (m_writes.keeps(path))
        m_keptWrites.insert(path, {name, true, m_notes.before()});
    // The file stays the version the bill stands on only if it was before: a change
    // made elsewhere and not yet read is merged by the next save.
    const auto known = m_digests.constFind(name);
    if (known != m_digests.cend() && *known == read.digest)
        m_digests.insert(name, qHash(bytes));
    else
        m_notes.changedFile(name);
}

void BillStore::writeCopyOf(const QString &from, const QString &name)
{
    const BillFileReader::Result base = BillFileReader::Read(m_billsFolder + from);
    RecordTable &disk = scratch();
    QStringList problems;
    if (base.status != BillFileReader::Ok ||
        !BillFileReader::ReadFile(disk, m_billsFolder, from, BillTables::Filename, loader(false),
                                  problems)) {
        writeWhole(name);
        return;
    }
    const QByteArray bytes = RecordFile::patchedCopy(m_bills, disk, base);
    disk.Delete();
    try {
        DataFolderGate::Write(m_billsFolder, name, bytes, &m_writes);
    } catch (...) {
        markUnsaved(name);
        throw;
    }
    const QString path = m_billsFolder + name;
    if (m_writes.keeps(path))
        m_keptWrites.insert(path, {name, false, {}});
    m_digests.insert(name, qHash(bytes));
    markWritten(name);
}

void BillStore::archive(const QString &name)
{
    m_lastHistoryName = moveToHistory(m_bills, name);
    m_eraseNext = true;
    m_bills.Delete();
}

QString BillStore::moveToHistory(RecordTable &bill, const QString &name)
{
    // A history file is never replaced: a bill whose name one has already takes a new one.
    const QString historyName = HistoryStore::FreeName(m_historyFolder, name, &NewFileName);
    Bookmark added;
    if (m_history.Active()) {
        m_history.Append();
        m_history.CopyFields(bill);
        m_history.Fields()[BillTables::HFilename]->SetAsString(historyName);
        added = m_history.GetBookmark();
        try {
            m_history.Post();
            placeKeptFiles();
        } catch (...) {
            // The bill stays open, so the history must not list it as well: a second
            // try would list it twice, and the next start not at all.
            if (m_history.GotoBookmark(added))
                m_history.Delete();
            throw;
        }
    } else {
        RecordFile::write(bill, m_historyFolder, historyName, m_writes, nullptr, nullptr,
                          AtomicFileBatch::Placing::OnlyNew);
        placeKeptFiles();
    }
    // The bill's own file goes next; where it cannot, the history copy goes again, so
    // that the bill is never both open and archived.
    if (!DataFolderGate::Remove(m_billsFolder, name)) {
        DataFolderGate::Remove(m_historyFolder, historyName);
        if (m_history.Active() && m_history.GotoBookmark(added))
            m_history.Delete();
        throw AppError(DataFolderGate::UnableToWrite(m_billsFolder + name));
    }
    markWritten(name);
    m_digests.remove(name);
    return historyName;
}

void BillStore::LetGo(const QString &name)
{
    markWritten(name);
    m_digests.remove(name);
    const int row = m_bills.FindRow(BillTables::Filename, name);
    if (row >= 0)
        m_bills.RemoveRow(row);
}

void BillStore::markUnsaved(const QString &name)
{
    if (name.isEmpty() || m_notWritten.contains(name))
        return;
    m_notWritten.insert(name);
    if (OnUnsavedChanged)
        OnUnsavedChanged();
}

void BillStore::markWritten(const QString &name)
{
    m_deletedElsewhere.remove(name);
    if (m_notWritten.remove(name) && OnUnsavedChanged)
        OnUnsavedChanged();
}

void BillStore::DeleteFile()
{
    const bool keep = std::exchange(m_keepUntrashable, false);
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    if (name.isEmpty()) {
        m_lastTrashed.clear();
        m_eraseNext = false;
        return;
    }
    // Whatever a batch keeps was saved before this delete, so it lands first.
    placeKeptFiles();
    m_lastTrashed.clear();
    // Forgotten once the delete goes ahead: a bill the trash refuses stays as it was,
    // still marked when its last save failed.
    const auto forget = [&] {
        markWritten(name);
        m_digests.remove(name);
    };
    const QByteArray native = NativeFileName(m_billsFolder + name);
    // The trash lets the user, or the file manager, bring a deleted bill back.
    QString why;
    if (!std::exchange(m_eraseNext, false)) {
        if (DataFolderGate::MoveToTrash(m_billsFolder, name, &m_lastTrashed, &why)) {
            forget();
            return;
        }
        m_lastTrashed.clear();
        struct stat info {};
        // The user was told this delete can be undone: the bill stays rather than vanish.
        if (keep && ::lstat(native.constData(), &info) == 0)
            throw AppError(tr("\"%1\" could not be moved to the trash: %2. Nothing was "
                              "deleted.")
                               .arg(m_bills.Fields()[BillTables::Name]->AsString(), why));
    }
    // A missing file is no error. One that cannot be removed keeps its bill: gone from
    // the window, it would come back at the next start.
    if (!DataFolderGate::Remove(m_billsFolder, name))
        throw AppError(DataFolderGate::UnableToWrite(m_billsFolder + name));
    forget();
}

bool BillStore::CanTrashFile(QString *why) const
{
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    return name.isEmpty() || DataFolderGate::CanTrash(m_billsFolder, name, why);
}
