/*
 * Reads and writes dates and times under regional settings in two ways. The scans take plain
 * numbers, sort them by the order of letters in the short date format and fill in parts left out.
 * The pattern side splits a format into tokens, which the writers and the matchers both walk.
 * Readers share the caller's pos and may move it even when they then fail, so a caller that tries
 * another reading sets it back first; the date or time itself is stored only on success. A reader
 * stops where its own part ends, so callers check separately for what follows.
 */
#include "text/DateTexts.h"

#include "text/AsciiText.h"
#include "util/Clock.h"

#include <QLocale>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the unsigned decimal number at pos; returns -1 when there is none.
qint64 readNumber(const QString &text, qsizetype &pos, int maxDigits, int *digits = nullptr)
{
    int count = 0;
    const qint64 value = AsciiText::readDigits(text, pos, maxDigits, count);
    // Further digits make the number too long, and are passed over with it.
    while (pos < text.size() && AsciiText::isDigit(text.at(pos))) {
        ++count;
        ++pos;
    }
    if (digits)
        *digits = count;
    // A run that is too long is refused, not cut: with a limit of 4, "20131231" gives -1 here,
    // where readField would give 2013 and leave the rest.
    if (count == 0 || count > maxDigits)
        return -1;
    return value;
}

// Reads at most maxDigits digits at pos, so that fields without a separator between
// them ("yyyyMMdd") split where the pattern says; -1 when there is no digit.
qint64 readField(const QString &text, qsizetype &pos, int maxDigits, int *digits)
{
    const qint64 value = AsciiText::readDigits(text, pos, maxDigits, *digits);
    return *digits == 0 ? -1 : value;
}

void skipBlanks(const QString &text, qsizetype &pos)
{
    while (pos < text.size() && text.at(pos) == u' ')
        ++pos;
}

// Case is ignored, so "pm" matches "PM". An empty what is refused, since an empty separator or
// designator would otherwise be found at every position. On a mismatch pos stays put, which lets
// callers try one alternative after another.
bool skipText(const QString &text, qsizetype &pos, const QString &what)
{
    if (what.isEmpty() ||
        QStringView(text).mid(pos, what.size()).compare(what, Qt::CaseInsensitive) != 0)
        return false;
    pos += what.size();
    return true;
}

// Order of day, month and year in a date pattern, as the letters d, m, y.
// Held without a text of its own: every date read asks for it.
std::array<char16_t, 3> dateOrder(const QString &format)
{
    std::array<char16_t, 3> order{};
    size_t found = 0;
    for (QChar c : format) {
        const char16_t l = c.toLower().unicode();
        // Only the first of each letter counts, and month letters are lowered: "yyyy-MM-dd" gives
        // y, m, d.
        if ((l == u'd' || l == u'm' || l == u'y') &&
            std::find(order.begin(), order.begin() + found, l) == order.begin() + found) {
            order[found++] = l;
            if (found == order.size())
                return order;
        }
    }
    // A format that lacks one of the three letters is read as month, day, year.
    return {u'm', u'd', u'y'};
}

// With one or two digits typed, 49 becomes 2049 and 50 becomes 1950. Longer input stands as it is,
// which is why the digit count is passed along: "0050" is the year 50.
int expandYear(int year, int digits)
{
    if (digits <= 2)
        return year < 50 ? 2000 + year : 1900 + year;
    return year;
}

// One piece of a date or time pattern: a field letter repeated count times, or literal text.
struct PatternToken {
    QChar letter; // null for literal text
    int count = 0;
    QString literal;
};

bool isDateLetter(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

bool isTimeLetter(QChar c)
{
    return c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u'z';
}

// Splits a Qt date or time pattern. Writing and reading both walk these tokens, so
// whatever a pattern writes, the same pattern reads back.
QList<PatternToken> tokenize(const QString &format, bool time)
{
    QList<PatternToken> tokens;
    // Neighbouring literal pieces join into one token, so quoted and unquoted text in a row is
    // matched as one.
    const auto addLiteral = [&tokens](const QString &text) {
        if (text.isEmpty())
            return;
        if (!tokens.isEmpty() && tokens.last().letter.isNull())
            tokens.last().literal += text;
        else
            tokens.append({QChar(), 0, text});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Quoted text; two quotes stand for one quote mark.
            QString quoted;
            ++i;
            if (i < format.size() && format.at(i) == u'\'') {
                addLiteral(u"'"_s);
                ++i;
                continue;
            }
            // Field letters inside quotes are plain text: "d 'de' M" gives d, the literal " de "
            // and M. A quote that is never closed runs to the end of the format.
            while (i < format.size()) {
                if (format.at(i) == u'\'') {
                    if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                        quoted += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += format.at(i++);
            }
            addLiteral(quoted);
            continue;
        }
        // The marker is taken before repeats are counted, because "AP" is one field made of two
        // different letters. In a date pattern these letters are literal text.
        if (time && (c == u'A' || c == u'a')) {
            const bool pair =
                i + 1 < format.size() && (format.at(i + 1) == u'P' || format.at(i + 1) == u'p');
            tokens.append({c, pair ? 2 : 1, QString()});
            i += pair ? 2 : 1;
            continue;
        }
        // A run of one letter is one field, and its length picks the form: "MM" is a two-digit
        // month, "MMMM" the long name.
        qsizetype n = 1;
        while (i + n < format.size() && format.at(i + n) == c)
            ++n;
        if (time ? isTimeLetter(c) : isDateLetter(c))
            tokens.append({c, int(n), QString()});
        else
            addLiteral(format.mid(i, n));
        i += n;
    }
    return tokens;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A marker anywhere in the pattern, even after the hour, turns h into a twelve-hour field, so the
// writer has to ask before it writes the first token.
bool isTwelveHour(const QList<PatternToken> &tokens)
{
    return std::any_of(tokens.begin(), tokens.end(),
                       [](const PatternToken &t) { return t.letter.toUpper() == u'A'; });
}

// Blanks of any width, and the invisible direction marks some right-to-left formats carry.
bool isSpacing(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

// A spacing character in the literal takes spacing of any width, none included, so ". " also
// matches a bare "."; other characters must match apart from case. On failure pos may already have
// moved.
bool matchLiteral(const QString &text, qsizetype &pos, const QString &literal)
{
    for (const QChar c : literal) {
        if (isSpacing(c)) {
            DateTexts::skipSpacing(text, pos);
            continue;
        }
        if (pos >= text.size() || text.at(pos).toCaseFolded() != c.toCaseFolded())
            return false;
        ++pos;
    }
    return true;
}

// Index of the longest name found at pos, -1 when none.
int matchName(const QString &text, qsizetype &pos, const QStringList &names)
{
    int best = -1;
    qsizetype bestLength = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // Taking the longest match keeps "Mar" from winning over "March" and leaving "ch" unread.
        // Starting from length 0 also means that an empty name never matches. Of equal names the
        // first wins.
        if (name.size() > bestLength &&
            text.mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            best = i;
            bestLength = name.size();
        }
    }
    pos += bestLength;
    return best;
}

} // namespace

namespace DateTexts {

void skipSpacing(const QString &text, qsizetype &pos)
{
    while (pos < text.size() && isSpacing(text.at(pos)))
        ++pos;
}

// Reads a date in the regional order and separator at pos; two numbers mean the current year.
bool scanDate(const QString &text, qsizetype &pos, const RegionalSettings &rs, QDate &date)
{
    const std::array<char16_t, 3> order = dateOrder(rs.shortDateFormat);
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    skipBlanks(text, pos);
    while (count < 3) {
        const qint64 n = readNumber(text, pos, 4, &digits[count]);
        if (n < 0)
            return false;
        numbers[count++] = int(n);
        // Blanks after a number are given back unless a separator follows them, so pos ends right
        // behind the last digit and the caller decides what the rest means.
        const qsizetype before = pos;
        skipBlanks(text, pos);
        if (count < 3 && skipText(text, pos, rs.dateSeparator)) {
            skipBlanks(text, pos);
            continue;
        }
        pos = before;
        break;
    }
    // A lone number is no date. This is also how "14:30" fails here when the date separator is
    // "/", which leaves it to be read as a time.
    if (count < 2)
        return false;
    int day = 0, month = 0, year = 0;
    if (count == 2) {
        // Without a year the two numbers are day and month in their regional order.
        const char16_t first = order[0] == u'y' ? order[1] : order[0];
        // The year is left out of the order first: "3/4" is 4 March under yyyy/MM/dd, where m
        // comes next, and 3 April under dd/MM/yyyy.
        day = first == u'd' ? numbers[0] : numbers[1];
        month = first == u'm' ? numbers[0] : numbers[1];
        year = Clock::todayDate().year();
    } else {
        for (int i = 0; i < 3; ++i) {
            if (order[size_t(i)] == u'd')
                day = numbers[i];
            else if (order[size_t(i)] == u'm')
                month = numbers[i];
            else
                year = expandYear(numbers[i], digits[i]);
        }
    }
    // Checked after the year is settled, so "29/2" without a year is accepted only when the
    // current year is a leap year.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

QDate otherReading(const QString &text, const QDate &read, const RegionalSettings &rs)
{
    // A month is at most 12, so a day of at most 12 is enough for the swapped date to exist. Equal
    // day and month would give the same date again.
    if (!read.isValid() || read.day() > 12 || read.day() == read.month() ||
        dateOrder(rs.shortDateFormat)[0] == u'y')
        return QDate();
    qsizetype pos = 0;
    QDate scanned;
    // The text is scanned again because read may come from the pattern match, as with "2 January
    // 2027"; such a text names its month and has no second reading.
    if (!scanDate(text, pos, rs, scanned) || scanned != read)
        return QDate();
    return QDate(read.year(), read.day(), read.month());
}

// Reads a time of hours with optional minutes, seconds, milliseconds and AM/PM marker.
bool scanTime(const QString &text, qsizetype &pos, const RegionalSettings &rs, QTime &time)
{
    skipBlanks(text, pos);
    int parts[3] = {0, 0, 0};
    int count = 0;
    int msecs = 0;
    while (count < 3) {
        const qint64 n = readNumber(text, pos, 2);
        if (n < 0)
            return false;
        parts[count++] = int(n);
        // A colon works beside the regional separator, so "14:30" is read even where times are
        // written "14.30". Without a separator the time ends here, after one, two or three
        // numbers.
        if (count < 3 && (skipText(text, pos, rs.timeSeparator) || skipText(text, pos, u":"_s)))
            continue;
        break;
    }
    if (count == 3 && pos < text.size() &&
        (text.mid(pos, rs.decimalSeparator.size()) == rs.decimalSeparator ||
         text.at(pos) == u'.')) {
        ++pos;
        int d = 0;
        const qint64 ms = readNumber(text, pos, 3, &d);
        if (ms < 0)
            return false;
        // The digits are a decimal fraction of a second: ".5" is 500 ms, ".05" is 50 ms and ".005"
        // is 5 ms. More than three digits were refused above.
        msecs = int(ms) * (d == 1 ? 100 : d == 2 ? 10 : 1);
    }
    int hour = parts[0];
    const qsizetype beforeDesignator = pos;
    skipBlanks(text, pos);
    const auto designator = [&](const QString &d) { return skipText(text, pos, d); };
    bool marked = true;
    // The longer "AM" is tried before "A"; the other way round the "M" would be left over and the
    // end check would fail.
    if (designator(rs.amDesignator) || designator(u"AM"_s) || designator(u"A"_s)) {
        if (hour < 1 || hour > 12)
            return false;
        // 12 AM becomes hour 0; 1 to 11 stay as they are.
        hour = hour % 12;
    } else if (designator(rs.pmDesignator) || designator(u"PM"_s) || designator(u"P"_s)) {
        if (hour < 1 || hour > 12)
            return false;
        // 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + 12;
    } else {
        marked = false;
        // The blanks passed while looking for a marker are given back.
        pos = beforeDesignator;
    }
    // A lone number is a time only with an AM/PM marker.
    if (count < 2 && !marked)
        return false;
    if (!QTime::isValid(hour, parts[1], parts[2], msecs))
        return false;
    time = QTime(hour, parts[1], parts[2], msecs);
    return true;
}

// pos is a copy here, so a caller can ask and then go on reading from the same place.
bool atEnd(const QString &text, qsizetype pos)
{
    skipBlanks(text, pos);
    return pos == text.size();
}

QString formatDatePattern(const QDate &date, const QString &format, const RegionalSettings &rs)
{
    QString out;
    for (const PatternToken &t : tokenize(format, false)) {
        if (t.letter.isNull()) {
            out += t.literal;
        } else if (t.letter == u'd') {
            // Longer runs give the weekday name, taken from the C locale and not from the regional
            // settings. matchDatePattern looks for the same names, so the two must change
            // together.
            if (t.count <= 2)
                out += t.count == 1 ? QString::number(date.day()) : twoDigits(date.day());
            else
                out += QLocale::c().dayName(date.dayOfWeek(), t.count == 3 ? QLocale::ShortFormat
                                                                           : QLocale::LongFormat);
        } else if (t.letter == u'M') {
            if (t.count == 1)
                out += QString::number(date.month());
            else if (t.count == 2)
                out += twoDigits(date.month());
            else if (t.count == 3)
                out += rs.shortMonthNames.value(date.month() - 1);
            else
                out += rs.longMonthNames.value(date.month() - 1);
        } else {
            // Stored dates always carry the century.
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        }
    }
    return out;
}

QString formatTimePattern(const QTime &time, const QString &format, const RegionalSettings &rs)
{
    const QList<PatternToken> tokens = tokenize(format, true);
    const bool twelveHour = isTwelveHour(tokens);
    QString out;
    for (const PatternToken &t : tokens) {
        // The padding applies to hours, minutes and seconds: minute 4 is "4" for "m" and "04" for
        // "mm".
        const auto number = [&t](int v) {
            return t.count == 1 ? QString::number(v) : twoDigits(v);
        };
        if (t.letter.isNull()) {
            out += t.literal;
        } else if (t.letter == u'A' || t.letter == u'a') {
            const QString &designator = time.hour() < 12 ? rs.amDesignator : rs.pmDesignator;
            out += t.letter == u'a' ? designator.toLower() : designator;
        } else if (t.letter == u'h' || t.letter == u'H') {
            int hour = time.hour();
            // 00:15 is written with hour 12 and 15:04 with hour 3. Without a marker in the pattern
            // h keeps the 24-hour value, since the half of the day would be lost.
            if (t.letter == u'h' && twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += number(hour);
        } else if (t.letter == u'm') {
            out += number(time.minute());
        } else if (t.letter == u's') {
            out += number(time.second());
        } else {
            // Three digits whatever the run length, so 50 ms is "050" and matchTimePattern reads
            // it back as 50.
            out += QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
        }
    }
    return out;
}

// Reads a date laid out exactly as the pattern writes it.
bool matchDatePattern(const QString &text, qsizetype &pos, const RegionalSettings &rs, QDate &date)
{
    // -1 marks a field the pattern did not supply. A pattern without a day or month therefore ends
    // in an invalid date and is refused.
    int day = -1, month = -1, year = -1;
    for (const PatternToken &t : tokenize(rs.shortDateFormat, false)) {
        if (t.letter.isNull()) {
            if (!matchLiteral(text, pos, t.literal))
                return false;
            continue;
        }
        // Spacing before a field is passed over even where the pattern has none.
        skipSpacing(text, pos);
        int digits = 0;
        // The weekday is only passed over: it has to be one of the known names, but it is not
        // compared with the date.
        if (t.letter == u'd' && t.count > 2) {
            QStringList names;
            for (int d = 1; d <= 7; ++d)
                names << QLocale::c().dayName(d, QLocale::ShortFormat)
                      << QLocale::c().dayName(d, QLocale::LongFormat);
            if (matchName(text, pos, names) < 0)
                return false;
        } else if (t.letter == u'M' && t.count > 2) {
            const int index = matchName(text, pos, rs.longMonthNames + rs.shortMonthNames);
            if (index < 0)
                return false;
            // The long names come first, then the short ones, so with twelve in each list index 2
            // and index 14 both mean March. "May", the same in both, gives 5 either way.
            month = index % 12 + 1;
        } else {
            // Capping the digits splits fields that touch: under "yyyyMMdd", "20131231" reads as
            // 2013, 12 and 31.
            const qint64 n = readField(text, pos, t.letter == u'y' ? 4 : 2, &digits);
            if (n < 0)
                return false;
            if (t.letter == u'd')
                day = int(n);
            else if (t.letter == u'M')
                month = int(n);
            else
                year = expandYear(int(n), digits);
        }
    }
    // Only a pattern without a year field leaves -1 here, and then the current year is used as in
    // scanDate.
    if (year < 0)
        year = Clock::todayDate().year();
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

// Reads a time laid out exactly as the pattern writes it.
bool matchTimePattern(const QString &text, qsizetype &pos, const RegionalSettings &rs, QTime &time)
{
    const QList<PatternToken> tokens = tokenize(rs.longTimeFormat, true);
    // Minutes, seconds and milliseconds may be absent from the pattern and count as 0; the hour
    // may not.
    int hour = -1, minute = 0, second = 0, msec = 0;
    int half = -1; // 0 before noon, 1 after
    bool twelveHour = false;
    for (const PatternToken &t : tokens) {
        if (t.letter.isNull()) {
            if (!matchLiteral(text, pos, t.literal))
                return false;
            continue;
        }
        skipSpacing(text, pos);
        if (t.letter == u'A' || t.letter == u'a') {
            const int index =
                matchName(text, pos, {rs.amDesignator, rs.pmDesignator, u"AM"_s, u"PM"_s});
            if (index < 0)
                return false;
            // The names alternate between before and after noon, so an even index is the first
            // half of the day. New names have to be added in pairs to keep that.
            half = index % 2;
            continue;
        }
        int digits = 0;
        const qint64 n = readField(text, pos, t.letter == u'z' ? 3 : 2, &digits);
        if (n < 0)
            return false;
        if (t.letter == u'h' || t.letter == u'H') {
            hour = int(n);
            // Only h can mean a twelve-hour value; H is taken as a 24-hour value even beside a
            // marker, just as formatTimePattern writes it.
            twelveHour = t.letter == u'h';
        } else if (t.letter == u'm') {
            minute = int(n);
        } else if (t.letter == u's') {
            second = int(n);
        } else {
            // Scaled by the number of digits read, as in scanTime: "5" is 500 ms and "050" is 50
            // ms.
            msec = int(n) * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
        }
    }
    if (hour < 0)
        return false;
    // Conversion waits until all tokens are read, because the marker may stand before or after the
    // hour. Without one, h is kept as a 24-hour value.
    if (half >= 0 && twelveHour) {
        if (hour < 1 || hour > 12)
            return false;
        // 12 before noon gives 0, 12 after noon gives 12, and 3 after noon gives 15.
        hour = hour % 12 + (half == 1 ? 12 : 0);
    }
    if (!QTime::isValid(hour, minute, second, msec))
        return false;
    time = QTime(hour, minute, second, msec);
    return true;
}

// Unlike atEnd, this also passes over no-break spaces and invisible direction marks, which a
// regional pattern may leave at the end of a text.
bool atEndOfPattern(const QString &text, qsizetype pos)
{
    skipSpacing(text, pos);
    return pos == text.size();
}

} // namespace DateTexts
