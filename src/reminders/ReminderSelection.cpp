#include "reminders/ReminderSelection.h"

#include "model/BillTables.h"
#include "model/FieldText.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "schedule/PeriodArithmetic.h"

#include <cmath>

namespace {

bool insideReminderWindow(const RecordTable &bills, double today)
{
    const auto &f = bills.Fields();
    const double due = f[BillTables::DueDate]->AsDateTime();
    return due - f[BillTables::RemindStartingDaysBefore]->AsInteger() < today;
}

bool repeatDue(const RecordTable &bills, double today)
{
    const auto &f = bills.Fields();
    if (f[BillTables::LastNotified]->IsNull())
        return true;
    const auto step = quint8(f[BillTables::RepeatReminder]->AsInteger() & 0xFF);
    const double next = std::floor(AdvanceDate(f[BillTables::LastNotified]->AsDateTime(), step));
    return next < today;
}

} // namespace

QString ReminderLine(const RecordTable &bills)
{
    const auto &f = bills.Fields();
    return f[BillTables::DueDate]->AsString() + u' ' +
           FieldText::formatMoney(f[BillTables::Amount]->AsFloat()) + u' ' +
           f[BillTables::Name]->AsString();
}

QStringList GetNotifications(RecordTable &bills, double today)
{
    QStringList lines;
    FrozenCursor cursor(bills);
    // Going to the first record ends a pending edit, as every move does.
    bills.First();
    while (!bills.Eof()) {
        if (insideReminderWindow(bills, today) && repeatDue(bills, today)) {
            lines << ReminderLine(bills);
            bills.Edit();
            bills.Fields()[BillTables::LastNotified]->SetAsDateTime(today);
            bills.Post();
        }
        bills.Next();
    }
    return lines;
}
