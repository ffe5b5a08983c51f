/*
 * Drives IniFile from three sides: text held in memory, fixture files and files in temporary
 * folders, comparing the values read, the bytes written or what is left in the folder. A slot
 * ending in _data fills a table, and the slot of the same base name runs once per row and fetches
 * its columns. Two of the writing tests parse the produced bytes again, which holds reader and
 * writer to one format. The last tests make saving fail, through paths that cannot be written and
 * through a size limit on the process, and then check that the folder and the old file are
 * unchanged.
 */
#include "store/IniFile.h"
#include "support/TestSupport.h"
#include "util/AppError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Passed as the fallback when reading. No row stores this text, so getting it back means the key
// was not found, which an empty string could not tell from a key with an empty value.
const QString kDefault = u"<default>"_s;

// Lets writes of this process fail beyond a size while it lives, as a full disk would.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit keeps its old value, so the destructor can
    // raise the soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Crossing the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write call itself fails and the code under test gets an error it can
        // report. This has to be in place before the limit drops.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit goes back up first, so the signal's old action
    // is not in force again while the low limit still holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    // Limit and signal handler belong to the whole process, so overlapping objects must be
    // destroyed in the reverse order of their making, or an old state would be restored too early.
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

// Qt Test pairs read with read_data by name alone, so renaming one slot means renaming the other.
class tst_IniFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void readFixtures_data();
    void readFixtures();
    void write_data();
    void write();
    void rewriteHandEditedFile();
    void valuesWithoutLineBreaksWrittenAsTheyAre_data();
    void valuesWithoutLineBreaksWrittenAsTheyAre();
    void valuesWithLineBreaksRoundTrip_data();
    void valuesWithLineBreaksRoundTrip();
    void saveCreatesAndReplaces();
    void loadMissingFile();
    void saveFailure_data();
    void saveFailure();
    void failedWriteLeavesOldFile();
};

// Each row gives the bytes of a file, a section and key to look up, and the text expected. An
// expectation of kDefault means that the key must count as absent. The slot also asks for a key
// named Unrelated in the same section, so no row may put one there.
void tst_IniFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString main = u"main"_s;
    const QString name = u"Name"_s;
    QTest::newRow("section and key without regard to case")
        << QByteArray("[Main]\r\nNAME=Rent\r\n") << u"MAIN"_s << u"name"_s << u"Rent"_s;
    // The bytes C3 9C are Ü in UTF-8 while the lookup uses ü, so folding only ASCII letters would
    // miss the key.
    QTest::newRow("key without regard to case beyond ASCII")
        << QByteArray("[main]\r\nM\xC3\x9CNZE=5\r\n") << main << u"münze"_s << u"5"_s;
    // The Kelvin sign folds to a plain k, so a name may match across the ASCII border.
    QTest::newRow("Kelvin sign matching k")
        << QByteArray("[main]\r\n\xE2\x84\xAAind=5\r\n") << main << u"KIND"_s << u"5"_s;
    QTest::newRow("blanks around the value")
        << QByteArray("[main]\r\nName = \t Rent \t\r\n") << main << name << u"Rent"_s;
    QTest::newRow("blanks around the key")
        << QByteArray("[main]\r\n  Name  =Rent\r\n") << main << name << u"Rent"_s;
    QTest::newRow("blanks inside the value kept")
        << QByteArray("[main]\r\nName=Gas  and  Water\r\n") << main << name << u"Gas  and  Water"_s;
    QTest::newRow("double quotes")
        << QByteArray("[main]\r\nName=\"Gas\"\r\n") << main << name << u"Gas"_s;
    QTest::newRow("single quotes")
        << QByteArray("[main]\r\nName='Gas'\r\n") << main << name << u"Gas"_s;
    // Fixes the order of the two steps: the outer blanks go first, leaving ' Gas ', then the pair
    // of quotes goes, leaving Gas with a blank on each side. The result is not trimmed a second
    // time.
    QTest::newRow("quotes after the blanks, blanks inside kept")
        << QByteArray("[main]\r\nName=  ' Gas '  \r\n") << main << name << u" Gas "_s;
    QTest::newRow("only one pair")
        << QByteArray("[main]\r\nName=''Gas''\r\n") << main << name << u"'Gas'"_s;
    QTest::newRow("unmatched quotes kept")
        << QByteArray("[main]\r\nName='Gas\"\r\n") << main << name << u"'Gas\""_s;
    // One character is both the first and the last of the value, so comparing the two ends is not
    // enough; a pair needs at least two characters.
    QTest::newRow("a lone quote kept")
        << QByteArray("[main]\r\nName=\"\r\n") << main << name << u"\""_s;
    QTest::newRow("quote inside kept")
        << QByteArray("[main]\r\nName=Joe's\r\n") << main << name << u"Joe's"_s;
    // A key with nothing after the equals sign exists: it reads as an empty string and hasKey is
    // true for it. The default is kept for keys that are absent.
    QTest::newRow("empty value, not the default")
        << QByteArray("[main]\r\nAmount=\r\n") << main << u"Amount"_s << QString();
    QTest::newRow("blank value, not the default")
        << QByteArray("[main]\r\nAmount=   \r\n") << main << u"Amount"_s << QString();
    QTest::newRow("empty quotes") << QByteArray("[main]\r\nName=\"\"\r\n") << main << name
                                  << QString();
    QTest::newRow("missing key") << QByteArray("[main]\r\nAmount=5\r\n") << main << name
                                 << kDefault;
    QTest::newRow("missing section")
        << QByteArray("[other]\r\nName=X\r\n") << main << name << kDefault;
    QTest::newRow("empty text") << QByteArray() << main << name << kDefault;
    QTest::newRow("key of another section not seen")
        << QByteArray("[other]\r\nName=X\r\n[main]\r\nAmount=1\r\n") << main << name << kDefault;
    QTest::newRow("key before any section not seen")
        << QByteArray("Name=X\r\n[main]\r\nAmount=1\r\n") << main << name << kDefault;
    QTest::newRow("key of a later section")
        << QByteArray("[main]\r\nAmount=1\r\n[other]\r\nName=X\r\n") << u"other"_s << name
        << u"X"_s;
    QTest::newRow("value holding =")
        << QByteArray("[main]\r\nName=a=b\r\n") << main << name << u"a=b"_s;
    // Names compare without regard to case, so name=B repeats Name=A, and the earlier line wins.
    QTest::newRow("first of two equal keys")
        << QByteArray("[main]\r\nName=A\r\nname=B\r\n") << main << name << u"A"_s;
    QTest::newRow("prefix of a key is another key")
        << QByteArray("[main]\r\nNames=A\r\n") << main << name << kDefault;
    QTest::newRow("LF line ends") << QByteArray("[main]\nName=Rent\nAmount=5\n") << main
                                  << u"Amount"_s << u"5"_s;
    QTest::newRow("CR line ends") << QByteArray("[main]\rName=Rent\rAmount=5\r") << main
                                  << u"Amount"_s << u"5"_s;
    QTest::newRow("no line end at the end")
        << QByteArray("[main]\r\nName=Rent") << main << name << u"Rent"_s;
    QTest::newRow("UTF-8 byte order mark before the section")
        << QByteArray("\xEF\xBB\xBF[main]\r\nName=Rent\r\n") << main << name << u"Rent"_s;
    // A mark left in the text would be saved as the file's mark and dropped on the next
    // load, turning the first line into the section header only then.
    QTest::newRow("three byte order marks before the section")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[main]\r\nName=Rent\r\n") << main << name
        << u"Rent"_s;
    QTest::newRow("UTF-8") << QByteArray("[main]\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\n") << main
                           << name << u"Café €"_s;
    // The byte E9 followed by a blank is not valid UTF-8, so the text is read as Windows-1252,
    // where 80 is the euro sign and 93 and 94 are the curly quotes.
    QTest::newRow("invalid UTF-8 as Windows-1252")
        << QByteArray("[main]\r\nName=Caf\xE9 \x80 \x93x\x94\r\n") << main << name
        << u"Café € “x”"_s;
    // C3 opens a two-byte character, but the text ends there. That makes it invalid as UTF-8, and
    // the lone byte is read as Ã.
    QTest::newRow("UTF-8 cut in the middle of a character")
        << QByteArray("[main]\r\nName=Caf\xC3") << main << name << u"CafÃ"_s;
    // The length must be given because the literal begins with a null byte, where the constructor
    // would otherwise stop and make an empty array. It is 4 bytes, 8 for the blank and the word,
    // the line feed and the last byte: 14.
    QTest::newRow("not INI text") << QByteArray("\x00\x01\xFF\xFE garbage\n\x7F", 14) << main
                                  << name << kDefault;
}

void tst_IniFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const IniFile ini = IniFile::fromBytes(bytes);
    QCOMPARE(ini.readString(section, key, kDefault), expected);
    // An empty expected value differs from kDefault, so rows such as Amount= require the key to be
    // reported as present.
    QCOMPARE(ini.hasKey(section, key), expected != kDefault);
    // Many keys at once read what one key at a time reads.
    const auto values = ini.readValues(section, QStringList{u"Unrelated"_s, key, u"Amount"_s});
    // Results stand in the order of the names asked for, and a missing key is an empty optional,
    // which becomes kDefault here for the comparison.
    QCOMPARE(values[1].value_or(kDefault), expected);
    QVERIFY(!values[0]);
    // In rows whose own key is Amount the list names it twice, and both places have to be filled.
    QCOMPARE(values[2].value_or(kDefault), ini.readString(section, u"Amount"_s, kDefault));
}

void tst_IniFile::readFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Windows-1252 name")
        << u"windows-1252.duelark"_s << u"Name"_s << u"Café € “Müller”"_s;
    QTest::newRow("Windows-1252 notes") << u"windows-1252.duelark"_s << u"Notes"_s << u"naïve"_s;
    QTest::newRow("BOM, then LF") << u"bom-mixed-line-ends.duelark"_s << u"Name"_s << u"Café"_s;
    QTest::newRow("then CR") << u"bom-mixed-line-ends.duelark"_s << u"Amount"_s << u"5"_s;
    QTest::newRow("then CR LF, no end") << u"bom-mixed-line-ends.duelark"_s << u"Paid"_s << u"Y"_s;
    QTest::newRow("quoted, blanks around")
        << u"hand-edited.duelark"_s << u"name"_s << u"Old Payee"_s;
    QTest::newRow("empty") << u"hand-edited.duelark"_s << u"Amount"_s << QString();
    // The slot verifies the result of load for each row, so a file that is not there must load
    // successfully and simply hold no keys.
    QTest::newRow("missing file") << u"no-such-file.duelark"_s << u"Name"_s << kDefault;
}

void tst_IniFile::readFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    IniFile ini;
    QVERIFY(ini.load(TestSupport::fixture(u"ini/"_s + file)));
    QCOMPARE(ini.readString(u"main"_s, key, kDefault), expected);
}

// Each row starts from the bytes in before, sets one key in section main and gives the complete
// output. Whatever the input used, the output is UTF-8 with CR LF line ends and no byte order
// mark.
void tst_IniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << QByteArray() << u"Name"_s << u"Rent"_s
                              << QByteArray("[main]\r\nName=Rent\r\n");
    QTest::newRow("value replaced on its own line")
        << QByteArray("[main]\r\nDueDate=1\r\nName=Old\r\nAmount=5\r\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[main]\r\nDueDate=1\r\nName=Rent\r\nAmount=5\r\n");
    // The rewritten line takes the caller's spelling, so name= becomes Name=, while the section
    // header keeps the spelling of the file.
    QTest::newRow("key and section found without regard to case")
        << QByteArray("[MAIN]\r\nname=Old\r\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[MAIN]\r\nName=Rent\r\n");
    // The new line follows the last key of the section and not the blank line after it, so the gap
    // before [other] stays where it was.
    QTest::newRow("missing key at the end of its section")
        << QByteArray("[main]\r\nName=Rent\r\n\r\n[other]\r\nx=1\r\n") << u"Amount"_s << u"5"_s
        << QByteArray("[main]\r\nName=Rent\r\nAmount=5\r\n\r\n[other]\r\nx=1\r\n");
    QTest::newRow("missing key in an empty section")
        << QByteArray("[main]\r\n[other]\r\n") << u"Amount"_s << u"5"_s
        << QByteArray("[main]\r\nAmount=5\r\n[other]\r\n");
    QTest::newRow("missing section at the end")
        << QByteArray("[other]\r\nName=X\r\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[other]\r\nName=X\r\n[main]\r\nName=Rent\r\n");
    QTest::newRow("same key of another section untouched")
        << QByteArray("[other]\r\nName=X\r\n[main]\r\nName=Old\r\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[other]\r\nName=X\r\n[main]\r\nName=Rent\r\n");
    QTest::newRow("comments and unknown lines survive")
        << QByteArray("; note\r\n[main]\r\nExtra=keep me\r\nName=Old\r\n# junk\r\n") << u"Name"_s
        << u"Rent"_s << QByteArray("; note\r\n[main]\r\nExtra=keep me\r\nName=Rent\r\n# junk\r\n");
    QTest::newRow("LF file written with CR LF")
        << QByteArray("[main]\nName=Old\nAmount=5\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[main]\r\nName=Rent\r\nAmount=5\r\n");
    // The last input line has no line end; writing adds one.
    QTest::newRow("CR file written with CR LF")
        << QByteArray("[main]\rName=Old\rAmount=5") << u"Name"_s << u"Rent"_s
        << QByteArray("[main]\r\nName=Rent\r\nAmount=5\r\n");
    QTest::newRow("byte order mark not written")
        << QByteArray("\xEF\xBB\xBF[main]\r\nName=Old\r\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[main]\r\nName=Rent\r\n");
    // Only Amount is set, yet the Name line changes too: the text is encoded anew as a whole, so
    // E9 becomes C3 A9.
    QTest::newRow("Windows-1252 file written as UTF-8")
        << QByteArray("[main]\r\nName=Caf\xE9\r\n") << u"Amount"_s << u"5"_s
        << QByteArray("[main]\r\nName=Caf\xC3\xA9\r\nAmount=5\r\n");
    // Beyond ASCII a name's bytes and its letters differ in number.
    QTest::newRow("key beyond ASCII found without regard to case")
        << QByteArray("[main]\r\nM\xC3\xBCnze=1\r\nAmount=5\r\n") << u"M\u00DCNZE"_s << u"2"_s
        << QByteArray("[main]\r\nM\xC3\x9CNZE=2\r\nAmount=5\r\n");
    QTest::newRow("section beyond ASCII in a Windows-1252 file")
        << QByteArray("[Caf\xE9]\r\n[main]\r\nName=Old\r\n") << u"Name"_s << u"Rent"_s
        << QByteArray("[Caf\xC3\xA9]\r\n[main]\r\nName=Rent\r\n");
    QTest::newRow("empty value") << QByteArray("[main]\r\nName=Old\r\n") << u"Name"_s << QString()
                                 << QByteArray("[main]\r\nName=\r\n");
    // The marker {lines} tells the reader that escapes follow. In the file, the break is four
    // ordinary characters, a backslash and r, then a backslash and n, so the key still takes a
    // single line.
    QTest::newRow("value with a line break") << QByteArray() << u"Notes"_s << u"a\r\nb"_s
                                             << QByteArray("[main]\r\nNotes={lines}a\\r\\nb\r\n");
}

// The second comparison needs values that reading gives back unchanged. A value with outer blanks
// or a pair of quotes and no line break is written as it is and stripped on reading, so it belongs
// in the test below that compares bytes only.
void tst_IniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    IniFile ini = IniFile::fromBytes(before);
    ini.writeString(u"main"_s, key, value);
    QCOMPARE(ini.toBytes(), after);
    QCOMPARE(IniFile::fromBytes(ini.toBytes()).readString(u"main"_s, key, kDefault), value);
}

// Works on a copy, since save writes to the path it is given and the fixture must stay as it is.
// Comparing the whole file with a second fixture also covers the lines that were not set.
void tst_IniFile::rewriteHandEditedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bill.duelark"_s);
    QVERIFY(QFile::copy(TestSupport::fixture(u"ini/hand-edited.duelark"_s), path));

    IniFile ini;
    QVERIFY(ini.load(path));
    ini.writeString(u"main"_s, u"DueDate"_s, u"01/09/2014"_s);
    ini.writeString(u"main"_s, u"Name"_s, u"Rent"_s);
    ini.writeString(u"main"_s, u"Amount"_s, u"1234.5"_s);
    ini.writeString(u"main"_s, u"Paid"_s, u"N"_s);
    ini.save(path);
    QCOMPARE(TestSupport::readFile(path),
             TestSupport::readFile(TestSupport::fixture(u"ini/hand-edited-rewritten.duelark"_s)));
}

// These values get neither marker nor escapes. They are compared as bytes and not read back,
// because reading would take the outer blanks off "  Rent " and the quotes off 'Gas'.
void tst_IniFile::valuesWithoutLineBreaksWrittenAsTheyAre_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << u"Rent"_s;
    QTest::newRow("blanks around") << u"  Rent "_s;
    QTest::newRow("quoted") << u"'Gas'"_s;
    // The value is C:\new\rent, with a backslash before n and r. Without the marker in front,
    // these are plain characters and not escapes.
    QTest::newRow("backslash and n") << u"C:\\new\\rent"_s;
    QTest::newRow("braces") << u"{line} {lines"_s;
    // The marker has a meaning only at the start of a value, so here it needs no escaping. The
    // round-trip rows below cover values that begin with it.
    QTest::newRow("marker inside") << u"see {lines}"_s;
    QTest::newRow("equals and brackets") << u"[a]=b;c"_s;
    QTest::newRow("tab inside") << u"a\tb"_s;
    // U+1F600 takes two UTF-16 units but must come out as one character of four UTF-8 bytes, so
    // the units cannot be encoded one by one.
    QTest::newRow("characters beyond UTF-16 units") << u"\U0001F600 café"_s;
}

void tst_IniFile::valuesWithoutLineBreaksWrittenAsTheyAre()
{
    QFETCH(QString, value);

    IniFile ini;
    ini.writeString(u"main"_s, u"Name"_s, value);
    QCOMPARE(ini.toBytes(), QByteArray("[main]\r\nName=") + value.toUtf8() + "\r\n");
}

// Holds values with a line break, and also some that have none but begin with {lines}: written as
// they are, these would be taken for escaped text and lose their start.
void tst_IniFile::valuesWithLineBreaksRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("LF") << u"line 1\nline 2"_s;
    QTest::newRow("CR LF") << u"line 1\r\nline 2\r\n"_s;
    QTest::newRow("CR") << u"line 1\rline 2"_s;
    QTest::newRow("only a line break") << u"\n"_s;
    QTest::newRow("empty lines") << u"\n\n\nx\n\n"_s;
    // A real line feed follows the second backslash, while the later \n is a backslash and a
    // letter. The two can be told apart on reading only if backslashes are escaped as well.
    QTest::newRow("backslashes") << u"C:\\bills\\\nnext \\n is no break\\"_s;
    QTest::newRow("blanks around") << u"  lead\ntrail  "_s;
    // Blanks and tabs at the end of a line are trimmed on reading, so one that belongs to the
    // value must be written in a form that survives this.
    QTest::newRow("tab at the end") << u"a\nb\t"_s;
    QTest::newRow("blank and tab at the end") << u"a\nb \t"_s;
    QTest::newRow("blank lines only") << u" \n "_s;
    // The quotes are part of the value and must come back, unlike the pair in Name='Gas', which
    // reading removes.
    QTest::newRow("quoted") << u"'a\nb'"_s;
    QTest::newRow("double quoted") << u"\"a\nb\""_s;
    QTest::newRow("starts with the marker") << u"{lines}"_s;
    QTest::newRow("starts with the marker and a break") << u"{lines}a\nb"_s;
    QTest::newRow("marker twice") << u"{lines}{lines}x"_s;
    // Eight characters that merely look like escapes, followed by one real line feed.
    QTest::newRow("escapes spelled out") << u"\\s\\t\\r\\n\n"_s;
    QTest::newRow("other characters") << u"Müller €\n\U0001F600"_s;
}

void tst_IniFile::valuesWithLineBreaksRoundTrip()
{
    QFETCH(QString, value);

    IniFile ini;
    ini.writeString(u"main"_s, u"Notes"_s, value);
    // A key after the long value shows whether a break has leaked out of it and disturbed the
    // following line.
    ini.writeString(u"main"_s, u"Name"_s, u"after"_s);
    const QByteArray bytes = ini.toBytes();
    // Still one line per key.
    QCOMPARE(bytes.count("\r\n"), 3);
    // Three pairs are expected, for the header, Notes and Name. If CR and LF also count three
    // each, none of them stands outside a pair.
    QCOMPARE(bytes.count('\r'), 3);
    QCOMPARE(bytes.count('\n'), 3);
    const IniFile back = IniFile::fromBytes(bytes);
    QCOMPARE(back.readString(u"main"_s, u"Notes"_s, kDefault), value);
    QCOMPARE(back.readString(u"main"_s, u"Name"_s, kDefault), u"after"_s);
}

void tst_IniFile::saveCreatesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"3F2504E04F8911D39A0C0305E82C3301.duelark"_s);
    IniFile ini;
    // The folder is new, so there is no file yet, and load must still succeed.
    QVERIFY(ini.load(path));
    ini.writeString(u"main"_s, u"Name"_s, u"Rent"_s);
    ini.save(path);
    QCOMPARE(TestSupport::readFile(path), QByteArray("[main]\r\nName=Rent\r\n"));

    IniFile again;
    QVERIFY(again.load(path));
    again.writeString(u"main"_s, u"Name"_s, u"Gas"_s);
    QVERIFY(again.trySave(path));
    QCOMPARE(TestSupport::readFile(path), QByteArray("[main]\r\nName=Gas\r\n"));
    // Hidden entries are listed too, so a temporary file left behind by either save would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"3F2504E04F8911D39A0C0305E82C3301.duelark"_s});
}

// The object holds a key beforehand, so this shows that loading a missing file empties it and does
// not keep the earlier content.
void tst_IniFile::loadMissingFile()
{
    QTemporaryDir dir;
    IniFile ini = IniFile::fromBytes("[main]\r\nName=stale\r\n");
    QVERIFY(ini.load(dir.filePath(u"missing.duelark"_s)));
    QCOMPARE(ini.readString(u"main"_s, u"Name"_s, kDefault), kDefault);
    QCOMPARE(ini.toBytes(), QByteArray());
}

void tst_IniFile::saveFailure_data()
{
    // Selects the branch in saveFailure that builds the path; a text not named there ends up in
    // the last branch, the missing folder.
    QTest::addColumn<QString>("obstacle");

    // Tests run as root, so permission bits would not stop a write.
    QTest::newRow("folder is a plain file") << u"parent-file"_s;
    QTest::newRow("file name is a folder") << u"folder"_s;
    QTest::newRow("folder missing") << u"no-folder"_s;
}

// Tries both ways of saving against one obstacle: save throws an AppError that names the path,
// while trySave returns false and fills in the error text.
void tst_IniFile::saveFailure()
{
    QFETCH(QString, obstacle);

    QTemporaryDir dir;
    QString path;
    if (obstacle == u"parent-file") {
        TestSupport::writeFile(dir.filePath(u"plain"_s), "not a folder");
        path = dir.filePath(u"plain/bill.duelark"_s);
    } else if (obstacle == u"folder") {
        // The folder standing in the file's place is not empty, so a plain rmdir could not clear
        // it away either.
        QVERIFY(QDir(dir.path()).mkpath(u"bill.duelark/inside"_s));
        path = dir.filePath(u"bill.duelark"_s);
    } else {
        path = dir.filePath(u"missing/bill.duelark"_s);
    }
    // Taken once the obstacle stands and before the first attempt. The same listing afterwards
    // shows that no temporary file was left and no missing folder was created.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    IniFile ini;
    ini.writeString(u"main"_s, u"Name"_s, u"Rent"_s);
    try {
        ini.save(path);
        // Leaves the slot, so the checks below are reached only when save has thrown.
        QFAIL("saved");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + path);
    }
    QString error;
    QVERIFY(!ini.trySave(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
    // Only the parent-file row creates plain. For the other rows the comparison relies on readFile
    // giving an empty array when there is no such file.
    QCOMPARE(TestSupport::readFile(dir.filePath(u"plain"_s)),
             obstacle == u"parent-file" ? QByteArray("not a folder") : QByteArray());
}

void tst_IniFile::failedWriteLeavesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bill.duelark"_s);
    const QByteArray old("[main]\r\nName=Old\r\n");
    TestSupport::writeFile(path, old);

    IniFile ini;
    QVERIFY(ini.load(path));
    // The value alone is 65536 bytes, sixteen times the limit of 4096 set below, so the new
    // content cannot be written in full.
    ini.writeString(u"main"_s, u"Notes"_s, QString(64 * 1024, u'n'));
    bool failed = false;
    QString message;
    {
        // The inner scope ends the limit before the checks. Their output may go to a log file,
        // which the limit would cut off as well, so the outcome is kept in variables until then.
        const FileSizeLimit limit(4096);
        try {
            ini.save(path);
        } catch (const AppError &e) {
            failed = true;
            message = e.message();
        }
    }
    QVERIFY(failed);
    QCOMPARE(message, u"Unable to write to "_s + path);
    // The old content has to be complete, which rules out truncating or overwriting the file in
    // place before the new bytes are written.
    QCOMPARE(TestSupport::readFile(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"bill.duelark"_s});
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code must be included
// after it.
QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_IniFile.moc"
