#include "store/BillStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/BillFileReader.h"
#include "store/DataFolderGate.h"
#include "store/IniFile.h"
#include "store/IniKeyPatch.h"
#include "store/SyncConflictName.h"
#include "text/DateTexts.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/DateValue.h"
#include "util/NativeFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QUuid>

#include <utility>

#include <sys/stat.h>

namespace {

// A field's value as a file written with settings holds it.
QString textIn(const Field &field, const RegionalSettings &settings)
{
    if (field.IsNull())
        return QString();
    switch (field.DataType()) {
    case FieldKind::Float:
        return FieldText::floatToText(field.AsFloat(), settings);
    case FieldKind::Date:
        return FieldText::dateToText(field.AsDateTime(), settings);
    case FieldKind::DateTime:
        return FieldText::dateTimeToText(field.AsDateTime(), settings);
    default:
        return field.AsString();
    }
}

} // namespace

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
        if (m_noteAmbiguousDates && !read.dateFormatRecorded)
            noteAmbiguousDate(field, text, read, name);
    };
    loader.assignKept = [this](Field &field, const QString &text, const QString &path,
                               QStringList &notes) {
        if (field.Index() == BillTables::SnoozedUntil && !text.isEmpty() &&
            !BillTables::SnoozeDay(text).isValid()) {
            notes << BillFileReader::Problem(
                path, m_bills.Fields()[BillTables::Name]->AsString(),
                QStringLiteral("not a day of the form yyyy-MM-dd, so the bill was loaded "
                               "without it and is not snoozed"),
                field.FieldName(), text);
            return;
        }
        field.SetAsString(text);
    };
    loader.leftOut = [this](const QString &name) {
        m_ambiguousDates.removeIf([&name](const auto &note) { return note.first == name; });
    };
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

void BillStore::noteAmbiguousDate(const Field &field, const QString &text,
                                  const BillFileReader::Result &read, const QString &name)
{
    if ((field.DataType() != FieldKind::Date && field.DataType() != FieldKind::DateTime) ||
        field.IsNull())
        return;
    // Written exactly as the current format writes that day, it most likely was.
    const double value = field.AsDateTime();
    if (text == (field.DataType() == FieldKind::Date
                     ? FieldText::dateToText(value, read.settings())
                     : FieldText::dateTimeToText(value, read.settings())))
        return;
    const QDate readAs = DateValue::toDate(value);
    const QDate other = DateTexts::otherReading(text, readAs, read.settings());
    if (!other.isValid())
        return;
    // Month names in words, which no regional format reads two ways.
    const QLocale words = QLocale::c();
    const QString format = QStringLiteral("d MMMM yyyy");
    const QString payee = read.ini.readString(kMainSection, QStringLiteral("Name"), QString());
    QString line;
    if (!payee.trimmed().isEmpty())
        line = u'"' + payee.simplified() + QStringLiteral("\" in ");
    line += QStringLiteral("%1, key %2, value \"%3\": read as %4, not %5.")
                .arg(m_billsFolder + name, field.FieldName(), text.simplified(),
                     words.toString(readAs, format), words.toString(other, format));
    m_ambiguousDates.append({name, line});
}

QStringList BillStore::AmbiguousDates() const
{
    QStringList lines;
    for (const auto &note : m_ambiguousDates)
        lines << note.second;
    return lines;
}

QStringList BillStore::ReadBills()
{
    QStringList problems;
    m_ignored.clear();
    m_ambiguousDates.clear();
    m_noteAmbiguousDates = true;
    const auto noted = qScopeGuard([this] { m_noteAmbiguousDates = false; });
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
            noteUnwritten(write->name, path, write->notesBefore);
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

void BillStore::WriteRecord(RecordTable &table, const QString &folder, const QString &name,
                            AtomicFileBatch &writes, size_t *digest, const IniFile *onDisk,
                            AtomicFileBatch::Placing placing)
{
    const QString path = folder + name;
    const bool onlyNew = placing == AtomicFileBatch::Placing::OnlyNew;
    // Keep what another program added to the file; never clobber one we cannot read,
    // nor read one outside the folder that the write would be refused anyway. A
    // replacement the batch still keeps is what the file holds now, so it goes in
    // place first.
    if ((!onlyNew && !DataFolderGate::LeadsInside(folder, name)) ||
        (writes.keeps(path) && !writes.commit()))
        throw AppError(DataFolderGate::UnableToWrite(path));
    IniFile ini;
    if (onDisk)
        ini = *onDisk;
    else if (!onlyNew && !ini.load(path))
        throw AppError(DataFolderGate::UnableToWrite(path));
    // A file that was read lies in a folder that exists; only a new one may need it made.
    const bool newFile = ini.isEmpty();
    for (const auto &field : table.Fields()) {
        if (field->Tag() == 0)
            ini.writeString(kMainSection, field->FieldName(), field->AsString());
    }
    BillFileReader::RecordFormats(ini, table);
    for (const auto &field : table.Fields()) {
        if (field->Tag() != 2)
            continue;
        if (!field->IsNull()) {
            ini.writeString(kMainSection, field->FieldName(), field->AsString());
            continue;
        }
        // A value the program could not read was left out of the bill, not taken away
        // from the file: only a snooze the bill had goes when it is cleared.
        QString text;
        if (!ini.tryReadString(kMainSection, field->FieldName(), text) ||
            field->Index() != BillTables::SnoozedUntil || BillTables::SnoozeDay(text).isValid())
            ini.deleteKey(kMainSection, field->FieldName());
    }
    if (newFile)
        QDir().mkpath(folder);
    const QByteArray bytes = ini.toBytes();
    if (onlyNew) {
        if (DataFolderGate::WriteNew(folder, name, bytes, nullptr, &writes) !=
            DataFolderGate::NewFile::Written)
            throw AppError(DataFolderGate::UnableToWrite(path));
    } else {
        DataFolderGate::Write(folder, name, bytes, &writes);
    }
    if (digest)
        *digest = qHash(bytes);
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
    if (!QFileInfo::exists(m_billsFolder + name)) {
        notice(QFileInfo::exists(m_historyFolder + name)
                   ? QStringLiteral("This bill was archived on another machine. It is on the "
                                    "History page and will not be saved here again.")
                   : QStringLiteral("This bill was deleted elsewhere. Saving it asks whether to "
                                    "keep it."));
    } else if (fileDiffersFromEdit(name)) {
        notice(QStringLiteral("This bill was changed elsewhere. What you typed here is kept, and "
                              "saving it merges the two."));
    }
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

bool BillStore::fileDiffersFromEdit(const QString &name)
{
    // The notice is for another machine's change, not for this program's own last save.
    RecordTable &disk = scratch();
    QStringList problems;
    if (!BillFileReader::ReadFile(disk, m_billsFolder, name, BillTables::Filename, loader(false),
                                  problems))
        return true;
    bool differs = false;
    for (const auto &field : m_bills.Fields()) {
        if (field->Tag() == 0 && !field->Def().calculated &&
            disk.Fields()[size_t(field->Index())]->AsString() !=
                m_bills.TextBeforeEdit(field->Index()))
            differs = true;
    }
    disk.Delete();
    return differs;
}

void BillStore::MergeWithFile()
{
    m_fate = Fate::Write;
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
    if (!m_ownKeys.isEmpty()) {
        m_notesBefore.clear();
        for (const QString &key : std::as_const(m_ownKeys)) {
            if (const Field *field = m_bills.FindField(key))
                m_notesBefore.append({field->Index(), m_bills.TextBeforeEdit(field->Index())});
        }
    }
    if (name.isEmpty() || m_writes.keeps(path) || m_notWritten.contains(name) ||
        !m_ownKeys.isEmpty())
        return;
    // A bill whose file this program never read or wrote is new: nothing elsewhere can
    // have changed or removed it.
    const auto known = m_digests.constFind(name);
    if (known == m_digests.cend())
        return;
    const BillFileReader::Result read = BillFileReader::Read(path);
    if (read.status == BillFileReader::Vanished) {
        // Without its folder the bill was not deleted: the save puts the folder back, or
        // says why it cannot.
        if (!QFileInfo(m_billsFolder).isDir())
            return;
        if (QFileInfo::exists(m_historyFolder + name)) {
            m_fate = Fate::ArchivedElsewhere;
            return;
        }
        // Archiving it is the user's own word on it: its record goes to the history. A
        // plain save holds the bill in the window, unwritten, until the user says whether
        // to keep it, so that nothing typed is lost without being asked.
        if (!fields[BillTables::Archived]->IsFlagSet())
            m_fate = Fate::Hold;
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
    RecordTable &disk = scratch();
    QStringList problems;
    if (!BillFileReader::ReadFile(disk, m_billsFolder, name, BillTables::Filename, loader(false),
                                  problems))
        return;
    bool conflict = false;
    for (const auto &field : fields) {
        const int i = field->Index();
        if (field->Tag() != 0 || field->Def().calculated)
            continue;
        const QString before = m_bills.TextBeforeEdit(i);
        const QString mine = field->AsString();
        const QString theirs = disk.Fields()[size_t(i)]->AsString();
        if (theirs == before || theirs == mine)
            continue;
        if (i == BillTables::LastNotified) {
            // Announced on both machines: the later day holds for both.
            if (disk.Fields()[size_t(i)]->AsDateTime() > field->AsDateTime())
                field->SetAsString(theirs);
        } else if (mine == before) {
            field->SetAsString(theirs);
        } else {
            conflict = true;
        }
    }
    disk.Delete();
    if (conflict) {
        // The other machine's version stays beside the bill for the user to settle,
        // under a name no earlier copy has.
        for (int n = 1; n <= 100; ++n) {
            const QString device =
                n == 1 ? QStringLiteral("DUELARK") : QStringLiteral("DUELARK%1").arg(n);
            if (DataFolderGate::WriteNew(m_billsFolder, SyncConflictName::make(name, device),
                                         read.bytes) != DataFolderGate::NewFile::Taken)
                break;
        }
    }
}

void BillStore::StoreRecord()
{
    const Fate fate = std::exchange(m_fate, Fate::Write);
    const bool adding = std::exchange(m_adding, false);
    const QString copyFrom = adding ? std::exchange(m_copyFrom, QString()) : QString();
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    if (fate == Fate::Hold) {
        m_readBeforePost.reset();
        markUnsaved(name);
        m_deletedElsewhere.insert(name);
        if (OnDeletedElsewhere)
            OnDeletedElsewhere(name, m_bills.Fields()[BillTables::Name]->AsString());
        return;
    }
    if (fate == Fate::ArchivedElsewhere) {
        m_readBeforePost.reset();
        // The file is gone for good: the bill leaves the table without being written.
        markWritten(name);
        m_bills.Delete();
        notice(QStringLiteral("This bill was archived on another machine, so it was not "
                              "saved again. It is on the History page."));
        return;
    }
    if (m_bills.Fields()[BillTables::Archived]->IsFlagSet()) {
        m_readBeforePost.reset();
        archive(name);
    } else if (!copyFrom.isEmpty()) {
        m_readBeforePost.reset();
        writeCopyOf(copyFrom, name);
    } else if (!m_ownKeys.isEmpty() && !adding && !m_notWritten.contains(name)) {
        m_readBeforePost.reset();
        writeOwnKeys(name);
    } else if (!m_ownKeys.isEmpty() && !adding) {
        // A bill whose last save failed is written whole; failing again, it stays marked,
        // and the pass of notes goes on to the other bills and says so at its end.
        try {
            writeWhole(name);
        } catch (const AppError &error) {
            if (m_unwrittenError.isEmpty())
                m_unwrittenError = error.message();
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
        WriteRecord(m_bills, m_billsFolder, name, m_writes, &digest,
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
        noteUnwritten(name, path, m_notesBefore);
        return;
    }
    const BillFileReader::Result read = BillFileReader::Read(path);
    // A file gone meanwhile was archived or deleted elsewhere; following the folder
    // takes the bill off the list. A folder gone is no such news.
    if (read.status == BillFileReader::Vanished && QFileInfo(m_billsFolder).isDir())
        return;
    if (read.status != BillFileReader::Ok) {
        noteUnwritten(name, path, m_notesBefore);
        return;
    }
    QList<IniKeyChange> changes;
    for (const QString &key : std::as_const(m_ownKeys)) {
        const Field *field = m_bills.FindField(key);
        if (!field)
            continue;
        if (field->IsNull() && field->Tag() == 2)
            changes.append({field->FieldName(), std::nullopt});
        else
            changes.append({field->FieldName(), textIn(*field, read.settings())});
    }
    const QByteArray bytes = PatchIniKeys(read.bytes, kMainSection, changes);
    if (!DataFolderGate::TryWrite(m_billsFolder, name, bytes, nullptr, &m_writes)) {
        noteUnwritten(name, path, m_notesBefore);
        return;
    }
    // Put in place later, with the other notes of the pass: what this bill's keys held
    // is kept with it, since the next post's replaces m_notesBefore.
    if (m_writes.keeps(path))
        m_keptWrites.insert(path, {name, true, m_notesBefore});
    // The file stays the version the bill stands on only if it was before: a change
    // made elsewhere and not yet read is merged by the next save.
    const auto known = m_digests.constFind(name);
    if (known != m_digests.cend() && *known == read.digest)
        m_digests.insert(name, qHash(bytes));
    else
        m_notedChangedFiles << name;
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
    const RegionalSettings &settings = base.settings();
    QList<IniKeyChange> changes;
    bool withTime = false;
    for (const auto &field : m_bills.Fields()) {
        if ((field->Tag() != 0 && field->Tag() != 2) || field->Def().calculated)
            continue;
        if (field->AsString() == disk.Fields()[size_t(field->Index())]->AsString())
            continue;
        if (field->IsNull() && field->Tag() == 2) {
            changes.append({field->FieldName(), std::nullopt});
            continue;
        }
        changes.append({field->FieldName(), textIn(*field, settings)});
        withTime = withTime || (field->DataType() == FieldKind::DateTime && !field->IsNull() &&
                                DateValue::hasTimeOfDay(field->AsDateTime()));
    }
    disk.Delete();
    // A time of day needs the time format beside it in a file that records its formats.
    if (withTime && base.formats)
        changes += BillFileReader::TimeFormatKeys(base.ini, settings);
    const QByteArray bytes = PatchIniKeys(base.bytes, kMainSection, changes);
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

QString BillStore::freeHistoryName(const QString &name) const
{
    QString free = name;
    struct stat info {};
    while (::lstat(NativeFileName(m_historyFolder + free).constData(), &info) == 0)
        free = NewFileName();
    return free;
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
    const QString historyName = freeHistoryName(name);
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
        WriteRecord(bill, m_historyFolder, historyName, m_writes, nullptr, nullptr,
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

void BillStore::noteUnwritten(const QString &name, const QString &path, const KeyTexts &before)
{
    // The earliest values count when one bill's notes failed twice in a pass.
    if (!m_unwrittenNotes.contains(name))
        m_unwrittenNotes.insert(name, before);
    if (m_unwrittenError.isEmpty())
        m_unwrittenError = DataFolderGate::UnableToWrite(path);
}

QString BillStore::UndoUnwrittenNotes()
{
    const QHash<QString, KeyTexts> unwritten = std::exchange(m_unwrittenNotes, {});
    if (unwritten.isEmpty())
        return std::exchange(m_unwrittenError, QString());
    FrozenCursor cursor(m_bills);
    SuspendedPostSteps inMemory(m_bills);
    for (auto it = unwritten.cbegin(); it != unwritten.cend(); ++it) {
        const int row = m_bills.FindRow(BillTables::Filename, it.key());
        if (row < 0)
            continue;
        m_bills.MoveTo(row);
        m_bills.Edit();
        for (const auto &[index, text] : it.value())
            m_bills.Fields()[size_t(index)]->SetAsString(text);
        m_bills.Post();
    }
    return std::exchange(m_unwrittenError, QString());
}

BillStore::OwnKeysOnly::OwnKeysOnly(BillStore &store, QStringList keys)
    : m_store(store)
    , m_saved(std::exchange(store.m_ownKeys, std::move(keys)))
{
}

BillStore::OwnKeysOnly::~OwnKeysOnly()
{
    m_store.m_ownKeys = std::move(m_saved);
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
            throw AppError(QStringLiteral("\"%1\" could not be moved to the trash: %2. Nothing was "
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
