#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The plain-ASCII rules of our files and formats: names, keys and numbers there are
// ASCII, and only A to Z change case, so that a text in another script compares and
// reads as it was typed, whatever the user's locale.
namespace AsciiText {

constexpr char16_t toLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}
constexpr char16_t toUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}
inline QChar toLower(QChar c)
{
    return QChar(toLower(c.unicode()));
}
QString toLower(QString text);
QString toUpper(QString text);

// Characters trimming drops: a blank (space or tab), or a space or control character.
constexpr bool isBlank(QChar c)
{
    return c.unicode() == u' ' || c.unicode() == u'\t';
}
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
constexpr bool isSpaceOrControl(QChar c)
{
    return c.unicode() <= u' ';
}
// The text, or the bytes, without the leading and trailing characters drop holds for.
template<typename View, typename Drop> View trimmedView(View text, Drop drop)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && drop(text.at(start)))
        ++start;
    while (end > start && drop(text.at(end - 1)))
        --end;
    return text.sliced(start, end - start);
}
template<typename Drop> QStringView trimmed(QStringView text, Drop drop)
{
    return trimmedView(text, drop);
}
template<typename Drop> QByteArrayView trimmed(QByteArrayView bytes, Drop drop)
{
    return trimmedView(bytes, drop);
}

// True when every byte is a plain ASCII character, which reads the same as UTF-8
// and as Latin-1.
constexpr bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The UTF-8 byte-order mark a file may start with.
bool startsWithByteOrderMark(QByteArrayView bytes);
// The bytes after one leading byte-order mark, if there is one.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

// 0 to 9 only: digits of other scripts are no part of a number in our files.
constexpr bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
constexpr int digitValue(QChar c)
{
    return c.unicode() - u'0';
}
// Reads at most maxDigits digits at pos and moves pos past them; count gets how
// many were read. The result is their value, 0 when there is none.
qint64 readDigits(QStringView text, qsizetype &pos, int maxDigits, int &count);

} // namespace AsciiText
