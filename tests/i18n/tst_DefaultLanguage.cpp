/*
 * Drives TVormelTranslator with a chosen user locale, an installer choice file and language files
 * made on the spot, and compares the languages and locale texts it answers. The user locale and
 * the choice file are process-wide state: initTestCase redirects the configuration folder before
 * any test runs, each test sets what it needs, and cleanup resets both after every row. The data
 * functions hold the expected results, so a new rule of choice usually means a new row there.
 */
#include "I18nTestSupport.h"
#include "i18n/LocaleData.h"
#include "i18n/TVormelTranslator.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The starting language from the installer's choice and the user's locale, and the
// translator's locale look-ups.
class tst_DefaultLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void defaultAvailableLanguage_data();
    void defaultAvailableLanguage();
    void installerChoiceFile();
    void languageForLocale_data();
    void languageForLocale();
    void localeItems_data();
    void localeItems();
    void myLocaleInfo_data();
    void myLocaleInfo();

private:
    // Must name the same path as TVormelTranslator::installerChoiceFile for "Duelark"; the
    // installerChoiceFile test holds the two together. If they differed, the rows would write a
    // file the translator does not look at.
    QString choiceFile() const { return m_config.path() + u"/duelark-installer-language"_s; }

    // Stands in for the user's configuration folder, so a real choice file on the machine cannot
    // influence the results. It is deleted along with the test object.
    QTemporaryDir m_config;
};

void tst_DefaultLanguage::initTestCase()
{
    // The "built-in file" row depends on these resources, as it puts no file in the program's
    // folder.
    const QString error = registerBuiltinLanguages();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_DefaultLanguage::cleanup()
{
    // The locale name is set through a static call and outlives the translator, so it would carry
    // over into the next row.
    LocaleData::setUserLocaleName(QString());
    // The path may hold a file or, after installerChoiceFile, a folder. QFile::remove does not
    // delete a folder, and removeRecursively does nothing harmful when the path is already gone,
    // so both calls can run every time.
    QFile::remove(choiceFile());
    QDir(choiceFile()).removeRecursively();
}

void tst_DefaultLanguage::defaultAvailableLanguage_data()
{
    QTest::addColumn<QString>("userLocale");
    // Null and empty differ here: a default QByteArray writes no file, while ""_ba is not null and
    // writes an empty one.
    QTest::addColumn<QByteArray>("choice"); // content of the installer's file; null: no file
    QTest::addColumn<QStringList>("files"); // language files in the program's folder
    QTest::addColumn<QString>("language");

    // The test's built-in files are LNG_DE, LNG_PT_BR and LNG_ZH_HANT-TW.
    const QByteArray none;
    // With both files present, the name with the country wins over the language alone.
    QTest::newRow("user locale with country")
        << u"de_DE"_s << none << QStringList{u"de"_s, u"de-de"_s} << u"de-de"_s;
    QTest::newRow("user locale without country")
        << u"de_DE"_s << none << QStringList{u"de"_s} << u"de"_s;
    QTest::newRow("another country does not count")
        << u"it_IT"_s << none << QStringList{u"it-ch"_s} << u"default"_s;
    // 1036 is French (France). The plain "fr" is taken although "en-us" matches the user's locale
    // in full: both forms of the installer's language are tried before the user's.
    QTest::newRow("installer's language before the user's")
        << u"en_US"_s << "1036"_ba << QStringList{u"fr"_s, u"en-us"_s} << u"fr"_s;
    QTest::newRow("installer's language with country first")
        << u"en_US"_s << "1036"_ba << QStringList{u"fr"_s, u"fr-fr"_s} << u"fr-fr"_s;
    QTest::newRow("installer's language without a file")
        << u"en_US"_s << "1036"_ba << QStringList{u"en-us"_s} << u"en-us"_s;
    QTest::newRow("installer's language without a file, user's language alone")
        << u"en_US"_s << "1036"_ba << QStringList{u"en"_s} << u"en"_s;
    // $40C is 4 * 256 + 12 = 1036, the same French locale; the UTF-8 mark in front and the line
    // break behind must not spoil the number.
    QTest::newRow("installer's choice in hexadecimal, mark and line break")
        << u"en_US"_s << "\xef\xbb\xbf$40C\r\n"_ba << QStringList{u"fr"_s, u"en"_s} << u"fr"_s;
    QTest::newRow("installer's choice not a number")
        << u"de_DE"_s << "French"_ba << QStringList{u"fr"_s, u"de"_s} << u"de"_s;
    QTest::newRow("installer's choice empty")
        << u"de_DE"_s << ""_ba << QStringList{u"de"_s} << u"de"_s;
    // 4294967296 is 2^32, one more than 32 bits can hold. A reader that cut it down to 32 bits
    // would get 0 instead of rejecting it.
    QTest::newRow("installer's choice out of range")
        << u"de_DE"_s << "4294967296"_ba << QStringList{u"de"_s} << u"de"_s;
    // This one reads as a number but names no known locale, so the user's language is used, just
    // as for an unreadable choice.
    QTest::newRow("installer's choice an unknown locale")
        << u"de_DE"_s << "99999"_ba << QStringList{u"de"_s} << u"de"_s;
    QTest::newRow("no language file") << u"it_IT"_s << "1036"_ba << QStringList() << u"default"_s;
    QTest::newRow("C locale has no language")
        << u"C"_s << none << QStringList{u"en"_s, u"en-us"_s, u"default"_s} << u"default"_s;
    // The resource LNG_PT_BR is found as "pt-br": lower case, with a hyphen for the underscore.
    QTest::newRow("built-in file") << u"pt_BR"_s << none << QStringList() << u"pt-br"_s;
}

void tst_DefaultLanguage::defaultAvailableLanguage()
{
    QFETCH(QString, userLocale);
    QFETCH(QByteArray, choice);
    QFETCH(QStringList, files);
    QFETCH(QString, language);

    LocaleData::setUserLocaleName(userLocale);
    if (!choice.isNull())
        TestSupport::writeFile(choiceFile(), choice);
    // A new folder for each row, so files of an earlier row cannot be picked.
    QTemporaryDir programFolder;
    for (const QString &file : files)
        TestSupport::writeFile(programFolder.filePath(file + u".lng"_s), "1=x\n"_ba);

    TVormelTranslator translator(u"Duelark"_s);
    translator.PathList().append(programFolder.path() + u'/');
    QCOMPARE(translator.GetDefaultAvailableLanguage(), language);
}

void tst_DefaultLanguage::installerChoiceFile()
{
    QCOMPARE(TVormelTranslator::installerChoiceFile(u"Duelark"_s), choiceFile());
    // A name that would lead out of the configuration folder gets no path at all.
    QCOMPARE(TVormelTranslator::installerChoiceFile(u"../x"_s), QString());

    TVormelTranslator translator(u"Duelark"_s);
    // LOCALE_USER_DEFAULT means that no choice was made. The same translator is asked again below
    // after each change on disk, so the answer may not be remembered from this first call.
    QCOMPARE(translator.GetInstallerLocale(), LOCALE_USER_DEFAULT);
    TestSupport::writeFile(choiceFile(), "1036\n"_ba);
    QCOMPARE(translator.GetInstallerLocale(), 1036);
    // The choice file still exists here; an empty program name must not find it.
    QCOMPARE(TVormelTranslator(QString()).GetInstallerLocale(), LOCALE_USER_DEFAULT);

    // A folder in its place cannot be read: no choice.
    QFile::remove(choiceFile());
    QDir().mkpath(choiceFile());
    QCOMPARE(translator.GetInstallerLocale(), LOCALE_USER_DEFAULT);

    // Nor can a named pipe, which is not waited on for a writer.
    QDir(choiceFile()).removeRecursively();
    // Opening a pipe for reading normally blocks until a writer comes, which would hang the
    // program at start. The result also shows that the offered 1036 is not taken.
    TestSupport::NamedPipe pipe(choiceFile(), "1036\n"_ba);
    QVERIFY(pipe.isValid());
    QCOMPARE(translator.GetInstallerLocale(), LOCALE_USER_DEFAULT);
}

void tst_DefaultLanguage::languageForLocale_data()
{
    QTest::addColumn<QString>("userLocale");
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("withCountry");

    QTest::newRow("German (Germany)") << QString() << 1031 << u"de"_s << u"de-de"_s;
    QTest::newRow("Portuguese (Brazil)") << QString() << 1046 << u"pt"_s << u"pt-br"_s;
    QTest::newRow("user's locale") << u"fr_CA"_s << LOCALE_USER_DEFAULT << u"fr"_s << u"fr-ca"_s;
    // The hyphen stays even when a part is missing: "fr-" without a country, and "-" when the
    // language is missing too.
    QTest::newRow("user's locale without country")
        << u"fr"_s << LOCALE_USER_DEFAULT << u"fr"_s << u"fr-"_s;
    QTest::newRow("C locale") << u"C"_s << LOCALE_USER_DEFAULT << QString() << u"-"_s;
    QTest::newRow("unknown locale") << QString() << 99999 << QString() << u"-"_s;
}

void tst_DefaultLanguage::languageForLocale()
{
    QFETCH(QString, userLocale);
    QFETCH(int, locale);
    QFETCH(QString, language);
    QFETCH(QString, withCountry);
    LocaleData::setUserLocaleName(userLocale);
    const TVormelTranslator translator(u"Duelark"_s);
    QCOMPARE(translator.GetLanguageForLocale(locale, false), language);
    QCOMPARE(translator.GetLanguageForLocale(locale, true), withCountry);
    if (locale == LOCALE_USER_DEFAULT) {
        QCOMPARE(translator.GetDefaultLanguage(), withCountry);
        // Skips the language and the hyphen: "fr-ca" gives "ca", while "fr-" and "-" give an empty
        // country.
        QCOMPARE(translator.GetDefaultCountry(), withCountry.mid(language.size() + 1));
    }
}

void tst_DefaultLanguage::localeItems_data()
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");

    QTest::newRow("ISO 639 name") << 1031 << LOCALE_SISO639LANGNAME << u"de"_s;
    QTest::newRow("ISO 3166 name") << 1031 << LOCALE_SISO3166CTRYNAME << u"DE"_s;
    QTest::newRow("native language") << 1031 << LOCALE_SNATIVELANGNAME << u"Deutsch"_s;
    QTest::newRow("native country") << 1031 << LOCALE_SNATIVECTRYNAME << u"Deutschland"_s;
    QTest::newRow("native language of French")
        << 1036 << LOCALE_SNATIVELANGNAME << u"fran\u00e7ais"_s;
    // An item or locale that is not known returns the caller's default text, here "?".
    QTest::newRow("unknown item") << 1031 << 3 << u"?"_s;
    QTest::newRow("unknown locale") << 99999 << LOCALE_SISO639LANGNAME << u"?"_s;
}

void tst_DefaultLanguage::localeItems()
{
    QFETCH(int, locale);
    QFETCH(int, item);
    QFETCH(QString, text);
    QCOMPARE(TVormelTranslator(u"Duelark"_s).MyGetLocaleStr(locale, item, u"?"_s), text);
}

void tst_DefaultLanguage::myLocaleInfo_data()
{
    QTest::addColumn<QString>("userLocale");
    QTest::addColumn<uint>("locale");
    QTest::addColumn<bool>("captionCountry");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("countryLanguage");
    QTest::addColumn<QString>("caption");

    QTest::newRow("German (Germany) with country")
        << QString() << 1031u << true << u"de"_s << u"de"_s << u"de-de"_s
        << u"de - Deutsch ( Deutschland )"_s;
    // Without the country, CountryLanguage shrinks to "de" and the caption loses its brackets, but
    // Country is still filled.
    QTest::newRow("German (Germany) without country")
        << QString() << 1031u << false << u"de"_s << u"de"_s << u"de"_s << u"de - Deutsch"_s;
    QTest::newRow("user's locale") << u"de_DE"_s << 1024u << true << u"de"_s << u"de"_s
                                   << u"de-de"_s << u"de - Deutsch ( Deutschland )"_s;
    // With every part empty, only the caption's fixed separators remain.
    QTest::newRow("unknown locale falls back to the codes")
        << QString() << 99999u << true << QString() << QString() << u"-"_s << u" -  (  )"_s;
}

void tst_DefaultLanguage::myLocaleInfo()
{
    QFETCH(QString, userLocale);
    QFETCH(uint, locale);
    QFETCH(bool, captionCountry);
    LocaleData::setUserLocaleName(userLocale);

    const TMyLocaleInfo info =
        TVormelTranslator(u"Duelark"_s).GetMyLocaleInfo(locale, captionCountry);
    // The number comes back as passed in: 1024 stays 1024 and is not replaced by the number of the
    // user's actual locale.
    QCOMPARE(info.LocaleID, locale);
    // QTEST fetches the expected value from the named column itself, so these four columns need no
    // QFETCH.
    QTEST(info.Language, "language");
    QTEST(info.Country, "country");
    QTEST(info.CountryLanguage, "countryLanguage");
    QTEST(info.Caption, "caption");
}

QTEST_GUILESS_MAIN(tst_DefaultLanguage)
#include "tst_DefaultLanguage.moc"
