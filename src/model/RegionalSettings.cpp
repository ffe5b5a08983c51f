/*
 * Builds sets of regional date, time and number conventions, either from fixed values or from a
 * QLocale, and holds one set for the whole process. The first call to current() with no earlier
 * setCurrent() fills the shared set from the system locale, and it then stays until setCurrent()
 * replaces it. Formats read from a locale are adjusted first, and the separators are then picked
 * out of the adjusted text.
 */
#include "model/RegionalSettings.h"

#include <optional>

namespace {

std::optional<RegionalSettings> &currentSettings()
{
    // Built on the first call; empty means that no settings have been set or read yet.
    static std::optional<RegionalSettings> settings;
    return settings;
}

// Qt gives two-digit years in some short formats (M/d/yy); stored dates always
// carry the century, so every year field becomes yyyy.
QString withFourDigitYear(const QString &format)
{
    QString result;
    for (qsizetype i = 0; i < format.size();) {
        if (format.at(i) == u'\'') {
            // Quoted text is copied untouched, quotes included, so d/M/yy 'yy' becomes d/M/yyyy
            // 'yy'. A quote that is never closed takes the rest of the format with it.
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            result += format.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (format.at(i) == u'y') {
            // The whole run is consumed at once; replacing letter by letter would turn yy into
            // eight letters.
            while (i < format.size() && format.at(i) == u'y')
                ++i;
            result += u"yyyy";
            continue;
        }
        result += format.at(i++);
    }
    return result;
}

// Removes the time-zone field (t) and the blanks that lead up to it.
QString withoutTimeZone(const QString &format)
{
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.trimmed();
}

// Takes the first character that is no letter, quote or blank, so dd.MM.yyyy gives a dot.
QString firstSeparator(const QString &format, const QString &fallback)
{
    for (QChar c : format) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return QString(c);
    }
    return fallback;
}

} // namespace

RegionalSettings RegionalSettings::invariant()
{
    RegionalSettings s;
    s.shortDateFormat = QStringLiteral("MM/dd/yyyy");
    s.longTimeFormat = QStringLiteral("HH:mm:ss");
    s.dateSeparator = QStringLiteral("/");
    s.timeSeparator = QStringLiteral(":");
    s.decimalSeparator = QStringLiteral(".");
    s.groupSeparator = QStringLiteral(",");
    s.amDesignator = QStringLiteral("AM");
    s.pmDesignator = QStringLiteral("PM");
    const QLocale c = QLocale::c();
    for (int m = 1; m <= 12; ++m) {
        s.shortMonthNames << c.monthName(m, QLocale::ShortFormat);
        s.longMonthNames << c.monthName(m, QLocale::LongFormat);
    }
    return s;
}

RegionalSettings RegionalSettings::fromLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return invariant();
    RegionalSettings s;
    s.shortDateFormat = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    s.longTimeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    s.dateSeparator = firstSeparator(s.shortDateFormat, QStringLiteral("/"));
    s.timeSeparator = firstSeparator(s.longTimeFormat, QStringLiteral(":"));
    s.decimalSeparator = locale.decimalPoint();
    s.groupSeparator = locale.groupSeparator();
    s.amDesignator = locale.amText();
    s.pmDesignator = locale.pmText();
    for (int m = 1; m <= 12; ++m) {
        s.shortMonthNames << locale.monthName(m, QLocale::ShortFormat);
        s.longMonthNames << locale.monthName(m, QLocale::LongFormat);
    }
    return s;
}

// The reference points into the shared set, so a later setCurrent() changes what its holder sees.
const RegionalSettings &RegionalSettings::current()
{
    auto &settings = currentSettings();
    if (!settings)
        settings = fromLocale(QLocale::system());
    return *settings;
}

void RegionalSettings::setCurrent(const RegionalSettings &settings)
{
    currentSettings() = settings;
}
