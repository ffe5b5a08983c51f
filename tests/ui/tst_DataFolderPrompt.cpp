// Where the data folders are found at start-up, made, or asked for.

#include "support/TestSupport.h"
#include "ui/DataFolderPrompt.h"
#include "util/DataFolders.h"
#include "util/ShellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

// One temporary home serves all the tests and is not emptied between them, so the tests that make
// folders in it work under base names of their own.
class tst_DataFolderPrompt : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // A path below which no folder can be made: its parent is a plain file. (Tests
    // run as root, so permission bits would not stop anything.)
    QString blocked()
    {
        // Written again on each call, so a test can ask for the path whichever tests ran before
        // it.
        writeFile(home.filePath(u"plain-file"_s), "x");
        return home.filePath(u"plain-file/sub"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must be set before any folder is looked up. The temporary config folder holds no
        // user-dirs file that could send Documents elsewhere, which lets the last test expect it
        // straight under the home.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(u".config"_s).toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    void baseWithAndWithoutSeparatorGiveOneFolder()
    {
        FakeShell shell;
        const QString base = home.filePath(u"Data"_s);
        QCOMPARE(GetDataFolder(u"X"_s, u"prompt"_s, base), base + u"/X/"_s);
        // The second call meets the folder the first one made, and must neither double the
        // separator nor fail because the folder is there.
        QCOMPARE(GetDataFolder(u"X"_s, u"prompt"_s, base + u'/'), base + u"/X/"_s);
        QVERIFY(QFileInfo(base + u"/X"_s).isDir());
        QVERIFY(shell.folderPrompts.isEmpty());
    }

    void existingFolderIsFoundWithoutMakingOne()
    {
        // Found before the window is built, where GetDataFolder will find it after.
        FakeShell shell;
        const QString base = home.filePath(u"Existing"_s);
        // The lookup alone gives an empty string and leaves no trace: neither the base nor the
        // subfolder may appear.
        QCOMPARE(ExistingDataFolder(u"X"_s, base), QString());
        QVERIFY(!QFileInfo::exists(base));
        QVERIFY(!QFileInfo::exists(base + u"/X"_s));
        // A plain file bearing the wanted name does not count as a data folder.
        writeFile(base + u"/Y"_s, "a plain file");
        QCOMPARE(ExistingDataFolder(u"Y"_s, base + u'/'), QString());
        QCOMPARE(GetDataFolder(u"X"_s, u"prompt"_s, base), base + u"/X/"_s);
        QCOMPARE(ExistingDataFolder(u"X"_s, base), base + u"/X/"_s);
        QCOMPARE(ExistingDataFolder(u"X"_s, base + u'/'), base + u"/X/"_s);
        QVERIFY(shell.folderPrompts.isEmpty());
    }

    void missingParentsAreCreated()
    {
        const QString base = home.filePath(u"a/b/c"_s);
        QCOMPARE(GetDataFolder(u"Duelark"_s, u"prompt"_s, base), base + u"/Duelark/"_s);
        QVERIFY(QDir(base + u"/Duelark"_s).exists());
    }

    void programFolderComesSecond()
    {
        // The test's own folder stands in for the program's folder and can be written.
        FakeShell shell;
        const QString name = u"DuelarkSecondCandidate"_s;
        const QString expected = QCoreApplication::applicationDirPath() + u'/' + name + u'/';
        QCOMPARE(GetDataFolder(name, u"prompt"_s, blocked()), expected);
        QVERIFY(shell.folderPrompts.isEmpty());
        // This folder lies beside the test program, outside the temporary home, so it has to be
        // removed by hand.
        QDir(expected).removeRecursively();
    }

    void dialogComesLast_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        const QString programCandidate = QCoreApplication::applicationDirPath() + u"/plain/Name/"_s;
        // The program's path is known only at run time, so the row carries a marker that the test
        // swaps for the real path.
        QTest::newRow("cancelled: the program folder candidate") << QString() << u"<program>"_s;
        // The chosen folder is used itself: the name is not appended, only the missing separator.
        QTest::newRow("chosen: unchanged, one separator") << u"/srv/bills"_s << u"/srv/bills/"_s;
        QTest::newRow("chosen with separator") << u"/srv/bills/"_s << u"/srv/bills/"_s;
        // The root already ends in its separator, so the result is "/" and not "//".
        QTest::newRow("root") << u"/"_s << u"/"_s;
    }
    void dialogComesLast()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        // Both candidates blocked: the name itself runs into a plain file beside the program.
        const QString name = u"BlockedName"_s;
        const QString programFile = QCoreApplication::applicationDirPath() + u'/' + name;
        writeFile(programFile, "x");
        FakeShell shell;
        if (!answer.isEmpty())
            shell.folderAnswers << answer;
        const QString result =
            GetDataFolder(name, u"Select a folder to save data files"_s, blocked());
        // Removed before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the file would stay beside the program.
        QFile::remove(programFile);
        QCOMPARE(shell.folderPrompts, QStringList{u"Select a folder to save data files"_s});
        if (expected == u"<program>"_s)
            expected = programFile + u'/';
        QCOMPARE(result, expected);
    }

    void emptyBaseMeansTheDocumentsFolder()
    {
        QCOMPARE(GetDataFolder(u"Duelark"_s, u"prompt"_s, QString()),
                 home.filePath(u"Documents/Duelark/"_s));
    }
};

// Makes a QCoreApplication and so needs no display; applicationDirPath() relies on that object.
QTEST_GUILESS_MAIN(tst_DataFolderPrompt)
#include "tst_DataFolderPrompt.moc"
