#pragma once

#include <QtGlobal>

// Steps of the period ids shared by bill periods and reminder repetition.
// Dates are day numbers (days since 30 December 1899, time of day as the fraction).

// Advances d by one step of period id p: 1 a month, 2 fourteen days, 3 three months,
// 4 six months, 5 a year; the result is a whole day. Every other id, and a step that
// would leave the years 1 to 9999, gives d back exactly, time of day included, so a
// caller can tell "no step" by comparing the result with its input.
double AdvanceDate(double d, quint8 p);

// Adds n calendar months to the day of d. The last day of a month stays on the last
// day of the target month; a day the target month lacks becomes its last day.
// Gives d back unchanged when the result would leave the years 1 to 9999.
double AddMonthsKeepMonthEnd(int n, double d);
