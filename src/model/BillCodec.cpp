#include "model/BillCodec.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"

#include <variant>
#include <vector>

namespace BillCodec {

namespace {

using Member = std::variant<QString Bill::*, std::optional<double> Bill::*,
                            std::optional<qint32> Bill::*, BillFlag Bill::*>;

// A member of Bill and the field of the same value, by the field's name.
struct Binding {
    const char16_t *field;
    Member member;
};

// Every stored field of a bill record, in field order, as a person filling the
// record in would write them.
const Binding kBindings[] = {
    {u"DueDate", &Bill::dueDate},
    {u"Amount", &Bill::amount},
    {u"Name", &Bill::payee},
    {u"Notes", &Bill::notes},
    {u"RemindStartingDaysBefore", &Bill::remindDaysBefore},
    {u"RepeatReminder", &Bill::repeatReminder},
    {u"Period", &Bill::period},
    {u"RemindEmail", &Bill::remindEmail},
    {u"filename", &Bill::fileName},
    {u"Received", &Bill::received},
    {u"RemindMessageBox", &Bill::remindMessageBox},
    {u"Paid", &Bill::paid},
    {u"Archived", &Bill::archived},
    {u"PaidOn", &Bill::paidOn},
    {u"LastNotified", &Bill::lastNotified},
    {u"SnoozedUntil", &Bill::snoozedUntil},
};

struct BoundField {
    int index; // of the field in its table
    Member member;
};
using Layout = std::vector<BoundField>;

// Where the bindings lie in the bill table. Found once: every bill table has the
// fields of BillTables, in its order.
const Layout &billLayout()
{
    static const Layout layout = [] {
        const auto bills = BillTables::createBills();
        Layout found;
        for (const Binding &binding : kBindings) {
            const Field &field = bills->FieldByName(QString::fromUtf16(binding.field));
            found.push_back({field.Index(), binding.member});
        }
        return found;
    }();
    return layout;
}

template<class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

void read(const Field &field, Bill &bill, const Member &member)
{
    std::visit(Overloaded{
                   [&](QString Bill::*text) { bill.*text = field.AsString(); },
                   [&](std::optional<double> Bill::*number) {
                       if (field.IsNull())
                           (bill.*number).reset();
                       else
                           bill.*number = field.AsFloat();
                   },
                   [&](std::optional<qint32> Bill::*integer) {
                       if (field.IsNull())
                           (bill.*integer).reset();
                       else
                           bill.*integer = field.AsInteger();
                   },
                   [&](BillFlag Bill::*flag) { bill.*flag = BillFlag(field.AsString()); },
               },
               member);
}

void write(Field &field, const Bill &bill, const Member &member)
{
    std::visit(Overloaded{
                   [&](QString Bill::*text) { field.SetAsString(bill.*text); },
                   [&](std::optional<double> Bill::*number) {
                       if (const auto &value = bill.*number)
                           field.SetAsFloat(*value);
                       else
                           field.Clear();
                   },
                   [&](std::optional<qint32> Bill::*integer) {
                       if (const auto &value = bill.*integer)
                           field.SetAsInteger(*value);
                       else
                           field.Clear();
                   },
                   [&](BillFlag Bill::*flag) { field.SetAsString((bill.*flag).letter()); },
               },
               member);
}

} // namespace

Bill currentBill(const RecordTable &bills)
{
    const auto &f = bills.Fields();
    Bill bill;
    for (const BoundField &bound : billLayout())
        read(*f[size_t(bound.index)], bill, bound.member);
    return bill;
}

Bill billAt(RecordTable &bills, int row)
{
    Bill bill;
    bills.WithRow(row, [&] { bill = currentBill(bills); });
    return bill;
}

void writeCurrent(RecordTable &bills, const Bill &bill)
{
    const auto &f = bills.Fields();
    for (const BoundField &bound : billLayout())
        write(*f[size_t(bound.index)], bill, bound.member);
}

} // namespace BillCodec
