/*
 * Writes language file bytes into a temporary folder, lets a real translator read them and
 * compares what one window was told. The window's log holds a "key=value" text for each entry and
 * "post" at the end, so a row states its whole result as a list. The rows vary first which lines a
 * section name reaches, then the key and value of a single line. The number parser is also called
 * directly, and the unparsed lines are checked on their own.
 */
#include "FakeTranslatable.h"
#include "i18n/LanguageFile.h"
#include "i18n/TVormelTranslator.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The language file text as a window sees it: which lines reach which section, and
// how each line becomes a key and a value.
class tst_LanguageFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sections_data();
    void sections();
    void entries_data();
    void entries();
    void numbers_data();
    void numbers();
    void rawLines();
};

namespace {

QByteArray fixtureBytes(const QString &name)
{
    return TestSupport::readFile(TestSupport::fixture(u"i18n/"_s + name));
}

// Translates one window whose section is given from a file "xx.lng" with the bytes.
QStringList translateWith(const QByteArray &bytes, const QString &section)
{
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath(u"xx.lng"_s), bytes);
    TVormelTranslator translator(u"Duelark"_s);
    translator.PathList().append(dir.path() + u'/');
    translator.SetLanguage(u"xx"_s);
    FakeTranslatable window(section);
    translator.Translate(&window);
    return window.log;
}

} // namespace

// A row gives the file's bytes, the section the window asks for and the log it must end up with. A
// log of "post" alone means that neither a matching section nor default lines were found.
void tst_LanguageFile::sections_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("calls");

    const QByteArray alpha = fixtureBytes(u"alpha.lng"_s);
    QTest::newRow("own section") << alpha << u"Alpha"_s << QStringList{u"1=Ja"_s, u"post"_s};
    QTest::newRow("missing section gets the lines before the first header")
        << alpha << u"Beta"_s << QStringList{u"1=Yes"_s, u"2=No"_s, u"post"_s};
    QTest::newRow("section found without regard to case")
        << alpha << u"ALPHA"_s << QStringList{u"1=Ja"_s, u"post"_s};
    QTest::newRow("upper-case header, CR and CR LF and LF endings, no final break")
        << fixtureBytes(u"alpha-upper-mixed-endings.lng"_s) << u"Alpha"_s
        << QStringList{u"1=Ja"_s, u"post"_s};
    QTest::newRow("byte-order mark and CR LF parse as without")
        << fixtureBytes(u"alpha-bom-crlf.lng"_s) << u"Beta"_s
        << QStringList{u"1=Yes"_s, u"2=No"_s, u"post"_s};
    QTest::newRow("blanks inside the brackets belong to the name")
        << fixtureBytes(u"alpha-blanks.lng"_s) << u"Alpha"_s << QStringList{u"1=Yes"_s, u"post"_s};
    QTest::newRow("blanks inside the brackets, section named with them")
        << fixtureBytes(u"alpha-blanks.lng"_s) << u" alpha "_s << QStringList{u"1=Ja"_s, u"post"_s};
    // An opening bracket makes a line a header wherever it stands. An entry whose text holds one
    // therefore cuts off the rest of its section, and the lines after it belong to the name in the
    // brackets, as the next row shows.
    QTest::newRow("entry holding a bracket ends the section")
        << fixtureBytes(u"press-ok.lng"_s) << u"Alpha"_s << QStringList{u"1=Ja"_s, u"post"_s};
    QTest::newRow("entry holding a bracket opens a section of that name")
        << fixtureBytes(u"press-ok.lng"_s) << u"OK"_s << QStringList{u"6=Abbrechen"_s, u"post"_s};
    // An empty section counts as absent: "Alpha" has a header but no lines, so the window gets the
    // default lines instead of nothing.
    QTest::newRow("header followed by a header adds no section")
        << fixtureBytes(u"header-header.lng"_s) << u"Alpha"_s << QStringList{u"1=Yes"_s, u"post"_s};
    QTest::newRow("section after an empty one")
        << fixtureBytes(u"header-header.lng"_s) << u"Beta"_s << QStringList{u"2=Zwei"_s, u"post"_s};
    QTest::newRow("name given twice, the first wins")
        << fixtureBytes(u"twice-named.lng"_s) << u"Alpha"_s << QStringList{u"1=first"_s, u"post"_s};
    QTest::newRow("no section and no default section")
        << "[Alpha]\n1=Ja\n"_ba << u"Beta"_s << QStringList{u"post"_s};
    QTest::newRow("header without closing bracket runs to the end of the line")
        << "[Alpha\n1=Ja\n"_ba << u"Alpha"_s << QStringList{u"1=Ja"_s, u"post"_s};
    QTest::newRow("text around the brackets is ignored")
        << "; pre [Alpha] post\n1=Ja\n"_ba << u"Alpha"_s << QStringList{u"1=Ja"_s, u"post"_s};
    // In "a]b[Alpha]" the closing bracket stands before the opening one, which leaves an empty
    // name. The line still ends the default lines, so "1=Ja" belongs to no section called Alpha
    // and the window gets "1=Yes".
    QTest::newRow("closing bracket first gives an empty name")
        << "1=Yes\na]b[Alpha]\n1=Ja\n"_ba << u"Alpha"_s << QStringList{u"1=Yes"_s, u"post"_s};
    QTest::newRow("empty lines skipped") << "\n\n1=Yes\n\n\n2=No\n\n"_ba << u"Alpha"_s
                                         << QStringList{u"1=Yes"_s, u"2=No"_s, u"post"_s};
    // Only a line without a single character is skipped. Three blanks make an entry whose trimmed
    // key is no number and whose value is empty, hence "0=".
    QTest::newRow("line of blanks is an entry")
        << "1=Yes\n   \n"_ba << u"Alpha"_s << QStringList{u"1=Yes"_s, u"0="_s, u"post"_s};
    QTest::newRow("each line decoded on its own")
        << fixtureBytes(u"not-utf8.lng"_s) << u"Alpha"_s
        << QStringList{u"1=K\u00e4se \u20ac"_s, u"2=\u00e4"_s, u"post"_s};
    QTest::newRow("empty file") << QByteArray() << u"Alpha"_s << QStringList{u"post"_s};
}

void tst_LanguageFile::sections()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QStringList, calls);
    QCOMPARE(translateWith(bytes, section), calls);
}

// The key is trimmed, read as a 32-bit number and cut to its low 16 bits. A key that is no such
// number becomes 0, and the line still counts as an entry.
void tst_LanguageFile::entries_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("call");

    QTest::newRow("plain") << "7=Hello"_ba << u"7=Hello"_s;
    QTest::newRow("blanks around key, sign and value")
        << "   7   =   Hello world   "_ba << u"7=Hello world"_s;
    QTest::newRow("tabs and controls trimmed") << "\t7\t=\tHello\x01"_ba << u"7=Hello"_s;
    QTest::newRow("value holding =") << "7=a=b"_ba << u"7=a=b"_s;
    QTest::newRow("empty value") << "7="_ba << u"7="_s;
    QTest::newRow("key not a number") << "x=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("empty key") << "=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("hex after $") << "$10=Hi"_ba << u"16=Hi"_s;
    QTest::newRow("hex after x") << "x10=Hi"_ba << u"16=Hi"_s;
    QTest::newRow("hex after 0x") << "0x10=Hi"_ba << u"16=Hi"_s;
    QTest::newRow("hex after 0X, upper-case digits") << "0X1F=Hi"_ba << u"31=Hi"_s;
    // All 32 bits set is -1 as an int, whose low 16 bits are 65535. The next row has one digit
    // more, no longer fits, and its key falls to 0.
    QTest::newRow("hex all 32 bits") << "$FFFFFFFF=Hi"_ba << u"65535=Hi"_s;
    QTest::newRow("hex beyond 32 bits") << "$100000000=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("low 16 bits of 65537") << "65537=Hi"_ba << u"1=Hi"_s;
    // 70000 - 65536 = 4464, so two different numbers in a file can reach a window as the same key.
    QTest::newRow("low 16 bits of 70000") << "70000=Hi"_ba << u"4464=Hi"_s;
    QTest::newRow("minus one") << "-1=Hi"_ba << u"65535=Hi"_s;
    QTest::newRow("plus sign") << "+3=Hi"_ba << u"3=Hi"_s;
    QTest::newRow("largest 32-bit") << "2147483647=Hi"_ba << u"65535=Hi"_s;
    QTest::newRow("beyond 32-bit") << "2147483648=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("near the smallest 32-bit") << "-2147483647=Hi"_ba << u"1=Hi"_s;
    QTest::newRow("long number") << "99999999999999999999999=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("blank inside the key") << "1 2=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("decimal point") << "1.5=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("non-ASCII digits") << "\xd9\xa3=Hi"_ba << u"0=Hi"_s;
    QTest::newRow("no =") << "Hi"_ba << u"0="_s;
    QTest::newRow("UTF-8 text") << "1=K\xc3\xa4se \xe2\x82\xac"_ba << u"1=K\u00e4se \u20ac"_s;
    // 0xE4 followed by "s" is not valid UTF-8, so the line is read as Windows-1252, where 0x80 is
    // the euro sign.
    QTest::newRow("not UTF-8: Windows-1252") << "1=K\xe4se \x80"_ba << u"1=K\u00e4se \u20ac"_s;
    QTest::newRow("NUL inside the value") << "1=a\0b"_ba << u"1=a"_s + QChar(0) + u"b"_s;
}

// The line stands before any header, so it is a default line and reaches the window although there
// is no section "Alpha".
void tst_LanguageFile::entries()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, call);
    QCOMPARE(translateWith(line + '\n', u"Alpha"_s), (QStringList{call, u"post"_s}));
}

// The parser takes the text as it stands. Blanks are not trimmed here, so " 5" fails, while a key
// with blanks around it works because the entry is trimmed first. A failure gives 0 together with
// false.
void tst_LanguageFile::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << u"1036"_s << true << 1036;
    QTest::newRow("negative") << u"-5"_s << true << -5;
    QTest::newRow("negative hex") << u"-$10"_s << true << -16;
    // Hex digits fill the 32 bits as a pattern, so this gives the smallest int, while the same
    // number in decimal is too large.
    QTest::newRow("hex sign bit") << u"0x80000000"_s << true << int(0x80000000u);
    QTest::newRow("smallest") << u"-2147483648"_s << true << int(0x80000000u);
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("sign alone") << u"-"_s << false << 0;
    QTest::newRow("prefix alone") << u"0x"_s << false << 0;
    QTest::newRow("leading blank") << u" 5"_s << false << 0;
    QTest::newRow("trailing text") << u"5a"_s << false << 0;
    QTest::newRow("too large") << u"2147483648"_s << false << 0;
    QTest::newRow("too small") << u"-2147483649"_s << false << 0;
}

void tst_LanguageFile::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // Starts as the opposite of the expected result, so a parser that leaves it unwritten fails
    // the test.
    bool parsed = !ok;
    QCOMPARE(LanguageFile::parseNumber(text, &parsed), value);
    QCOMPARE(parsed, ok);
}

void tst_LanguageFile::rawLines()
{
    // The raw lines keep empty lines and blanks; only the mark and line ends go.
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath(u"xx.lng"_s), "\xef\xbb\xbf [A] \r\n\r\n1=x \r\n"_ba);
    TVormelTranslator translator(u"Duelark"_s);
    translator.PathList().append(dir.path() + u'/');
    QStringList lines{u"old"_s};
    // A file that is found replaces the list, so "old" is gone. The last CR LF closes its line and
    // adds no empty one.
    translator.GetLanguageFile(u"xx"_s, lines);
    QCOMPARE(lines, (QStringList{u" [A] "_s, QString(), u"1=x "_s}));

    // There is no file for "yy", and the caller's list must stay as it was.
    lines = QStringList{u"old"_s};
    translator.GetLanguageFile(u"yy"_s, lines);
    QCOMPARE(lines, QStringList{u"old"_s});
}

QTEST_GUILESS_MAIN(tst_LanguageFile)
#include "tst_LanguageFile.moc"
