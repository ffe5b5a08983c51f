#include "schedule/DueTotals.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "schedule/PeriodArithmetic.h"
#include "util/DateValue.h"

namespace {

void addBill(DueTotals &totals, double today, double due, double amount, qint32 period,
             bool received)
{
    bool certain = received;
    double d = due;
    while (d < today + DueWindowDays[DueDays30]) {
        for (int w = 0; w < DueWindowCount; ++w) {
            if (d < today + DueWindowDays[w]) {
                totals.amount[w] += amount;
                if (!certain)
                    totals.estimate[w] = true;
            }
        }
        // Every later occurrence is a projection.
        certain = false;
        if (period == 0)
            break;
        const double next = AdvanceDate(d, quint8(period & 0xFF));
        if (next == d)
            break;
        d = next;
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
        bills.First();
        while (!bills.Eof()) {
            addBill(totals, t, dueDate.AsDateTime(), amount.AsFloat(), period.AsInteger(),
                    received.IsFlagSet());
            bills.Next();
        }
    } catch (...) {
        restore(true);
        throw;
    }
    restore(false);
    return totals;
}

QString StatusMark(bool paid, double dueDate, double today)
{
    if (paid)
        return QString();
    if (today > dueDate)
        return QStringLiteral("O");
    if (dueDate - today < 4)
        return QStringLiteral("M");
    return QString();
}
