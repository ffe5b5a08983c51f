// Fuzz target for the INI reader and writer.
//
// Input: the document's bytes, then optionally a NUL byte and the bytes of a value to
// write (without one, the whole input is also the value). A section name and a key are
// taken from the document text: the first "[...]" and the text before the first "=".
//
// Checked: after writeString(section, key, value), readString gives the value back,
// in memory and after toBytes and fromBytes, and toBytes of a re-read text is the same
// text. Only names the program could write are held to this (no line break, no blanks
// around them, no "=" in a key and no "]" in a section name), and only values that the
// classic rules can keep: a value on one line loses blanks around it and one pair of
// enclosing quotes when read.
#include "FuzzSupport.h"

#include "store/IniFile.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isPlainName(const QString &name, bool isSection)
{
    if (name.contains(u'\r') || name.contains(u'\n'))
        return false;
    if (!name.isEmpty() && (isBlank(name.front()) || isBlank(name.back())))
        return false;
    if (isSection)
        return !name.contains(u']');
    return !name.contains(u'=') && !name.startsWith(u'[');
}

bool keepsValue(const QString &value)
{
    if (value.contains(u'\r') || value.contains(u'\n'))
        return true;
    if (value.isEmpty())
        return true;
    if (isBlank(value.front()) || isBlank(value.back()))
        return false;
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return !quoted;
}

// Writes the value and checks that it reads back. Names the program would never write
// (a key that reads as a header, say) are written to a copy only: they may spoil the
// document for later writes.
void writeAndCheck(IniFile &ini, const QString &section, const QString &key, const QString &value)
{
    if (!isPlainName(section, true) || !isPlainName(key, false)) {
        IniFile copy = ini;
        copy.writeString(section, key, value);
        (void)copy.toBytes();
        return;
    }
    ini.writeString(section, key, value);
    FUZZ_REQUIRE(ini.hasKey(section, key));
    if (!keepsValue(value))
        return;
    const QString marker = u"\x01missing"_s;
    FUZZ_REQUIRE(ini.readString(section, key, marker) == value);
    const IniFile reread = IniFile::fromBytes(ini.toBytes());
    FUZZ_REQUIRE(reread.readString(section, key, marker) == value);
}

QString sectionFrom(const QString &text)
{
    const qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return u"main"_s;
    qsizetype close = open + 1;
    while (close < text.size() && text.at(close) != u']' && text.at(close) != u'\r' &&
           text.at(close) != u'\n')
        ++close;
    return text.mid(open + 1, close - open - 1);
}

QString keyFrom(const QString &text)
{
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return u"Notes"_s;
    qsizetype start = eq;
    while (start > 0 && text.at(start - 1) != u'\r' && text.at(start - 1) != u'\n')
        --start;
    return text.mid(start, eq - start).trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const qsizetype nul = input.indexOf('\0');
    const QByteArray document = nul < 0 ? input : input.left(nul);
    const QString value =
        FuzzSupport::text(nul < 0 ? QByteArrayView(input) : QByteArrayView(input).sliced(nul + 1));
    const QString documentText = FuzzSupport::text(document);
    const QString section = sectionFrom(documentText);
    const QString key = keyFrom(documentText);

    IniFile ini = IniFile::fromBytes(document);
    (void)ini.readString(u"main"_s, u"DueDate"_s, QString());
    (void)ini.readString(u"MAIN"_s, u"name"_s, u"default"_s);
    (void)ini.readString(section, key, QString());
    (void)ini.hasKey(u"main"_s, key);
    QString found;
    if (ini.tryReadString(section, key, found))
        FUZZ_REQUIRE(ini.hasKey(section, key));

    // toBytes of a document as read must read back to the same text.
    const QByteArray original = ini.toBytes();
    FUZZ_REQUIRE(IniFile::fromBytes(original).toBytes() == original);

    writeAndCheck(ini, u"main"_s, u"Name"_s, value);
    writeAndCheck(ini, section, key, value);
    // Two values in one section: the second write may not disturb the first.
    const QString lines = u"first line\r\n"_s + value + u"\n"_s;
    writeAndCheck(ini, u"main"_s, u"Notes"_s, lines);
    FUZZ_REQUIRE(ini.readString(u"main"_s, u"Name"_s, QString()) == value || !keepsValue(value));
    // Half the value, not cut inside a surrogate pair (a lone half has no UTF-8 form).
    qsizetype half = value.size() / 2;
    if (half > 0 && value.at(half - 1).isHighSurrogate())
        --half;
    writeAndCheck(ini, section, u"DueDate"_s, value.left(half));

    const QByteArray written = ini.toBytes();
    FUZZ_REQUIRE(IniFile::fromBytes(written).toBytes() == written);
    (void)IniFile::decodeValue(value);
    FUZZ_REQUIRE(IniFile::decodeValue(IniFile::encodeValue(value)) == value);
    return 0;
}
