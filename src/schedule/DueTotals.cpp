/*
 * Adds up what falls due in nested windows starting from today, projecting recurring bills
 * forward, and gives a bill its status mark. CalculateDueTotals walks the table once and hands
 * each record's values to addBill, which extends the item list and the window sums. sortItems runs
 * after the pass, since the count held by a window is a position in the list ordered by date.
 */
#include "schedule/DueTotals.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "schedule/PeriodArithmetic.h"
#include "util/DateValue.h"

#include <algorithm>

namespace {

// There is no lower limit, so an overdue occurrence counts in every window. With today 100, period
// 2 and a due date of 95, the occurrences are 95 (all windows), 109 (14 and 30 days) and 123 (30
// days); 137 is not below 130 and ends the loop.
void addBill(DueTotals &totals, double today, const QString &payee, double due, double amount,
             qint32 period, bool received)
{
    bool certain = received;
    DueItem::Kind kind = received ? DueItem::Received : DueItem::NotReceived;
    double d = due;
    while (d < today + DueWindowDays[DueDays30]) {
        totals.items.append({payee, d, amount, kind});
        for (int w = 0; w < DueWindowCount; ++w) {
            if (d < today + DueWindowDays[w]) {
                totals.amount[w] += amount;
                if (!certain)
                    totals.estimate[w] = true;
            }
        }
        // Every later occurrence is a projection.
        certain = false;
        kind = DueItem::Projected;
        if (period == 0)
            break;
        const double next = AdvanceDate(d, quint8(period & 0xFF));
        // AdvanceDate gives its input back when it cannot step; without this check the loop would
        // never end.
        if (next == d)
            break;
        d = next;
    }
}

// Orders what the totals hold by date and counts what each window holds.
void sortItems(DueTotals &totals, double today)
{
    std::stable_sort(totals.items.begin(), totals.items.end(),
                     [](const DueItem &a, const DueItem &b) { return a.date < b.date; });
    for (int w = 0; w < DueWindowCount; ++w) {
        const auto end = std::partition_point(
            totals.items.cbegin(), totals.items.cend(),
            [limit = today + DueWindowDays[w]](const DueItem &item) { return item.date < limit; });
        totals.held[w] = end - totals.items.cbegin();
    }
}

} // namespace

DueTotals CalculateDueTotals(RecordTable &bills, double today)
{
    const double t = DateValue::truncateToDay(today);
    DueTotals totals;

    bills.DisableControls();
    Bookmark mark = bills.GetBookmark();
    // Runs on every way out. A failure while going back must neither hide the error
    // that ended the pass nor leave the controls frozen.
    const auto restore = [&bills, &mark](bool failing) {
        try {
            bills.GotoBookmark(mark);
        } catch (...) {
            // Released here as well, since leaving through this handler skips the two calls below.
            bills.FreeBookmark(mark);
            bills.EnableControls();
            if (failing)
                return;
            throw;
        }
        bills.FreeBookmark(mark);
        bills.EnableControls();
    };

    try {
        const auto &fields = bills.Fields();
        const Field &dueDate = *fields[BillTables::DueDate];
        const Field &amount = *fields[BillTables::Amount];
        const Field &period = *fields[BillTables::Period];
        const Field &received = *fields[BillTables::Received];
        const Field &payee = *fields[BillTables::Name];
        bills.First();
        while (!bills.Eof()) {
            addBill(totals, t, payee.AsString(), dueDate.AsDateTime(), amount.AsFloat(),
                    period.AsInteger(), received.IsFlagSet());
            bills.Next();
        }
    } catch (...) {
        restore(true);
        throw;
    }
    // Kept outside the try, so that a failure while going back does not run restore twice.
    restore(false);
    sortItems(totals, t);
    return totals;
}

QString StatusMark(bool paid, double dueDate, double today)
{
    if (paid)
        return QString();
    if (today > dueDate)
        return QStringLiteral("O");
    // With today 100, a due date of 103 gives M and 104 gives no mark.
    if (dueDate - today < 4)
        return QStringLiteral("M");
    return QString();
}
