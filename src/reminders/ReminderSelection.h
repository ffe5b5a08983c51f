#pragma once

#include <QStringList>

class RecordTable;

// Picks the bills inside their reminder window that have not been announced
// recently enough, one line each (due date, amount, payee) in table order, and
// marks each announced bill with LastNotified = today and posts it. today is a day
// number; its time part is ignored. The current record is restored and the controls
// re-enabled in every case.
QStringList GetNotifications(RecordTable &bills, double today);

// The reminder line of the current bill.
QString ReminderLine(const RecordTable &bills);
