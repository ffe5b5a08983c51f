/*
 * Checks the small helpers around the shell and the settings: path endings, special folders,
 * message boxes, opening addresses, version text and the settings file. All tests share one
 * temporary home folder, and initTestCase points the environment at it before the first of them
 * runs. Calls that would reach the desktop are caught by a FakeShell, which lives for one test and
 * records what it was handed.
 */
#include "store/SettingsStore.h"
#include "support/TestSupport.h"
#include "util/AppInfo.h"
#include "util/DataFolders.h"
#include "util/ShellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

class TestShellHelpers : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // A path below which no folder can be made: its parent is a plain file. (Tests
    // run as root, so permission bits would not stop anything.)
    QString blocked()
    {
        writeFile(home.filePath(u"plain-file"_s), "x");
        return home.filePath(u"plain-file/sub"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(u".config"_s).toUtf8());
        // A value inherited from the session must not decide the documents folder, which is
        // expected below as Documents under HOME.
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    void separatorIsAddedOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("without") << u"/data"_s << u"/data/"_s;
        QTest::newRow("with") << u"/data/"_s << u"/data/"_s;
        // An empty path gains the separator too, and so turns into the root.
        QTest::newRow("empty") << QString() << u"/"_s;
        QTest::newRow("root") << u"/"_s << u"/"_s;
    }
    void separatorIsAddedOnce()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(IncludeTrailingPathDelimiter(path), expected);
    }

    void emptyBaseMeansTheDocumentsFolder()
    {
        QCOMPARE(GetSpecialFolder(CSIDL_PERSONAL), home.filePath(u"Documents"_s));
        QCOMPARE(GetSpecialFolder(CSIDL_APPDATA), home.filePath(u".config"_s));
        QCOMPARE(SettingsStore::defaultPath(), home.filePath(u".config/duelark.ini"_s));
    }

    void messageBoxTakesTheTitle()
    {
        InitAppInfo();
        FakeShell shell;
        // The answer has to be queued before the box is shown, since the call returns it at once.
        shell.answers = {IDYES};
        QCOMPARE(AppMessageBox(u"Delete record?"_s, MB_YESNO | MB_ICONQUESTION), int(IDYES));
        QCOMPARE(shell.boxes[0].caption, u"Duelark"_s);
        // MB_YESNO is 4 and MB_ICONQUESTION is 32, so the flags arrive combined as 36.
        QCOMPARE(shell.boxes[0].flags, quint16(36));
        AppMessageBox(u"lines"_s, MB_ICONEXCLAMATION, u"Pay your bills!"_s);
        QCOMPARE(shell.boxes[1].caption, u"Pay your bills!"_s);
    }

    void openUrlHandsTheAddressOver()
    {
        FakeShell shell;
        OpenUrl(u"https://example.org/?version=1.0"_s);
        ShellOpen(u"/tmp/some file.txt"_s);
        // Both calls land in one list in call order, the query and the space in the file name
        // unchanged.
        QCOMPARE(shell.opened,
                 (QStringList{u"https://example.org/?version=1.0"_s, u"/tmp/some file.txt"_s}));
    }

    void versionText()
    {
        InitAppInfo();
        QCOMPARE(AppVersion, u"1.0.0.1"_s);
        QCOMPARE(AppTitle, u"Duelark"_s);
        // This test program carries the version record too, being built from the core.
        QCOMPARE(GetFileVersionString(QCoreApplication::applicationFilePath()), u"1.0.0.1"_s);
        // A file without a version record gives an empty text, as does a missing one; neither is
        // an error to the caller.
        QCOMPARE(GetFileVersionString(fixture(u"ini/hand-edited.duelark"_s)), QString());
        writeFile(home.filePath(u"plain.bin"_s), QByteArray(4096, 'v'));
        QCOMPARE(GetFileVersionString(home.filePath(u"plain.bin"_s)), QString());
        QCOMPARE(GetFileVersionString(home.filePath(u"missing"_s)), QString());
    }

    void settingsBooleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        // The default is the opposite of the expected value in this loop and the next, so a word
        // that was not recognised would fail its row. Any of the numbers other than 0 counts as
        // true, even -3.
        for (const char *t : {"TRUE", "true", "Yes", "y", "1", "7", "-3"})
            QTest::addRow("%s", t) << QString::fromLatin1(t) << false << true;
        for (const char *f : {"FALSE", "no", "No", "N", "0"})
            QTest::addRow("%s", f) << QString::fromLatin1(f) << true << false;
        QTest::newRow("other word keeps the default") << u"maybe"_s << true << true;
        QTest::newRow("empty keeps the default") << QString() << false << false;
    }
    void settingsBooleans()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        QCOMPARE(SettingsStore::textToBoolean(text, defaultValue), expected);
    }

    void settingsWriteCreatesTheFileAndIgnoresFailure()
    {
        const QString path = home.filePath(u"cfg/sub/duelark.ini"_s);
        {
            // The inner scope destroys the store before the file is compared. Creating the store
            // makes no file; the write does, along with the missing folders cfg and sub.
            SettingsStore store(path);
            QVERIFY(!QFile::exists(path));
            QCOMPARE(store.ReadString(u"language"_s, u"xx"_s), u"xx"_s);
            store.WriteBoolean(u"keepminimized"_s, false);
        }
        // The bytes are compared exactly: CRLF line ends, the value in capitals, and no entry for
        // language, which was only read with a default.
        QCOMPARE(readFile(path), QByteArray("[main]\r\nkeepminimized=FALSE\r\n"));
        SettingsStore reread(path);
        // The default is true, so false can only have come from the file.
        QVERIFY(!reread.ReadBoolean(u"keepminimized"_s, true));

        // A file that cannot be written: the change is lost silently.
        SettingsStore unwritable(blocked() + u"/duelark.ini"_s);
        unwritable.WriteBoolean(u"keepminimized"_s, true);
        // The same store still answers true against a default of false: the failed write leaves
        // the new value in memory.
        QVERIFY(unwritable.ReadBoolean(u"keepminimized"_s, false));
    }
};

QTEST_MAIN(TestShellHelpers)
#include "tst_ShellHelpers.moc"
