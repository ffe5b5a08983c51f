#include "reminders/ReminderSelection.h"

#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "schedule/PeriodArithmetic.h"
#include "text/FieldText.h"
#include "util/DateValue.h"

#include <QCoreApplication>

#include <cmath>

namespace {

bool insideReminderWindow(const Bill &bill, double today)
{
    return bill.dueDate.value_or(0) - bill.remindDaysBefore.value_or(0) < today;
}

bool repeatDue(const Bill &bill, double today)
{
    if (!bill.lastNotified)
        return true;
    const auto step = quint8(bill.repeatReminder.value_or(0) & 0xFF);
    const double next = std::floor(AdvanceDate(*bill.lastNotified, step));
    return next < today;
}

} // namespace

QString ReminderLine(const Bill &bill)
{
    const QString due = bill.dueDate ? FieldText::dateTimeToText(*bill.dueDate) : QString();
    //: A reminder line: %1 due date, %2 amount, %3 payee
    return QCoreApplication::translate("ReminderSelection", "%1 %2 %3")
        .arg(due, FieldText::formatMoney(bill.amount.value_or(0)), bill.payee);
}

QString ReminderLine(const RecordTable &bills)
{
    return ReminderLine(BillCodec::currentBill(bills));
}

bool Snoozed(const Bill &bill, double today)
{
    if (bill.snoozedUntil.isEmpty())
        return false;
    const QDate day = bill.snoozeDay();
    return day.isValid() && std::floor(today) < DateValue::fromDate(day);
}

bool Snoozed(const RecordTable &bills, double today)
{
    return Snoozed(BillCodec::currentBill(bills), today);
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
    const Field &dueDate = *bills.Fields()[BillTables::DueDate];
    const Field &daysBefore = *bills.Fields()[BillTables::RemindStartingDaysBefore];
    while (!bills.Eof()) {
        // Most bills are outside their reminder window: the two fields that say so are
        // looked at before the whole bill is read, which the hourly check does for every
        // bill.
        if (dueDate.AsDateTime() - daysBefore.AsInteger() >= today) {
            bills.Next();
            continue;
        }
        const Bill bill = BillCodec::currentBill(bills);
        if (insideReminderWindow(bill, today) && repeatDue(bill, today) && !Snoozed(bill, today)) {
            const double dueDay = std::floor(bill.dueDate.value_or(0));
            found.append({ReminderLine(bill), bill.fileName, bill.payee,
                          bill.dueDate.value_or(0) < today, int(dueDay - today), bill});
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
