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
