#include "util/Clock.h"

#include "util/DateValue.h"

#include <chrono>

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}

// The local date of the system clock, and until when it may be given again.
// Finding the local date looks at the time zone, which costs more than all else a
// bill's status mark needs; a pass over thousands of bills asks for it thousands
// of times within a few milliseconds. A moment of reuse is far shorter than any
// change of day anyone could see.
struct RecentDay {
    QDate date;
    std::chrono::steady_clock::time_point until;
};
constexpr std::chrono::milliseconds kReuseDay(50);

RecentDay &recentDay()
{
    thread_local RecentDay recent;
    return recent;
}
} // namespace

namespace Clock {

QDateTime now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

QDate todayDate()
{
    if (source())
        return source()().date();
    RecentDay &recent = recentDay();
    const auto moment = std::chrono::steady_clock::now();
    if (!recent.date.isValid() || moment >= recent.until) {
        recent.date = QDate::currentDate();
        recent.until = moment + kReuseDay;
    }
    return recent.date;
}

double today()
{
    return DateValue::fromDate(todayDate());
}

void setNow(std::function<QDateTime()> s)
{
    source() = std::move(s);
    recentDay() = {};
}

void setFixed(const QDateTime &fixed)
{
    setNow([fixed] { return fixed; });
}

void reset()
{
    setNow(nullptr);
}

} // namespace Clock
