#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class RecordTable;

// Where the money went, from the archived bills: what was paid in each of the
// last 12 months, this year so far and last year, and the five payees that took
// the most. A bill counts in the month of its paid-on date; one without that date,
// or with an amount that is not a finite number, counts nowhere.
class HistorySummary {
public:
    struct Month {
        QDate first; // the first day of the month
        double paid = 0;
    };
    QList<Month> months; // 12, oldest first, the last one being today's month
    double thisYear = 0; // paid from 1 January up to today
    double lastYear = 0;
    QList<QPair<QString, double>> topPayees; // at most 5, the most first

    static HistorySummary compute(RecordTable &history, QDate today);
};
