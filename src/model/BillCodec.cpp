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
    int index; // of the field in the bill table
    Member member;
};
template<class T> struct Bound {
    int index;
    T Bill::*member;
};
// The bindings in field order, for writing, and by the kind of member, for
// reading a bill without a choice per field: bills are read by the thousand.
struct Layout {
    std::vector<BoundField> inOrder;
    std::vector<Bound<QString>> texts;
    std::vector<Bound<std::optional<double>>> numbers;
    std::vector<Bound<std::optional<qint32>>> integers;
    std::vector<Bound<BillFlag>> flags;
};

template<class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Where the bindings lie in the bill table. Found once: every bill table has the
// fields of BillTables, in its order.
const Layout &billLayout()
{
    static const Layout layout = [] {
        const auto bills = BillTables::createBills();
        Layout found;
        for (const Binding &binding : kBindings) {
            const int index = bills->FieldByName(QString::fromUtf16(binding.field)).Index();
            found.inOrder.push_back({index, binding.member});
            std::visit(Overloaded{
                           [&](QString Bill::*m) {
                               found.texts.push_back({index, m});
                           },
                           [&](std::optional<double> Bill::*m) {
                               found.numbers.push_back({index, m});
                           },
                           [&](std::optional<qint32> Bill::*m) {
                               found.integers.push_back({index, m});
                           },
                           [&](BillFlag Bill::*m) {
                               found.flags.push_back({index, m});
                           },
                       },
                       binding.member);
        }
        return found;
    }();
    return layout;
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
    const Layout &layout = billLayout();
    Bill bill;
    for (const auto &[index, member] : layout.texts)
        bill.*member = f[size_t(index)]->AsString();
    for (const auto &[index, member] : layout.numbers) {
        if (const Field &field = *f[size_t(index)]; !field.IsNull())
            bill.*member = field.AsFloat();
    }
    for (const auto &[index, member] : layout.integers) {
        if (const Field &field = *f[size_t(index)]; !field.IsNull())
            bill.*member = field.AsInteger();
    }
    for (const auto &[index, member] : layout.flags)
        bill.*member = BillFlag(f[size_t(index)]->AsString());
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
    for (const BoundField &bound : billLayout().inOrder)
        write(*f[size_t(bound.index)], bill, bound.member);
}

} // namespace BillCodec
