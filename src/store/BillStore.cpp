#include "store/BillStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/BillFileReader.h"
#include "store/IniFile.h"
#include "util/AppError.h"
#include "util/NativeFileName.h"
#include "util/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <utility>

#include <unistd.h>

BillStore::BillStore(RecordTable &bills, RecordTable &history, const QString &billsFolder,
                     const QString &historyFolder)
    : m_bills(bills)
    , m_history(history)
    , m_billsFolder(billsFolder)
    , m_historyFolder(historyFolder)
{
}

QString BillStore::NewFileName()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper() + QStringLiteral(".duelark");
}

BillFileReader::RecordLoader BillStore::billLoader()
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
    FrozenControls frozen(m_bills);
    {
        SuspendedPostSteps suspended(m_bills);
        problems = BillFileReader::ReadFolder(m_bills, m_billsFolder, BillTables::Filename,
                                              billLoader(), &m_ignored);
        m_bills.SortOnFields(QStringLiteral("DueDate"));
    }
    return problems;
}

void BillStore::ReadBill(const QString &name)
{
    QStringList problems;
    {
        SuspendedPostSteps suspended(m_bills);
        BillFileReader::ReadFile(m_bills, m_billsFolder, name, BillTables::Filename, billLoader(),
                                 problems);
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

void BillStore::WriteRecord(RecordTable &table, const QString &path, AtomicFileBatch &writes)
{
    IniFile ini;
    QString error;
    // A link to a file elsewhere is never written through: the data folders are the
    // only places a save may change. Keep what another program added to the file;
    // never clobber one we cannot read. A replacement the batch still keeps is what
    // the file holds now, so it goes in place first.
    if (!BillFileReader::StaysInFolder(path) || (writes.keeps(path) && !writes.commit()) ||
        !ini.load(path, &error))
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
}

void BillStore::StoreRecord()
{
    const bool archived = m_bills.Fields()[BillTables::Archived]->IsFlagSet();
    const QString name = m_bills.Fields()[BillTables::Filename]->AsString();
    if (!archived) {
        WriteRecord(m_bills, m_billsFolder + name, m_writes);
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
    // The trash lets the user, or the file manager, bring a deleted bill back.
    if (!std::exchange(m_eraseNext, false) && MoveToTrash(path, &m_lastTrashed))
        return;
    m_lastTrashed.clear();
    // A missing file, or one that cannot be removed, is no error.
    ::unlink(NativeFileName(path).constData());
}
