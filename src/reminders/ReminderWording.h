#pragma once

#include "reminders/ReminderSelection.h"

#include <QString>

// The words of a bill's reminder notice: a summary that names the bill and says
// where it stands ("Rent is due tomorrow", "Phone is 3 days overdue"), and a body
// with its amount and due date.
namespace ReminderWording {

QString summary(const Announcement &announced);
QString body(const Announcement &announced);

// Past this many days overdue the summary names the due date instead of counting.
constexpr int kMostDaysCounted = 7;

} // namespace ReminderWording
