#include "store/IniFile.h"

#include "text/AsciiText.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/TextDecoding.h"
#include "util/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <utility>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

const QString kLinesMarker = QStringLiteral("{lines}");

// The text as UTF-8, from UTF-8 or Windows-1252 bytes. Every leading byte-order mark
// goes: one left in the text would be written back as the mark of the saved file and
// dropped on the next read, so the first line would change its meaning between a save
// and the next load. Bytes that are UTF-8 already are kept as they are, not copied.
QByteArray utf8Text(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    while (AsciiText::startsWithByteOrderMark(view))
        view = AsciiText::withoutByteOrderMark(view);
    if (!view.isValidUtf8())
        return DecodeUtf8OrWindows1252(view).toUtf8();
    return view.size() == bytes.size() ? bytes : view.toByteArray();
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    return AsciiText::trimmed(text, [](char c) { return AsciiText::isBlank(c); });
}

// Where the first "=" is, -1 when there is none; a plain loop is quicker for the
// short lines of an INI file than the general search.
qsizetype indexOfEquals(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '=')
            return i;
    }
    return -1;
}

size_t lineFeeds(QByteArrayView bytes)
{
    size_t count = 0;
    if (bytes.isEmpty()) // no bytes may have no address either, which memchr must not get
        return count;
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    while ((at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))))) {
        ++count;
        ++at;
    }
    return count;
}

// A line that holds nothing but white space, as a text's trimming sees it.
bool isWhiteLine(QByteArrayView text)
{
    return AsciiText::isAscii(text) ? text.trimmed().isEmpty()
                                    : QString::fromUtf8(text).trimmed().isEmpty();
}

} // namespace

IniFile::Line IniFile::ownLine(QByteArray text, Line::Kind kind, qsizetype nameStart,
                               qsizetype nameLength)
{
    Line line;
    line.length = text.size();
    line.own = std::move(text);
    line.owned = true;
    line.kind = kind;
    line.nameStart = nameStart;
    line.nameLength = nameLength;
    line.asciiName = AsciiText::isAscii(QByteArrayView(line.own).sliced(nameStart, nameLength));
    return line;
}

qsizetype IniFile::scanLine(const char *chars, qsizetype start, qsizetype n, Line &line)
{
    // One pass over the line's bytes finds its end, its kind and its name: thousands
    // of bill files are read in a row. Only CR and LF among the bytes up to CR end a
    // line, so most bytes cost one comparison.
    const auto endsLine = [](char c) {
        return static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n');
    };
    line.start = start;
    qsizetype i = start;
    while (i < n && AsciiText::isBlank(chars[i]))
        ++i;
    qsizetype end = i;
    qsizetype nameStart = i;
    qsizetype nameEnd = i;
    bool ascii = true;
    if (i < n && chars[i] == '[') {
        nameStart = ++end;
        while (end < n && chars[end] != ']' && !endsLine(chars[end]))
            ascii &= static_cast<unsigned char>(chars[end++]) < 0x80;
        nameEnd = end;
        line.kind = Line::Section;
    } else {
        while (end < n && chars[end] != '=' && !endsLine(chars[end]))
            ascii &= static_cast<unsigned char>(chars[end++]) < 0x80;
        nameEnd = end;
        if (end < n && chars[end] == '=')
            line.kind = Line::Key;
    }
    while (end < n && !endsLine(chars[end]))
        ++end;
    line.length = end - start;
    if (line.kind != Line::Other) {
        while (nameStart < nameEnd && AsciiText::isBlank(chars[nameStart]))
            ++nameStart;
        while (nameEnd > nameStart && AsciiText::isBlank(chars[nameEnd - 1]))
            --nameEnd;
        line.nameStart = nameEnd > nameStart ? nameStart - start : 0;
        line.nameLength = nameEnd - nameStart;
        line.asciiName = ascii;
    }
    if (end < n && chars[end] == '\r' && end + 1 < n && chars[end + 1] == '\n')
        ++end;
    return end + 1;
}

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    ini.m_text = utf8Text(bytes);
    const QByteArrayView all(ini.m_text);
    // Room for every line at once.
    ini.m_lines.reserve(lineFeeds(all) + 1);
    for (qsizetype start = 0; start < all.size();)
        start = scanLine(all.data(), start, all.size(), ini.m_lines.emplace_back());
    return ini;
}

bool IniFile::load(const QString &path, QString *error)
{
    m_lines.clear();
    m_text.clear();
    WholeFile file = WholeFile::read(path, std::numeric_limits<qsizetype>::max() / 2);
    if (file.status == WholeFile::Missing)
        return true;
    if (file.status != WholeFile::Ok) {
        if (error)
            *error = file.error;
        return false;
    }
    *this = fromBytes(file.bytes);
    return true;
}

bool IniFile::isNamed(const Line &line, QStringView name) const
{
    const QByteArrayView bytes = nameOf(line);
    // Case-blind comparison folds unit by unit, so a plain ASCII name matches only
    // a name of its length; our own files write every name as the program spells it.
    if (line.asciiName) {
        if (bytes.size() != name.size())
            return false;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char16_t x = static_cast<unsigned char>(bytes.at(i));
            const char16_t y = name.at(i).unicode();
            if (y >= 0x80) // a letter beyond ASCII may fold to an ASCII one (K to k)
                return QString::fromLatin1(bytes).compare(name, Qt::CaseInsensitive) == 0;
            if (AsciiText::toLower(x) != AsciiText::toLower(y))
                return false;
        }
        return true;
    }
    return QString::fromUtf8(bytes).compare(name, Qt::CaseInsensitive) == 0;
}

int IniFile::findSection(const QString &section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section && isNamed(line, section))
            return int(i);
    }
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    for (size_t i = size_t(sectionLine) + 1; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section)
            break;
        if (line.kind == Line::Key && isNamed(line, key))
            return int(i);
    }
    return -1;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const int s = findSection(section);
    if (s < 0)
        return names;
    for (size_t i = size_t(s) + 1; i < m_lines.size() && m_lines[i].kind != Line::Section; ++i) {
        if (m_lines[i].kind != Line::Key)
            continue;
        const QString name = QString::fromUtf8(nameOf(m_lines[i]));
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    QString value;
    return tryReadString(section, key, value) ? value : defaultValue;
}

bool IniFile::tryReadString(const QString &section, const QString &key, QString &value) const
{
    const int s = findSection(section);
    const int k = s < 0 ? -1 : findKey(s, key);
    if (k < 0)
        return false;
    value = valueOf(m_lines[size_t(k)]);
    return true;
}

IniFile::Keys::Keys(QStringList names)
    : m_names(std::move(names))
    , m_next(size_t(m_names.size()), -1)
{
    std::fill(std::begin(m_first), std::end(m_first), -1);
    m_ascii.reserve(size_t(m_names.size()));
    for (const QString &name : std::as_const(m_names)) {
        const bool ascii =
            std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
        m_ascii.push_back(ascii && !name.isEmpty() ? name.toLatin1() : QByteArray());
    }
    for (qsizetype k = m_names.size() - 1; k >= 0; --k) {
        const QByteArray &ascii = m_ascii[size_t(k)];
        if (ascii.isEmpty()) {
            m_others.insert(m_others.begin(), k);
            continue;
        }
        qsizetype &first = m_first[bucketOf(ascii)];
        m_next[size_t(k)] = first;
        first = k;
    }
}

qsizetype IniFile::Keys::bucketOf(QByteArrayView ascii)
{
    const auto lower = [](char c) { return qsizetype(AsciiText::toLower(char16_t(c))); };
    return (ascii.size() * 7 + lower(ascii.front()) * 3 + lower(ascii.back())) % kBuckets;
}

std::vector<std::optional<QString>> IniFile::readValues(const QString &section,
                                                        const Keys &keys) const
{
    std::vector<std::optional<QString>> values(size_t(keys.size()));
    const int s = findSection(section);
    if (s < 0)
        return values;
    const auto take = [&](const Line &line, qsizetype k) {
        if (values[size_t(k)] || !isNamed(line, keys.m_names.at(k)))
            return false;
        values[size_t(k)] = valueOf(line);
        return true;
    };
    // The first line of a key given twice counts, as for a single lookup.
    qsizetype left = keys.size();
    for (size_t i = size_t(s) + 1; left > 0 && i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section)
            break;
        if (line.kind != Line::Key)
            continue;
        if (!line.asciiName || line.nameLength == 0) {
            for (qsizetype k = 0; k < keys.size(); ++k)
                left -= take(line, k);
            continue;
        }
        const QByteArrayView name = nameOf(line);
        for (qsizetype k = keys.m_first[Keys::bucketOf(name)]; k >= 0; k = keys.m_next[size_t(k)]) {
            const QByteArray &ascii = keys.m_ascii[size_t(k)];
            if (values[size_t(k)] || ascii.size() != name.size())
                continue;
            // Our own files write every name as the program spells it; others may
            // change the case of its letters.
            bool same = true;
            for (qsizetype c = 0; same && c < name.size(); ++c) {
                same = name[c] == ascii[c] || AsciiText::toLower(char16_t(name[c])) ==
                                                  AsciiText::toLower(char16_t(ascii[c]));
            }
            if (same) {
                values[size_t(k)] = valueOf(line);
                --left;
            }
        }
        for (const qsizetype k : keys.m_others)
            left -= take(line, k);
    }
    return values;
}

QString IniFile::valueOf(const Line &line) const
{
    const QByteArrayView text = textOf(line);
    QByteArrayView v = trimmedBlanks(text.sliced(indexOfEquals(text) + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    // Most values hold no line breaks and are taken as they are.
    if (v.isEmpty() || v.front() != '{')
        return QString::fromUtf8(v);
    return decodeValue(QString::fromUtf8(v));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // The line is converted straight into its one buffer: a save writes every field
    // of a bill.
    const QString encoded = encodeValue(value);
    QStringEncoder toUtf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray text(toUtf8.requiredSpace(key.size() + 1 + encoded.size()), Qt::Uninitialized);
    char *end = toUtf8.appendToBuffer(text.data(), key);
    const qsizetype nameLength = end - text.constData();
    *end++ = '=';
    end = toUtf8.appendToBuffer(end, encoded);
    text.truncate(end - text.constData());
    Line line = ownLine(std::move(text), Line::Key, 0, nameLength);
    int s = findSection(section);
    if (s < 0) {
        const QByteArray header = section.toUtf8();
        m_lines.push_back(ownLine('[' + header + ']', Line::Section, 1, header.size()));
        m_lines.push_back(std::move(line));
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        m_lines[size_t(k)] = std::move(line);
        return;
    }
    // A new key goes after the last non-empty line of its section.
    size_t insertAt = size_t(s) + 1;
    for (size_t i = size_t(s) + 1; i < m_lines.size() && m_lines[i].kind != Line::Section; ++i) {
        if (!isWhiteLine(textOf(m_lines[i])))
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + qsizetype(insertAt), std::move(line));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    const int s = findSection(section);
    const int k = s < 0 ? -1 : findKey(s, key);
    if (k >= 0)
        m_lines.erase(m_lines.begin() + k);
}

QByteArray IniFile::toBytes() const
{
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += line.length + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const Line &line : m_lines) {
        bytes += textOf(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool IniFile::trySave(const QString &path, QString *error, AtomicFileBatch *batch) const
{
    return batch ? batch->replaceFile(path, toBytes(), error)
                 : AtomicFileBatch::replaceAtOnce(path, toBytes(), error);
}

void IniFile::save(const QString &path, AtomicFileBatch *batch) const
{
    if (!trySave(path, nullptr, batch))
        throw AppError(tr("Unable to write to %1").arg(path));
}

QString IniFile::encodeValue(const QString &value)
{
    if (!value.contains(u'\n') && !value.contains(u'\r') && !value.startsWith(kLinesMarker))
        return value;
    QString out = kLinesMarker;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u' ' && i == value.size() - 1)
            out += u"\\s";
        else if (c == u'\t' && i == value.size() - 1)
            out += u"\\t";
        else
            out += c;
    }
    return out;
}

QString IniFile::decodeValue(const QString &raw)
{
    if (raw.isEmpty() || raw.front() != kLinesMarker.front() || !raw.startsWith(kLinesMarker))
        return raw;
    // Written straight into a text of the largest size it can have: the notes of
    // many bills come here.
    QString out(raw.size() - kLinesMarker.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (qsizetype i = kLinesMarker.size(); i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\' || i + 1 >= raw.size()) {
            *to++ = c;
            continue;
        }
        const QChar e = raw.at(++i);
        if (e == u'n')
            *to++ = u'\n';
        else if (e == u'r')
            *to++ = u'\r';
        else if (e == u's')
            *to++ = u' ';
        else if (e == u't')
            *to++ = u'\t';
        else
            *to++ = e;
    }
    out.truncate(to - out.constData());
    return out;
}
