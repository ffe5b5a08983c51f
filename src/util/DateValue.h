#pragma once

#include <QDateTime>

// Dates are day counts since 30 December 1899 with the time of day as the
// fraction, the form every stored date and every date comparison uses.
namespace DateValue {

double fromDate(const QDate &date);
double fromDateAndMsecs(const QDate &date, int msecsOfDay);

// The calendar day of a value (the time part dropped toward the past).
QDate toDate(double value);
// The time of day of a value, rounded to the millisecond.
QTime toTime(double value);
QDateTime toDateTime(double value);

// The whole day of a value: its time part dropped.
double truncateToDay(double value);
bool hasTimeOfDay(double value);

// The first and last day a date value may hold (1 January 1, 31 December 9999).
double minimum();
double maximum();

} // namespace DateValue
