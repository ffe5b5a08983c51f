#pragma once

#include <QDateTime>

#include <functional>

// Every "now" and "today" of the program comes from here, so tests can move time.
namespace Clock {

QDateTime now();
// Today's local date as a day number (days since 30 December 1899), no time part.
double today();
QDate todayDate();

// Tests: replace the source of "now"; an empty function restores the system clock.
void setNow(std::function<QDateTime()> source);
void setFixed(const QDateTime &fixed);
void reset();

} // namespace Clock
