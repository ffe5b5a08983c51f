#include "reminders/ReminderSelection.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "schedule/PeriodArithmetic.h"
#include "text/FieldText.h"
#include "util/DateValue.h"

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

bool Snoozed(const RecordTable &bills, double today)
{
    const Field &until = *bills.Fields()[BillTables::SnoozedUntil];
    if (until.IsNull())
        return false;
    const QDate day = BillTables::SnoozeDay(until.AsString());
    return day.isValid() && std::floor(today) < DateValue::fromDate(day);
}

QStringList GetNotifications(RecordTable &bills, double today)
{
    QStringList lines;
    for (const Announcement &announced : SelectAnnouncements(bills, today))
        lines << announced.line;
    return lines;
}

QList<Announcement> SelectAnnouncements(RecordTable &bills, double today)
{
    today = std::floor(today);
    QList<Announcement> found;
    FrozenCursor cursor(bills);
    // Going to the first record ends a pending edit, as every move does.
    bills.First();
    while (!bills.Eof()) {
        if (insideReminderWindow(bills, today) && repeatDue(bills, today) &&
            !Snoozed(bills, today)) {
            const auto &f = bills.Fields();
            found.append({ReminderLine(bills), f[BillTables::Filename]->AsString(),
                          f[BillTables::Name]->AsString(),
                          f[BillTables::DueDate]->AsDateTime() < today});
            const Bookmark announced = bills.GetBookmark();
            const int row = bills.CurrentRow();
            bills.Edit();
            bills.Fields()[BillTables::LastNotified]->SetAsDateTime(today);
            bills.Post();
            // Posting a bill still marked archived moves it to the history; the bill
            // after it has taken its row and is not yet scanned.
            if (!bills.BookmarkValid(announced)) {
                if (row < bills.RecordCount())
                    continue;
                break;
            }
        }
        bills.Next();
    }
    return found;
}
