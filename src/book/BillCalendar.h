#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>

class RecordTable;

// The open bills as an iCalendar file: one all-day event for every due date of
// the next 12 months, each date exactly as the bill's period steps it, the payee
// and amount in the summary, the notes in the description and an alarm on the
// first day of the reminder window. Every occurrence is an event of its own: the
// period's month-end and 29 February rules are not what a recurrence rule says.
class BillCalendar {
public:
    struct Result {
        QByteArray text;
        int events = 0;
        int leftOut = 0; // bills without a usable due date or amount
    };

    // The due dates of a bill from its due date: the first one always (it is
    // open, even when overdue), then each step of the period that falls on or
    // after today, up to the day before end.
    static QList<QDate> occurrences(double dueDate, quint8 period, QDate today, QDate end);

    // stamp is the DTSTAMP of every event.
    static Result build(RecordTable &bills, QDate today, const QDateTime &stamp);

    // The two texts describe the same events (they may differ in their stamps).
    static bool sameEvents(const QByteArray &a, const QByteArray &b);
};
