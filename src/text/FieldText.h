#pragma once

#include "text/RegionalSettings.h"

#include <QString>

// Conversions between field values and their texts under the regional settings.
// Readers throw AppError with the user-facing message when a text does not convert.
namespace FieldText {

QString integerToText(qint32 value);
qint32 textToInteger(const QString &text, const QString &fieldName);

// Up to 15 significant digits, no grouping, no trailing zeros.
QString floatToText(double value, const RegionalSettings &rs = RegionalSettings::current());
double textToFloat(const QString &text, const QString &fieldName,
                   const RegionalSettings &rs = RegionalSettings::current());

// The short date format.
QString dateToText(double value, const RegionalSettings &rs = RegionalSettings::current());
double textToDate(const QString &text, const RegionalSettings &rs = RegionalSettings::current());

// The short date format, then a blank and the long time format when the time is not zero.
QString dateTimeToText(double value, const RegionalSettings &rs = RegionalSettings::current());
double textToDateTime(const QString &text,
                      const RegionalSettings &rs = RegionalSettings::current());

// Non-throwing forms for editors; they return false on a text that does not convert.
bool tryTextToFloat(const QString &text, double &value,
                    const RegionalSettings &rs = RegionalSettings::current());
bool tryTextToDate(const QString &text, double &value,
                   const RegionalSettings &rs = RegionalSettings::current());
bool tryTextToDateTime(const QString &text, double &value,
                       const RegionalSettings &rs = RegionalSettings::current());

// The forms no regional setting reads two ways, for files that do not record the
// formats they were written in: an ISO 8601 date (yyyy-MM-dd, then optionally "T" or
// a blank and HH:mm or HH:mm:ss) and a plain amount with "." before the decimals.
bool tryIsoDateTime(const QString &text, double &value);
// A plain amount is refused where rs groups thousands with "." and the text could be
// such a group ("1.234"): that text would mean one thing here and another there.
bool tryPlainFloat(const QString &text, double &value,
                   const RegionalSettings &rs = RegionalSettings::current());

// Money: the pattern ",0.00;-,0.00" with the regional separators. An amount of
// kLargestPlainMoney or more either way, far beyond any bill, is shown in scientific
// form with two decimals and the regional decimal separator ("1.00E+308"); a sum too
// large for a number as the sign for infinity, and one that is no number as "?".
inline constexpr double kLargestPlainMoney = 1e15;
QString formatMoney(double value, const RegionalSettings &rs = RegionalSettings::current());

// A text cut to at most maxChars characters, never inside a surrogate pair.
QString cutToWidth(const QString &text, int maxChars);

} // namespace FieldText
