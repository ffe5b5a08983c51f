/*
 * Adds up the history in one pass over its rows, into twelve month slots, two year totals and a
 * sum for each payee, then sorts the payees and keeps the largest. A row paid after today counts
 * nowhere. Payee sums cover the whole history, not just the months shown.
 */
#include "book/HistorySummary.h"

#include "book/BillFilter.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "util/DateValue.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMonths = 12;
constexpr int kTopPayees = 5;

// Numbers months without a break across years: December 2024 is 24299 and January 2025 is 24300,
// so a difference is a count of months.
int monthIndex(QDate date)
{
    return date.year() * 12 + date.month() - 1;
}

} // namespace

HistorySummary HistorySummary::compute(RecordTable &history, QDate today)
{
    HistorySummary summary;
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int i = kMonths - 1; i >= 0; --i)
        summary.months.append({thisMonth.addMonths(-i), 0});
    const int lastIndex = monthIndex(thisMonth);

    // Payees that differ only in case or accents are one payee, under the first spelling.
    QHash<QString, int> payeeSlot;
    QList<QPair<QString, double>> payees;

    for (int row = 0; row < history.RecordCount(); ++row) {
        QDate paidOn;
        double amount = 0;
        QString payee;
        bool usable = false;
        history.WithRow(row, [&] {
            const auto &f = history.Fields();
            // Leaves only the lambda; usable stays false and the loop skips the row.
            if (f[BillTables::HPaidOn]->IsNull())
                return;
            const double day = f[BillTables::HPaidOn]->AsDateTime();
            amount = f[BillTables::HAmount]->AsFloat();
            if (!std::isfinite(day) || day < DateValue::minimum() || day > DateValue::maximum() ||
                !std::isfinite(amount))
                return;
            paidOn = DateValue::toDate(day);
            payee = f[BillTables::HName]->AsString().trimmed();
            usable = paidOn.isValid();
        });
        if (!usable || paidOn > today)
            continue;

        const int back = lastIndex - monthIndex(paidOn);
        // This month has back 0 and goes to slot 11, the oldest has back 11 and goes to slot 0. An
        // older payment misses the months but can still count for last year and its payee.
        if (back >= 0 && back < kMonths)
            summary.months[kMonths - 1 - back].paid += amount;
        if (paidOn.year() == today.year())
            summary.thisYear += amount;
        else if (paidOn.year() == today.year() - 1)
            summary.lastYear += amount;

        const QString key = BillFilter::fold(payee);
        const auto slot = payeeSlot.constFind(key);
        if (slot == payeeSlot.constEnd()) {
            // The slot is an index into payees, valid only until the sort below reorders the list.
            payeeSlot.insert(key, int(payees.size()));
            payees.append({payee, amount});
        } else {
            payees[*slot].second += amount;
        }
    }

    // Stable, so payees with equal sums stay in the order the history first named them.
    std::stable_sort(payees.begin(), payees.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    summary.topPayees = payees.mid(0, kTopPayees);
    return summary;
}
