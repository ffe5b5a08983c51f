#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "util/DateValue.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(Bill)

namespace {

double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

// A bill with every field set, none to its default.
Bill fullBill()
{
    Bill bill;
    bill.fileName = u"b1.duelark"_s;
    bill.payee = u"Power Co"_s;
    bill.dueDate = day(2024, 3, 31) + 0.75;
    bill.amount = 120.75;
    bill.notes = u"meter 4711"_s;
    bill.remindDaysBefore = 10;
    bill.repeatReminder = 7;
    bill.period = 3;
    bill.remindEmail = u"me@example.org"_s;
    bill.received = BillFlag::yes();
    bill.remindMessageBox = BillFlag::no();
    bill.paid = BillFlag::yes();
    bill.archived = BillFlag::yes();
    bill.paidOn = day(2024, 3, 30);
    bill.lastNotified = day(2024, 3, 25);
    bill.snoozedUntil = u"2024-03-28"_s;
    return bill;
}

QString text(const RecordTable &table, const char *field)
{
    return table.FieldByName(QString::fromLatin1(field)).AsString();
}

} // namespace

// A bill goes into a record and comes out the same, and each value lands in the
// field of its name.
class TestBillCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void everyStoredFieldHasAMember();
};

void TestBillCodec::roundTrip_data()
{
    QTest::addColumn<Bill>("bill");

    QTest::newRow("every field set") << fullBill();
    QTest::newRow("every field empty") << Bill();

    Bill zeros;
    // Zero is a value: it must not come back as an empty field, nor the other way.
    zeros.amount = 0;
    zeros.period = 0;
    zeros.remindDaysBefore = 0;
    zeros.repeatReminder = 0;
    zeros.dueDate = 0;
    QTest::newRow("zeros are values") << zeros;

    Bill flags = fullBill();
    // The letters stay as they came; only "Y" is set.
    flags.received = BillFlag(u"N"_s);
    flags.remindMessageBox = BillFlag();
    flags.paid = BillFlag(u"y"_s);
    flags.archived = BillFlag(u"X"_s);
    QTest::newRow("flags other than Y") << flags;

    Bill longTexts = fullBill();
    // Longer than an editor lets a person type: a file may hold it, and it stays whole.
    longTexts.payee = QString(300, u'p');
    longTexts.notes =
        u"Zeile 1\nZeile 2 \u00e4\u00f6\u00fc \u0643\u0647\u0631\u0628\u0627\u0621 "_s +
        QString(5000, u'n');
    longTexts.remindEmail = QString(400, u'e');
    QTest::newRow("long texts") << longTexts;

    Bill negative = fullBill();
    negative.amount = -12.5;
    negative.dueDate = day(1, 1, 1);
    negative.paidOn.reset();
    negative.snoozedUntil = u"not a day"_s;
    QTest::newRow("negative amount, earliest day, a snooze text naming no day") << negative;
}

void TestBillCodec::roundTrip()
{
    QFETCH(Bill, bill);

    auto bills = BillTables::createBills();
    bills->Open();
    // The record first holds other values, so that every empty value must clear one.
    bills->Append();
    BillCodec::writeCurrent(*bills, fullBill());
    bills->Post();
    bills->Edit();
    BillCodec::writeCurrent(*bills, bill);
    bills->Post();
    QCOMPARE(BillCodec::currentBill(*bills), bill);

    QCOMPARE(text(*bills, "Name"), bill.payee);
    QCOMPARE(text(*bills, "Notes"), bill.notes);
    QCOMPARE(text(*bills, "filename"), bill.fileName);
    QCOMPARE(text(*bills, "RemindEmail"), bill.remindEmail);
    QCOMPARE(text(*bills, "Received"), bill.received.letter());
    QCOMPARE(text(*bills, "RemindMessageBox"), bill.remindMessageBox.letter());
    QCOMPARE(text(*bills, "Paid"), bill.paid.letter());
    QCOMPARE(text(*bills, "Archived"), bill.archived.letter());
    QCOMPARE(text(*bills, "SnoozedUntil"), bill.snoozedUntil);
    QCOMPARE(bills->FieldByName(u"Amount"_s).IsNull(), !bill.amount);
    QCOMPARE(bills->FieldByName(u"Period"_s).IsNull(), !bill.period);
    QCOMPARE(bills->FieldByName(u"Period"_s).AsInteger(), bill.period.value_or(0));
    QCOMPARE(bills->FieldByName(u"RemindStartingDaysBefore"_s).AsInteger(),
             bill.remindDaysBefore.value_or(0));
    QCOMPARE(bills->FieldByName(u"RepeatReminder"_s).AsInteger(), bill.repeatReminder.value_or(0));
    QCOMPARE(bills->FieldByName(u"DueDate"_s).AsDateTime(), bill.dueDate.value_or(0));
    QCOMPARE(bills->FieldByName(u"PaidOn"_s).AsDateTime(), bill.paidOn.value_or(0));
    QCOMPARE(bills->FieldByName(u"LastNotified"_s).AsDateTime(), bill.lastNotified.value_or(0));

    // Read from a row that is not the current one, which stays current.
    Bill other;
    other.payee = u"Rent"_s;
    bills->Append();
    BillCodec::writeCurrent(*bills, other);
    bills->Post();
    QCOMPARE(bills->CurrentRow(), 1);
    QCOMPARE(BillCodec::billAt(*bills, 0), bill);
    QCOMPARE(bills->CurrentRow(), 1);
    QCOMPARE(BillCodec::currentBill(*bills), other);
}

// A field added to the bill table but to no member of Bill would be lost by
// everything that goes through Bill (undo writes a whole bill back).
void TestBillCodec::everyStoredFieldHasAMember()
{
    auto bills = BillTables::createBills();
    bills->Open();
    bills->Append();
    QStringList stored;
    for (const auto &field : bills->Fields()) {
        if (field->Def().calculated)
            continue;
        stored << field->FieldName();
        switch (field->DataType()) {
        case FieldKind::String:
            field->SetAsString(field->Size() == 1 ? u"Y"_s : u"x "_s + field->FieldName());
            break;
        case FieldKind::Integer:
            field->SetAsInteger(field->Index() + 1);
            break;
        default:
            field->SetAsFloat(day(2024, 1, 1) + field->Index());
            break;
        }
    }
    bills->Post();
    const Bill bill = BillCodec::currentBill(*bills);

    bills->Append();
    BillCodec::writeCurrent(*bills, bill);
    bills->Post();
    for (const QString &name : std::as_const(stored)) {
        QCOMPARE(bills->FieldByName(name).IsNull(), false);
        QCOMPARE(bills->FieldByName(name).AsString(),
                 bills->TextAt(0, bills->FieldByName(name).Index()));
    }
}

QTEST_GUILESS_MAIN(TestBillCodec)
#include "tst_BillCodec.moc"
