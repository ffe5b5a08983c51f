/*
 * Takes a translator through the life of its windows and checks which texts arrive, when, and from
 * which file. Each test starts with a fresh translator whose only search folder is lng/ in a
 * temporary folder, and adds files or folders as needed. Translate() puts a window on the list and
 * delivers its texts at once, SetLanguage() delivers to the windows on the list, and RemoveForm()
 * takes one off. Texts come from a search folder if it has the file, otherwise from the built-in
 * resources, otherwise not at all, and "post" closes the run either way.
 */
#include "FakeTranslatable.h"
#include "I18nTestSupport.h"
#include "i18n/LocaleData.h"
#include "i18n/TVormelTranslator.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(TTranlationLanguageFileType)

// The translation protocol: which windows are translated when, and from which file.
class tst_TVormelTranslator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowRegisteredOnceAndTranslatedOnEveryChange();
    void removeForm();
    void everyWindowReadsTheFileAnew();
    void languageWithoutFileKeepsTexts();
    void oversizedFileAndTextAreBounded_data();
    void oversizedFileAndTextAreBounded();
    void defaultLanguage();
    void callbacksMayUseTheTranslator();
    void resourceLanguageName_data();
    void resourceLanguageName();
    void translationType_data();
    void translationType();
    void builtinFileTranslates();
    void fileName();
    void namedPipeIsNoLanguageFile();
    void unsafeLanguageCode_data();
    void unsafeLanguageCode();
    void singleTranslator();

private:
    // The search folder of the test's translators, with a trailing separator.
    QString folder() const { return m_dir->path() + u"/lng/"_s; }
    void write(const QString &name, const QByteArray &bytes)
    {
        TestSupport::writeFile(folder() + name, bytes);
    }

    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TVormelTranslator> m_translator;
};

// Runs once, before the first init(), so that the built-in files and the changed environment are
// there when the first translator is made. A registration error stops the run here, since later
// tests expect those files.
void tst_TVormelTranslator::initTestCase()
{
    const QString error = registerBuiltinLanguages();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The installer's choice is read from the configuration folder: keep off the real one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_TVormelTranslator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(folder());
    m_translator = std::make_unique<TVormelTranslator>(u"Duelark"_s);
    m_translator->PathList().append(folder());
}

// Also runs after a failed test, so the locale name and the shared translator used by
// singleTranslator() cannot carry over into the next one.
void tst_TVormelTranslator::cleanup()
{
    m_translator.reset();
    LocaleData::setUserLocaleName(QString());
    resetTranslator();
}

void tst_TVormelTranslator::windowRegisteredOnceAndTranslatedOnEveryChange()
{
    write(u"de.lng"_s, "[Alpha]\n1=Ja\n"_ba);
    write(u"fr.lng"_s, "[Alpha]\n1=Oui\n"_ba);
    TVormelTranslator &t = *m_translator;
    FakeTranslatable window(u"Alpha"_s);

    QVERIFY(t.Translate(nullptr));
    t.SetLanguage(u"de"_s);
    QVERIFY(t.Translate(&window));
    QVERIFY(t.Translate(&window));
    QCOMPARE(window.log, (QStringList{u"1=Ja"_s, u"post"_s, u"1=Ja"_s, u"post"_s}));

    window.log.clear();
    t.SetLanguage(u"fr"_s);
    // Two Translate() calls gave two runs, but the change to "fr" gives only one: the window is on
    // the list once.
    QCOMPARE(window.log, (QStringList{u"1=Oui"_s, u"post"_s}));
    QCOMPARE(t.Language(), u"fr"_s);
    QCOMPARE(t.GetLanguage(), u"fr"_s);

    // The same language again still translates: there is no comparison with the old one.
    window.log.clear();
    t.SetLanguage(u"fr"_s);
    QCOMPARE(window.log, (QStringList{u"1=Oui"_s, u"post"_s}));
}

// The file has no header, so both windows would get the same line, and only being off the list
// keeps the first log empty. Removing a window that was never registered must leave the others
// alone.
void tst_TVormelTranslator::removeForm()
{
    write(u"de.lng"_s, "1=Ja\n"_ba);
    TVormelTranslator &t = *m_translator;
    FakeTranslatable first(u"A"_s);
    FakeTranslatable second(u"B"_s);
    FakeTranslatable stranger(u"C"_s);
    t.Translate(&first);
    t.Translate(&second);

    t.RemoveForm(&stranger);
    t.RemoveForm(&first);
    first.log.clear();
    second.log.clear();
    t.SetLanguage(u"de"_s);
    QCOMPARE(first.log, QStringList());
    QCOMPARE(second.log, (QStringList{u"1=Ja"_s, u"post"_s}));
    QCOMPARE(stranger.log, QStringList());
}

void tst_TVormelTranslator::everyWindowReadsTheFileAnew()
{
    write(u"de.lng"_s, "1=eins\n"_ba);
    TVormelTranslator &t = *m_translator;
    t.SetLanguage(u"de"_s);
    FakeTranslatable first(u"A"_s);
    FakeTranslatable second(u"B"_s);
    t.Translate(&first);
    t.Translate(&second);

    // The file changes between the two windows of one language change.
    write(u"de.lng"_s, "1=zwei\n"_ba);
    // The first window is served first, so the file is rewritten after its texts and before the
    // second window reads it. A text kept from the first reading would give "zwei" twice.
    first.onPostTranslate = [this] { write(u"de.lng"_s, "1=drei\n"_ba); };
    first.log.clear();
    second.log.clear();
    t.SetLanguage(u"de"_s);
    QCOMPARE(first.log, (QStringList{u"1=zwei"_s, u"post"_s}));
    QCOMPARE(second.log, (QStringList{u"1=drei"_s, u"post"_s}));
}

void tst_TVormelTranslator::languageWithoutFileKeepsTexts()
{
    write(u"de.lng"_s, "1=Ja\n2=Nein\n"_ba);
    TVormelTranslator &t = *m_translator;
    t.SetLanguage(u"de"_s);
    FakeTranslatable window(u"Alpha"_s);
    t.Translate(&window);

    window.log.clear();
    // "xx" has neither a file nor a built-in one. The window gets no text call and so keeps its
    // German texts, while the new language becomes the current one all the same.
    t.SetLanguage(u"xx"_s);
    QCOMPARE(window.log, QStringList{u"post"_s});
    QCOMPARE(window.texts, (QMap<quint16, QString>{{1, u"Ja"_s}, {2, u"Nein"_s}}));
    QCOMPARE(t.Language(), u"xx"_s);
}

// A text may have 4096 UTF-16 units and a file 1 MiB, both inclusive. A longer text is cut, a
// larger file is ignored as a whole. 4095 letters and a two-unit character make 4097 units; a cut
// at 4096 would halve that character, so 4095 remain.
void tst_TVormelTranslator::oversizedFileAndTextAreBounded_data()
{
    QTest::addColumn<QByteArray>("file");
    // The text key 1 gets; empty when the file gives no texts at all.
    QTest::addColumn<QString>("text");
    const QByteArray head = "[Alpha]\n1="_ba;
    QTest::newRow("text at the limit")
        << head + QByteArray(4096, 'a') + "\n"_ba << QString(4096, u'a');
    QTest::newRow("longer text is cut")
        << head + QByteArray(100000, 'a') + "\n"_ba << QString(4096, u'a');
    // A character of two UTF-16 units across the cut goes whole.
    QTest::newRow("cut never splits a character")
        << head + QByteArray(4095, 'a') + "\xF0\x9F\x98\x80tail\n"_ba << QString(4095, u'a');
    // The head has 10 bytes and "Ja" with its line end 3, so the padding brings the file to
    // exactly 1048576 bytes, and the next row has one more. The padding is empty lines, which are
    // skipped and cause no calls.
    QTest::newRow("file at 1 MiB is read")
        << head + "Ja\n"_ba + QByteArray(1024 * 1024 - head.size() - 3, '\n') << u"Ja"_s;
    QTest::newRow("file over 1 MiB gives nothing")
        << head + "Ja\n"_ba + QByteArray(1024 * 1024 - head.size() - 2, '\n') << QString();
}

void tst_TVormelTranslator::oversizedFileAndTextAreBounded()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    write(u"de.lng"_s, file);
    TVormelTranslator &t = *m_translator;
    t.SetLanguage(u"de"_s);
    FakeTranslatable window(u"Alpha"_s);
    t.Translate(&window);
    QCOMPARE(window.texts.value(1), text);
    QCOMPARE(window.log.last(), u"post"_s);
}

// "default" is looked up like any other code, as default.lng. Having no such file is no failure,
// and once it exists the next Translate() finds it without another SetLanguage().
void tst_TVormelTranslator::defaultLanguage()
{
    TVormelTranslator &t = *m_translator;
    QCOMPARE(t.Language(), u"default"_s);
    FakeTranslatable window(u"Alpha"_s);
    t.Translate(&window);
    QCOMPARE(window.log, QStringList{u"post"_s});

    write(u"default.lng"_s, "1=Standard\n"_ba);
    window.log.clear();
    t.Translate(&window);
    QCOMPARE(window.log, (QStringList{u"1=Standard"_s, u"post"_s}));
}

void tst_TVormelTranslator::callbacksMayUseTheTranslator()
{
    write(u"de.lng"_s, "[A]\n1=a1\n2=a2\n3=a3\n[B]\n1=b1\n"_ba);
    TVormelTranslator &t = *m_translator;
    t.SetLanguage(u"de"_s);
    FakeTranslatable first(u"A"_s);
    FakeTranslatable second(u"B"_s);
    FakeTranslatable third(u"C"_s);

    // A window that has another one translated in the middle of its own lines.
    bool once = true;
    // The nested call comes while the first window's lines are still being delivered and must not
    // disturb them. Without the flag it would come for each of the three lines, and the second log
    // would hold three runs.
    first.onTranslate = [&] {
        if (std::exchange(once, false))
            t.Translate(&second);
    };
    t.Translate(&first);
    QCOMPARE(first.log, (QStringList{u"1=a1"_s, u"2=a2"_s, u"3=a3"_s, u"post"_s}));
    QCOMPARE(second.log, (QStringList{u"1=b1"_s, u"post"_s}));

    // A window that takes a later one off the list during a language change: the
    // later one is not called any more.
    t.Translate(&third);
    first.log.clear();
    second.log.clear();
    third.log.clear();
    // C is still waiting for its turn when A takes it off. Had it been called, its log would hold
    // at least "post", which comes even without texts.
    first.onPostTranslate = [&] { t.RemoveForm(&third); };
    t.SetLanguage(u"de"_s);
    QCOMPARE(first.log.size(), 4);
    QCOMPARE(second.log.size(), 2);
    QCOMPARE(third.log, QStringList());
}

// The first dash becomes an underscore and ASCII letters become upper case; later dashes and other
// letters stay. A built-in file must be registered under exactly the resulting name to be found.
void tst_TVormelTranslator::resourceLanguageName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("language and country") << u"pt-br"_s << u"PT_BR"_s;
    QTest::newRow("only the first dash") << u"zh-hant-tw"_s << u"ZH_HANT-TW"_s;
    QTest::newRow("language alone") << u"de"_s << u"DE"_s;
    QTest::newRow("only ASCII letters change") << u"\u00e4b-c"_s << u"\u00e4B_C"_s;
    QTest::newRow("empty") << QString() << QString();
}

void tst_TVormelTranslator::resourceLanguageName()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(TVormelTranslator::GetResourceLanguageName(code), name);
    if (!code.isEmpty())
        QCOMPARE(m_translator->GetResourceLanguageFileName(code), u"LNG_"_s + name);
}

void tst_TVormelTranslator::translationType_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<TTranlationLanguageFileType>("type");

    // The folder holds de.lng and default.lng; the program holds LNG_DE, LNG_PT_BR
    // and LNG_ZH_HANT-TW.
    QTest::newRow("file") << u"default"_s << tlftFile;
    QTest::newRow("file before built-in") << u"de"_s << tlftFile;
    QTest::newRow("built-in") << u"pt-br"_s << tlftResource;
    QTest::newRow("built-in, code in upper case") << u"PT-BR"_s << tlftResource;
    QTest::newRow("built-in, second dash kept") << u"zh-hant-tw"_s << tlftResource;
    QTest::newRow("built-in, every dash replaced") << u"zh_hant_tw"_s << tlftNotAvailable;
    QTest::newRow("neither") << u"fr"_s << tlftNotAvailable;
    QTest::newRow("empty means the current language") << QString() << tlftResource;
}

void tst_TVormelTranslator::translationType()
{
    QFETCH(QString, language);
    QFETCH(TTranlationLanguageFileType, type);
    write(u"de.lng"_s, "1=Ja\n"_ba);
    write(u"default.lng"_s, "1=Yes\n"_ba);
    m_translator->SetLanguage(u"pt-br"_s);
    QCOMPARE(m_translator->GetTranslationType(language), type);
    QCOMPARE(m_translator->IsTranslationAvailable(language), type != tlftNotAvailable);
    // This asks about the built-in file alone, whatever the folder holds. "de" is tlftFile by type
    // but true here, because LNG_DE exists as well; "default" is only a file and gives false.
    QCOMPARE(m_translator->IsResourceLanguageFileAvailable(language),
             language != u"default" && type != tlftNotAvailable);
}

void tst_TVormelTranslator::builtinFileTranslates()
{
    TVormelTranslator &t = *m_translator;
    FakeTranslatable window(u"Alpha"_s);
    t.SetLanguage(u"pt-br"_s);
    t.Translate(&window);
    QCOMPARE(window.log, (QStringList{u"1=Sim (Alpha)"_s, u"post"_s}));

    window.log.clear();
    t.SetLanguage(u"zh-hant-tw"_s);
    QCOMPARE(window.log, (QStringList{u"1=\u662f"_s, u"post"_s}));

    // A file in a search folder wins over the built-in file.
    window.log.clear();
    t.SetLanguage(u"de"_s);
    QCOMPARE(window.log, (QStringList{u"1=Ja (eingebaut)"_s, u"post"_s}));
    // The folders are searched again at each change, so the next SetLanguage() takes this file
    // instead of the built-in text used just before.
    write(u"de.lng"_s, "1=Ja (Datei)\n"_ba);
    window.log.clear();
    t.SetLanguage(u"de"_s);
    QCOMPARE(window.log, (QStringList{u"1=Ja (Datei)"_s, u"post"_s}));

    QStringList lines;
    t.GetLanguageFile(u"pt-br"_s, lines);
    QCOMPARE(lines, (QStringList{u"1=Sim"_s, u"[Alpha]"_s, u"1=Sim (Alpha)"_s}));
}

void tst_TVormelTranslator::fileName()
{
    const QString second = m_dir->path() + u"/second/"_s;
    const QString third = m_dir->path() + u"/third/"_s;
    TestSupport::writeFile(second + u"de.lng"_s, "1=Ja\n"_ba);
    TestSupport::writeFile(third + u"de.lng"_s, "1=Ja\n"_ba);
    TVormelTranslator &t = *m_translator;
    t.PathList() << second << third;

    // The first search folder has no de.lng yet, so the earlier of the other two wins. "fr" is in
    // none of them, and the result is the path it would have in the last folder, not an empty
    // text.
    QCOMPARE(t.GetFileName(u"de"_s), second + u"de.lng"_s);
    QCOMPARE(t.GetFileName(u"fr"_s), third + u"fr.lng"_s);
    QCOMPARE(t.GetFileName(u"PT-BR"_s, u"/any/where/"_s), u"/any/where/PT-BR.lng"_s);
    QCOMPARE(t.GetFileName(), third + u"default.lng"_s);
    write(u"de.lng"_s, "1=Ja\n"_ba);
    QCOMPARE(t.GetFileName(u"de"_s), folder() + u"de.lng"_s);

    TVormelTranslator empty(u"Duelark"_s);
    // Without search folders there is no path to give. With several, GetPathToWrite() gives the
    // first one here, while GetFileName() falls back to the last.
    QCOMPARE(empty.GetFileName(u"de"_s), QString());
    QCOMPARE(empty.GetPathToWrite(), QString());
    QCOMPARE(t.GetPathToWrite(), folder());
}

// A named pipe under a language file's name counts as no file: the next search folder
// or the built-in file is used, and nothing waits for a writer.
void tst_TVormelTranslator::namedPipeIsNoLanguageFile()
{
    const QString second = m_dir->path() + u"/second/"_s;
    TestSupport::writeFile(second + u"de.lng"_s, "1=Ja (Datei)\n"_ba);
    TVormelTranslator &t = *m_translator;
    t.PathList() << second;
    // The pipes carry texts of their own, so one that was read would show in the log. Behind them
    // "de" has a real file in the second folder, "pt-br" a built-in one and "fr" neither.
    TestSupport::NamedPipe de(folder() + u"de.lng"_s, "1=Aus der Leitung\n"_ba);
    TestSupport::NamedPipe pt(folder() + u"pt-br.lng"_s, "1=Do cano\n"_ba);
    TestSupport::NamedPipe fr(folder() + u"fr.lng"_s, "1=Du tuyau\n"_ba);
    QVERIFY(de.isValid() && pt.isValid() && fr.isValid());

    QCOMPARE(t.GetTranslationType(u"fr"_s), tlftNotAvailable);
    QCOMPARE(t.GetTranslationType(u"pt-br"_s), tlftResource);
    FakeTranslatable window(u"Alpha"_s);
    t.SetLanguage(u"de"_s);
    t.Translate(&window);
    t.SetLanguage(u"pt-br"_s);
    t.SetLanguage(u"fr"_s);
    QCOMPARE(window.log,
             (QStringList{u"1=Ja (Datei)"_s, u"post"_s, u"1=Sim (Alpha)"_s, u"post"_s, u"post"_s}));
    QStringList lines{u"untouched"_s};
    t.GetLanguageFile(u"fr"_s, lines);
    QCOMPARE(lines, QStringList{u"untouched"_s});
}

void tst_TVormelTranslator::unsafeLanguageCode_data()
{
    QTest::addColumn<QString>("code");

    // The search folder is <tmp>/lng/ and holds de.lng and a/b.lng; <tmp>/evil.lng
    // lies outside it; the program holds the resource ":/SECRET".
    QTest::newRow("parent folder") << u"../evil"_s;
    QTest::newRow("sub-folder") << u"a/b"_s;
    QTest::newRow("NUL inside") << u"de"_s + QChar(0) + u"x"_s;
    QTest::newRow("absolute path") << m_dir->path() + u"/evil"_s;
    QTest::newRow("backslash") << u"..\\evil"_s;
    QTest::newRow("dot") << u"de.lng"_s;
    QTest::newRow("blank") << u"de "_s;
    // The resource name becomes LNG_X/../../SECRET. Below ":/lng/" the first ".." cancels LNG_X
    // and the second cancels lng, which leaves ":/SECRET".
    QTest::newRow("resource outside :/lng/") << u"x/../../secret"_s;
    QTest::newRow("non-ASCII letter") << u"d\u00e9"_s;
}

void tst_TVormelTranslator::unsafeLanguageCode()
{
    QFETCH(QString, code);
    write(u"de.lng"_s, "1=Ja\n"_ba);
    write(u"a/b.lng"_s, "1=b\n"_ba);
    TestSupport::writeFile(m_dir->path() + u"/evil.lng"_s, "1=evil\n"_ba);
    TestSupport::writeFile(folder() + u"..\\evil.lng"_s, "1=evil\n"_ba);
    // Without the check on the code, the resource path would climb out of ":/lng/".
    QVERIFY(QFileInfo(u":/lng/LNG_X/../../SECRET"_s).isFile());

    TVormelTranslator &t = *m_translator;
    // For an acceptable code without a file this would be a path in the last search folder, so an
    // empty text means that the code itself was refused.
    QCOMPARE(t.GetFileName(code), QString());
    QCOMPARE(t.GetFileName(code, folder()), QString());
    QVERIFY(!t.IsResourceLanguageFileAvailable(code));
    QCOMPARE(t.GetTranslationType(code), tlftNotAvailable);

    FakeTranslatable window(u"Alpha"_s);
    t.Translate(&window);
    window.log.clear();
    // A refused code still becomes the current language and acts like one without a file.
    t.SetLanguage(code);
    QCOMPARE(window.log, QStringList{u"post"_s});
    QCOMPARE(t.Language(), code);
}

void tst_TVormelTranslator::singleTranslator()
{
    // Set before Translator() makes the shared instance, so that the expected language "default"
    // does not depend on the locale of the machine.
    LocaleData::setUserLocaleName(u"C"_s);
    SetTranslatorAppName(u"Duelark"_s);
    QCOMPARE(TranslatorAppName, u"Duelark"_s);

    TVormelTranslator *t = Translator();
    QVERIFY(t);
    QCOMPARE(Translator(), t);
    const QString programFolder = QCoreApplication::applicationDirPath() + u'/';
    const QString dataFolder = QDir::cleanPath(programFolder + u"../share/duelark"_s) + u'/';
    QCOMPARE(t->PathList(), (QStringList{programFolder, dataFolder}));
    QCOMPARE(t->GetPathToWrite(), programFolder);
    QCOMPARE(t->Language(), u"default"_s);

    // This clears the program name too. cleanup() calls it once more, so a second reset in a row
    // must do no harm.
    resetTranslator();
    QCOMPARE(TranslatorAppName, QString());
}

QTEST_GUILESS_MAIN(tst_TVormelTranslator)
#include "tst_TVormelTranslator.moc"
