#include "schedule/PeriodArithmetic.h"

#include "util/DateValue.h"

#include <QDate>

#include <algorithm>

namespace {

// Whether d lies on a day from 1 January 1 to 31 December 9999. Also false for NaN
// and infinities, which must never reach the calendar conversions.
bool inCalendar(double d)
{
    return d >= DateValue::minimum() && d < DateValue::maximum() + 1;
}

// The same month and day one year after the whole day w; 29 February, which the next
// year lacks, gives 28 February. w itself when there is no next year.
double yearLater(double w)
{
    const QDate date = DateValue::toDate(w);
    if (date.year() >= 9999)
        return w;
    const QDate firstOfTarget(date.year() + 1, date.month(), 1);
    return DateValue::fromDate(
        firstOfTarget.addDays(std::min(date.day(), firstOfTarget.daysInMonth()) - 1));
}

} // namespace

double AddMonthsKeepMonthEnd(int n, double d)
{
    if (!inCalendar(d))
        return d;
    const QDate date = DateValue::toDate(DateValue::truncateToDay(d));
    const qint64 index = qint64(date.year()) * 12 + (date.month() - 1) + n;
    if (index < 1 * 12 || index > 9999 * 12 + 11)
        return d;
    const QDate firstOfTarget(int(index / 12), int(index % 12) + 1, 1);
    const int lastDay = firstOfTarget.daysInMonth();
    const bool monthEnd = date.day() == date.daysInMonth();
    const int day = monthEnd ? lastDay : std::min(date.day(), lastDay);
    return DateValue::fromDate(firstOfTarget.addDays(day - 1));
}

double AdvanceDate(double d, quint8 p)
{
    if (!inCalendar(d))
        return d;
    const double w = DateValue::truncateToDay(d);
    double next;
    switch (p) {
    case 1:
        next = AddMonthsKeepMonthEnd(1, w);
        break;
    case 2:
        next = w + 14 <= DateValue::maximum() ? w + 14 : w;
        break;
    case 3:
        next = AddMonthsKeepMonthEnd(3, w);
        break;
    case 4:
        next = AddMonthsKeepMonthEnd(6, w);
        break;
    case 5:
        next = yearLater(w);
        break;
    default:
        return d;
    }
    // A real step always lands later than w; w back means the step would pass
    // 31 December 9999. Giving the untouched input back then lets every loop over
    // steps end.
    return next == w ? d : next;
}
