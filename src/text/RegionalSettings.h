#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The user's regional formats, read once per run. Every conversion between a
// field and its text goes through the one current instance; tests set their own.
struct RegionalSettings {
    // Date pattern in Qt notation (d, dd, M, MM, yyyy), always with a four-digit year.
    QString shortDateFormat;
    // Time pattern in Qt notation (h, hh, H, HH, mm, ss, AP), without a time-zone part.
    QString longTimeFormat;
    QString dateSeparator;
    QString timeSeparator;
    QString decimalSeparator;
    QString groupSeparator;
    QString amDesignator;
    QString pmDesignator;
    QStringList shortMonthNames; // January first, twelve entries
    QStringList longMonthNames;

    // The formats of a locale; the C locale gives the invariant ones.
    static RegionalSettings fromLocale(const QLocale &locale);
    // MM/dd/yyyy, HH:mm:ss, "." decimal, "," grouping, English month names.
    static RegionalSettings invariant();

    // Sets the date and time separators to the first ones of the two formats, after
    // a change of the formats.
    void deriveSeparators();

    // The settings of this run: those of the user's locale until a test sets others.
    static const RegionalSettings &current();
    static void setCurrent(const RegionalSettings &settings);
};
