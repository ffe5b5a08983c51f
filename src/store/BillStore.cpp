#include "store/BillStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/BillFileReader.h"
#include "store/IniFile.h"
#include "store/SyncConflictName.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/NativeFileName.h"
#include "util/ShellServices.h"
#include "util/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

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
        if (field.DataType() == FieldKind::String && field.AsString() != text)
            m_cutAtLoad[name].insert(field.FieldName());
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
    loader.leftOut = [this](const QString &name) { m_cutAtLoad.remove(name); };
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
        // history file cannot be written the bill stays where it is.
        const QString payee = m_bills.Fields()[BillTables::Name]->AsString();
        try {
            StoreRecord();
        } catch (const AppError &error) {
            problems << BillFileReader::Problem(path, payee, error.message());
        }
    };
    return loader;
}

QStringList BillStore::ReadBills()
{
    QStringList problems;
    m_ignored.clear();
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
    if (!m_writes.commit(&failed))
        throw AppError(QStringLiteral("Unable to write to %1").arg(failed));
}

void BillStore::NameRecord()
{
    Field &filename = *m_bills.Fields()[BillTables::Filename];
    if (filename.IsNull() && m_bills.IsEditing())
        filename.SetAsString(NewFileName());
}

void BillStore::WriteRecord(RecordTable &table, const QString &path, AtomicFileBatch &writes,
                            size_t *digest, const IniFile *onDisk)
{
    IniFile ini;
    QString error;
    // A link to a file elsewhere is never written through: the data folders are the
    // only places a save may change. Keep what another program added to the file;
    // never clobber one we cannot read. A replacement the batch still keeps is what
    // the file holds now, so it goes in place first.
    if (!BillFileReader::StaysInFolder(path) || (writes.keeps(path) && !writes.commit()))
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
    if (onDisk)
        ini = *onDisk;
    else if (!ini.load(path, &error))
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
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
        if (field->IsNull())
            ini.deleteKey(kMainSection, field->FieldName());
        else
            ini.writeString(kMainSection, field->FieldName(), field->AsString());
    }
    if (newFile)
        QDir().mkpath(QFileInfo(path).absolutePath());
    ini.save(path, &writes);
    if (digest)
        *digest = qHash(ini.toBytes());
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
    const auto result = BillFileReader::ReloadRecord(m_bills, scratch(), m_billsFolder, name,
                                                     BillTables::Filename, loader(), problems);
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
    if (m_bills.GetState() != RecordTable::State::Edit)
        return;
    const auto &fields = m_bills.Fields();
    const QString name = fields[BillTables::Filename]->AsString();
    const QString path = m_billsFolder + name;
    // A replacement the batch still keeps is our own newer version of the file.
    if (name.isEmpty() || m_writes.keeps(path) || m_notWritten.contains(name))
        return;
    // Until the write succeeds the bill holds more than its file, and the file is no
    // older version of it to merge with.
    m_notWritten.insert(name);
    const BillFileReader::Result read = BillFileReader::Read(path);
    if (read.status == BillFileReader::Vanished) {
        if (QFileInfo::exists(m_historyFolder + name)) {
            m_fate = Fate::ArchivedElsewhere;
            return;
        }
        const QString payee = fields[BillTables::Name]->AsString();
        const int answer = AppMessageBox(
            QStringLiteral("The bill \"%1\" was deleted on another machine or by another "
                           "program.\n\nKeep it?")
                .arg(payee),
            MB_YESNO | MB_ICONQUESTION);
        // Only a plain No lets it go: nothing typed is lost without being asked.
        if (answer == IDNO)
            m_fate = Fate::Drop;
        return;
    }
    // A file that is not ours to read, or holds no values at all (emptied, cut short),
    // is no version of the bill to merge with; the save says what is wrong with it.
    if (read.status != BillFileReader::Ok || read.ini.keys(kMainSection).isEmpty())
        return;
    // The file this program last read or wrote: nobody else changed it, and the bill
    // as it stands (an edit kept in memory included) is what to write.
    const auto known = m_digests.constFind(name);
    if (known != m_digests.cend() && *known == read.digest) {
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
        // The other machine's version stays beside the bill for the user to settle.
        read.ini.trySave(m_billsFolder + SyncConflictName::make(name, QStringLiteral("DUELARK")));
    }
}

void BillStore::StoreRecord()
{
    const Fate fate = std::exchange(m_fate, Fate::Write);
    const std::optional<ReadBeforePost> read = std::exchange(m_readBeforePost, std::nullopt);
    if (fate != Fate::Write) {
        // The file is gone for good: the bill leaves the table without being written.
        m_bills.Delete();
        if (fate == Fate::ArchivedElsewhere)
            notice(QStringLiteral("This bill was archived on another machine, so it was not "
                                  "saved again. It is on the History page."));
        return;
    }
    const bool archived = m_bills.Fields()[BillTables::Archived]->IsFlagSet();
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    if (!archived) {
        size_t digest = 0;
        const QString path = m_billsFolder + name;
        WriteRecord(m_bills, path, m_writes, &digest,
                    read && read->path == path ? &read->ini : nullptr);
        m_digests.insert(name, digest);
        m_notWritten.remove(name);
        m_cutAtLoad.remove(name);
        return;
    }
    if (m_history.Active()) {
        m_history.Append();
        m_history.CopyFields(m_bills);
        const Bookmark added = m_history.GetBookmark();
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
        WriteRecord(m_bills, m_historyFolder + name, m_writes);
        placeKeptFiles();
    }
    // The history copy exists now, so removing the bill loses nothing.
    m_eraseNext = true;
    m_bills.Delete();
}

bool BillStore::TextCutOnSave(const QString &fieldName) const
{
    if (m_cutAtLoad.isEmpty() || !m_bills.Active() || m_bills.CurrentRow() < 0)
        return false;
    const auto found = m_cutAtLoad.constFind(m_bills.Fields()[BillTables::Filename]->AsString());
    return found != m_cutAtLoad.cend() && found->contains(fieldName);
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
    const QString path = m_billsFolder + name;
    const QByteArray native = NativeFileName(path);
    // The trash lets the user, or the file manager, bring a deleted bill back.
    QString why;
    if (!std::exchange(m_eraseNext, false)) {
        if (MoveToTrash(path, &m_lastTrashed, &why))
            return;
        m_lastTrashed.clear();
        struct stat info {};
        // The user was told this delete can be undone: the bill stays rather than vanish.
        if (keep && ::lstat(native.constData(), &info) == 0)
            throw AppError(QStringLiteral("\"%1\" could not be moved to the trash: %2. Nothing was "
                                          "deleted.")
                               .arg(m_bills.Fields()[BillTables::Name]->AsString(), why));
    }
    // A missing file, or one that cannot be removed, is no error.
    ::unlink(native.constData());
}

bool BillStore::CanTrashFile(QString *why) const
{
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    return name.isEmpty() || TrashCanTake(m_billsFolder + name, why);
}
