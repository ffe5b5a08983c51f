#include "store/BillFileReader.h"
#include "store/FolderEvents.h"
#include "store/FolderWatch.h"
#include "store/ListingFolderEvents.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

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

// The system's own source of reports, or the portable one that lists a changed folder.
FolderEvents *makeEvents(bool listing)
{
    if (listing)
        return new ListingFolderEvents;
    return FolderWatch::bestEvents();
}

void addSources()
{
    QTest::addColumn<bool>("listing");
    QTest::newRow("system") << false;
    QTest::newRow("listing") << true;
}

} // namespace

class tst_FolderWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addedReplacedAndRemovedFilesArePassedOn_data() { addSources(); }
    void addedReplacedAndRemovedFilesArePassedOn();
    void aFloodComesInBatches_data() { addSources(); }
    void aFloodComesInBatches();
    void aFolderThatGoesAndComesBack_data();
    void aFolderThatGoesAndComesBack();
    void lostReportsAreMadeUpByAListing();
    void aListingGivenIsWhereWatchingStarts();
};

void tst_FolderWatch::addedReplacedAndRemovedFilesArePassedOn()
{
    QFETCH(bool, listing);
    QTemporaryDir dir;
    QTemporaryDir trash;
    const QString folder = dir.path() + u'/';
    for (const char *name : {"A", "B", "C", "E"})
        TestSupport::writeFile(folder + QLatin1StringView(name) + u".duelark"_s, "[main]\r\n");
    FolderWatch watch(makeEvents(listing));
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder});
    QVERIFY(watch.watching());

    // As a sync program or a save here replaces a file, a delete removes it or moves it
    // to the trash, and the calendar file is rewritten beside the bills.
    replace(folder + u"A.duelark"_s, "[main]\r\nName=A2\r\n");
    QVERIFY(QFile::remove(folder + u"B.duelark"_s));
    QVERIFY(QFile::rename(folder + u"C.duelark"_s, trash.path() + u"/C.duelark"_s));
    TestSupport::writeFile(folder + u"D.duelark"_s, "[main]\r\nName=D\r\n");
    TestSupport::writeFile(folder + u"notes.txt"_s, "not a bill");
    QSaveFile calendar(folder + u"duelark.ics"_s);
    QVERIFY(calendar.open(QIODevice::WriteOnly));
    calendar.write("BEGIN:VCALENDAR\r\n");
    QVERIFY(calendar.commit());
    QCOMPARE(collect(spy),
             (QStringList{u"A.duelark"_s, u"B.duelark"_s, u"C.duelark"_s, u"D.duelark"_s}));
    const bool named =
        !listing && std::unique_ptr<FolderEvents>(FolderWatch::bestEvents())->namesFiles();
    if (named) {
        // Where the system names the files, none of this lists the folder.
        QCOMPARE(watch.listings(), 0);
        // And a file written in place is seen as well.
        TestSupport::writeFile(folder + u"E.duelark"_s, "[main]\r\nName=E2\r\n");
        QCOMPARE(collect(spy), QStringList{u"E.duelark"_s});
    }

    // Not watching any more: nothing is passed on.
    watch.watch({});
    replace(folder + u"D.duelark"_s, "[main]\r\nName=D2\r\n");
    QCOMPARE(collect(spy), QStringList{});
}

void tst_FolderWatch::aFloodComesInBatches()
{
    QFETCH(bool, listing);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    FolderWatch watch(makeEvents(listing));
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

void tst_FolderWatch::aFolderThatGoesAndComesBack_data()
{
    QTest::addColumn<bool>("listing");
    QTest::addColumn<bool>("moved");
    QTest::newRow("system, removed") << false << false;
    QTest::newRow("system, moved away") << false << true;
    // Where the system only says that a folder changed, it says nothing when the folder
    // itself moves away.
    QTest::newRow("listing, removed") << true << false;
}

void tst_FolderWatch::aFolderThatGoesAndComesBack()
{
    QFETCH(bool, listing);
    QFETCH(bool, moved);
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/bills/"_s;
    const QString away = dir.path() + u"/away/"_s;
    TestSupport::writeFile(folder + u"A.duelark"_s, "[main]\r\nName=A\r\n");
    FolderWatch watch(makeEvents(listing));
    QSignalSpy changed(&watch, &FolderWatch::filesChanged);
    QSignalSpy lost(&watch, &FolderWatch::folderLost);
    QSignalSpy back(&watch, &FolderWatch::folderBack);
    watch.watch({folder});

    if (moved)
        QVERIFY(QDir().rename(folder, away));
    else
        QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(lost.wait(FolderWatch::kSettleMs * 10));
    QCOMPARE(lost.takeFirst().at(0).toString(), folder);
    // The bills of a folder out of reach are not taken away.
    QCOMPARE(changed.size(), 0);
    if (moved) {
        // What happens where it went is no business of this watch.
        replace(away + u"A.duelark"_s, "[main]\r\nName=A2\r\n");
        QTest::qWait(FolderWatch::kSettleMs * 2);
        QCOMPARE(changed.size(), 0);
        QVERIFY(QDir().mkpath(folder));
    }

    TestSupport::writeFile(folder + u"B.duelark"_s, "[main]\r\nName=B\r\n");
    QVERIFY(back.wait(FolderWatch::kRetryMs * 3));
    // Now it is there again, what it holds counts.
    QCOMPARE(collect(changed), (QStringList{u"A.duelark"_s, u"B.duelark"_s}));
    // And it is followed again.
    replace(folder + u"B.duelark"_s, "[main]\r\nName=B2\r\n");
    QCOMPARE(collect(changed), QStringList{u"B.duelark"_s});
}

void tst_FolderWatch::lostReportsAreMadeUpByAListing()
{
    // More changes than the system keeps reports of between two turns of the event
    // loop: the reports overflow, and only a listing finds every file.
    QFile limit(u"/proc/sys/fs/inotify/max_queued_events"_s);
    if (!limit.open(QIODevice::ReadOnly))
        QSKIP("no inotify here");
    const int queued = limit.readAll().trimmed().toInt();
    if (queued <= 0 || queued > 65536)
        QSKIP("the report queue is too long to overflow quickly");
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    FolderWatch watch;
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder});
    // Each new file is reported twice, created and written.
    const int files = queued / 2 + 100;
    for (int i = 0; i < files; ++i)
        TestSupport::writeFile(folder + u"%1.duelark"_s.arg(i, 5, 10, QLatin1Char('0')), "");
    const QStringList names = collect(spy);
    QCOMPARE(names.size(), files);
    QCOMPARE(names.last(), u"%1.duelark"_s.arg(files - 1, 5, 10, QLatin1Char('0')));
    QVERIFY(watch.listings() >= 1);
}

void tst_FolderWatch::aListingGivenIsWhereWatchingStarts()
{
    // The listing the bills were read from at start-up, made before the folder was
    // followed: what changed after it is passed on at the next full listing, and what
    // it gave stays quiet, the names that are not read as bills included.
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    for (const char *name : {"A", "B", "C", "E.sync-conflict-20261215-101500-ABCDEFG"})
        TestSupport::writeFile(folder + QLatin1StringView(name) + u".duelark"_s, "[main]\r\n");
    QVERIFY(QDir().mkpath(folder + u"folder.duelark"_s));
    FolderListing listed;
    BillFileReader::ListFolder(folder, nullptr, nullptr, nullptr, &listed);
    QCOMPARE(listed.size(), 5);

    replace(folder + u"A.duelark"_s, "[main]\r\nName=A2\r\n");
    QVERIFY(QFile::remove(folder + u"B.duelark"_s));
    TestSupport::writeFile(folder + u"D.duelark"_s, "[main]\r\n");
    FolderWatch watch(makeEvents(true));
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder}, {{folder, listed}});
    QCOMPARE(watch.listings(), 0);
    watch.lookNow(folder);
    QCOMPARE(collect(spy), (QStringList{u"A.duelark"_s, u"B.duelark"_s, u"D.duelark"_s}));
}

QTEST_GUILESS_MAIN(tst_FolderWatch)
#include "tst_FolderWatch.moc"
