#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The rules of the language file text: lines, section headers and key=value entries.
namespace LanguageFile {

// Section that holds the entries before the first header.
inline constexpr char16_t kDefaultSection[] = u"---default---";

// A language file holds a few short texts; a larger file is refused whole, so that a
// broken or hostile one can neither freeze the program nor feed a window a text the
// window system cannot show.
inline constexpr qint64 kMaxFileSize = 1024 * 1024;
// Longer values are cut to this many characters.
inline constexpr qsizetype kMaxValueLength = 4096;

// The lines of a language file. A UTF-8 byte-order mark at the start is skipped and
// lines end with CR, LF or CR LF. A line that is not valid UTF-8 (saved by an editor
// in an 8-bit code page) is read as Windows-1252, so one stray byte spoils no other line.
QStringList splitLines(const QByteArray &bytes);

// One line of bytes as text: UTF-8, or Windows-1252 when it is not valid UTF-8.
QString decodeLine(QByteArrayView bytes);

// Whether the line is a section header: it holds a "[" anywhere.
bool isSectionHeader(QStringView line);

// The section name of a header: the text after the first "[" up to the first "]",
// to the end of the line without one, empty when the first "]" comes before the "[".
QString sectionName(QStringView line);

// The text without leading and trailing blanks and control characters.
QStringView trimmed(QStringView text);

// A 32-bit integer in decimal, or in hexadecimal after "$", "x" or "0x" (either case),
// each with an optional sign. Sets ok to false (and returns 0) for anything else,
// including an empty text and a number outside the 32-bit range.
qint32 parseNumber(QStringView text, bool *ok = nullptr);

struct Entry {
    quint16 key = 0;
    QString value;
};

// Key and value of an entry line: the key is the text before the first "=" as a
// number (0 when it is none), cut to its low 16 bits; the value is the rest. A line
// without "=" gives key 0 and an empty value. The value is cut to kMaxValueLength.
Entry parseEntry(QStringView line);

} // namespace LanguageFile
