/*
 * Sets or removes keys of one section in the bytes of an INI text and gives back the new bytes,
 * the other lines staying in their order. The text is split into lines that own their bytes, the
 * changes are applied to that list in turn, and the list is joined again. Each change searches the
 * list afresh, since earlier ones may have shifted its indexes. Values go through
 * IniFile::encodeValue, so one with line breaks still fills a single line.
 */
#include "store/IniKeyPatch.h"

#include "store/IniFile.h"
#include "text/AsciiText.h"
#include "util/TextDecoding.h"

#include <vector>

namespace {

struct Line {
    QByteArray text; // without its end
    QByteArray end;  // "\r\n", "\n", "\r" or nothing for a last line without one
};

std::vector<Line> splitLines(QByteArrayView bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        Line line{bytes.sliced(start, end - start).toByteArray(), {}};
        if (end < bytes.size()) {
            // CR LF is one end of width 2; taken as two ends it would add an empty line. "a\r\nb"
            // gives "a" with its end and "b" with none.
            const qsizetype width =
                bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
            line.end = bytes.sliced(end, width).toByteArray();
            end += width;
        }
        lines.push_back(std::move(line));
        start = end;
    }
    return lines;
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    return AsciiText::trimmed(text, [](char c) { return AsciiText::isBlank(c); });
}

// The section name of a header line, or nothing.
std::optional<QByteArrayView> sectionOf(QByteArrayView line)
{
    const QByteArrayView text = trimmedBlanks(line);
    if (!text.startsWith('['))
        return std::nullopt;
    // A header without "]" runs to the end of the line: "[main" has size 5, so 4 bytes after the
    // bracket are the name.
    const qsizetype close = text.indexOf(']');
    return text.sliced(1, (close < 0 ? text.size() : close) - 1);
}

// The key name of a key line, or nothing.
std::optional<QByteArrayView> keyOf(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    // A line such as "[a=b]" is a header, although it holds "=".
    if (equals < 0 || sectionOf(line))
        return std::nullopt;
    return trimmedBlanks(line.first(equals));
}

bool sameName(QByteArrayView name, const QString &wanted)
{
    return QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0;
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QByteArray PatchIniKeys(const QByteArray &bytes, const QString &section,
                        const QList<IniKeyChange> &changes)
{
    QByteArrayView body(bytes);
    QByteArray mark;
    // The marks are set aside because a first line that began with one would not be seen as a
    // header.
    while (AsciiText::startsWithByteOrderMark(body)) {
        const QByteArrayView rest = AsciiText::withoutByteOrderMark(body);
        mark += body.first(body.size() - rest.size());
        body = rest;
    }
    QByteArray converted;
    bool utf8 = body.isValidUtf8();
    if (!utf8) {
        // Values beyond ASCII cannot be told apart from the code page's own bytes:
        // then the whole file becomes UTF-8, as any save of it would make it.
        for (const IniKeyChange &change : changes) {
            if (change.value && !isAscii(*change.value))
                utf8 = true;
        }
        if (utf8) {
            converted = DecodeUtf8OrWindows1252(body).toUtf8();
            body = converted;
        }
    }
    std::vector<Line> lines = splitLines(body);
    // Added lines end as the first ended line does, or in CR LF when no line has an end.
    QByteArray lineEnd = "\r\n";
    for (const Line &line : lines) {
        if (!line.end.isEmpty()) {
            lineEnd = line.end;
            break;
        }
    }
    const auto lineOf = [](const QString &key, const QByteArray &name, const QString &value) {
        return (name.isEmpty() ? key.toUtf8() : name) + '=' + IniFile::encodeValue(value).toUtf8();
    };

    for (const IniKeyChange &change : changes) {
        // Where the section is, where its key is, and its last line that is not blank.
        qsizetype header = -1;
        qsizetype keyLine = -1;
        qsizetype lastFilled = -1;
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
            const QByteArrayView text(lines[size_t(i)].text);
            if (const auto name = sectionOf(text)) {
                // The next header ends the section, even one of the same name.
                if (header >= 0)
                    break;
                if (sameName(*name, section)) {
                    header = i;
                    lastFilled = i;
                }
                continue;
            }
            if (header < 0)
                continue;
            if (!trimmedBlanks(text).isEmpty())
                lastFilled = i;
            const auto key = keyOf(text);
            // Of a key given twice, the first line is the one changed or removed.
            if (keyLine < 0 && key && sameName(*key, change.key))
                keyLine = i;
        }
        if (keyLine >= 0) {
            Line &line = lines[size_t(keyLine)];
            if (!change.value) {
                lines.erase(lines.begin() + keyLine);
                continue;
            }
            // The name as the file spells it, with whatever stood before the "=".
            const QByteArray name = line.text.left(line.text.indexOf('='));
            // "Name = x" set to 5 becomes "Name =5".
            line.text = name + '=' + IniFile::encodeValue(*change.value).toUtf8();
            continue;
        }
        // Removing an absent key must not create its section.
        if (!change.value)
            continue;
        if (header < 0) {
            if (!lines.empty() && lines.back().end.isEmpty())
                lines.back().end = lineEnd;
            lines.push_back({'[' + section.toUtf8() + ']', lineEnd});
            lastFilled = qsizetype(lines.size()) - 1;
        }
        Line &after = lines[size_t(lastFilled)];
        // Without an end here, the new key would run on in the same line as the old last one.
        if (after.end.isEmpty())
            after.end = lineEnd;
        // Blank lines before the next header stay below the new key: with "[main]", "A=1", "",
        // "[x]", lastFilled is 1 and the key goes in at 2.
        lines.insert(lines.begin() + lastFilled + 1,
                     {lineOf(change.key, QByteArray(), *change.value), lineEnd});
    }

    QByteArray out = mark;
    for (const Line &line : lines)
        out += line.text + line.end;
    return out;
}
