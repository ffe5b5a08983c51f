#include "model/BillCodec.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"

namespace BillCodec {

namespace {

std::optional<double> number(const Field &field)
{
    if (field.IsNull())
        return std::nullopt;
    return field.AsFloat();
}

std::optional<qint32> integer(const Field &field)
{
    if (field.IsNull())
        return std::nullopt;
    return field.AsInteger();
}

void setNumber(Field &field, const std::optional<double> &value)
{
    if (value)
        field.SetAsFloat(*value);
    else
        field.Clear();
}

void setInteger(Field &field, const std::optional<qint32> &value)
{
    if (value)
        field.SetAsInteger(*value);
    else
        field.Clear();
}

} // namespace

Bill currentBill(const RecordTable &bills)
{
    using namespace BillTables;
    const auto &f = bills.Fields();
    Bill bill;
    bill.dueDate = number(*f[DueDate]);
    bill.amount = number(*f[Amount]);
    bill.payee = f[Name]->AsString();
    bill.notes = f[Notes]->AsString();
    bill.remindDaysBefore = integer(*f[RemindStartingDaysBefore]);
    bill.repeatReminder = integer(*f[RepeatReminder]);
    bill.period = integer(*f[Period]);
    bill.remindEmail = f[RemindEmail]->AsString();
    bill.fileName = f[Filename]->AsString();
    bill.received = BillFlag(f[Received]->AsString());
    bill.remindMessageBox = BillFlag(f[RemindMessageBox]->AsString());
    bill.paid = BillFlag(f[Paid]->AsString());
    bill.archived = BillFlag(f[Archived]->AsString());
    bill.paidOn = number(*f[PaidOn]);
    bill.lastNotified = number(*f[LastNotified]);
    bill.snoozedUntil = f[SnoozedUntil]->AsString();
    return bill;
}

Bill billAt(RecordTable &bills, int row)
{
    Bill bill;
    bills.WithRow(row, [&] { bill = currentBill(bills); });
    return bill;
}

Bill historyBillAt(RecordTable &history, int row)
{
    using namespace BillTables;
    Bill bill;
    history.WithRow(row, [&] {
        const auto &f = history.Fields();
        bill.paidOn = number(*f[HPaidOn]);
        bill.dueDate = number(*f[HDueDate]);
        bill.amount = number(*f[HAmount]);
        bill.payee = f[HName]->AsString();
        bill.notes = f[HNotes]->AsString();
        bill.fileName = f[HFilename]->AsString();
        bill.received = BillFlag(f[HReceived]->AsString());
        bill.paid = BillFlag(f[HPaid]->AsString());
    });
    return bill;
}

void writeCurrent(RecordTable &bills, const Bill &bill)
{
    using namespace BillTables;
    // In field order, as a person filling the record in would.
    const auto &f = bills.Fields();
    setNumber(*f[DueDate], bill.dueDate);
    setNumber(*f[Amount], bill.amount);
    f[Name]->SetAsString(bill.payee);
    f[Notes]->SetAsString(bill.notes);
    setInteger(*f[RemindStartingDaysBefore], bill.remindDaysBefore);
    setInteger(*f[RepeatReminder], bill.repeatReminder);
    setInteger(*f[Period], bill.period);
    f[RemindEmail]->SetAsString(bill.remindEmail);
    f[Filename]->SetAsString(bill.fileName);
    f[Received]->SetAsString(bill.received.letter());
    f[RemindMessageBox]->SetAsString(bill.remindMessageBox.letter());
    f[Paid]->SetAsString(bill.paid.letter());
    f[Archived]->SetAsString(bill.archived.letter());
    setNumber(*f[PaidOn], bill.paidOn);
    setNumber(*f[LastNotified], bill.lastNotified);
    f[SnoozedUntil]->SetAsString(bill.snoozedUntil);
}

} // namespace BillCodec
