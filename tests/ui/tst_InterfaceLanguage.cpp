/*
 * Checks how the interface language is named, loaded, switched and remembered. The first tests
 * work on InterfaceTranslations directly; the later ones build a real main window on a temporary
 * settings file and look at its tabs, menu and buttons. There a choice is made by triggering a
 * menu action, after which pending events must be processed before the texts are read. Expected
 * words are mostly fetched through QCoreApplication::translate, so a reworded translation does not
 * break the tests.
 */
#include "i18n/InterfaceTranslations.h"
#include "i18n/TVormelTranslator.h"
#include "store/SettingsStore.h"
#include "support/TestSupport.h"
#include "ui/TfmMain.h"
#include "util/AppInfo.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

namespace {

QString tabText(const TfmMain &window, int index)
{
    return window.findChild<QTabWidget *>(u"pcMain"_s)->tabText(index);
}

// The code is appended to a fixed object name, so an empty code finds the automatic entry. A
// missing entry aborts the run with its code instead of handing back a null pointer.
QAction *languageChoice(const TfmMain &window, const QString &code)
{
    auto *choice = window.findChild<QAction *>(u"mnLanguage_"_s + code);
    if (!choice)
        qFatal("no language choice %s", qPrintable(code));
    return choice;
}

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // Kept in the fixture because the window is built on it: a test's local window is gone before
    // cleanup() releases the store.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<FakeShell> shell;

    QString settingsFile() const { return home->filePath(u"duelark.ini"_s); }
    // Opens the settings file as it is at that moment, so a test that wants a stored language
    // writes the file first. Meant for one window at a time, as a second call replaces the store
    // given to the first.
    std::unique_ptr<TfmMain> makeWindow()
    {
        settings = std::make_unique<SettingsStore>(settingsFile());
        auto window = std::make_unique<TfmMain>(AppPlaces{*settings, home->path()});
        // The window's texts change on the LanguageChange that Qt posts.
        QCoreApplication::processEvents();
        return window;
    }

private Q_SLOTS:
    void initTestCase() { InitAppInfo(); }
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        shell = std::make_unique<FakeShell>();
    }
    void cleanup()
    {
        shell.reset();
        settings.reset();
        home.reset();
        // The translator is reached through a free function and not owned by the fixture, so it is
        // reset separately to keep one test's language out of the next.
        resetTranslator();
    }

    void languagesByTheirOwnNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << u"de"_s << u"Deutsch"_s << u"de_DE"_s;
        QTest::newRow("French") << u"fr"_s << u"Français"_s << u"fr_FR"_s;
        QTest::newRow("Spanish") << u"es"_s << u"Español"_s << u"es_ES"_s;
        QTest::newRow("Italian") << u"it"_s << u"Italiano"_s << u"it_IT"_s;
        QTest::newRow("Dutch") << u"nl"_s << u"Nederlands"_s << u"nl_NL"_s;
        QTest::newRow("Brazilian Portuguese")
            << u"pt-br"_s << u"Português (Brasil)"_s << u"pt_BR"_s;
        QTest::newRow("English") << u"en"_s << u"English"_s << u"en_US"_s;
        // Naming the country adds it to the displayed name, while the locale is the same one that
        // plain "de" gives.
        QTest::newRow("with its country") << u"de-DE"_s << u"Deutsch (Deutschland)"_s << u"de_DE"_s;
        QTest::newRow("no language") << u"default"_s << u"default"_s << u"C"_s;
        // Qt has no locale for German in Brazil and falls back to the language's usual country,
        // Germany; the name still shows the country that was asked for.
        QTest::newRow("a country for another language")
            << u"de-br"_s << u"Deutsch (Brasilien)"_s << u"de_DE"_s;
    }
    void languagesByTheirOwnNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, locale);
        QCOMPARE(InterfaceTranslations::nativeName(code), name);
        QCOMPARE(InterfaceTranslations::localeOf(code).name(), locale);
    }

    void everyShippedLanguageIsBuiltIn()
    {
        // The comparison covers order as well as content, so a newly shipped language has to be
        // entered here in its sorted place.
        QCOMPARE(InterfaceTranslations::shippedLanguages(),
                 QStringList({u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"nl"_s, u"pt-br"_s}));
        TVormelTranslator *translator = Translator();
        for (const QString &code : InterfaceTranslations::shippedLanguages()) {
            // The About box's texts come with the same choice.
            QVERIFY2(translator->IsResourceLanguageFileAvailable(code), qPrintable(code));
            // Lives for one pass of the loop, so each language is loaded by a fresh object and
            // goes away with it.
            InterfaceTranslations translations;
            QVERIFY2(translations.use(code), qPrintable(code));
            // translate() hands back the source text when it finds no translation, so a text
            // differing from the English shows that one was loaded.
            QVERIFY2(QCoreApplication::translate("TfmMain", "Bills") != u"Bills"_s,
                     qPrintable(code));
            // Qt's own texts in the same language.
            QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel"_s,
                     qPrintable(code));
        }
        // With the last object destroyed, the English source texts must be back; a translation
        // left installed would show here.
        QCOMPARE(QCoreApplication::translate("TfmMain", "Bills"), u"Bills"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }

    void aLanguageWithoutTranslationIsEnglish()
    {
        InterfaceTranslations translations;
        // German goes in first, so that the refused codes below also have to take it out again:
        // the closing check would otherwise still see the German word.
        QVERIFY(translations.use(u"de"_s));
        QVERIFY(!translations.use(u"en"_s));
        QVERIFY(!translations.use(u"default"_s));
        // A code shaped like a path must not reach the German translation by a detour.
        QVERIFY(!translations.use(u"../de"_s));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }

    void theMenuSwitchesTheWindowAtOnce()
    {
        auto window = makeWindow();
        QVERIFY(languageChoice(*window, QString())->isChecked());
        QCOMPARE(tabText(*window, 0), u"Bills"_s);

        languageChoice(*window, u"de"_s)->trigger();
        QCoreApplication::processEvents();
        // One trigger has to reach the settings, the translator, the tick in the menu and the
        // visible texts; each is checked in turn.
        QCOMPARE(settings->ReadString(u"language"_s, QString()), u"de"_s);
        QCOMPARE(Translator()->Language(), u"de"_s);
        QVERIFY(languageChoice(*window, u"de"_s)->isChecked());
        const QString bills = QCoreApplication::translate("TfmMain", "Bills");
        // Without this the next comparison would also pass if both sides had stayed English.
        QVERIFY(bills != u"Bills"_s);
        QCOMPARE(tabText(*window, 0), bills);
        QCOMPARE(window->menuBar()->actions().first()->text(),
                 QCoreApplication::translate("TfmMain", "&File"));

        // Goes straight from one translation to another; bills still holds the German word, so the
        // last check proves that French replaced it.
        languageChoice(*window, u"fr"_s)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(tabText(*window, 0), QCoreApplication::translate("TfmMain", "Bills"));
        QVERIFY(tabText(*window, 0) != bills);

        // The automatic choice forgets the stored one and follows the system (here C: English).
        languageChoice(*window, QString())->trigger();
        QCoreApplication::processEvents();
        // Getting the fallback "none" back shows that the key is gone, not merely stored as an
        // empty text.
        QCOMPARE(settings->ReadString(u"language"_s, u"none"_s), u"none"_s);
        QCOMPARE(tabText(*window, 0), u"Bills"_s);
        QVERIFY(languageChoice(*window, QString())->isChecked());
    }

    // A button too narrow for its word in another language cuts the word off.
    void everyButtonHoldsItsWordInEveryLanguage()
    {
        auto window = makeWindow();
        // The window has to be on screen for its layouts to give the buttons their real widths.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const QString &code : InterfaceTranslations::shippedLanguages()) {
            languageChoice(*window, code)->trigger();
            // The new texts, then the layouts they ask for.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            for (QPushButton *button : window->findChildren<QPushButton *>()) {
                // Buttons on a page not in front, or hidden for another reason, are passed over
                // and so are not measured here.
                if (!button->isVisible())
                    continue;
                // The size hint follows the current text, so it grows with a longer word. A
                // failure names the language and the button.
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(code + u": "_s + button->text()));
            }
        }
    }

    void theStoredLanguageAtStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("a shipped language") << u"fr"_s << u"fr"_s;
        QTest::newRow("with its country") << u"pt-br"_s << u"pt-br"_s;
        QTest::newRow("a language with country, shipped without") << u"de-at"_s << u"de"_s;
        // Brazilian Portuguese does not stand in for pt-pt: the empty second column means no tick
        // is checked and the texts stay English.
        QTest::newRow("a country shipped for another") << u"pt-pt"_s << u""_s;
        QTest::newRow("English") << u"en"_s << u"en"_s;
    }
    void theStoredLanguageAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, ticked);
        writeFile(settingsFile(), "[main]\nlanguage=" + stored.toUtf8() + '\n');
        auto window = makeWindow();
        // The translator keeps the code as stored, even where the menu ticks a broader one:
        // "de-at" stays "de-at" while "de" is ticked.
        QCOMPARE(Translator()->Language(), stored);
        // An empty code would look up the automatic entry, so the row without an expected tick
        // skips this check.
        if (!ticked.isEmpty())
            QVERIFY(languageChoice(*window, ticked)->isChecked());
        // For "de-at" the tick is "de", so the tab must differ from "Bills"; for "en" and for the
        // empty tick it must read "Bills".
        const bool translated = ticked != u"en"_s && !ticked.isEmpty();
        QCOMPARE(tabText(*window, 0) != u"Bills"_s, translated);
    }
};

// Widgets need a full QApplication, which this macro makes.
QTEST_MAIN(TestInterfaceLanguage)
#include "tst_InterfaceLanguage.moc"
