/*
 * Cuts the raw bytes of a language file into lines and takes single lines apart, either as a
 * section header or as a number=value entry. splitLines passes every line through decodeLine, so
 * the encoding is settled line by line, and parseEntry builds on trimmed and parseNumber. Nothing
 * is kept between calls, and malformed text yields empty or zero results rather than an exception.
 */
#include "i18n/LanguageFile.h"

#include "text/AsciiText.h"
#include "util/TextDecoding.h"

namespace LanguageFile {

namespace {

// Letters give 10 to 15 even when a decimal number is being read; parseNumber refuses them there
// by comparing the digit with its base.
int hexDigit(QChar c)
{
    if (AsciiText::isDigit(c))
        return AsciiText::digitValue(c);
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString decodeLine(QByteArrayView bytes)
{
    return DecodeUtf8OrWindows1252(bytes);
}

QStringList splitLines(const QByteArray &bytes)
{
    const QByteArrayView view = AsciiText::withoutByteOrderMark(bytes);

    QStringList lines;
    qsizetype start = 0;
    // The bytes "a\r\n\nb" give "a", "" and "b": CR LF ends one line, and the empty line after it
    // is kept.
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char c = view[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(decodeLine(view.sliced(start, i - start)));
        if (c == '\r' && i + 1 < view.size() && view[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Picks up a last line that has no line end. After a final line end start equals the size, so
    // no extra empty line appears.
    if (start < view.size())
        lines.append(decodeLine(view.sliced(start)));
    return lines;
}

bool isSectionHeader(QStringView line)
{
    return line.contains(u'[');
}

QString sectionName(QStringView line)
{
    const qsizetype open = line.indexOf(u'[');
    if (open < 0)
        return QString();
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return line.sliced(open + 1).toString();
    if (close < open)
        return QString();
    return line.sliced(open + 1, close - open - 1).toString();
}

QStringView trimmed(QStringView text)
{
    return AsciiText::trimmed(text, AsciiText::isSpaceOrControl);
}

qint32 parseNumber(QStringView text, bool *ok)
{
    if (ok)
        *ok = false;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digit after it, such as "-" or "$", is no number.
    if (i >= text.size())
        return 0;

    // Decimal numbers must fit a signed 32-bit integer; hexadecimal ones may use all
    // 32 bits ("$FFFFFFFF" is -1).
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    // The value is at most 32 bits wide before each step, so multiplying by 16 and adding a digit
    // cannot overflow 64 bits.
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return 0;
        value = value * base + digit;
        if (value > limit)
            return 0;
    }

    // Negating the unsigned bits avoids signed overflow: "-2147483648" stays 0x80000000, which is
    // the lowest qint32.
    auto bits = static_cast<quint32>(value);
    if (negative)
        bits = 0u - bits;
    if (ok)
        *ok = true;
    return static_cast<qint32>(bits);
}

Entry parseEntry(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return Entry();
    Entry entry;
    // Numbers outside 16 bits wrap: 65537 becomes key 1 and -1 becomes key 65535.
    entry.key = static_cast<quint16>(
        static_cast<quint32>(parseNumber(trimmed(line.first(equals)))) & 0xFFFFu);
    QStringView value = trimmed(line.sliced(equals + 1));
    if (value.size() > kMaxValueLength) {
        qsizetype cut = kMaxValueLength;
        if (value[cut - 1].isHighSurrogate()) // never half a character
            --cut;
        value = value.first(cut);
    }
    entry.value = value.toString();
    return entry;
}

} // namespace LanguageFile
