#include "book/BillBookFixture.h"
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
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Replaces a file the way synchronisation programs do: a new file renamed over it.
void replace(const QString &path, const QByteArray &bytes)
{
    TestSupport::writeFile(path + u".tmp"_s, bytes);
    QVERIFY(std::rename(QFile::encodeName(path + u".tmp"_s).constData(),
                        QFile::encodeName(path).constData()) == 0);
}

// Writes a file in place, as some editors and synchronisation programs do: the same
// inode, and here the same size.
void overwrite(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    QVERIFY(fd >= 0);
    QCOMPARE(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), ssize_t(bytes.size()));
    QCOMPARE(::close(fd), 0);
}

// The number of reports the system keeps before it loses count, or 0 where it
// cannot be made to lose count quickly.
int reportQueueLength()
{
    QFile limit(u"/proc/sys/fs/inotify/max_queued_events"_s);
    if (!limit.open(QIODevice::ReadOnly))
        return 0;
    const int queued = limit.readAll().trimmed().toInt();
    return queued > 0 && queued <= 65536 ? queued : 0;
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
    void aFileWrittenInPlaceWhileReportsWereLostIsSeen();
    void aListingGivenIsWhereWatchingStarts();
    void filesChangedBetweenTheReadAndTheWatchAreSeen_data() { addSources(); }
    void filesChangedBetweenTheReadAndTheWatchAreSeen();
    void aStampVouchesForAFileOnlyOutsideItsTimeStep_data();
    void aStampVouchesForAFileOnlyOutsideItsTimeStep();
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
    const int queued = reportQueueLength();
    if (queued == 0)
        QSKIP("no report queue here that overflows quickly");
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

void tst_FolderWatch::aFileWrittenInPlaceWhileReportsWereLostIsSeen()
{
    // The listing that makes up for lost reports looks at more than inode numbers: a
    // file written in place keeps its inode, and here its size, within one second.
    const int queued = reportQueueLength();
    if (queued == 0)
        QSKIP("no report queue here that overflows quickly");
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TestSupport::writeFile(folder + u"Edited.duelark"_s, "[main]\r\nAmount=10\r\n");
    TestSupport::writeFile(folder + u"Kept.duelark"_s, "[main]\r\nAmount=20\r\n");
    FolderWatch watch;
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder});
    const int files = queued / 2 + 100;
    for (int i = 0; i < files; ++i)
        TestSupport::writeFile(folder + u"%1.duelark"_s.arg(i, 5, 10, QLatin1Char('0')), "");
    // The queue is full by now: the report of this write is lost with the others.
    overwrite(folder + u"Edited.duelark"_s, "[main]\r\nAmount=99\r\n");
    const QStringList names = collect(spy);
    QVERIFY(watch.listings() >= 1);
    QVERIFY(names.contains(u"Edited.duelark"_s));
    // A file nobody touched is not read again, though it too was written a moment ago.
    QVERIFY(!names.contains(u"Kept.duelark"_s));
    QCOMPARE(names.size(), files + 1);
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

void tst_FolderWatch::filesChangedBetweenTheReadAndTheWatchAreSeen()
{
    // Start-up reads the bills, builds the window, and only then begins to follow the
    // folder, from the listing the bills were read from. What another program did in
    // between is found by the one comparison watching begins with, without a look asked.
    QFETCH(bool, listing);
    TestSupport::FixedClock clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard regional{TestSupport::usEnglish()};
    BookTest::Book b;
    for (int i = 1; i <= 5; ++i)
        b.addBill(BookTest::hexName(i), BookTest::simpleBill(u"Payee %1"_s.arg(i)));
    b.book.OpenTables();
    const std::optional<FolderListing> read = b.book.TakeBillsListing();
    QVERIFY(read);

    const QString folder = b.book.BillsFolder;
    replace(b.billPath(BookTest::hexName(1)), BookTest::simpleBill(u"Payee 1, new"_s));
    overwrite(b.billPath(BookTest::hexName(2)), BookTest::simpleBill(u"Payee 9"_s));
    QVERIFY(QFile::remove(b.billPath(BookTest::hexName(3))));
    b.addBill(BookTest::hexName(6), BookTest::simpleBill(u"Payee 6"_s));
    // 4 and 5 stay as they were read.

    FolderWatch watch(makeEvents(listing));
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder, b.book.HistoryFolder}, {{folder, *read}});
    QCOMPARE(watch.listings(), 0);
    QCOMPARE(collect(spy), (QStringList{BookTest::hexName(1), BookTest::hexName(2),
                                        BookTest::hexName(3), BookTest::hexName(6)}));
    // That comparison is where watching begins, not a listing that makes up for lost
    // reports; from then on the watch follows the folder as it goes.
    QCOMPARE(watch.listings(), 0);
    overwrite(b.billPath(BookTest::hexName(4)), BookTest::simpleBill(u"Payee 8"_s));
    watch.lookNow(folder);
    QCOMPARE(collect(spy), QStringList{BookTest::hexName(4)});
}

void tst_FolderWatch::aStampVouchesForAFileOnlyOutsideItsTimeStep_data()
{
    // What the read of a file found, against the file as it is: the times of a look
    // within the step of the file system's clock could also be those of a later write,
    // so there the bytes are compared.
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("same times, read well after its write") << u"late, other bytes"_s << false;
    QTest::newRow("same times and bytes, read right after its write") << u"racy"_s << false;
    QTest::newRow("same times, other bytes, read right after its write")
        << u"racy, other bytes"_s << true;
    QTest::newRow("same times, bytes unknown, read right after its write")
        << u"racy, no bytes"_s << true;
    QTest::newRow("another size") << u"size"_s << true;
    QTest::newRow("another change time") << u"changed"_s << true;
    QTest::newRow("another write time") << u"modified"_s << true;
    QTest::newRow("listed only, same inode") << u"inode"_s << false;
    QTest::newRow("listed only, another inode") << u"other inode"_s << true;
}

void tst_FolderWatch::aStampVouchesForAFileOnlyOutsideItsTimeStep()
{
    QFETCH(QString, stamp);
    QFETCH(bool, passedOn);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QByteArray bytes("[main]\r\nAmount=10\r\n");
    TestSupport::writeFile(folder + u"Bill.duelark"_s, bytes);
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(folder + u"Bill.duelark"_s).constData(), &info), 0);
    FileStamp read = FileStamp::of(info, FileStamp::now());
    read.digest = FileStamp::digestOf(bytes);
    read.hasDigest = true;
    QVERIFY(read.racy());
    if (stamp == u"late, other bytes"_s) {
        read.takenNs = read.changedNs + 10 * FileStamp::kTimeStepNs;
        read.digest += 1;
    } else if (stamp == u"racy, other bytes"_s) {
        read.digest += 1;
    } else if (stamp == u"racy, no bytes"_s) {
        read.hasDigest = false;
    } else if (stamp == u"size"_s) {
        read.size += 1;
    } else if (stamp == u"changed"_s) {
        read.changedNs -= 1;
    } else if (stamp == u"modified"_s) {
        read.modifiedNs -= 1;
    } else if (stamp == u"inode"_s || stamp == u"other inode"_s) {
        FileStamp listed;
        listed.inode = read.inode + (stamp == u"other inode"_s ? 1 : 0);
        read = listed;
    }

    FolderWatch watch(makeEvents(true));
    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    watch.watch({folder}, {{folder, FolderListing{{u"Bill.duelark"_s, read}}}});
    QCOMPARE(collect(spy), passedOn ? QStringList{u"Bill.duelark"_s} : QStringList{});
}

QTEST_GUILESS_MAIN(tst_FolderWatch)
#include "tst_FolderWatch.moc"
