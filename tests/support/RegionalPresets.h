#pragma once

#include "text/RegionalSettings.h"

#include <QLocale>

// The two regional settings the tests and the fuzz targets run under. Header only,
// so that the fuzz targets need nothing of the test support library.
namespace TestSupport {

// English names, month-first short date "M/d/yyyy", "/" separator, "." decimal, "," grouping,
// long time "h:mm:ss AP".
inline RegionalSettings usEnglish()
{
    RegionalSettings s = RegionalSettings::invariant();
    s.shortDateFormat = QStringLiteral("M/d/yyyy");
    s.longTimeFormat = QStringLiteral("h:mm:ss AP");
    return s;
}

// Day-first "dd.MM.yyyy", "." separator, "," decimal, "." grouping, long time "HH:mm:ss",
// German month names.
inline RegionalSettings german()
{
    RegionalSettings s = RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    s.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    s.longTimeFormat = QStringLiteral("HH:mm:ss");
    s.dateSeparator = QStringLiteral(".");
    s.timeSeparator = QStringLiteral(":");
    s.decimalSeparator = QStringLiteral(",");
    s.groupSeparator = QStringLiteral(".");
    return s;
}

} // namespace TestSupport
