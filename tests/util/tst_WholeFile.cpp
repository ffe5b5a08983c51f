#include "support/TestSupport.h"
#include "util/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

class TestWholeFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        const QByteArray limit(64, 'x');
        QTest::newRow("file") << u"file"_s << QByteArray("[main]\r\nName=Rent\r\n")
                              << int(WholeFile::Ok);
        QTest::newRow("empty file") << u"file"_s << QByteArray() << int(WholeFile::Ok);
        QTest::newRow("exactly the limit") << u"file"_s << limit << int(WholeFile::Ok);
        QTest::newRow("one byte over") << u"file"_s << limit + 'x' << int(WholeFile::TooLarge);
        QTest::newRow("missing") << u"missing"_s << QByteArray() << int(WholeFile::Missing);
        QTest::newRow("below a plain file")
            << u"below-file"_s << QByteArray() << int(WholeFile::Missing);
        QTest::newRow("folder") << u"folder"_s << QByteArray() << int(WholeFile::NotRegular);
        // Must come back at once rather than wait for a writer.
        QTest::newRow("named pipe") << u"pipe"_s << QByteArray() << int(WholeFile::NotRegular);
    }

    void read()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QTemporaryDir dir;
        QString path = dir.filePath(u"a.duelark"_s);
        if (kind == u"file")
            TestSupport::writeFile(path, content);
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"below-file")
            path = TestSupport::writeFile(path, "x") + u"/b.duelark"_s;

        // By its whole path, and by its name in its folder held open, as a folder's
        // files are read at start-up; the two must always agree.
        const qsizetype slash = path.lastIndexOf(u'/') + 1;
        const WholeFile::Folder folder(path.left(slash));
        for (const WholeFile &read :
             {WholeFile::read(path, 64), WholeFile::readIn(folder, path.mid(slash), 64)}) {
            QCOMPARE(int(read.status), status);
            if (status == WholeFile::Ok)
                QCOMPARE(read.bytes, content);
            else
                QVERIFY(read.bytes.isEmpty());
        }
    }

    void readingLeavesTheAccessTimeAlone()
    {
        // An access time older than the last change is one the system would bring up
        // to date on the next read (unless the disk never keeps access times).
        QTemporaryDir dir;
        const QString path = TestSupport::writeFile(dir.filePath(u"a.duelark"_s), "[main]\n");
        const QByteArray native = QFile::encodeName(path);
        const auto newYear = [](int year) {
            return time_t(QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        };
        // Last read on one new year's day, last changed on the next.
        const timespec times[2] = {{newYear(2020), 0}, {newYear(2021), 0}};
        QCOMPARE(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);

        const WholeFile::Folder folder(dir.path() + u'/');
        QCOMPARE(int(WholeFile::read(path, 64).status), int(WholeFile::Ok));
        QCOMPARE(int(WholeFile::readIn(folder, u"a.duelark"_s, 64).status), int(WholeFile::Ok));
        struct stat info {};
        QCOMPARE(::stat(native.constData(), &info), 0);
        QCOMPARE(qint64(info.st_atim.tv_sec), qint64(times[0].tv_sec));
    }

    void aFileThatSaysItHoldsNothingIsReadToItsEnd()
    {
        // The system's own files give a size of 0 and hold text all the same: the
        // size is only where reading may stop early, never where it ends.
        const WholeFile read = WholeFile::read(u"/proc/self/status"_s, 1 << 20);
        QCOMPARE(int(read.status), int(WholeFile::Ok));
        QVERIFY(read.bytes.startsWith("Name:"));
        QVERIFY(read.bytes.contains("\nPid:"));
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_WholeFile.moc"
