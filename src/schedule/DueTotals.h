#pragma once

#include <QList>
#include <QString>

class RecordTable;

// The windows of the due totals, each measured from the start of today.
enum DueWindow { DueToday, DueDays7, DueDays14, DueDays30, DueWindowCount };

// Whole days each window covers: today alone, then today and the next 6, 13 and 29 days.
inline constexpr int DueWindowDays[DueWindowCount] = {1, 7, 14, 30};

// One amount a total holds: a bill's occurrence, the first one or a projected later one.
struct DueItem {
    // Why an amount is or is not certain: the bill was received, it was not yet, or the
    // occurrence is a projection of a recurring bill.
    enum Kind { Received, NotReceived, Projected };
    QString payee;
    double date = 0; // the occurrence's due date, as the bill holds it
    double amount = 0;
    Kind kind = Received;
    bool estimate() const { return kind != Received; }
};

// What falls due in each window; estimate is set where a total holds an amount that is
// not yet certain (a bill not received, or a projected occurrence).
struct DueTotals {
    double amount[DueWindowCount] = {};
    bool estimate[DueWindowCount] = {};
    // Every amount counted, by due date (bills of one date in table order). The windows
    // nest, so each window holds the first held[window] of them.
    QList<DueItem> items;
    qsizetype held[DueWindowCount] = {};

    // The amounts one window adds up.
    QList<DueItem> itemsIn(DueWindow window) const { return items.first(held[window]); }
};

// Adds up the bills of the bill table in one pass, projecting recurring bills by their
// period. today is a day number; its time part is ignored. The table's controls stay
// frozen during the pass, and its current record is current again afterwards, also
// when the pass fails. Moving through the table ends a pending edit as any move does.
DueTotals CalculateDueTotals(RecordTable &bills, double today);

// The status mark of a bill: "O" overdue, "M" due within 4 days, or empty.
QString StatusMark(bool paid, double dueDate, double today);
