#include "book/BillBook.h"

#include "model/BillTables.h"
#include "reminders/ReminderSelection.h"
#include "store/SyncConflictName.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/Clock.h"

namespace {

void throwProblems(const QString &heading, const QStringList &problems)
{
    if (!problems.isEmpty())
        throw AppError(heading + u'\n' + problems.join(u'\n'));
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
}

BillBook::~BillBook() = default;

void BillBook::OpenTables()
{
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
    throwProblems(QStringLiteral("These bill files could not be read and were left untouched:"),
                  problems);
}

void BillBook::mtBillsBeforePost(RecordTable &)
{
    m_billStore.NameRecord();
    m_billStore.MergeWithFile();
}

void BillBook::mtBillsAfterPost(RecordTable &)
{
    m_billStore.StoreRecord();
    CalculateTotals();
}

void BillBook::mtBillsBeforeDelete(RecordTable &)
{
    m_billStore.DeleteFile();
}

void BillBook::mtBillsAfterDelete(RecordTable &)
{
    CalculateTotals();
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
    throwProblems(QStringLiteral("These history files could not be read and were left untouched:"),
                  m_historyStore.ReadHistory());
}

void BillBook::mtHistoryAfterPost(RecordTable &)
{
    m_historyStore.WriteRecord();
}

void BillBook::CalculateTotals()
{
    if (mtBills.ControlsDisabled()) {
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
    PassDay day(*this);
    // Every announced bill is saved: the files are put in place together, with one
    // sync of the disk instead of one per bill.
    AtomicFileBatch::Hold together(m_billStore.Writes());
    QStringList lines = ::GetNotifications(mtBills, day.today());
    m_billStore.placeKeptFiles();
    return lines;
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
    QStringList changedBills;
    QStringList changedHistory;
    for (const QString *folder : {&BillsFolder, &HistoryFolder}) {
        if (folder->isEmpty())
            continue;
        QStringList copies;
        BillFileReader::ListFolder(*folder, nullptr, nullptr, &copies);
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
            changed += SyncConflicts::apply(conflict, choice);
        }
    }
    if (m_billsLoaded)
        ReloadBillFiles(changedBills);
    if (mtHistory.Active())
        ReloadHistoryFiles(changedHistory);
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
