/*
 * Converts between Qt dates and day counts by way of the Julian day number. toDate and toTime
 * round the fraction to the millisecond alike, so toDateTime, which joins them, carries a value
 * just below midnight to 00:00 of the next day.
 */
#include "util/DateValue.h"

#include <cmath>

namespace {
constexpr qint64 kEpochJulianDay = 2415019; // 30 December 1899
constexpr double kMsecsPerDay = 86400000.0;
} // namespace

namespace DateValue {

double fromDate(const QDate &date)
{
    return double(date.toJulianDay() - kEpochJulianDay);
}

double fromDateAndMsecs(const QDate &date, int msecsOfDay)
{
    return fromDate(date) + msecsOfDay / kMsecsPerDay;
}

double truncateToDay(double value)
{
    // Floor rather than a cast, which would go toward zero: -1.25 gives -2, not -1.
    return std::floor(value);
}

QDate toDate(double value)
{
    // A value a hair below midnight belongs to the next day once rounded to the millisecond.
    const double ms = std::round((value - std::floor(value)) * kMsecsPerDay);
    const qint64 day = qint64(std::floor(value)) + (ms >= kMsecsPerDay ? 1 : 0);
    return QDate::fromJulianDay(day + kEpochJulianDay);
}

QTime toTime(double value)
{
    qint64 ms = qint64(std::round((value - std::floor(value)) * kMsecsPerDay));
    // Rounding can reach 86400000, one past the last millisecond of a day; toDate moves the day on
    // in that case.
    if (ms >= qint64(kMsecsPerDay))
        ms = 0;
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime toDateTime(double value)
{
    return QDateTime(toDate(value), toTime(value));
}

bool hasTimeOfDay(double value)
{
    return toTime(value).msecsSinceStartOfDay() != 0;
}

double minimum()
{
    return fromDate(QDate(1, 1, 1));
}

double maximum()
{
    return fromDate(QDate(9999, 12, 31));
}

} // namespace DateValue
