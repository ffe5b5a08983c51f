// The one way into the data folders: a name that leads out of its folder is refused,
// whatever the write; nothing is ever replaced that must only be added.

#include "store/DataFolderGate.h"
#include "support/TestSupport.h"
#include "util/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Runs DataFolderGate against real files and symbolic links in temporary directories and checks
// both its answer and what is on disk afterwards. The table test drives the check, the write that
// returns false and the write that throws with the same name, so the three have to agree. The
// other tests build their paths from folder() and outside(), two places side by side in the
// directory init() makes, so a write that leaves the data folder shows up next to it.
class tst_DataFolderGate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void namesThatLeadOut_data();
    void namesThatLeadOut();
    void linkInsideIsWrittenThrough();
    void onlyNewNeverReplaces();
    void moveWithoutReplaceKeepsTheTarget();
    void removeTakesTheLinkNotItsFile();

private:
    // Ends in a slash because the tests append bare file names to it. Only the path is built here;
    // the folder itself appears with the first file written into it, or by mkpath.
    QString folder() const { return m_dir->path() + u"/Duelark/"_s; }
    QString outside() const { return m_dir->path() + u"/outside.txt"_s; }

    // QTemporaryDir deletes its directory when destroyed, so the assignment in init() also clears
    // away what the test before left.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DataFolderGate::init()
{
    // A folder of its own for every test.
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_DataFolderGate::namesThatLeadOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("linkTo"); // empty: no link; "outside", "nothing" or a name inside
    QTest::addColumn<bool>("refused");

    QTest::newRow("plain name") << u"A.duelark"_s << QString() << false;
    QTest::newRow("link to a file of the folder") << u"A.duelark"_s << u"rent.txt"_s << false;
    QTest::newRow("link to a file elsewhere") << u"A.duelark"_s << u"outside"_s << true;
    // The missing target would lie inside the folder, yet the name is refused: a link that cannot
    // be followed to a file is not written through.
    QTest::newRow("link to nothing") << u"A.duelark"_s << u"nothing"_s << true;
    QTest::newRow("link to the folder above") << u"A.duelark"_s << u"../outside.txt"_s << true;
    QTest::newRow("a separator in the name") << u"../outside.txt"_s << QString() << true;
    QTest::newRow("the folder itself") << u"."_s << QString() << true;
    QTest::newRow("no name") << QString() << QString() << true;
}

void tst_DataFolderGate::namesThatLeadOut()
{
    QFETCH(QString, name);
    QFETCH(QString, linkTo);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString inFolder = dir.path() + u"/Duelark/"_s;
    const QString elsewhere = dir.path() + u"/outside.txt"_s;
    TestSupport::writeFile(elsewhere, "keep me");
    TestSupport::writeFile(inFolder + u"rent.txt"_s, "[main]\r\n");
    if (!linkTo.isEmpty()) {
        // Any other text becomes the link's target as it stands. Being relative, it is resolved
        // from the folder that holds the link: "rent.txt" stays in Duelark, "../outside.txt"
        // reaches the same file as "outside" does.
        const QString target = linkTo == u"outside"_s   ? elsewhere
                               : linkTo == u"nothing"_s ? inFolder + u"gone.txt"_s
                                                        : linkTo;
        QVERIFY(QFile::link(target, inFolder + name));
    }

    // An empty refusal means the name may be used. It is asked before anything is written, so it
    // judges the same state that TryWrite meets next.
    QCOMPARE(!DataFolderGate::Refusal(inFolder, name).isEmpty(), refused);
    QString error;
    QCOMPARE(DataFolderGate::TryWrite(inFolder, name, "written", &error), !refused);
    if (refused) {
        QVERIFY(!error.isEmpty());
        bool thrown = false;
        try {
            // Write reports by exception where TryWrite returns false. The message carries folder
            // and name joined as given, so "../outside.txt" appears in it unresolved.
            DataFolderGate::Write(inFolder, name, "written");
        } catch (const AppError &e) {
            thrown = e.message() == u"Unable to write to "_s + inFolder + name;
        }
        QVERIFY(thrown);
    }
    // Whatever the answer, nothing outside the folder changed and nothing was made there.
    QCOMPARE(TestSupport::readFile(elsewhere), "keep me"_ba);
    // Hidden entries are listed too, so a temporary file left beside the data folder would fail
    // the test as well.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{u"Duelark"_s, u"outside.txt"_s}));
}

void tst_DataFolderGate::linkInsideIsWrittenThrough()
{
    TestSupport::writeFile(folder() + u"rent.txt"_s, "old");
    QVERIFY(QFile::link(u"rent.txt"_s, folder() + u"A.duelark"_s));
    DataFolderGate::Write(folder(), u"A.duelark"_s, "new");
    // Had the write renamed a new file over A.duelark, the link would be gone and rent.txt would
    // still hold "old".
    QVERIFY(QFileInfo(folder() + u"A.duelark"_s).isSymLink());
    QCOMPARE(TestSupport::readFile(folder() + u"rent.txt"_s), "new"_ba);
}

void tst_DataFolderGate::onlyNewNeverReplaces()
{
    TestSupport::writeFile(folder() + u"A.duelark"_s, "first");
    // Nothing writes outside() in this test, so B.duelark points at a file that does not exist.
    // Creating a file through it would make outside.txt appear, which the check near the end rules
    // out.
    QVERIFY(QFile::link(outside(), folder() + u"B.duelark"_s));
    QCOMPARE(DataFolderGate::WriteNew(folder(), u"A.duelark"_s, "second"),
             DataFolderGate::NewFile::Taken);
    // A link to nothing is a taken name too, not a way to a file elsewhere.
    QCOMPARE(DataFolderGate::WriteNew(folder(), u"B.duelark"_s, "second"),
             DataFolderGate::NewFile::Taken);
    QCOMPARE(DataFolderGate::WriteNew(folder(), u"C.duelark"_s, "third"),
             DataFolderGate::NewFile::Written);
    QCOMPARE(TestSupport::readFile(folder() + u"A.duelark"_s), "first"_ba);
    QVERIFY(!QFileInfo::exists(outside()));
    QCOMPARE(TestSupport::readFile(folder() + u"C.duelark"_s), "third"_ba);
}

void tst_DataFolderGate::moveWithoutReplaceKeepsTheTarget()
{
    TestSupport::writeFile(folder() + u"copy.duelark"_s, "copy");
    TestSupport::writeFile(folder() + u"A.duelark"_s, "original");
    QString error;
    QVERIFY(!DataFolderGate::Move(folder(), u"copy.duelark"_s, folder(), u"A.duelark"_s, false,
                                  &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(TestSupport::readFile(folder() + u"A.duelark"_s), "original"_ba);
    // The same source moves with the same flag once the target name is free, which also shows that
    // the refused move left copy.duelark in place.
    QVERIFY(DataFolderGate::Move(folder(), u"copy.duelark"_s, folder(), u"B.duelark"_s, false));
    QCOMPARE(TestSupport::readFile(folder() + u"B.duelark"_s), "copy"_ba);
}

void tst_DataFolderGate::removeTakesTheLinkNotItsFile()
{
    TestSupport::writeFile(outside(), "keep me");
    // QFile::link makes no folders, and no file is written into the data folder first, so it has
    // to exist before the link.
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QFile::link(outside(), folder() + u"A.duelark"_s));
    QVERIFY(DataFolderGate::Remove(folder(), u"A.duelark"_s));
    QVERIFY(!QFileInfo(folder() + u"A.duelark"_s).isSymLink());
    QCOMPARE(TestSupport::readFile(outside()), "keep me"_ba);
    // A name already gone counts as removed.
    QVERIFY(DataFolderGate::Remove(folder(), u"A.duelark"_s));
}

// The class is declared in a .cpp file, so its moc output has to be included below it for the
// slots to be found.
QTEST_GUILESS_MAIN(tst_DataFolderGate)
#include "tst_DataFolderGate.moc"
