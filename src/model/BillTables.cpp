/*
 * Builds the program's record tables, supplies the rows of the two lookup lists and gives new
 * bills their defaults. Small helpers each make or amend one FieldDef, so a table is a nested list
 * of them that RecordTable turns into fields in the same order. Those positions have to match the
 * BillField and HistoryField enums, because setNewBillDefaultsOn and rowOfFile address fields by
 * enum value. Snooze days pass through SnoozeDay and SnoozeText, which share one format.
 */
#include "model/BillTables.h"

#include "util/Clock.h"

#include <QCoreApplication>

namespace BillTables {

namespace {

FieldDef text(const char16_t *name, int size, int tag = 0)
{
    FieldDef def;
    def.name = QString::fromUtf16(name);
    def.kind = FieldKind::String;
    def.size = size;
    def.tag = tag;
    return def;
}

FieldDef of(const char16_t *name, FieldKind kind)
{
    FieldDef def;
    def.name = QString::fromUtf16(name);
    def.kind = kind;
    return def;
}

// RecordTable empties such a field and has OnCalcFields fill it again; a write to it neither marks
// the record as modified nor notifies the links.
FieldDef computed(FieldDef def)
{
    def.calculated = true;
    return def;
}

FieldDef money(FieldDef def)
{
    def.money = true;
    return def;
}

// label: the English title, marked for translation where it is shown.
FieldDef shown(FieldDef def, const char *label, int width, bool visible = true)
{
    def.displayLabel = QString::fromUtf8(label);
    def.displayWidth = width;
    def.visible = visible;
    return def;
}

} // namespace

// Positions count, computed fields included: RemindSMS holds 7 and icon 13, so Paid is 12 as in
// BillField. A field moved here without the enum would send the defaults into the wrong fields.
std::unique_ptr<RecordTable> createBills()
{
    return std::make_unique<RecordTable>(QStringLiteral("mtBills"),
                                         std::vector<FieldDef>{
                                             of(u"DueDate", FieldKind::DateTime),
                                             money(of(u"Amount", FieldKind::Float)),
                                             text(u"Name", 100),
                                             text(u"Notes", 250),
                                             of(u"RemindStartingDaysBefore", FieldKind::Integer),
                                             of(u"RepeatReminder", FieldKind::Integer),
                                             of(u"Period", FieldKind::Integer),
                                             computed(text(u"RemindSMS", 25)),
                                             text(u"RemindEmail", 200),
                                             text(u"filename", 200, 1),
                                             text(u"Received", 1),
                                             text(u"RemindMessageBox", 1),
                                             text(u"Paid", 1),
                                             computed(text(u"icon", 5)),
                                             text(u"Archived", 1),
                                             of(u"PaidOn", FieldKind::Date),
                                             of(u"LastNotified", FieldKind::Date),
                                             text(u"SnoozedUntil", 10, 2),
                                         });
}

// Ordered by HistoryField, so PaidOn is 0 here but 15 in a bill. RecordTable::CopyFields matches
// by name and is not disturbed by the difference.
std::unique_ptr<RecordTable> createHistory()
{
    return std::make_unique<RecordTable>(
        QStringLiteral("mtHistory"),
        std::vector<FieldDef>{
            shown(of(u"PaidOn", FieldKind::Date), QT_TRANSLATE_NOOP("BillTables", "Paid On"), 10),
            //: Column title: the due date
            shown(of(u"DueDate", FieldKind::DateTime), QT_TRANSLATE_NOOP("BillTables", "Due"), 10),
            shown(money(of(u"Amount", FieldKind::Float)), QT_TRANSLATE_NOOP("BillTables", "Amount"),
                  10),
            shown(text(u"Name", 100), QT_TRANSLATE_NOOP("BillTables", "Name"), 20),
            shown(text(u"Notes", 250), QT_TRANSLATE_NOOP("BillTables", "Notes"), 20),
            shown(text(u"filename", 200, 1), "filename", 10, false),
            //: Column title: Y when the bill was received
            shown(text(u"Received", 1), QT_TRANSLATE_NOOP("BillTables", "Received"), 1),
            //: Column title: Y when the bill was paid
            shown(text(u"Paid", 1), QT_TRANSLATE_NOOP("BillTables", "Paid"), 1),
        });
}

std::unique_ptr<RecordTable> createPeriodTypes()
{
    return std::make_unique<RecordTable>(QStringLiteral("mtPeriodTypes"),
                                         std::vector<FieldDef>{
                                             of(u"id", FieldKind::Integer),
                                             text(u"Period", 50),
                                         });
}

std::unique_ptr<RecordTable> createReminderRepeatTypes()
{
    return std::make_unique<RecordTable>(QStringLiteral("mtReminderRepeatTypes"),
                                         std::vector<FieldDef>{
                                             of(u"id", FieldKind::Integer),
                                             text(u"RepeatEvery", 50),
                                         });
}

// A bill stores the id, not the label, so giving an id another meaning would change the bills
// already saved.
const LookupRows &periodRows()
{
    // The stored labels stay English; the list shows them through shownText.
    static const LookupRows rows = {
        {0, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Once"))},
        {1, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Monthly"))},
        {2, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Bi-Weekly"))},
        {3, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Every 3 months"))},
        {4, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Every 6 months"))},
        {5, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Once a year"))},
    };
    return rows;
}

// The id 1 stands for a month here and in periodRows, so the ids do not rise in list order.
const LookupRows &reminderRepeatRows()
{
    static const LookupRows rows = {
        {6, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Every day"))},
        {7, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Every week"))},
        {1, QString::fromUtf8(QT_TRANSLATE_NOOP("BillTables", "Every month"))},
    };
    return rows;
}

QString shownText(const QString &label)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP, or no translation is found; a
    // label without one comes back as it is.
    return QCoreApplication::translate("BillTables", label.toUtf8().constData());
}

// The table has to be open, since Append throws on a closed one. Each row is posted before the
// next is begun.
void fillLookup(RecordTable &table, const LookupRows &rows)
{
    for (const auto &row : rows)
        table.AppendRecord({row.first, row.second});
}

QDate SnoozeDay(const QString &text)
{
    // Exactly ten characters: Qt's own ISO reader would also take a time after the day.
    if (text.size() != 10)
        return {};
    // The length alone does not make a day: 2023-02-30 passes that test and still gives an invalid
    // date here.
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// An invalid day gives an empty text, and Field::SetAsString clears the field for that.
QString SnoozeText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

void setNewBillDefaults(RecordTable &bills)
{
    setNewBillDefaultsOn(bills, Clock::today());
}

int rowOfFile(RecordTable &bills, const QString &fileName)
{
    // An empty name names no bill; searching for it could hit a record whose filename is empty.
    if (fileName.isEmpty())
        return -1;
    for (int row = 0; row < bills.RecordCount(); ++row) {
        if (bills.TextAt(row, Filename) == fileName)
            return row;
    }
    return -1;
}

// Needs a record in edit or insert state, or the first setter throws. Run from OnNewRecord, it
// leaves the record unmodified, so CheckBrowseMode drops a new bill that nobody touches.
void setNewBillDefaultsOn(RecordTable &bills, double today)
{
    const auto &f = bills.Fields();
    f[Paid]->SetAsString(QStringLiteral("N"));
    f[Received]->SetAsString(QStringLiteral("N"));
    // Ids from the lookup rows: 1 is Monthly here, and 6 below is Every day.
    f[Period]->SetAsInteger(1);
    f[RepeatReminder]->SetAsInteger(6);
    f[RemindStartingDaysBefore]->SetAsInteger(kDefaultRemindDaysBefore);
    // With today at 45000 the bill falls due on 45020, and a lead of 10 days opens its reminder
    // window on 45010.
    f[DueDate]->SetAsDateTime(today + 20);
    f[RemindSMS]->Clear();
    f[RemindEmail]->Clear();
}

} // namespace BillTables
