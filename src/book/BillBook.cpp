#include "book/BillBook.h"

#include "model/BillTables.h"
#include "reminders/ReminderSelection.h"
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
    const QStringList problems = m_billStore.ReadBills();
    CalculateTotals();
    throwProblems(QStringLiteral("These bill files could not be read and were left untouched:"),
                  problems);
}

void BillBook::mtBillsBeforePost(RecordTable &)
{
    m_billStore.NameRecord();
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
