#include "text/RegionalSettings.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<RegionalSettings> &currentSettings()
{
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
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            result += format.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (format.at(i) == u'y') {
            while (i < format.size() && format.at(i) == u'y')
                ++i;
            result += u"yyyy";
            continue;
        }
        result += format.at(i++);
    }
    return result;
}

// Removes the time-zone field (t) together with what only frames it: brackets around
// it ("(t)", "[t]") and the blanks or comma that lead up to it ("HH:mm:ss, t").
QString withoutTimeZone(const QString &format)
{
    const QChar zone(0x1); // stands for a removed field while the frame is cleaned up
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            if (!result.endsWith(zone))
                result += zone;
            continue;
        }
        result += c;
    }
    static const QRegularExpression bracketed(u"[(\\[]\\s*\x01\\s*[)\\]]"_s,
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression leadIn(u"[\\s,]*\x01[\\s,]*"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    result.replace(bracketed, QString(zone));
    // Whatever framed the field at either end goes; a field in the middle leaves one blank.
    result.replace(leadIn, u" "_s);
    return result.trimmed();
}

// Qt has no day periods of its own (B, "in the afternoon"): they are written as AM/PM.
QString withDesignatorForDayPeriod(const QString &format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'B') {
            while (i + 1 < format.size() && format.at(i + 1) == u'B')
                ++i;
            result += u"AP"_s;
            continue;
        }
        result += c;
    }
    return result;
}

QString firstSeparator(const QString &format, const QString &fallback)
{
    for (QChar c : format) {
        // Invisible direction marks of right-to-left formats are no separator.
        if (!c.isLetter() && c != u'\'' && !c.isSpace() && c.category() != QChar::Other_Format)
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
    s.longTimeFormat =
        withDesignatorForDayPeriod(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    s.deriveSeparators();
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

void RegionalSettings::deriveSeparators()
{
    dateSeparator = firstSeparator(shortDateFormat, QStringLiteral("/"));
    timeSeparator = firstSeparator(longTimeFormat, QStringLiteral(":"));
}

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
