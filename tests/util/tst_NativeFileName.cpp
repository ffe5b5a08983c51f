/*
 * Sends raw file name bytes through FileNameFromNative and back through NativeFileName, and
 * expects the same bytes whether or not they are valid UTF-8. Qt Test runs the check once per data
 * row, whose flag adds a comparison with the plain UTF-8 reading.
 */
#include "util/NativeFileName.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_NativeFileName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bytesComeBackUnchanged_data();
    void bytesComeBackUnchanged();
};

void tst_NativeFileName::bytesComeBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text"); // valid UTF-8, held as its usual text
    QTest::newRow("ASCII") << "/home/ann/Rent.duelark"_ba << true;
    QTest::newRow("UTF-8") << "/home/ann/M\xC3\xBCller \xE2\x82\xAC.duelark"_ba << true;
    QTest::newRow("Latin-1 byte") << "/home/ann/Caf\xE9.duelark"_ba << false;
    QTest::newRow("lone continuation byte") << "a\x80z"_ba << false;
    QTest::newRow("sequence cut at the end") << "a\xE2\x82"_ba << false;
    QTest::newRow("sequence cut in the middle") << "a\xE2\x82z\xC3\xBC"_ba << false;
    // ED A0 80 would decode to U+D800, which UTF-8 forbids.
    QTest::newRow("encoded surrogate") << "a\xED\xA0\x80z"_ba << false;
    // Decoded loosely, C0 AF is 0x2F, a slash, and would come back as one byte instead of two.
    QTest::newRow("overlong slash") << "a\xC0\xAFz"_ba << false;
    // The counter is an int so that it can pass 0xFF and end the loop.
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int b = 0x80; b <= 0xFF; ++b)
            all += char(b);
        return all;
    }() << false;
}

void tst_NativeFileName::bytesComeBackUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    const QString name = FileNameFromNative(bytes);
    QCOMPARE(NativeFileName(name), bytes);
    if (text)
        QCOMPARE(name, QString::fromUtf8(bytes));
    // Whatever is valid in the bytes reads as text: the ASCII letters stay letters.
    for (const char c : bytes) {
        if (c >= 'a' && c <= 'z')
            QVERIFY(name.contains(QLatin1Char(c)));
    }
}

QTEST_GUILESS_MAIN(tst_NativeFileName)
#include "tst_NativeFileName.moc"
