#include "store/IniFile.h"

#include "text/AsciiText.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/TextDecoding.h"
#include "util/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

const QString kLinesMarker = QStringLiteral("{lines}");

QString decodeText(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    // Every leading byte-order mark goes: one left in the text would be written back
    // as the mark of the saved file and dropped on the next read, so the first line
    // would change its meaning between a save and the next load.
    while (AsciiText::startsWithByteOrderMark(view))
        view = AsciiText::withoutByteOrderMark(view);
    return DecodeUtf8OrWindows1252(view);
}

QStringView trimmedBlanks(QStringView text)
{
    return AsciiText::trimmed(text, AsciiText::isBlank);
}

// Names compared without regard to case, as QString::compare does it, but with the
// plain ASCII names of our own files settled without its per-character folding:
// loading thousands of bills looks up every key of every file. Case-blind comparison
// folds unit by unit, so texts of different lengths never match.
// Where the first "=" is, -1 when there is none; a plain loop is quicker for the
// short lines of an INI file than the general search.
qsizetype indexOfEquals(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'=')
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

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    // Our own files write every name as the program spells it.
    if (a == b)
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.mid(i).compare(b.mid(i), Qt::CaseInsensitive) == 0;
        if (AsciiText::toLower(x) != AsciiText::toLower(y))
            return false;
    }
    return true;
}

} // namespace

IniFile::Line IniFile::parseLine(QStringView text)
{
    Line line;
    line.length = text.size();
    const auto setName = [&line, text](QStringView name) {
        const QStringView trimmed = trimmedBlanks(name);
        line.nameStart = trimmed.isEmpty() ? 0 : trimmed.data() - text.data();
        line.nameLength = trimmed.size();
    };
    qsizetype i = 0;
    while (i < text.size() && AsciiText::isBlank(text.at(i)))
        ++i;
    if (i < text.size() && text.at(i) == u'[') {
        const qsizetype close = text.indexOf(u']', i + 1);
        line.kind = Line::Section;
        setName(text.mid(i + 1, (close < 0 ? text.size() : close) - i - 1));
        return line;
    }
    const qsizetype eq = indexOfEquals(text);
    if (eq >= 0) {
        line.kind = Line::Key;
        setName(text.left(eq));
    }
    return line;
}

IniFile::Line IniFile::ownLine(QString text, Line::Kind kind, qsizetype nameStart,
                               qsizetype nameLength)
{
    Line line;
    line.length = text.size();
    line.own = std::move(text);
    line.owned = true;
    line.kind = kind;
    line.nameStart = nameStart;
    line.nameLength = nameLength;
    return line;
}

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    ini.m_text = decodeText(bytes);
    const QString &text = ini.m_text;
    // Room for every line at once: thousands of bill files are read in a row.
    ini.m_lines.reserve(lineFeeds(bytes) + 1);
    const QStringView all(text);
    const char16_t *const chars = all.utf16();
    qsizetype start = 0;
    const qsizetype n = all.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && chars[end] != u'\r' && chars[end] != u'\n')
            ++end;
        Line &line = ini.m_lines.emplace_back(parseLine(all.mid(start, end - start)));
        line.start = start;
        if (end < n && chars[end] == u'\r' && end + 1 < n && chars[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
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

int IniFile::findSection(const QString &section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section && line.nameLength == section.size() &&
            sameName(nameOf(line), section))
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
        if (line.kind == Line::Key && line.nameLength == key.size() && sameName(nameOf(line), key))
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
        const QString name = nameOf(m_lines[i]).toString();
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

std::vector<std::optional<QString>> IniFile::readValues(const QString &section,
                                                        const QStringList &keys) const
{
    std::vector<std::optional<QString>> values(size_t(keys.size()));
    const int s = findSection(section);
    if (s < 0)
        return values;
    // The keys chained by their length, so that each line of the section is compared
    // only with the few keys as long as its name.
    constexpr qsizetype kBuckets = 32;
    qsizetype firstOfLength[kBuckets];
    std::fill(std::begin(firstOfLength), std::end(firstOfLength), -1);
    QVarLengthArray<qsizetype, 32> nextOfLength(keys.size());
    for (qsizetype k = keys.size() - 1; k >= 0; --k) {
        qsizetype &first = firstOfLength[keys.at(k).size() % kBuckets];
        nextOfLength[k] = first;
        first = k;
    }
    // The first line of a key given twice counts, as for a single lookup.
    qsizetype left = keys.size();
    for (size_t i = size_t(s) + 1; left > 0 && i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section)
            break;
        if (line.kind != Line::Key)
            continue;
        const QStringView name = nameOf(line);
        for (qsizetype k = firstOfLength[name.size() % kBuckets]; k >= 0; k = nextOfLength[k]) {
            if (values[size_t(k)] || keys.at(k).size() != name.size() ||
                !sameName(name, keys.at(k)))
                continue;
            values[size_t(k)] = valueOf(line);
            --left;
        }
    }
    return values;
}

QString IniFile::valueOf(const Line &line) const
{
    const QStringView text = textOf(line);
    QStringView v = trimmedBlanks(text.mid(indexOfEquals(text) + 1));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return decodeValue(v.toString());
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const Line line = ownLine(key + u'=' + encodeValue(value), Line::Key, 0, key.size());
    int s = findSection(section);
    if (s < 0) {
        m_lines.push_back(ownLine(u'[' + section + u']', Line::Section, 1, section.size()));
        m_lines.push_back(line);
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        m_lines[size_t(k)] = line;
        return;
    }
    // A new key goes after the last non-empty line of its section.
    size_t insertAt = size_t(s) + 1;
    for (size_t i = size_t(s) + 1; i < m_lines.size() && m_lines[i].kind != Line::Section; ++i) {
        if (!textOf(m_lines[i]).trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + qsizetype(insertAt), line);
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
    QString text;
    for (const Line &line : m_lines) {
        text += textOf(line);
        text += u"\r\n";
    }
    return text.toUtf8();
}

bool IniFile::trySave(const QString &path, QString *error, AtomicFileBatch *batch) const
{
    return batch ? batch->replaceFile(path, toBytes(), error)
                 : AtomicFileBatch::replaceAtOnce(path, toBytes(), error);
}

void IniFile::save(const QString &path, AtomicFileBatch *batch) const
{
    if (!trySave(path, nullptr, batch))
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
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
