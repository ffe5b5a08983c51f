/*
 * Reads the day a bill is snoozed until through BillTables::SnoozeDay.
 */
#include "model/Bill.h"

#include "model/BillTables.h"

QDate Bill::snoozeDay() const
{
    return BillTables::SnoozeDay(snoozedUntil);
}
