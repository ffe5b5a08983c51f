#pragma once

#include "model/RecordTable.h"

#include <QDate>
#include <QList>
#include <QPair>

#include <memory>

// The four tables of the program: their fields, lookup rows and new-bill defaults.
namespace BillTables {

// Field positions of a bill record; also the key order of a bill file.
enum BillField {
    DueDate,
    Amount,
    Name,
    Notes,
    RemindStartingDaysBefore,
    RepeatReminder,
    Period,
    RemindSMS,
    RemindEmail,
    Filename,
    Received,
    RemindMessageBox,
    Paid,
    Icon,
    Archived,
    PaidOn,
    LastNotified,
    // Kept in the file after the fields, and only while set: older readers ignore it.
    SnoozedUntil,
    BillFieldCount
};

// Field positions of an archived bill.
enum HistoryField {
    HPaidOn,
    HDueDate,
    HAmount,
    HName,
    HNotes,
    HFilename,
    HReceived,
    HPaid,
    HistoryFieldCount
};

std::unique_ptr<RecordTable> createBills();
std::unique_ptr<RecordTable> createHistory();
std::unique_ptr<RecordTable> createPeriodTypes();
std::unique_ptr<RecordTable> createReminderRepeatTypes();

using LookupRows = QList<QPair<int, QString>>;
// id and label of each period, in list order.
const LookupRows &periodRows();
// id and label of each reminder repetition, in list order.
const LookupRows &reminderRepeatRows();

// A lookup label or a history column title as the user reads it, in the current
// language; the tables hold them in English.
QString shownText(const QString &label);

// Appends the rows to a lookup table (fields id and label).
void fillLookup(RecordTable &table, const LookupRows &rows);

// A snoozed bill is not announced before the day its SnoozedUntil names, written
// yyyy-MM-dd so that it reads the same under any regional settings. SnoozeDay
// gives an invalid date for a text that names no day in that form.
QDate SnoozeDay(const QString &text);
QString SnoozeText(const QDate &day);

// How many days before its due date a new bill starts reminding, unless the user
// chose another lead in the settings.
constexpr qint32 kDefaultRemindDaysBefore = 10;

// The row of the bill kept in fileName, or -1 when none is.
int rowOfFile(RecordTable &bills, const QString &fileName);

// Defaults of a freshly appended bill.
void setNewBillDefaults(RecordTable &bills);
// The same with today given, for a pass that appends many bills.
void setNewBillDefaultsOn(RecordTable &bills, double today);

} // namespace BillTables
