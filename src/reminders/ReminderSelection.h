#pragma once

#include "model/Bill.h"

#include <QList>
#include <QString>
#include <QStringList>

class RecordTable;

// One bill announced by a reminder check.
struct Announcement {
    QString line;     // due date, amount and payee
    QString fileName; // names the bill while it stays open
    QString payee;
    bool overdue = false; // due before today
    // Whole days from the check's day to the due day: 0 today, negative when overdue.
    int daysUntilDue = 0;
    Bill bill; // as announced, for the words of its notice
};

// Picks the bills inside their reminder window that have not been announced
// recently enough and are not snoozed, in table order, and marks each announced
// bill with LastNotified = today and posts it. today is a day number; its time part
// is ignored. The current record is restored and the controls re-enabled in every case.
QList<Announcement> SelectAnnouncements(RecordTable &bills, double today);
// The same, as the reminder line of each announced bill.
QStringList GetNotifications(RecordTable &bills, double today);

// The reminder line of a bill, and of the current bill.
QString ReminderLine(const Bill &bill);
QString ReminderLine(const RecordTable &bills);

// True while the bill is snoozed on the given day: its SnoozedUntil names a later day.
bool Snoozed(const Bill &bill, double today);
bool Snoozed(const RecordTable &bills, double today);
