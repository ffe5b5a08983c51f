#include "util/Clock.h"

#include "util/DateValue.h"

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

namespace Clock {

QDateTime now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

QDate todayDate()
{
    return now().date();
}

double today()
{
    return DateValue::fromDate(todayDate());
}

void setNow(std::function<QDateTime()> s)
{
    source() = std::move(s);
}

void setFixed(const QDateTime &fixed)
{
    source() = [fixed] { return fixed; };
}

void reset()
{
    source() = nullptr;
}

} // namespace Clock
