#include "i18n/TVormelTranslator.h"
#include "support/TestSupport.h"
#include "ui/LinkLabel.h"
#include "ui/TfmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

class TestTfmAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test, also a failed one, so the language and search path set in
    // languageFileChangesTexts() do not reach the others.
    void cleanup() { resetTranslator(); }

    void copyright_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<QString>("expected");
        QTest::newRow("span") << QDate(2026, 12, 15) << 2013
                              << QStringLiteral("\u00A9 2013-2026 The Duelark developers");
        // When both years are equal only one is shown, not "2013-2013".
        QTest::newRow("same year")
            << QDate(2013, 5, 1) << 2013 << QStringLiteral("\u00A9 2013 The Duelark developers");
        // Only equality is tested, not order: 2010 differs from 2013, so both years appear with
        // the first year in front.
        QTest::newRow("clock before first year, not sorted")
            << QDate(2010, 1, 1) << 2013
            << QStringLiteral("\u00A9 2013-2010 The Duelark developers");
    }
    void copyright()
    {
        QFETCH(QDate, today);
        QFETCH(int, firstYear);
        QFETCH(QString, expected);
        // GetCopyright() receives only the first year and takes the current one from the clock,
        // which stays fixed until this object goes out of scope.
        FixedClock clock(today);
        QCOMPARE(TfmAbout::GetCopyright(firstYear), expected);
    }

    void versionAndLinks_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("target");
        QTest::newRow("version") << QStringLiteral("1.0.0.1") << QStringLiteral("Version 1.0.0.1")
                                 << QStringLiteral("https://example.org/duelark?version=1.0.0.1");
        // Without a version the label keeps its trailing space and the address its empty
        // parameter.
        QTest::newRow("no version") << QString() << QStringLiteral("Version ")
                                    << QStringLiteral("https://example.org/duelark?version=");
    }
    void versionAndLinks()
    {
        QFETCH(QString, version);
        QFETCH(QString, label);
        QFETCH(QString, target);
        // Created before the form and so destroyed after it: the shell is there for as long as a
        // link can be clicked.
        FakeShell shell;
        TfmAbout form;
        form.fill(QStringLiteral("Duelark"), version, QStringLiteral("https://example.org/duelark"),
                  2013);
        QCOMPARE(form.laProductName->text(), QStringLiteral("Duelark"));
        QCOMPARE(form.laVersion->text(), label);
        QCOMPARE(form.www->text(), QStringLiteral("https://example.org/duelark"));

        QTest::mouseClick(form.www, Qt::LeftButton);
        QTest::mouseClick(form.laMaker, Qt::LeftButton);
        QTest::mouseClick(form.laCopyright, Qt::LeftButton);
        QCOMPARE(shell.opened, (QStringList{target, form.laMaker->text(), form.laMaker->text()}));
    }

    void hoverUnderlinesLinks()
    {
        TfmAbout form;
        for (LinkLabel *link : {form.www, form.laMaker}) {
            // Sent straight to the label, so the test needs neither a visible window nor a real
            // mouse pointer. The three points are the local, scene and global positions.
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(link, &enter);
            QVERIFY(link->font().underline());
            QVERIFY(link->font().bold());
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(link, &leave);
            QVERIFY(!link->font().underline());
        }
    }

    void languageFileChangesTexts()
    {
        QTemporaryDir folder;
        // The literals are split because a hex escape takes in every hex digit that follows:
        // without the break, the "be" of "ber" and the "e" of "en" would become part of the
        // escape.
        writeFile(folder.filePath(QStringLiteral("de.lng")), "[TfmAbout]\n1=\xC3\x9C"
                                                             "ber\n2=Fassung\n3=Schlie\xC3\x9F"
                                                             "en\n4=Die Duelark-Entwickler\n");
        SetTranslatorAppName(QStringLiteral("Duelark"));
        // Put at the front, so this folder's de.lng is found ahead of any other. The slash is
        // added because the entries are folder paths that file names are appended to.
        Translator()->PathList().prepend(folder.path() + u'/');
        Translator()->SetLanguage(QStringLiteral("de"));
        FixedClock clock(QDate(2020, 1, 1));

        {
            TfmAbout form;
            form.fill(QStringLiteral("Duelark"), QStringLiteral("2.0"),
                      QStringLiteral("https://x/"), 2013);
            // Translating after fill() must change only the words: the version number and the
            // years already filled in have to survive.
            Translator()->Translate(&form);
            QCOMPARE(form.windowTitle(), QStringLiteral("\u00DCber"));
            QCOMPARE(form.laVersion->text(), QStringLiteral("Fassung 2.0"));
            QCOMPARE(form.OKButton->text(), QStringLiteral("Schlie\u00DFen"));
            QCOMPARE(form.laCopyright->text(),
                     QStringLiteral("\u00A9 2013-2020 Die Duelark-Entwickler"));
        }

        // Without the file the language file built into the program serves German.
        QFile::remove(folder.filePath(QStringLiteral("de.lng")));
        {
            TfmAbout form;
            form.fill(QStringLiteral("Duelark"), QStringLiteral("2.0"),
                      QStringLiteral("https://x/"), 2013);
            Translator()->Translate(&form);
            // The title differs from the "Über" of the deleted file, which shows that the texts
            // now come from the built-in one. SetLanguage() was not called again, so Translate()
            // notices by itself that the file is gone.
            QCOMPARE(form.windowTitle(), QStringLiteral("\u00DCber Duelark"));
            QCOMPARE(form.laVersion->text(), QStringLiteral("Version 2.0"));
        }

        // A language with no file at all: a fresh box keeps its own English texts.
        Translator()->SetLanguage(QStringLiteral("xx"));
        TfmAbout form;
        form.fill(QStringLiteral("Duelark"), QStringLiteral("2.0"), QStringLiteral("https://x/"),
                  2013);
        Translator()->Translate(&form);
        QCOMPARE(form.windowTitle(), QStringLiteral("About"));
        QCOMPARE(form.laVersion->text(), QStringLiteral("Version 2.0"));
        QCOMPARE(form.OKButton->text(), QStringLiteral("OK"));
    }

    void fixedDialogWithoutMinimiseOrMaximise()
    {
        TfmAbout form;
        const Qt::WindowFlags flags = form.windowFlags();
        // Without customised hints the window manager picks the title-bar buttons.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keep the user from resizing the box.
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void showFormClosesWithEnter()
    {
        bool seen = false;
        // ShowForm() blocks until the box is closed, so the checks are queued first and run inside
        // its event loop.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<TfmAbout *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("About"));
            // Enter goes to whatever holds the focus: the box's default button from the start.
            QCOMPARE(box->focusWidget(), static_cast<QWidget *>(box->OKButton));
            // This also ends the test: closing the box lets ShowForm() return.
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        });
        TfmAbout::ShowForm(QStringLiteral("Duelark"), QStringLiteral("1.0"),
                           QStringLiteral("https://x/"), 2013);
        // Shows that the timer did meet an About box, since a failed check in the lambda leaves
        // only the lambda.
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestTfmAbout)
#include "tst_TfmAbout.moc"
