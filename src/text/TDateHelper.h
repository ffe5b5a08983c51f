#pragma once

#include <QString>
#include <QStringList>

// Reads a date written as text without knowing which regional format wrote it:
// three orders of day, month and year, several separators, month names, a
// trailing time or weekday, two-digit years, a missing year and digit-only forms.
// The order of the user's regional settings is tried first.
class TDateHelper {
public:
    // True when s was read as a date: aDate becomes the day (no time part) and
    // aDateFormat the format that matched. Both stay unchanged otherwise.
    // Without a list the default formats are tried, starting at aDateFormat.
    static bool ConvertDate(QString s, double &aDate, QString &aDateFormat,
                            const QStringList *DATEFORMATS = nullptr);
    // The same with the current regional format first and the default formats.
    static bool ConvertDate(const QString &s, double &aDate);

    // The month 1 to 12 whose short or long regional name contains s, or 0.
    static int LocateMonth(const QString &s);

    // "m/d/y", "d/m/y", "y/m/d": made once and shared for the run.
    static const QStringList &GetDefaultDateFormats();
    // The regional date separator, then "/", "-", ".", "'" where not already present.
    static const QStringList &GetDateSeparators();

    static QString GetDateFormatByIndex(int i, const QStringList *list = nullptr);
    static int GetDateFormatIndex(const QString &aShortDateFormat);
    static QString GetCurrentDateFormat();

    // Tests: forget the shared lists so the next use builds them from the current settings.
    static void ResetSharedLists();
};
