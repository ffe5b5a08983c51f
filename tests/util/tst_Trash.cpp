#include "util/NativeFileName.h"
#include "util/Trash.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the file to delete lies and what its trash looks like. Each runs in a child
// process of its own: some give up root, whom permission bits do not stop, and some
// mount a small file system, in a mount namespace of their own so that nothing is
// left mounted and no one else sees it.
enum class Place {
    HomeTrash,        // the bills and the data folder on one disk
    DataHomeMissing,  // the data folder not made yet, but it can be
    DataHomeIsAFile,  // a plain file where the data folder should be
    DataHomeReadOnly, // as nobody: the data folder is root's
    TrashReadOnly,    // as nobody: the trash's folders are root's
    NoDataHome,       // as nobody: XDG_DATA_HOME relative, HOME unset, nobody's home missing
    DiskFull,         // bills and trash on a small disk that is full
    OtherDisk,        // the bills on another disk than the data folder
    OtherDiskShared,  // that disk has a shared .Trash with the sticky bit
    OtherDiskSharedNotSticky,
    OtherDiskSharedIsALink,
    OtherDiskReadOnlyTop, // as nobody: the top of that disk is root's
    NotUtf8Name,
};

constexpr uid_t kNobody = 65534;

bool asNobody(Place place)
{
    return place == Place::DataHomeReadOnly || place == Place::TrashReadOnly ||
           place == Place::NoDataHome || place == Place::OtherDiskReadOnlyTop;
}

bool onSmallDisk(Place place)
{
    return place == Place::DiskFull || place == Place::OtherDisk ||
           place == Place::OtherDiskShared || place == Place::OtherDiskSharedNotSticky ||
           place == Place::OtherDiskSharedIsALink || place == Place::OtherDiskReadOnlyTop;
}

QByteArray native(const QString &path)
{
    return NativeFileName(path);
}

bool makeFolder(const QString &path, mode_t mode = 0755)
{
    return QDir().mkpath(path) && ::chmod(native(path).constData(), mode) == 0;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

QByteArray readBytes(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY);
    if (fd < 0)
        return "(missing)";
    QByteArray bytes(4096, '\0');
    const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    bytes.resize(qMax<ssize_t>(got, 0));
    return bytes;
}

bool giveToNobody(const QString &path)
{
    return ::chown(native(path).constData(), kNobody, kNobody) == 0;
}

// Fills the disk of folder to the last block.
void fill(const QString &folder)
{
    const int fd = ::open(native(folder + u"/filler"_s).constData(), O_WRONLY | O_CREAT, 0644);
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    ::close(fd);
}

const QByteArray kBill("[main]\r\nName=Rent\r\n");

// What the child found, one "key=value" line each, the value percent-encoded.
using Findings = QHash<QByteArray, QByteArray>;

// In the child: sets the place up under root, then asks and moves. Returns an exit
// code: 0 done, 77 where this machine cannot make the place.
int probe(Place place, const QString &root, int out)
{
    const QString mnt = root + u"/mnt"_s;
    if (onSmallDisk(place)) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", native(mnt).constData(), "tmpfs", 0, "size=256k,mode=0755") != 0)
            return 77;
    }
    QString bills = root + u"/bills"_s;
    QString data = root + u"/data"_s;
    QString name = u"Rent.duelark"_s;
    switch (place) {
    case Place::HomeTrash:
    case Place::OtherDiskShared:
    case Place::OtherDiskSharedNotSticky:
    case Place::OtherDiskSharedIsALink:
    case Place::OtherDisk:
        break;
    case Place::DataHomeMissing:
        data = root + u"/missing/share"_s;
        break;
    case Place::DataHomeIsAFile:
        writeBytes(data, "not a folder");
        break;
    case Place::DataHomeReadOnly:
        makeFolder(data);
        break;
    case Place::TrashReadOnly:
        makeFolder(data + u"/Trash/files"_s);
        makeFolder(data + u"/Trash/info"_s);
        break;
    case Place::NoDataHome:
        data = u"data"_s;
        break;
    case Place::DiskFull:
        bills = mnt + u"/bills"_s;
        data = mnt + u"/data"_s;
        break;
    case Place::OtherDiskReadOnlyTop:
        break;
    case Place::NotUtf8Name:
        name = FileNameFromNative(QByteArrayView("Caf\xe9.duelark"));
        break;
    }
    if (place == Place::OtherDisk || place == Place::OtherDiskShared ||
        place == Place::OtherDiskSharedNotSticky || place == Place::OtherDiskSharedIsALink ||
        place == Place::OtherDiskReadOnlyTop)
        bills = mnt + u"/bills"_s;
    if (place == Place::OtherDiskShared || place == Place::OtherDiskSharedNotSticky)
        makeFolder(mnt + u"/.Trash"_s, place == Place::OtherDiskShared ? 01777 : 0777);
    if (place == Place::OtherDiskSharedIsALink) {
        makeFolder(mnt + u"/elsewhere"_s, 01777);
        ::symlink("elsewhere", native(mnt + u"/.Trash"_s).constData());
    }
    makeFolder(bills);
    const QString path = bills + u'/' + name;
    writeBytes(path, kBill);
    if (place == Place::DiskFull)
        fill(mnt);
    // The program's working folder, which must stay empty.
    makeFolder(root + u"/work"_s, 0777);

    if (asNobody(place)) {
        if (place != Place::DataHomeReadOnly && place != Place::TrashReadOnly &&
            place != Place::NoDataHome)
            makeFolder(data);
        if (place == Place::OtherDiskReadOnlyTop)
            giveToNobody(data);
        giveToNobody(bills);
        giveToNobody(path);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            return 3;
        ::unsetenv("HOME");
    }
    if (::chdir(native(root + u"/work"_s).constData()) != 0)
        return 3;
    ::setenv("XDG_DATA_HOME", native(data).constData(), 1);

    Findings found;
    QString why;
    found["can"] = TrashCanTake(path, &why) ? "yes" : "no";
    found["why"] = why.toUtf8();
    QString trashed;
    found["moved"] = MoveToTrash(path, &trashed, &why) ? "yes" : "no";
    found["moveWhy"] = why.toUtf8();
    found["trashed"] = native(trashed);
    found["left"] = readBytes(path);
    if (!trashed.isEmpty()) {
        const QString trash = trashed.section(u'/', 0, -3);
        found["note"] =
            readBytes(trash + u"/info/"_s + trashed.section(u'/', -1) + u".trashinfo"_s);
        found["inTrash"] = readBytes(trashed);
        found["restored"] = RestoreFromTrash(trashed, path) && readBytes(path) == kBill &&
                                    readBytes(trash + u"/info/"_s + trashed.section(u'/', -1) +
                                              u".trashinfo"_s) == "(missing)"
                                ? "yes"
                                : "no";
    }
    found["path"] = native(path);
    QByteArray report;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        report += it.key() + '=' + it.value().toPercentEncoding() + '\n';
    return ::write(out, report.constData(), size_t(report.size())) == report.size() ? 0 : 3;
}

} // namespace

Q_DECLARE_METATYPE(Place)

// The trash lives under XDG_DATA_HOME; each test points it into its own folder.
class tst_Trash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(u"data"_s)));
        QDir().mkpath(m_home->filePath(u"bills"_s));
    }

    void movesTheFileWhereItCanBeRestored()
    {
        const QString path = m_home->filePath(u"bills/Rent.duelark"_s);
        QVERIFY(writeBytes(path, kBill));

        QString trashed;
        QVERIFY(TrashCanTake(path));
        QVERIFY(MoveToTrash(path, &trashed));
        QVERIFY(!QFile::exists(path));
        QVERIFY2(trashed.startsWith(m_home->filePath(u"data/Trash/files/"_s)), qPrintable(trashed));
        QCOMPARE(readBytes(trashed), kBill);
        // The trash records where the file came from, so it can go back there.
        const QString note = m_home->filePath(u"data/Trash/info/"_s) +
                             QFileInfo(trashed).fileName() + u".trashinfo"_s;
        QVERIFY(QFile::exists(note));
        QVERIFY(RestoreFromTrash(trashed, path));
        QCOMPARE(readBytes(path), kBill);
        QVERIFY(!QFile::exists(note));
        QVERIFY(!QFile::exists(trashed));
    }

    void leavesWhatItCannotMove()
    {
        const QString missing = m_home->filePath(u"bills/missing.duelark"_s);
        QString why;
        QVERIFY(!TrashCanTake(missing, &why));
        QVERIFY2(why.contains(missing), qPrintable(why));
        QVERIFY(!MoveToTrash(missing));
        QVERIFY(!QFile::exists(m_home->filePath(u"data/Trash/info/missing.duelark.trashinfo"_s)));
    }

    void twoFilesOfOneNameKeepTheirOwnNotes()
    {
        // Bills of two folders, or a bill deleted, restored elsewhere and deleted again.
        const QString first = m_home->filePath(u"bills/Rent.duelark"_s);
        const QString second = m_home->filePath(u"other/Rent.duelark"_s);
        QDir().mkpath(m_home->filePath(u"other"_s));
        QVERIFY(writeBytes(first, "first"));
        QVERIFY(writeBytes(second, "second"));
        QString firstTrashed;
        QString secondTrashed;
        QVERIFY(MoveToTrash(first, &firstTrashed));
        QVERIFY(MoveToTrash(second, &secondTrashed));
        QCOMPARE(QFileInfo(firstTrashed).fileName(), u"Rent.duelark"_s);
        QCOMPARE(QFileInfo(secondTrashed).fileName(), u"Rent.2.duelark"_s);
        QVERIFY(readBytes(m_home->filePath(u"data/Trash/info/Rent.2.duelark.trashinfo"_s))
                    .contains("/other/Rent.duelark"));
        QVERIFY(RestoreFromTrash(secondTrashed, second));
        QVERIFY(RestoreFromTrash(firstTrashed, first));
        QCOMPARE(readBytes(first), QByteArray("first"));
        QCOMPARE(readBytes(second), QByteArray("second"));
        QCOMPARE(QDir(m_home->filePath(u"data/Trash/info"_s)).entryList(QDir::Files),
                 QStringList());
    }

    void aMoveThatFailsAfterTheCheckKeepsTheFile()
    {
        // The trash was fine when asked, and broken by the time of the move.
        const QString path = m_home->filePath(u"bills/Rent.duelark"_s);
        QVERIFY(writeBytes(path, kBill));
        QVERIFY(QDir().mkpath(m_home->filePath(u"data/Trash/files"_s)));
        QVERIFY(TrashCanTake(path));
        QVERIFY(writeBytes(m_home->filePath(u"data/Trash/info"_s), "not a folder"));
        QString why;
        QVERIFY(!MoveToTrash(path, nullptr, &why));
        QVERIFY2(why.contains(m_home->filePath(u"data/Trash/info"_s)), qPrintable(why));
        QCOMPARE(readBytes(path), kBill);
        QCOMPARE(QDir(m_home->filePath(u"data/Trash/files"_s)).entryList(QDir::Files),
                 QStringList());
    }

    void whereTheTrashCanTakeAFile_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("trash"); // below the test's folder; empty where none can
        QTest::addColumn<QString>("why");   // a part of the reason where none can
        QTest::newRow("home trash") << Place::HomeTrash << u"data/Trash"_s << QString();
        QTest::newRow("data folder missing, can be made")
            << Place::DataHomeMissing << u"missing/share/Trash"_s << QString();
        QTest::newRow("data folder is a plain file")
            << Place::DataHomeIsAFile << QString() << u"data is not a folder"_s;
        QTest::newRow("data folder not writable, as nobody")
            << Place::DataHomeReadOnly << QString() << u"data cannot be written"_s;
        QTest::newRow("trash not writable, as nobody")
            << Place::TrashReadOnly << QString() << u"cannot be written"_s;
        QTest::newRow("no data folder, as nobody")
            << Place::NoDataHome << QString() << u"cannot be written"_s;
        QTest::newRow("disk of the trash full") << Place::DiskFull << QString() << u"is full"_s;
        QTest::newRow("another disk: its own trash at its top")
            << Place::OtherDisk << u"mnt/.Trash-0"_s << QString();
        QTest::newRow("another disk with a shared trash")
            << Place::OtherDiskShared << u"mnt/.Trash/0"_s << QString();
        QTest::newRow("another disk, shared trash without the sticky bit")
            << Place::OtherDiskSharedNotSticky << u"mnt/.Trash-0"_s << QString();
        QTest::newRow("another disk, shared trash a link")
            << Place::OtherDiskSharedIsALink << u"mnt/.Trash-0"_s << QString();
        QTest::newRow("another disk, its top not writable, as nobody")
            << Place::OtherDiskReadOnlyTop << QString() << u"mnt cannot be written"_s;
        QTest::newRow("name that is not UTF-8")
            << Place::NotUtf8Name << u"data/Trash"_s << QString();
    }

    void whereTheTrashCanTakeAFile()
    {
        QFETCH(Place, place);
        QFETCH(QString, trash);
        QFETCH(QString, why);
        const QString root = m_home->path();
        QVERIFY(::chmod(native(root).constData(), 0755) == 0);
        QVERIFY(QDir().mkpath(root + u"/mnt"_s));

        int pipe[2];
        QVERIFY(::pipe(pipe) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            ::_exit(probe(place, root, pipe[1]));
        }
        ::close(pipe[1]);
        QByteArray report;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, got);
        ::close(pipe[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("no small file system can be mounted here");
        QCOMPARE(WEXITSTATUS(status), 0);
        Findings found;
        for (const QByteArray &line : report.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                found.insert(line.left(eq), QByteArray::fromPercentEncoding(line.mid(eq + 1)));
        }
        const QString said =
            QString::fromUtf8(found["why"]) + u" / "_s + QString::fromUtf8(found["moveWhy"]);

        // Asked ahead, the answer is what the move then does.
        const bool can = !trash.isEmpty();
        QCOMPARE(found["can"], QByteArray(can ? "yes" : "no"));
        QCOMPARE(found["moved"], QByteArray(can ? "yes" : "no"));
        if (can) {
            QVERIFY2(found["why"].isEmpty(), qPrintable(said));
            const QByteArray files = native(root + u'/' + trash + u"/files/"_s);
            QVERIFY2(found["trashed"].startsWith(files), found["trashed"].constData());
            QCOMPARE(found["inTrash"], kBill);
            QCOMPARE(found["left"], QByteArray("(missing)"));
            // The note gives the whole path, its bytes escaped, and the local time.
            const QByteArray note = found["note"];
            QVERIFY2(note.startsWith("[Trash Info]\nPath=" + found["path"].toPercentEncoding("/") +
                                     "\nDeletionDate="),
                     note.constData());
            QVERIFY2(
                QRegularExpression(u"DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$"_s)
                    .match(QString::fromLatin1(note))
                    .hasMatch(),
                note.constData());
            QCOMPARE(found["restored"], QByteArray("yes"));
        } else {
            QVERIFY2(said.contains(why), qPrintable(said));
            QVERIFY2(!found["moveWhy"].isEmpty(), qPrintable(said));
            QCOMPARE(found["left"], kBill);
            QVERIFY(found["trashed"].isEmpty());
        }
        // Wherever the trash is or is not, nothing of it is made in the working folder.
        QCOMPARE(QDir(root + u"/work"_s)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_GUILESS_MAIN(tst_Trash)
#include "tst_Trash.moc"
