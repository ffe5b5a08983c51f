#pragma once

#include "text/RegionalSettings.h"

#include <QDate>
#include <QString>
#include <QTime>

// The pieces date and time texts are read and written with. Two ways of reading:
// the tolerant scan takes the numbers in the order of the short date format with
// any separator; the pattern match takes a text exactly as the pattern writes it.
// Readers start at pos and move it past what they read.
namespace DateTexts {

bool scanDate(const QString &text, qsizetype &pos, const RegionalSettings &rs, QDate &date);
// For a date text that scanDate reads as read: the date it gives with day and month the
// other way round, when both are at most 12 and differ ("1/2/2027" is 2 January under
// M/d/yyyy, 1 February under dd/MM/yyyy). Invalid when the text cannot be meant another
// way: the format starts with the year (as ISO dates do), the text names its month, or
// the scan does not read it as read.
QDate otherReading(const QString &text, const QDate &read, const RegionalSettings &rs);
bool scanTime(const QString &text, qsizetype &pos, const RegionalSettings &rs, QTime &time);
// Only blanks follow pos.
bool atEnd(const QString &text, qsizetype pos);

// The date or time written with a Qt date or time pattern and the regional names.
QString formatDatePattern(const QDate &date, const QString &format, const RegionalSettings &rs);
QString formatTimePattern(const QTime &time, const QString &format, const RegionalSettings &rs);
bool matchDatePattern(const QString &text, qsizetype &pos, const RegionalSettings &rs, QDate &date);
bool matchTimePattern(const QString &text, qsizetype &pos, const RegionalSettings &rs, QTime &time);
// Moves pos past blanks and invisible format marks.
void skipSpacing(const QString &text, qsizetype &pos);
// Only spacing follows pos.
bool atEndOfPattern(const QString &text, qsizetype pos);

} // namespace DateTexts
