// Changing a few keys of a file written by a person or another program: every other
// byte stays, line ends, byte-order mark and code page included.

#include "store/IniKeyPatch.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Makes the list known to Qt's metatype system, through which addColumn and QFETCH pass the values
// of a column.
Q_DECLARE_METATYPE(QList<IniKeyChange>)

class tst_IniKeyPatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyTheKeysChange_data();
    void onlyTheKeysChange();
};

// Rows hold the complete file before and after, so a byte altered elsewhere fails the row too. In
// a change, a text sets the key and std::nullopt removes it.
void tst_IniKeyPatch::onlyTheKeysChange_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<IniKeyChange>>("changes");
    QTest::addColumn<QByteArray>("after");

    const QList<IniKeyChange> stamp{{u"LastNotified"_s, u"1/10/2013"_s}};
    QTest::newRow("a key's value, CR LF")
        << "[main]\r\nName=Rent\r\nLastNotified=1/1/2013\r\nColour=red\r\n"_ba << stamp
        << "[main]\r\nName=Rent\r\nLastNotified=1/10/2013\r\nColour=red\r\n"_ba;
    // The added line copies the LF of the file and goes before the blank line at the end of the
    // section.
    QTest::newRow("LF ends stay LF, the new key takes them")
        << "[main]\nName=Rent\nNotes=one\n\n"_ba << stamp
        << "[main]\nName=Rent\nNotes=one\nLastNotified=1/10/2013\n\n"_ba;
    QTest::newRow("mixed ends stay where they are")
        << "[main]\r\nName=Rent\nLastNotified=\r\n"_ba << stamp
        << "[main]\r\nName=Rent\nLastNotified=1/10/2013\r\n"_ba;
    // The last line must first get the line end it lacks, or the new key would be glued to Rent.
    QTest::newRow("no line end at the end of the file")
        << "[main]\r\nName=Rent"_ba << stamp
        << "[main]\r\nName=Rent\r\nLastNotified=1/10/2013\r\n"_ba;
    QTest::newRow("byte-order mark kept")
        << "\xEF\xBB\xBF[main]\r\nName=Rent\r\n"_ba << stamp
        << "\xEF\xBB\xBF[main]\r\nName=Rent\r\nLastNotified=1/10/2013\r\n"_ba;
    // The new value is plain ASCII, whose bytes are the same in both encodings, so E9 can stay as
    // it is.
    QTest::newRow("Windows code page kept for a plain value")
        << "[main]\r\nName=Caf\xE9\r\n"_ba << stamp
        << "[main]\r\nName=Caf\xE9\r\nLastNotified=1/10/2013\r\n"_ba;
    // Once the value is stored as UTF-8, the untouched Name line has to be converted along with
    // it, E9 to C3 A9, or the file would mix two encodings.
    QTest::newRow("Windows code page becomes UTF-8 for a value beyond it")
        << "[main]\r\nName=Caf\xE9\r\n"_ba << QList<IniKeyChange>{{u"Notes"_s, u"\u20AC"_s}}
        << "[main]\r\nName=Caf\xC3\xA9\r\nNotes=\xE2\x82\xAC\r\n"_ba;
    // The line is kept up to and including the equals sign, and what follows is replaced, so the
    // blank after the sign goes. IniFile::writeString differs: it puts in its caller's spelling.
    QTest::newRow("the file's spelling of the name and its blanks kept")
        << "[Main]\r\n  lastnotified = 1/1/2013\r\n"_ba << stamp
        << "[Main]\r\n  lastnotified =1/10/2013\r\n"_ba;
    QTest::newRow("a long text and a quoted value elsewhere untouched")
        << "[main]\r\nNotes=" + QByteArray(300, 'n') + "\r\nName=\"Rent\"\r\n"_ba << stamp
        << "[main]\r\nNotes=" + QByteArray(300, 'n') +
               "\r\nName=\"Rent\"\r\nLastNotified=1/10/2013\r\n"_ba;
    // The line end goes with the key, so no blank line is left.
    QTest::newRow("a key goes")
        << "[main]\r\nName=Rent\r\nSnoozedUntil=2013-01-12\r\nColour=red\r\n"_ba
        << QList<IniKeyChange>{{u"SnoozedUntil"_s, std::nullopt}}
        << "[main]\r\nName=Rent\r\nColour=red\r\n"_ba;
    QTest::newRow("a key that is not there need not go")
        << "[main]\nName=Rent\n"_ba << QList<IniKeyChange>{{u"SnoozedUntil"_s, std::nullopt}}
        << "[main]\nName=Rent\n"_ba;
    // The search must stop at [other], whose key of the same name keeps its x.
    QTest::newRow("a new key stays in its section, before the next one")
        << "[main]\r\nName=Rent\r\n\r\n[other]\r\nLastNotified=x\r\n"_ba << stamp
        << "[main]\r\nName=Rent\r\nLastNotified=1/10/2013\r\n\r\n[other]\r\nLastNotified=x\r\n"_ba;
    QTest::newRow("a missing section is added at the end")
        << "; a note\n"_ba << stamp << "; a note\n[main]\nLastNotified=1/10/2013\n"_ba;
    // With no line end to copy, CR LF is used.
    QTest::newRow("an empty file")
        << QByteArray() << stamp << "[main]\r\nLastNotified=1/10/2013\r\n"_ba;
    QTest::newRow("a value of several lines is escaped")
        << "[main]\r\nName=Rent\r\n"_ba << QList<IniKeyChange>{{u"Notes"_s, u"a\nb"_s}}
        << "[main]\r\nName=Rent\r\nNotes={lines}a\\nb\r\n"_ba;
}

void tst_IniKeyPatch::onlyTheKeysChange()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<IniKeyChange>, changes);
    QFETCH(QByteArray, after);
    QCOMPARE(PatchIniKeys(before, u"main"_s, changes), after);
}

QTEST_GUILESS_MAIN(tst_IniKeyPatch)
#include "tst_IniKeyPatch.moc"
