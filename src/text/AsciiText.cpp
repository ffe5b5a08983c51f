/*
 * Changes case, detects and strips byte-order marks, and reads runs of digits by rules that depend
 * on ASCII alone.
 */
#include "text/AsciiText.h"

namespace AsciiText {

QString toLower(QString text)
{
    for (QChar &c : text)
        c = QChar(toLower(c.unicode()));
    return text;
}

QString toUpper(QString text)
{
    for (QChar &c : text)
        c = QChar(toUpper(c.unicode()));
    return text;
}

bool startsWithByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return startsWithByteOrderMark(bytes) ? bytes.sliced(3) : bytes;
}

qint64 readDigits(QStringView text, qsizetype &pos, int maxDigits, int &count)
{
    qint64 value = 0;
    count = 0;
    // The limit can end the read inside a longer run: "20131231" with maxDigits 4 gives 2013 and
    // leaves pos on "1231".
    while (count < maxDigits && pos < text.size() && isDigit(text.at(pos))) {
        value = value * 10 + digitValue(text.at(pos));
        ++count;
        ++pos;
    }
    return value;
}

} // namespace AsciiText
