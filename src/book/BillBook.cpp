#include "book/BillBook.h"

#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "model/TableGuards.h"
#include "reminders/ReminderSelection.h"
#include "reminders/StampedAnnouncements.h"
#include "schedule/ArchiveAndCreateNext.h"
#include "schedule/DueTotals.h"
#include "store/BillFileReader.h"
#include "store/RecordFile.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/WholeFile.h"

#include <QScopeGuard>

#include <utility>

BillBook::BillBook(QObject *parent)
    : QObject(parent)
    , m_bills(BillTables::createBills())
    , m_history(BillTables::createHistory())
    , m_periodTypes(BillTables::createPeriodTypes())
    , m_reminderRepeatTypes(BillTables::createReminderRepeatTypes())
    , mtBills(*m_bills)
    , mtHistory(*m_history)
    , mtPeriodTypes(*m_periodTypes)
    , mtReminderRepeatTypes(*m_reminderRepeatTypes)
    , m_billStore(mtBills, mtHistory, BillsFolder, HistoryFolder)
    , m_historyStore(mtHistory, HistoryFolder, m_billStore.Writes())
    , m_undo(mtBills, mtHistory, m_billStore, BillsFolder, HistoryFolder)
    , m_follower(BillsFolder, HistoryFolder, *this)
{
    using std::placeholders::_1;
    mtBills.OnNewRecord = std::bind(&BillBook::mtBillsNewRecord, this, _1);
    mtBills.AfterOpen = std::bind(&BillBook::mtBillsAfterOpen, this, _1);
    mtBills.BeforePost = std::bind(&BillBook::mtBillsBeforePost, this, _1);
    mtBills.AfterPost = std::bind(&BillBook::mtBillsAfterPost, this, _1);
    mtBills.BeforeDelete = std::bind(&BillBook::mtBillsBeforeDelete, this, _1);
    mtBills.AfterDelete = std::bind(&BillBook::mtBillsAfterDelete, this, _1);
    mtBills.OnCalcFields = std::bind(&BillBook::mtBillsCalcFields, this, _1);
    mtBills.AfterEnableControls = std::bind(&BillBook::mtBillsAfterEnableControls, this, _1);
    mtPeriodTypes.AfterOpen = std::bind(&BillBook::mtPeriodTypesAfterOpen, this, _1);
    mtReminderRepeatTypes.AfterOpen =
        std::bind(&BillBook::mtReminderRepeatTypesAfterOpen, this, _1);
    mtHistory.AfterOpen = std::bind(&BillBook::mtHistoryAfterOpen, this, _1);
    mtHistory.AfterPost = std::bind(&BillBook::mtHistoryAfterPost, this, _1);
    m_billStore.OnNotice = [this](const QString &message) { Q_EMIT notice(message); };
    m_billStore.OnUnsavedChanged = [this] { Q_EMIT unsavedChanged(); };
    m_billStore.OnDeletedElsewhere = [this](const QString &name, const QString &payee) {
        Q_EMIT deletedElsewhere(name, payee);
    };
}

BillBook::~BillBook() = default;

void BillBook::OpenTables()
{
    // What was read ahead is for this opening alone; a later one reads the files again.
    struct DropReadAhead {
        BillStore &store;
        ~DropReadAhead() { store.DropReadAhead(); }
    } dropReadAhead{m_billStore};
    mtReminderRepeatTypes.Open();
    mtPeriodTypes.Open();
    mtBills.Open();
}

void BillBook::OpenHistory()
{
    if (!mtHistory.Active())
        mtHistory.Open();
}

void BillBook::mtPeriodTypesAfterOpen(RecordTable &table)
{
    BillTables::fillLookup(table, BillTables::periodRows());
}

void BillBook::mtReminderRepeatTypesAfterOpen(RecordTable &table)
{
    BillTables::fillLookup(table, BillTables::reminderRepeatRows());
}

void BillBook::mtBillsNewRecord(RecordTable &table)
{
    BillTables::setNewBillDefaultsOn(table, today());
    // Only a bill the user adds takes the chosen lead: a file read without the key
    // keeps the stored default.
    if (m_addingNew)
        table.Fields()[BillTables::RemindStartingDaysBefore]->SetAsInteger(m_newBillRemindDays);
}

void BillBook::mtBillsAfterOpen(RecordTable &)
{
    PassDay day(*this);
    // Copies that only a reminder stamp sets apart are merged before their bills load.
    m_billsLoaded = false;
    m_follower.SettleConflicts(false);
    const QStringList problems = m_billStore.ReadBills();
    m_billsLoaded = true;
    m_order.loaded();
    CalculateTotals();
    ThrowListedProblems(
        {{tr("These bill files could not be read and were left untouched:"), problems},
         {tr("These bills were loaded without a value that was ignored:"),
          m_billStore.IgnoredValues()},
         {tr("These dates were read in your current regional format and could be "
             "meant the other way round:"),
          m_billStore.AmbiguousDates()}});
}

void BillBook::mtBillsBeforePost(RecordTable &)
{
    m_billStore.NameRecord();
    m_billStore.MergeWithFile();
}

void BillBook::mtBillsAfterPost(RecordTable &)
{
    std::optional<Bill> archived;
    if (mtBills.Fields()[BillTables::Archived]->IsFlagSet())
        archived = BillCodec::currentBill(mtBills);
    m_billStore.StoreRecord();
    if (archived)
        m_archivedNow = std::move(archived);
    CalculateTotals();
    m_order.later();
}

void BillBook::mtBillsBeforeDelete(RecordTable &)
{
    m_removing = mtBills.Fields()[BillTables::Filename]->AsString();
    m_billStore.DeleteFile();
}

void BillBook::mtBillsAfterDelete(RecordTable &)
{
    CalculateTotals();
    const QString removed = std::exchange(m_removing, QString());
    if (!removed.isEmpty())
        Q_EMIT billRemoved(removed);
}

void BillBook::mtBillsCalcFields(RecordTable &table)
{
    const auto &f = table.Fields();
    const QString mark =
        StatusMark(f[BillTables::Paid]->IsFlagSet(), f[BillTables::DueDate]->AsDateTime(), today());
    if (!mark.isEmpty())
        f[BillTables::Icon]->SetAsString(mark);
}

void BillBook::mtBillsAfterEnableControls(RecordTable &)
{
    // The pass moves through the table, which would post or drop a bill being
    // edited; then the totals wait for that bill's own post or the next delete.
    if (m_totalsPending && !mtBills.IsEditing())
        CalculateTotals();
    m_order.later();
}

void BillBook::mtHistoryAfterOpen(RecordTable &)
{
    ThrowListedProblems({{tr("These history files could not be read and were left untouched:"),
                          m_historyStore.ReadHistory()}});
}

void BillBook::mtHistoryAfterPost(RecordTable &)
{
    m_historyStore.WriteRecord();
}

void BillBook::CalculateTotals()
{
    if (mtBills.ControlsDisabled() || m_totalsHeld > 0) {
        m_totalsPending = true;
        return;
    }
    m_totalsPending = false;
    {
        PassDay day(*this);
        m_totals = CalculateDueTotals(mtBills, day.today());
    }
    Q_EMIT totalsChanged();
}

QStringList BillBook::GetNotifications()
{
    QString failure;
    QStringList lines;
    for (const Announcement &announced : Announce(&failure))
        lines << announced.line;
    if (!failure.isEmpty())
        throw AppError(failure);
    return lines;
}

QList<Announcement> BillBook::Announce(QString *failure)
{
    PassDay day(*this);
    QString error;
    // What the user is typing is saved whole first, as a move to another bill saves it:
    // the pass writes no more than its stamp of each bill it posts.
    try {
        SaveChanges();
    } catch (const AppError &e) {
        // It stays marked as not saved.
        error = e.message();
    }
    const QList<Announcement> announced =
        StampAnnouncements(mtBills, m_billStore, day.today(), error);
    // A stamp written into a file changed elsewhere brings that change into the window.
    ReloadBillFiles(m_billStore.TakeNotedChangedFiles());
    if (failure)
        *failure = error;
    else if (!error.isEmpty())
        throw AppError(error);
    return announced;
}

bool BillBook::PendingBillIsBlank() const
{
    const auto &f = mtBills.Fields();
    return f[BillTables::Amount]->IsNull() && f[BillTables::Name]->IsNull() &&
           f[BillTables::Notes]->IsNull();
}

void BillBook::SaveChanges()
{
    if (!mtBills.IsEditing() || PendingBillIsBlank())
        return;
    mtBills.Post();
    KeepInOrder();
}

bool BillBook::AddNew()
{
    if (mtBills.GetState() == RecordTable::State::Edit)
        mtBills.Post();
    if (mtBills.GetState() == RecordTable::State::Insert) {
        if (PendingBillIsBlank())
            return false;
        mtBills.Post();
    }
    KeepInOrder();
    m_addingNew = true;
    const auto done = qScopeGuard([this] { m_addingNew = false; });
    mtBills.Append();
    return true;
}

void BillBook::SaveOrArchive()
{
    using namespace BillTables;
    const auto &f = mtBills.Fields();
    const auto inOrder = qScopeGuard([this] { KeepInOrder(); });
    if (!mtBills.IsEditing() || !f[Paid]->IsFlagSet() || f[Archived]->IsFlagSet()) {
        ::SaveOrArchive(mtBills);
        return;
    }
    // The file as it stands before the archive, for an undo to start from.
    BillUndo::Archive archive;
    const QString name = f[Filename]->AsString();
    if (!name.isEmpty()) {
        WholeFile file = WholeFile::read(BillsFolder + name, BillFileReader::kMaxFileSize);
        if (file.status == WholeFile::Ok)
            archive.fileBefore = std::move(file.bytes);
    }
    m_archivedNow.reset();
    // The next occurrence starts from the paid bill's file, with what other programs
    // added to it; whatever happens, no later new bill does.
    struct NextCopy {
        BillStore &store;
        ~NextCopy() { store.StartNextFrom(QString()); }
    } nextCopy{m_billStore};
    if (!name.isEmpty())
        m_billStore.StartNextFrom(name);
    TotalsHold once(*this);
    ::SaveOrArchive(mtBills);
    once.release();
    if (!m_archivedNow)
        return;
    archive.archived = *std::exchange(m_archivedNow, std::nullopt);
    archive.fileName = archive.archived.fileName;
    archive.historyName = m_billStore.LastHistoryName();
    // What the history file holds now, to tell a later change made by hand.
    const WholeFile history =
        WholeFile::read(HistoryFolder + archive.historyName, BillFileReader::kMaxFileSize);
    if (history.status == WholeFile::Ok)
        archive.historyDigest = qHash(history.bytes);
    // A recurring bill's next occurrence is the current bill now.
    if (archive.archived.period.value_or(0) != 0 && mtBills.CurrentRow() >= 0 &&
        !mtBills.IsEditing()) {
        archive.nextFileName = f[Filename]->AsString();
        archive.next = BillCodec::currentBill(mtBills);
    }
    m_undo.recordArchive(std::move(archive));
}

bool BillBook::DeleteCurrent(bool orErase)
{
    if (mtBills.Eof())
        return false;
    if (!orErase)
        m_billStore.KeepUntrashableOnNextDelete();
    const auto &f = mtBills.Fields();
    const QString name = f[BillTables::Filename]->AsString();
    const QString payee = f[BillTables::Name]->AsString();
    mtBills.Delete();
    if (!name.isEmpty() && !m_billStore.LastTrashed().isEmpty())
        m_undo.recordDelete(name, payee, m_billStore.LastTrashed());
    return true;
}

bool BillBook::goTo(const QString &fileName)
{
    SaveChanges();
    if (BillTables::rowOfFile(mtBills, fileName) < 0)
        return false;
    mtBills.MoveTo(BillTables::rowOfFile(mtBills, fileName));
    // Staying on the same bill keeps what SaveChanges left pending (a blank edit);
    // end it as moving to another bill would.
    if (mtBills.IsEditing())
        mtBills.CheckBrowseMode();
    const int row = BillTables::rowOfFile(mtBills, fileName);
    if (row < 0)
        return false;
    if (mtBills.CurrentRow() != row)
        mtBills.MoveTo(row);
    return true;
}

std::optional<QString> BillBook::MarkPaid(const QString &fileName)
{
    if (!goTo(fileName))
        return std::nullopt;
    const auto &f = mtBills.Fields();
    const QString payee = f[BillTables::Name]->AsString();
    mtBills.Edit();
    f[BillTables::Paid]->SetAsString(QStringLiteral("Y"));
    f[BillTables::PaidOn]->SetAsDateTime(Clock::today());
    SaveOrArchive();
    return payee;
}

std::optional<QString> BillBook::Snooze(const QString &fileName, const QDate &until)
{
    SaveChanges();
    if (BillTables::rowOfFile(mtBills, fileName) < 0)
        return std::nullopt;
    FrozenCursor cursor(mtBills);
    if (!goTo(fileName))
        return std::nullopt;
    const auto &f = mtBills.Fields();
    const QString payee = f[BillTables::Name]->AsString();
    {
        OwnNotes::KeysOnly snooze(m_billStore.Notes(), {f[BillTables::SnoozedUntil]->FieldName()});
        mtBills.Edit();
        f[BillTables::SnoozedUntil]->SetAsString(BillTables::SnoozeText(until));
        mtBills.Post();
    }
    // A snooze that did not reach the file leaves the bill not snoozed.
    const QString unwritten = m_billStore.UndoUnwrittenNotes();
    ReloadBillFiles(m_billStore.TakeNotedChangedFiles());
    if (!unwritten.isEmpty())
        throw AppError(unwritten);
    return payee;
}

std::optional<QString> BillBook::MakeCurrent(const QString &fileName)
{
    if (!goTo(fileName))
        return std::nullopt;
    return mtBills.Fields()[BillTables::Name]->AsString();
}

QStringList BillBook::UnsavedBills()
{
    QStringList lines;
    for (const QString &name : m_billStore.Unsaved()) {
        const int row = BillTables::rowOfFile(mtBills, name);
        if (row >= 0)
            mtBills.WithRow(row, [&] { lines << ReminderLine(mtBills); });
    }
    lines.sort();
    return lines;
}

int BillBook::SaveUnsaved()
{
    SaveChanges();
    return saveAgain(m_billStore.Unsaved());
}

int BillBook::saveAgain(const QStringList &names)
{
    if (names.isEmpty())
        return 0;
    // Each is saved as a post of it saves it; the window stays on its bill.
    FrozenCursor cursor(mtBills);
    if (mtBills.IsEditing())
        mtBills.CheckBrowseMode();
    int saved = 0;
    for (const QString &name : names) {
        const int row = BillTables::rowOfFile(mtBills, name);
        if (row < 0)
            continue;
        mtBills.MoveTo(row);
        mtBills.Edit();
        mtBills.Post();
        ++saved;
    }
    return saved;
}

void BillBook::SaveUnsavedTo(const QString &folder)
{
    AtomicFileBatch writes;
    for (const QString &name : m_billStore.Unsaved()) {
        const int row = BillTables::rowOfFile(mtBills, name);
        if (row >= 0)
            mtBills.WithRow(row, [&] { RecordFile::write(mtBills, folder, name, writes); });
    }
}

BillUndo::Result BillBook::UndoLast(std::optional<bool> deleteChangedNext)
{
    SaveChanges();
    // What SaveChanges leaves pending is a blank new bill: nothing to keep.
    if (mtBills.IsEditing())
        mtBills.Cancel();
    const BillUndo::Result result = m_undo.undo(deleteChangedNext);
    CalculateTotals();
    KeepInOrder();
    return result;
}

std::optional<QString> BillBook::HeldPayee(const QString &fileName) const
{
    const int row = BillTables::rowOfFile(mtBills, fileName);
    if (row < 0 || !m_billStore.IsDeletedElsewhere(fileName))
        return std::nullopt;
    return mtBills.TextAt(row, BillTables::Name);
}

void BillBook::KeepDeletedBill(const QString &fileName, bool keep)
{
    const int row = BillTables::rowOfFile(mtBills, fileName);
    if (row < 0 || !m_billStore.IsDeletedElsewhere(fileName))
        return;
    // Kept, it is written whole, as Save writes a bill whose last save failed.
    if (keep) {
        saveAgain({fileName});
        return;
    }
    if (mtBills.IsEditing() && mtBills.CurrentRow() == row)
        mtBills.Cancel();
    m_billStore.LetGo(fileName);
    CalculateTotals();
    Q_EMIT billRemoved(fileName);
}

QStringList BillBook::ReloadBillFiles(const QStringList &names)
{
    QStringList problems;
    // Copies merged while the table loads are read with the rest.
    if (!m_billsLoaded || !mtBills.Active() || names.isEmpty())
        return problems;
    PassDay day(*this);
    bool changed = false;
    for (const QString &name : names) {
        const auto result = m_billStore.ReloadFile(name, problems);
        changed = changed || (result != BillFileReader::Reloaded::Unchanged &&
                              result != BillFileReader::Reloaded::Failed);
    }
    // The pass over the bills would end a pending edit, so the totals then wait for
    // its post.
    if (changed && mtBills.IsEditing())
        m_totalsPending = true;
    else if (changed)
        CalculateTotals();
    m_order.changed(changed);
    return problems;
}

QStringList BillBook::ReloadHistoryFiles(const QStringList &names)
{
    QStringList problems;
    if (!mtHistory.Active())
        return problems;
    for (const QString &name : names)
        m_historyStore.ReloadFile(name, problems);
    return problems;
}
