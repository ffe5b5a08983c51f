#include "store/IniFile.h"
#include "support/TestSupport.h"
#include "util/AtomicFileBatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

class TestAtomicFileBatch : public QObject {
    Q_OBJECT

    // Every name in the folder, temporary files included.
    static QStringList namesIn(const QString &folder)
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

private Q_SLOTS:
    void withoutBatchTheFileIsReplacedAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.duelark"_s);
        writeFile(path, "old");
        AtomicFileBatch batch;
        QVERIFY(batch.replaceFile(path, "new"));
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(namesIn(dir.path()), QStringList{u"a.duelark"_s});
        QVERIFY(AtomicFileBatch::replaceAtOnce(path, "newer"));
        QCOMPARE(readFile(path), QByteArray("newer"));
    }

    void filesLandTogetherAtCommit()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(u"a.duelark"_s);
        const QString b = dir.filePath(u"b.duelark"_s);
        writeFile(a, "old a");
        {
            AtomicFileBatch batch;
            AtomicFileBatch::Hold held(batch);
            QVERIFY(batch.isOpen());
            QVERIFY(batch.replaceFile(a, "new a"));
            QVERIFY(batch.replaceFile(b, "new b"));
            // Until the commit the old file is whole and the new one absent.
            QCOMPARE(readFile(a), QByteArray("old a"));
            QVERIFY(!QFile::exists(b));
            QVERIFY(batch.keeps(a));
            QVERIFY(batch.commit());
            QVERIFY(!batch.keeps(a));
            QCOMPARE(readFile(a), QByteArray("new a"));
            QCOMPARE(readFile(b), QByteArray("new b"));
        }
        QCOMPARE(namesIn(dir.path()), (QStringList{u"a.duelark"_s, u"b.duelark"_s}));
    }

    void manyFilesLeaveNothingBehind_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a few, renamed over the old files") << 3;
        // Old files kept aside under hidden names, which a thread removes.
        QTest::newRow("many, the old ones set aside") << 300;
    }

    void manyFilesLeaveNothingBehind()
    {
        QFETCH(int, count);
        QTemporaryDir dir;
        QStringList targets;
        for (int i = 0; i < count; ++i) {
            targets << u"%1.duelark"_s.arg(i, 4, 10, QLatin1Char('0'));
            // Every other file is new: nothing to set aside.
            if (i % 2 == 0)
                writeFile(dir.filePath(targets.last()), "old " + QByteArray::number(i));
        }
        AtomicFileBatch batch;
        {
            AtomicFileBatch::Hold held(batch);
            for (int i = 0; i < count; ++i)
                QVERIFY(
                    batch.replaceFile(dir.filePath(targets[i]), "new " + QByteArray::number(i)));
        }
        for (int i = 0; i < count; ++i)
            QCOMPARE(readFile(dir.filePath(targets[i])), "new " + QByteArray::number(i));
        // Until they are removed, the old files are what a crash would leave: the
        // temporary files that the next start cleans up.
        for (const QString &name : namesIn(dir.path())) {
            QVERIFY2(targets.contains(name) || AtomicFileBatch::isLeftoverOf(name, u".duelark"),
                     qPrintable(name));
        }
        batch.finishRemovals();
        QCOMPARE(namesIn(dir.path()), targets);
    }

    void endingTheHoldCommitsAndInnerHoldsJoin()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(u"a.duelark"_s);
        AtomicFileBatch batch;
        {
            AtomicFileBatch::Hold outer(batch);
            {
                AtomicFileBatch::Hold inner(batch);
                QVERIFY(batch.replaceFile(a, "kept"));
            }
            // The inner hold ended, but the file waits for the outer one.
            QVERIFY(!QFile::exists(a));
        }
        QVERIFY(!batch.isOpen());
        QCOMPARE(readFile(a), QByteArray("kept"));
    }

    void secondSaveOfOneFileLandsLast()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(u"a.duelark"_s);
        AtomicFileBatch batch;
        AtomicFileBatch::Hold held(batch);
        QVERIFY(batch.replaceFile(a, "first"));
        QVERIFY(batch.replaceFile(a, "second"));
        QVERIFY(batch.commit());
        QCOMPARE(readFile(a), QByteArray("second"));
        QCOMPARE(namesIn(dir.path()), QStringList{u"a.duelark"_s});
    }

    void anIniFileSavedThroughTheBatchWaitsForTheCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.duelark"_s);
        writeFile(path, "[main]\r\nName=old\r\n");
        AtomicFileBatch batch;
        AtomicFileBatch::Hold held(batch);
        IniFile ini;
        QVERIFY(ini.load(path));
        ini.writeString(u"main"_s, u"Name"_s, u"new"_s);
        ini.save(path, &batch);
        // The batch names what it keeps, so a reader can put it in place first.
        QVERIFY(batch.keeps(path));
        QCOMPARE(readFile(path), QByteArray("[main]\r\nName=old\r\n"));
        QVERIFY(batch.commit());
        IniFile again;
        QVERIFY(again.load(path));
        QCOMPARE(again.readString(u"main"_s, u"name"_s, QString()), u"new"_s);
    }

    void permissionsOfTheReplacedFileStay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.duelark"_s);
        writeFile(path, "old");
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, mode));
        AtomicFileBatch batch;
        AtomicFileBatch::Hold held(batch);
        QVERIFY(batch.replaceFile(path, "new"));
        QVERIFY(batch.commit());
        QCOMPARE(QFile::permissions(path) & 0x7077, mode & 0x7077);
    }

    // As with a single save: the link stays a link, and the file it points to changes.
    void aLinkedFileIsReplacedThroughItsLink()
    {
        QTemporaryDir dir;
        const QString real = writeFile(dir.filePath(u"elsewhere/a.duelark"_s), "old");
        const QString link = dir.filePath(u"a.duelark"_s);
        QVERIFY(QFile::link(real, link));
        {
            AtomicFileBatch batch;
            AtomicFileBatch::Hold held(batch);
            QVERIFY(batch.replaceFile(link, "new"));
            QVERIFY(batch.commit());
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(real), QByteArray("new"));
        QCOMPARE(namesIn(dir.filePath(u"elsewhere"_s)), QStringList{u"a.duelark"_s});

        // The same without a batch, which the batch must match.
        QVERIFY(AtomicFileBatch::replaceAtOnce(link, "newer"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(real), QByteArray("newer"));
    }

    void aFailedWriteIsReportedAtOnce()
    {
        QTemporaryDir dir;
        // Tests run as root, so permission bits would stop nothing: the folder is a file.
        writeFile(dir.filePath(u"plain"_s), "x");
        AtomicFileBatch batch;
        AtomicFileBatch::Hold held(batch);
        QString error;
        QVERIFY(!batch.replaceFile(dir.filePath(u"plain/a.duelark"_s), "new", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(batch.commit());
    }

    void aTargetThatCannotBeReplacedIsNamedAndTheOthersLand()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(u"a.duelark"_s);
        const QString b = dir.filePath(u"b.duelark"_s);
        const QString c = dir.filePath(u"c.duelark"_s);
        AtomicFileBatch batch;
        AtomicFileBatch::Hold held(batch);
        QVERIFY(batch.replaceFile(a, "a"));
        QVERIFY(batch.replaceFile(b, "b"));
        QVERIFY(batch.replaceFile(c, "c"));
        // A folder (not empty) took b's name meanwhile: no file can be renamed over it.
        QVERIFY(QDir().mkpath(b + u"/inside"_s));
        QString failed;
        QString error;
        QVERIFY(!batch.commit(&failed, &error));
        QCOMPARE(failed, b);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(a), QByteArray("a"));
        QCOMPARE(readFile(c), QByteArray("c"));
        // No temporary file is left behind.
        QCOMPARE(namesIn(dir.path()), (QStringList{u"a.duelark"_s, u"c.duelark"_s}));
    }

    // A file that may only be new never replaces one that took its name, at once or by
    // the time a batch is committed; every target that did not land is named.
    void onlyNewNeverReplaces()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(u"a.duelark"_s);
        const QString b = dir.filePath(u"b.duelark"_s);
        const QString c = dir.filePath(u"c.duelark"_s);
        writeFile(a, "old a");
        const auto onlyNew = AtomicFileBatch::Placing::OnlyNew;
        QVERIFY(!AtomicFileBatch::replaceAtOnce(a, "new a", nullptr, onlyNew));
        QCOMPARE(readFile(a), QByteArray("old a"));

        AtomicFileBatch batch;
        AtomicFileBatch::Hold held(batch);
        QVERIFY(batch.replaceFile(b, "new b", nullptr, onlyNew));
        QVERIFY(batch.replaceFile(c, "new c", nullptr, onlyNew));
        writeFile(b, "taken meanwhile");
        QString failed;
        QStringList notPlaced;
        QVERIFY(!batch.commit(&failed, nullptr, &notPlaced));
        QCOMPARE(failed, b);
        QCOMPARE(notPlaced, QStringList{b});
        QCOMPARE(readFile(b), QByteArray("taken meanwhile"));
        QCOMPARE(readFile(c), QByteArray("new c"));
        QCOMPARE(namesIn(dir.path()),
                 (QStringList{u"a.duelark"_s, u"b.duelark"_s, u"c.duelark"_s}));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFileBatch)
#include "tst_AtomicFileBatch.moc"
