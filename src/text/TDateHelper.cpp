#include "text/TDateHelper.h"

#include "text/AsciiText.h"
#include "text/RegionalSettings.h"
#include "util/Clock.h"
#include "util/DateValue.h"

#include <QDate>
#include <QVarLengthArray>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSlash = u"/"_s;
const QString kWeekdays = u",MON,TUE,WED,THU,FRI,SAT,SUN"_s;

std::unique_ptr<QStringList> &defaultFormatsSlot()
{
    static std::unique_ptr<QStringList> slot;
    return slot;
}

std::unique_ptr<QStringList> &separatorsSlot()
{
    static std::unique_ptr<QStringList> slot;
    return slot;
}

bool isBlankOrControl(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Only spaces: a tab or another control character is part of the text.
QString trimSpaces(const QString &text)
{
    return AsciiText::trimmed(text, [](QChar c) { return c == u' '; }).toString();
}

// An optional sign and ASCII digits only, within int range; anything else is 0, so
// letters, other scripts' digits and overlong numbers never pass as a day or a year.
int toWholeNumber(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i == text.size())
        return 0;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!AsciiText::isDigit(c))
            return 0;
        value = value * 10 + AsciiText::digitValue(c);
        if (value > qint64(INT_MAX) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return 0;
    return int(value);
}

// The parts of a date or a format, as stretches of the text split: every date of every
// history file read is split, so no part is copied.
using Parts = QVarLengthArray<QStringView, 4>;

// Splits at "/" the way a delimited text list does: blanks separate parts as "/" does,
// "//" leaves an empty part, a trailing "/" an empty last part (also when only
// blanks or control characters follow it), and a part in double quotes runs to the
// closing quote. A NUL character ends the text.
Parts splitParts(QStringView text)
{
    Parts parts;
    qsizetype n = text.indexOf(QChar(0));
    if (n < 0)
        n = text.size();
    qsizetype p = 0;
    while (p < n && isBlankOrControl(text.at(p)))
        ++p;
    while (p < n) {
        if (text.at(p) == u'"') {
            ++p;
            qsizetype close = text.indexOf(u'"', p);
            if (close < 0 || close >= n)
                close = n;
            parts.append(text.mid(p, close - p));
            p = close < n ? close + 1 : n;
        } else {
            const qsizetype start = p;
            while (p < n && text.at(p).unicode() > 32 && text.at(p) != u'/')
                ++p;
            parts.append(text.mid(start, p - start));
        }
        while (p < n && isBlankOrControl(text.at(p)))
            ++p;
        if (p < n && text.at(p) == u'/') {
            ++p;
            while (p < n && isBlankOrControl(text.at(p)))
                ++p;
            // Nothing but blanks after the last "/" still leaves an empty last part.
            if (p == n)
                parts.append(QStringView());
        }
    }
    return parts;
}

// "12/31/2013 10:30:00 AM" loses its time, "12/31/2013 Tue" its weekday (or any
// beginning of one, so also a trailing blank).
void dropTrailingTimeOrWeekday(QString &s)
{
    qsizetype lastBlank = -1;
    qsizetype i = 0;
    while (i < s.size() && s.at(i) != u':') {
        if (s.at(i) == u' ')
            lastBlank = i;
        ++i;
    }
    if (lastBlank < 0)
        return;
    if (i < s.size()) {
        s.truncate(lastBlank);
        return;
    }
    const QString tail = AsciiText::toUpper(trimSpaces(s.mid(lastBlank + 1)));
    if (kWeekdays.contains(u',' + tail))
        s.truncate(lastBlank);
}

int twoDigitYearToFull(int year)
{
    if (year >= 100)
        return year;
    return year <= 49 ? 2000 + year : 1900 + year;
}

struct FormatPositions {
    int day = -1;
    int month = -1;
    int year = -1;
};

// The positions of day, month and year named by the first letters of a format's
// three parts; false unless all three appear.
bool formatPositions(const QString &format, FormatPositions &positions)
{
    const Parts parts = splitParts(format);
    if (parts.size() != 3)
        return false;
    FormatPositions found;
    for (int i = 0; i < 3; ++i) {
        if (parts.at(i).isEmpty())
            continue;
        const QChar letter = AsciiText::toLower(parts.at(i).at(0));
        if (letter == u'd')
            found.day = i;
        else if (letter == u'm')
            found.month = i;
        else if (letter == u'y')
            found.year = i;
    }
    if (found.day < 0 || found.month < 0 || found.year < 0)
        return false;
    positions = found;
    return true;
}

bool readWithFormat(const Parts &parts, const QString &format, QDate &date)
{
    FormatPositions pos;
    if (!formatPositions(format, pos))
        return false;
    const int day = toWholeNumber(parts.at(pos.day));
    if (day <= 0)
        return false;
    int year = toWholeNumber(parts.at(pos.year));
    if (year < 0)
        return false;
    year = twoDigitYearToFull(year);
    int month = toWholeNumber(parts.at(pos.month));
    if (month == 0)
        month = TDateHelper::LocateMonth(parts.at(pos.month).toString());
    if (month <= 0)
        return false;
    if (year < 1 || year > 9999 || month > 12 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

} // namespace

bool TDateHelper::ConvertDate(QString s, double &aDate, QString &aDateFormat,
                              const QStringList *DATEFORMATS)
{
    const QStringList &formats = DATEFORMATS ? *DATEFORMATS : GetDefaultDateFormats();

    dropTrailingTimeOrWeekday(s);

    // "Dec 31, 2013": the blank after a leading month name separates like "/".
    const qsizetype firstBlank = s.indexOf(u' ');
    if (firstBlank >= 0 && LocateMonth(s.left(firstBlank)) > 0)
        s[firstBlank] = u'/';

    // Each replacement is tried only where it can change something; a one-character
    // separator is swapped in place.
    if (s.contains(u',')) {
        s.replace(u", "_s, kSlash);
        s.replace(u',', u'/');
    }

    const qsizetype blank = s.indexOf(u' ');
    if (blank >= 0)
        s[blank] = u'/';

    for (const QString &separator : GetDateSeparators()) {
        if (separator.size() == 1 && separator != kSlash)
            s.replace(separator.front(), u'/');
        else if (!separator.isEmpty() && separator != kSlash)
            s.replace(separator, kSlash);
    }

    if (!s.contains(u'/') && s.size() == 8 && toWholeNumber(QStringView(s).left(4)) > 1900)
        s = s.left(4) + kSlash + s.mid(4, 2) + kSlash + s.mid(6, 2);

    // The parts are stretches of s, of the year added or of the six digits split.
    Parts parts = splitParts(s);
    QString thisYear;
    QString sixDigits;
    if (parts.size() == 2) {
        thisYear = QString::number(Clock::todayDate().year());
        parts.append(thisYear);
    }
    if (parts.size() != 3) {
        if (s.size() != 6)
            return false;
        sixDigits = s.left(2) + kSlash + s.mid(2, 2) + kSlash + s.mid(4, 2);
        parts = splitParts(sixDigits);
        if (parts.size() != 3)
            return false;
    }

    const qsizetype count = formats.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (formats.at(i).compare(aDateFormat, Qt::CaseInsensitive) == 0) {
            start = i;
            break;
        }
    }
    for (qsizetype k = 0; k < count; ++k) {
        const QString &format = formats.at((start + k) % count);
        QDate date;
        if (readWithFormat(parts, format, date)) {
            aDate = DateValue::fromDate(date);
            aDateFormat = format;
            return true;
        }
    }
    return false;
}

bool TDateHelper::ConvertDate(const QString &s, double &aDate)
{
    QString format = GetCurrentDateFormat();
    return ConvertDate(s, aDate, format);
}

int TDateHelper::LocateMonth(const QString &s)
{
    if (s.isEmpty())
        return 0;
    const QString text = AsciiText::toUpper(s);
    const RegionalSettings &regional = RegionalSettings::current();
    for (int i = 0; i < 12; ++i) {
        if (i < regional.shortMonthNames.size() &&
            AsciiText::toUpper(regional.shortMonthNames.at(i)).contains(text))
            return i + 1;
        if (i < regional.longMonthNames.size() &&
            AsciiText::toUpper(regional.longMonthNames.at(i)).contains(text))
            return i + 1;
    }
    return 0;
}

const QStringList &TDateHelper::GetDefaultDateFormats()
{
    auto &slot = defaultFormatsSlot();
    if (!slot)
        slot = std::make_unique<QStringList>(u"m/d/y,d/m/y,y/m/d"_s.split(u','));
    return *slot;
}

const QStringList &TDateHelper::GetDateSeparators()
{
    auto &slot = separatorsSlot();
    if (!slot) {
        auto list = std::make_unique<QStringList>();
        // An empty regional separator would turn every gap between characters into "/".
        const QString regional = RegionalSettings::current().dateSeparator;
        if (!regional.isEmpty())
            list->append(regional);
        for (const QString &separator : {u"/"_s, u"-"_s, u"."_s, u"'"_s}) {
            if (!list->contains(separator))
                list->append(separator);
        }
        slot = std::move(list);
    }
    return *slot;
}

QString TDateHelper::GetDateFormatByIndex(int i, const QStringList *list)
{
    const QStringList &formats = list ? *list : GetDefaultDateFormats();
    if (i < 0)
        i = 0;
    return i < formats.size() ? formats.at(i) : QString();
}

int TDateHelper::GetDateFormatIndex(const QString &aShortDateFormat)
{
    const QString format = aShortDateFormat.isEmpty()
                               ? RegionalSettings::current().shortDateFormat.trimmed()
                               : aShortDateFormat;
    if (format.isEmpty())
        return -1;
    const QChar first = AsciiText::toLower(format.at(0));
    const QStringList &formats = GetDefaultDateFormats();
    for (qsizetype i = 0; i < formats.size(); ++i) {
        if (!formats.at(i).isEmpty() && formats.at(i).at(0) == first)
            return int(i);
    }
    return -1;
}

QString TDateHelper::GetCurrentDateFormat()
{
    return GetDateFormatByIndex(GetDateFormatIndex(QString()));
}

void TDateHelper::ResetSharedLists()
{
    defaultFormatsSlot().reset();
    separatorsSlot().reset();
}
