#include "book/BillBook.h"

#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "model/TableGuards.h"
#include "reminders/ReminderSelection.h"
#include "schedule/ArchiveAndCreateNext.h"
#include "store/BillFileReader.h"
#include "store/SyncConflictName.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/Clock.h"
#include "util/WholeFile.h"

#include <initializer_list>
#include <utility>

namespace {

// Each heading with its lines, for the lists that have any, in one message.
void throwProblems(std::initializer_list<std::pair<QString, QStringList>> lists)
{
    QStringList parts;
    for (const auto &[heading, lines] : lists) {
        if (!lines.isEmpty())
            parts << heading + u'\n' + lines.join(u'\n');
    }
    if (!parts.isEmpty())
        throw AppError(parts.join(u'\n'));
}

} // namespace

// Fixes today for one pass over the bill table (loading, totals, reminders). The
// status mark of every bill fetched and the defaults of every bill loaded need
// the day, and asking the clock costs far more than the rest of their work.
class BillBook::PassDay {
public:
    explicit PassDay(BillBook &book)
        : m_book(book)
        , m_outer(!book.m_passDay)
    {
        if (m_outer)
            m_book.m_passDay = Clock::today();
    }
    ~PassDay()
    {
        if (m_outer)
            m_book.m_passDay.reset();
    }
    PassDay(const PassDay &) = delete;
    PassDay &operator=(const PassDay &) = delete;
    double today() const { return *m_book.m_passDay; }

private:
    BillBook &m_book;
    bool m_outer;
};

// An action that posts and removes several bills in a row (an archive posts the
// paid bill, takes it off and posts its next occurrence) adds the totals up once,
// at its end, instead of after every step.
class BillBook::TotalsHold {
public:
    explicit TotalsHold(BillBook &book)
        : m_book(book)
    {
        ++m_book.m_totalsHeld;
    }
    ~TotalsHold()
    {
        if (m_released)
            return;
        try {
            release();
        } catch (...) {
            // The action's own error is on its way out: it is the one to report.
        }
    }
    // Adds the totals up now if a step asked for it. A pass over the bills would end a
    // pending edit (a failed archive leaves the user's edit pending again), so then the
    // totals wait for its post.
    void release()
    {
        m_released = true;
        if (--m_book.m_totalsHeld == 0 && m_book.m_totalsPending && !m_book.mtBills.IsEditing())
            m_book.CalculateTotals();
    }
    TotalsHold(const TotalsHold &) = delete;
    TotalsHold &operator=(const TotalsHold &) = delete;

private:
    BillBook &m_book;
    bool m_released = false;
};

double BillBook::today() const
{
    return m_passDay ? *m_passDay : Clock::today();
}

BillBook::BillBook()
    : m_bills(BillTables::createBills())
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
    m_billStore.OnNotice = [this](const QString &message) {
        if (OnNotice)
            OnNotice(message);
    };
    m_billStore.OnUnsavedChanged = [this] {
        if (OnUnsavedChanged)
            OnUnsavedChanged();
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
}

void BillBook::mtBillsAfterOpen(RecordTable &)
{
    PassDay day(*this);
    // Copies that only a reminder stamp sets apart are merged before their bills load.
    m_billsLoaded = false;
    SettleConflicts(false);
    const QStringList problems = m_billStore.ReadBills();
    m_billsLoaded = true;
    CalculateTotals();
    throwProblems(
        {{QStringLiteral("These bill files could not be read and were left untouched:"), problems},
         {QStringLiteral("These bills were loaded without a value that was ignored:"),
          m_billStore.IgnoredValues()},
         {QStringLiteral("These dates were read in your current regional format and could be "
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
    if (!removed.isEmpty() && OnBillRemoved)
        OnBillRemoved(removed);
}

QString BillBook::StatusMark(bool paid, double dueDate, double today)
{
    if (paid)
        return QString();
    if (today > dueDate)
        return QStringLiteral("O");
    if (dueDate - today < 4)
        return QStringLiteral("M");
    return QString();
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
}

void BillBook::mtHistoryAfterOpen(RecordTable &)
{
    throwProblems(
        {{QStringLiteral("These history files could not be read and were left untouched:"),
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
    if (OnTotalsChanged)
        OnTotalsChanged();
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
    QList<Announcement> announced;
    QString error;
    // What the user is typing is saved whole first, as a move to another bill saves it:
    // the pass writes no more than its stamp of each bill it posts.
    try {
        SaveChanges();
    } catch (const AppError &e) {
        // It stays marked as not saved.
        error = e.message();
    }
    {
        // The stamp is the program's own note: it changes that one key of each file.
        BillStore::OwnKeysOnly stamp(m_billStore,
                                     {mtBills.Fields()[BillTables::LastNotified]->FieldName()});
        // Every announced bill is saved: the files are put in place together, with one
        // sync of the disk instead of one per bill.
        AtomicFileBatch::Hold together(m_billStore.Writes());
        try {
            announced = SelectAnnouncements(mtBills, day.today());
        } catch (const AppError &e) {
            if (error.isEmpty())
                error = e.message();
        }
        // Also after a failure: the stamps written so far are put in place, or named as
        // not written, so that each bill shows what its file holds.
        try {
            m_billStore.placeKeptFiles();
        } catch (const AppError &e) {
            if (error.isEmpty())
                error = e.message();
        }
    }
    // A stamp that did not reach its file leaves the bill as the file has it; one
    // written into a file changed elsewhere brings that change into the window.
    const QString unwritten = m_billStore.UndoUnwrittenNotes();
    ReloadBillFiles(m_billStore.TakeNotedChangedFiles());
    if (error.isEmpty())
        error = unwritten;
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
    mtBills.Append();
    return true;
}

void BillBook::SaveOrArchive()
{
    using namespace BillTables;
    const auto &f = mtBills.Fields();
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

int BillBook::rowOf(const QString &fileName) const
{
    if (fileName.isEmpty())
        return -1;
    for (int row = 0; row < mtBills.RecordCount(); ++row) {
        if (mtBills.TextAt(row, BillTables::Filename) == fileName)
            return row;
    }
    return -1;
}

bool BillBook::goTo(const QString &fileName)
{
    SaveChanges();
    if (rowOf(fileName) < 0)
        return false;
    mtBills.MoveTo(rowOf(fileName));
    // Staying on the same bill keeps what SaveChanges left pending (a blank edit);
    // end it as moving to another bill would.
    if (mtBills.IsEditing())
        mtBills.CheckBrowseMode();
    const int row = rowOf(fileName);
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
    if (rowOf(fileName) < 0)
        return std::nullopt;
    FrozenCursor cursor(mtBills);
    if (!goTo(fileName))
        return std::nullopt;
    const auto &f = mtBills.Fields();
    const QString payee = f[BillTables::Name]->AsString();
    {
        BillStore::OwnKeysOnly snooze(m_billStore, {f[BillTables::SnoozedUntil]->FieldName()});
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
        const int row = rowOf(name);
        if (row >= 0)
            mtBills.WithRow(row, [&] { lines << ReminderLine(mtBills); });
    }
    lines.sort();
    return lines;
}

int BillBook::SaveUnsaved()
{
    SaveChanges();
    const QStringList names = m_billStore.Unsaved();
    if (names.isEmpty())
        return 0;
    // Each is saved as a post of it saves it; the window stays on its bill.
    FrozenCursor cursor(mtBills);
    if (mtBills.IsEditing())
        mtBills.CheckBrowseMode();
    int saved = 0;
    for (const QString &name : names) {
        const int row = rowOf(name);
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
        const int row = rowOf(name);
        if (row >= 0)
            mtBills.WithRow(row, [&] { BillStore::WriteRecord(mtBills, folder, name, writes); });
    }
}

BillUndo::Result
BillBook::UndoLast(const std::function<bool(const QString &payee)> &deleteChangedNext)
{
    SaveChanges();
    // What SaveChanges leaves pending is a blank new bill: nothing to keep.
    if (mtBills.IsEditing())
        mtBills.Cancel();
    const BillUndo::Result result = m_undo.undo(deleteChangedNext);
    CalculateTotals();
    return result;
}

void BillBook::SettleConflicts(bool offer)
{
    // The box runs an event loop, in which more changes may come in.
    if (m_settling)
        return;
    struct Settling {
        bool &flag;
        ~Settling() { flag = false; }
    } settling{m_settling = true};
    QList<SyncConflict> toAsk;
    QStringList failures;
    QStringList changedBills;
    QStringList changedHistory;
    for (const QString *folder : {&BillsFolder, &HistoryFolder}) {
        if (folder->isEmpty())
            continue;
        QStringList copies = BillFileReader::ListConflicts(*folder);
        copies.removeIf([&](const QString &copy) { return m_offered.contains(*folder + copy); });
        m_conflicts.seen += int(copies.size());
        int merged = 0;
        const QList<SyncConflict> left = SyncConflicts::settle(*folder, copies, &merged);
        m_conflicts.merged += merged;
        // A merged copy changed its file; the others are asked about.
        QStringList &changed = folder == &BillsFolder ? changedBills : changedHistory;
        for (const QString &copy : copies) {
            if (const auto parsed = SyncConflictName::parse(copy))
                changed << parsed->originalName;
        }
        if (offer)
            toAsk += left;
        else // counted again when they are asked about
            m_conflicts.seen -= int(left.size());
    }
    if (!toAsk.isEmpty() && OnSyncConflicts) {
        m_conflicts.offered += int(toAsk.size());
        const QList<SyncConflictChoice> choices = OnSyncConflicts(toAsk);
        for (qsizetype i = 0; i < toAsk.size(); ++i) {
            const SyncConflict &conflict = toAsk[i];
            const SyncConflictChoice choice =
                i < choices.size() ? choices[i] : SyncConflictChoice::Undecided;
            if (choice == SyncConflictChoice::Undecided)
                m_offered.insert(conflict.folder + conflict.copyName);
            QStringList &changed = conflict.folder == HistoryFolder ? changedHistory : changedBills;
            QString error;
            changed += SyncConflicts::apply(conflict, choice, &error);
            if (!error.isEmpty())
                failures << error;
        }
    }
    // Bills read ahead of the merge would be loaded as they were before it.
    if (!changedBills.isEmpty())
        m_billStore.DropReadAhead();
    if (m_billsLoaded)
        ReloadBillFiles(changedBills);
    if (mtHistory.Active())
        ReloadHistoryFiles(changedHistory);
    if (!failures.isEmpty())
        throw AppError(failures.join(u'\n'));
}

QStringList BillBook::ReloadBillFiles(const QStringList &names)
{
    QStringList problems;
    if (!mtBills.Active() || names.isEmpty())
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

QStringList BillBook::FilesChanged(const QString &folder, const QStringList &names)
{
    QStringList files;
    bool conflicts = false;
    for (const QString &name : names) {
        if (SyncConflictName::isConflict(name))
            conflicts = true;
        else
            files << name;
    }
    QStringList problems;
    if (folder == BillsFolder)
        problems = ReloadBillFiles(files);
    else if (folder == HistoryFolder)
        problems = ReloadHistoryFiles(files);
    if (conflicts)
        SettleConflicts(true);
    return problems;
}
