#include "store/FolderWatch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Replaces a file the way synchronisation programs do: a new file renamed over it.
void replace(const QString &path, const QByteArray &bytes)
{
    TestSupport::writeFile(path + u".tmp"_s, bytes);
    QVERIFY(std::rename(QFile::encodeName(path + u".tmp"_s).constData(),
                        QFile::encodeName(path).constData()) == 0);
}

// Every name passed on until the watch has been quiet for a while.
QStringList collect(QSignalSpy &spy, int *batches = nullptr)
{
    QStringList names;
    int count = 0;
    while (spy.wait(FolderWatch::kSettleMs * 4)) {
        while (!spy.isEmpty()) {
            names += spy.takeFirst().at(1).toStringList();
            ++count;
        }
    }
    if (batches)
        *batches = count;
    names.sort();
    return names;
}

} // namespace

class tst_FolderWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addedReplacedAndRemovedFilesArePassedOn();
    void aFloodComesInBatches();
    void aFolderThatGoesAndComesBack();
};

void tst_FolderWatch::addedReplacedAndRemovedFilesArePassedOn()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TestSupport::writeFile(folder + u"A.duelark"_s, "[main]\r\nName=A\r\n");
    TestSupport::writeFile(folder + u"B.duelark"_s, "[main]\r\nName=B\r\n");
    TestSupport::writeFile(folder + u"C.duelark"_s, "[main]\r\nName=C\r\n");
    FolderWatch watch;
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder});
    QVERIFY(watch.watching());

    replace(folder + u"A.duelark"_s, "[main]\r\nName=A2\r\n");
    QVERIFY(QFile::remove(folder + u"B.duelark"_s));
    TestSupport::writeFile(folder + u"D.duelark"_s, "[main]\r\nName=D\r\n");
    TestSupport::writeFile(folder + u"notes.txt"_s, "not a bill");
    QCOMPARE(collect(spy), (QStringList{u"A.duelark"_s, u"B.duelark"_s, u"D.duelark"_s}));

    // Not watching any more: nothing is passed on.
    watch.watch({});
    replace(folder + u"C.duelark"_s, "[main]\r\nName=C2\r\n");
    QCOMPARE(collect(spy), QStringList{});
}

void tst_FolderWatch::aFloodComesInBatches()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    FolderWatch watch;
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder});
    constexpr int kFiles = 1000;
    for (int i = 0; i < kFiles; ++i)
        TestSupport::writeFile(folder + u"%1.duelark"_s.arg(i, 4, 10, QLatin1Char('0')),
                               "[main]\r\n");
    int batches = 0;
    const QStringList names = collect(spy, &batches);
    QCOMPARE(names.size(), kFiles);
    QCOMPARE(names.first(), u"0000.duelark"_s);
    QVERIFY2(batches >= kFiles / FolderWatch::kBatch, qPrintable(QString::number(batches)));
}

void tst_FolderWatch::aFolderThatGoesAndComesBack()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/bills/"_s;
    TestSupport::writeFile(folder + u"A.duelark"_s, "[main]\r\nName=A\r\n");
    FolderWatch watch;
    QSignalSpy changed(&watch, &FolderWatch::filesChanged);
    QSignalSpy lost(&watch, &FolderWatch::folderLost);
    QSignalSpy back(&watch, &FolderWatch::folderBack);
    watch.watch({folder});

    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(lost.wait(FolderWatch::kSettleMs * 10));
    QCOMPARE(lost.takeFirst().at(0).toString(), folder);
    // The bills of a folder out of reach are not taken away.
    QCOMPARE(changed.size(), 0);

    TestSupport::writeFile(folder + u"B.duelark"_s, "[main]\r\nName=B\r\n");
    QVERIFY(back.wait(FolderWatch::kRetryMs * 3));
    // Now it is there again, what it holds counts.
    QCOMPARE(collect(changed), (QStringList{u"A.duelark"_s, u"B.duelark"_s}));
}

QTEST_GUILESS_MAIN(tst_FolderWatch)
#include "tst_FolderWatch.moc"
