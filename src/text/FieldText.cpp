/*
 * Converts integers, floating point numbers, dates and money between stored values and regional
 * text. The try functions report failure by their result and store a value only on success; their
 * counterparts that throw wrap them and raise an AppError carrying the offending text. Dates are
 * first scanned tolerantly and then, if that fails, matched against the regional pattern. A date
 * with time travels as one double, in which a time alone is a fraction of a day.
 */
#include "text/FieldText.h"

#include "text/AsciiText.h"
#include "text/DateTexts.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace FieldText {

QString integerToText(qint32 value)
{
    return QString::number(value);
}

qint32 textToInteger(const QString &text, const QString &fieldName)
{
    const QString t = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < t.size() && (t.at(pos) == u'-' || t.at(pos) == u'+'))
        negative = t.at(pos++) == u'-';
    qint64 value = 0;
    const qsizetype start = pos;
    // The loop stops once value passes 2147483648, so a long run of digits cannot overflow the
    // qint64. The bound itself is let through because "-2147483648" is a valid qint32.
    while (pos < t.size() && AsciiText::isDigit(t.at(pos)) && value <= 0x80000000LL)
        value = value * 10 + AsciiText::digitValue(t.at(pos++));
    if (negative)
        value = -value;
    // This catches a text without digits, such as "-", anything left after the digits, including
    // digits the loop no longer took, and values outside the range, such as "2147483648".
    if (pos == start || pos != t.size() || value > std::numeric_limits<qint32>::max() ||
        value < std::numeric_limits<qint32>::min()) {
        throw AppError(QCoreApplication::translate(
                           "FieldText", "'%1' is not a valid integer value for field '%2'")
                           .arg(text, fieldName));
    }
    return qint32(value);
}

QString floatToText(double value, const RegionalSettings &rs)
{
    // Negative zero compares equal to 0 as well, so it is written without a sign.
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', rs.decimalSeparator);
    // Turns the exponent into capitals, as in "1E+20"; tryTextToFloat reads either case.
    return text.toUpper();
}

bool tryTextToFloat(const QString &text, double &value, const RegionalSettings &rs)
{
    const QString t = text.trimmed();
    // Only ASCII digits, signs, "." and "e" make up the normal form, so it is built as
    // bytes and read without a locale: every amount of every bill loaded comes here.
    QVarLengthArray<char, 64> normal;
    // The narrowing to char loses nothing, because it is only called on a character already found
    // to be an ASCII sign or digit.
    const auto take = [&normal, &t](qsizetype &at) { normal.append(char(t.at(at++).unicode())); };
    qsizetype pos = 0;
    if (pos < t.size() && (t.at(pos) == u'-' || t.at(pos) == u'+'))
        take(pos);
    int mantissaDigits = 0;
    while (pos < t.size() && t.at(pos) >= u'0' && t.at(pos) <= u'9') {
        take(pos);
        ++mantissaDigits;
    }
    // The regional separator becomes "." in the normal form: with a decimal comma, "-1,5e3" turns
    // into "-1.5e3". Group separators are not skipped, so "1.234,5" stops at the dot and is
    // refused.
    if (!rs.decimalSeparator.isEmpty() &&
        QStringView(t).mid(pos, rs.decimalSeparator.size()) == rs.decimalSeparator) {
        pos += rs.decimalSeparator.size();
        normal.append('.');
        while (pos < t.size() && t.at(pos) >= u'0' && t.at(pos) <= u'9') {
            take(pos);
            ++mantissaDigits;
        }
    }
    // Digits on both sides of the separator are counted together, so ",5" has enough while a sign
    // or separator alone does not.
    if (mantissaDigits == 0)
        return false;
    if (pos < t.size() && (t.at(pos) == u'e' || t.at(pos) == u'E')) {
        normal.append('e');
        ++pos;
        if (pos < t.size() && (t.at(pos) == u'-' || t.at(pos) == u'+'))
            take(pos);
        int expDigits = 0;
        while (pos < t.size() && t.at(pos) >= u'0' && t.at(pos) <= u'9') {
            take(pos);
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (pos != t.size())
        return false;
    bool ok = false;
    const double v = QByteArrayView(normal.constData(), normal.size()).toDouble(&ok);
    // An exponent too large for a double, as in "1e999", is refused here and never stored as
    // infinity.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double textToFloat(const QString &text, const QString &fieldName, const RegionalSettings &rs)
{
    double value = 0;
    if (!tryTextToFloat(text, value, rs)) {
        throw AppError(QCoreApplication::translate(
                           "FieldText", "'%1' is not a valid floating point value for field '%2'")
                           .arg(text, fieldName));
    }
    return value;
}

QString dateToText(double value, const RegionalSettings &rs)
{
    return DateTexts::formatDatePattern(DateValue::toDate(value), rs.shortDateFormat, rs);
}

QString dateTimeToText(double value, const RegionalSettings &rs)
{
    QString text = DateTexts::formatDatePattern(DateValue::toDate(value), rs.shortDateFormat, rs);
    const QTime time = DateValue::toTime(value);
    // Midnight is written as the date alone; tryTextToDateTime reads such a text back as midnight,
    // so nothing is lost.
    if (time.msecsSinceStartOfDay() != 0)
        text += u' ' + DateTexts::formatTimePattern(time, rs.longTimeFormat, rs);
    return text;
}

bool tryTextToDate(const QString &text, double &value, const RegionalSettings &rs)
{
    qsizetype pos = 0;
    QDate date;
    if (!DateTexts::scanDate(text, pos, rs, date) || !DateTexts::atEnd(text, pos)) {
        // Formats with text of their own ("2013. 12. 31.", "31.12.2013 г.") read by their pattern.
        pos = 0;
        DateTexts::skipSpacing(text, pos);
        if (!DateTexts::matchDatePattern(text, pos, rs, date) ||
            !DateTexts::atEndOfPattern(text, pos))
            return false;
    }
    value = DateValue::fromDate(date);
    return true;
}

namespace {

// A date, optionally followed by a time; or a time alone, which stands for that time on day zero.
bool scanDateTime(const QString &text, const RegionalSettings &rs, double &value)
{
    qsizetype pos = 0;
    QDate date;
    QTime time(0, 0);
    if (DateTexts::scanDate(text, pos, rs, date)) {
        // Once a date has been read, the rest must be a time or nothing. The date is tried first,
        // so where both separators are ".", "10.11" is a day and month and not a time.
        if (!DateTexts::atEnd(text, pos) &&
            (!DateTexts::scanTime(text, pos, rs, time) || !DateTexts::atEnd(text, pos)))
            return false;
        value = DateValue::fromDateAndMsecs(date, time.msecsSinceStartOfDay());
        return true;
    }
    pos = 0;
    if (!DateTexts::scanTime(text, pos, rs, time) || !DateTexts::atEnd(text, pos))
        return false;
    // The time as a fraction of a day of 86400000 ms: 06:00 gives 0.25.
    value = time.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

// The same, laid out exactly as the regional patterns write it.
bool matchDateTime(const QString &text, const RegionalSettings &rs, double &value)
{
    qsizetype pos = 0;
    QDate date;
    QTime time(0, 0);
    DateTexts::skipSpacing(text, pos);
    if (DateTexts::matchDatePattern(text, pos, rs, date)) {
        DateTexts::skipSpacing(text, pos);
        if (!DateTexts::atEndOfPattern(text, pos) &&
            (!DateTexts::matchTimePattern(text, pos, rs, time) ||
             !DateTexts::atEndOfPattern(text, pos)))
            return false;
        value = DateValue::fromDateAndMsecs(date, time.msecsSinceStartOfDay());
        return true;
    }
    // A failed date match may have moved pos, so the time alone starts again from the beginning.
    pos = 0;
    DateTexts::skipSpacing(text, pos);
    if (!DateTexts::matchTimePattern(text, pos, rs, time) || !DateTexts::atEndOfPattern(text, pos))
        return false;
    value = time.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

} // namespace

bool tryTextToDateTime(const QString &text, double &value, const RegionalSettings &rs)
{
    // The order matters for numbers both readings accept: the tolerant scan wins, and the pattern
    // sees only what the scan refused.
    return scanDateTime(text, rs, value) || matchDateTime(text, rs, value);
}

double textToDate(const QString &text, const RegionalSettings &rs)
{
    double value = 0;
    if (!tryTextToDate(text, value, rs))
        throw AppError(
            QCoreApplication::translate("FieldText", "''%1'' is not a valid date").arg(text));
    return value;
}

double textToDateTime(const QString &text, const RegionalSettings &rs)
{
    double value = 0;
    if (!tryTextToDateTime(text, value, rs))
        throw AppError(
            QCoreApplication::translate("FieldText", "''%1'' is not a valid date and time")
                .arg(text));
    return value;
}

// Independent of the regional settings. Month, day, hour and minute need two digits each, the time
// and its seconds may be left out, and a zone or fraction of a second is not accepted.
bool tryIsoDateTime(const QString &text, double &value)
{
    static const QRegularExpression iso(
        u"^\\s*(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"_s);
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return false;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    // Groups that did not take part are empty and convert to 0, so a date alone means midnight.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    // The expression checks only the shape; "2024-02-30" or an hour of 25 gets this far and is
    // refused here.
    if (!date.isValid() || !time.isValid())
        return false;
    value = DateValue::fromDateAndMsecs(date, time.msecsSinceStartOfDay());
    return true;
}

bool tryPlainFloat(const QString &text, double &value, const RegionalSettings &rs)
{
    // With "." as group separator, "1.234" could mean 1234 or a little over 1, so it is refused
    // instead of guessed. "1.5" and "1234.567" do not have the shape of a group and are still
    // read.
    if (rs.groupSeparator == u"."_s) {
        static const QRegularExpression group(u"^\\s*[-+]?\\d{1,3}\\.\\d{3}\\s*$"_s);
        if (group.match(text).hasMatch())
            return false;
    }
    static const RegionalSettings plain = RegionalSettings::invariant();
    return tryTextToFloat(text, value, plain);
}

QString formatMoney(double value, const RegionalSettings &rs)
{
    // In full such an amount would fill a card, a total or a reminder with hundreds of digits.
    if (!(std::fabs(value) < kLargestPlainMoney)) {
        // NaN arrives here too, since the negated comparison above is true for it.
        if (std::isnan(value))
            return QStringLiteral("?");
        if (std::isinf(value))
            return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");
        QString text = QString::number(value, 'E', 2);
        text.replace(u'.', rs.decimalSeparator);
        return text;
    }
    QString digits = QString::number(std::fabs(value), 'f', 2);
    const qsizetype dot = digits.indexOf(u'.');
    QString whole = digits.left(dot);
    const QString fraction = digits.mid(dot + 1);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: "1234567" gets one
        // before the 2 and one before the 5. The test for i > 0 keeps "123" from starting with
        // one.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += rs.groupSeparator;
        grouped += whole.at(i);
    }
    // The sign is decided on the rounded digits, so -0.004 is shown as zero without a minus.
    const bool negative = value < 0 && (whole != u"0"_s || fraction != u"00"_s);
    return (negative ? u"-"_s : QString()) + grouped + rs.decimalSeparator + fraction;
}

QString cutToWidth(const QString &text, int maxChars)
{
    // A limit of zero or less means no cut. The size in UTF-16 units is never below the number of
    // characters, so a text that passes this test needs no counting.
    if (maxChars <= 0 || text.size() <= maxChars)
        return text;
    // Count characters, not UTF-16 units, and never split a surrogate pair.
    qsizetype pos = 0;
    int chars = 0;
    while (pos < text.size() && chars < maxChars) {
        // A pair moves pos by two but counts once: an emoji followed by "ab", cut to 2, keeps the
        // emoji and "a". A lone surrogate counts as one character.
        pos += (text.at(pos).isHighSurrogate() && pos + 1 < text.size() &&
                text.at(pos + 1).isLowSurrogate())
                   ? 2
                   : 1;
        ++chars;
    }
    return text.left(pos);
}

} // namespace FieldText
