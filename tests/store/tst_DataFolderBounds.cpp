// The bills and history folders are the only places a save may change, and every
// entry of them that is not read is named, never skipped without a word.

#include "book/BillBookFixture.h"
#include "store/BillFileReader.h"
#include "store/SyncConflictName.h"
#include "util/AppError.h"
#include "util/Clock.h"

#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

// The files directly in a folder with their contents.
QMap<QString, QByteArray> filesWithContents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, TestSupport::readFile(dir.filePath(name)));
    return files;
}

void chmodPath(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

class tst_DataFolderBounds : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    void linkOutsideTheFolderIsNeverLoadedNorWritten();
    void linkOutsideTheFolderIsNotFollowed_data();
    void linkOutsideTheFolderIsNotFollowed();
    void linkInsideTheFolderKeepsWorking();
    void entriesThatAreNotReadAreNamed();
    void nameThatIsNotUtf8LoadsAndKeepsIt();
    void folderThatCannotBeListedIsNamed_data();
    void folderThatCannotBeListedIsNamed();
};

void tst_DataFolderBounds::linkOutsideTheFolderIsNeverLoadedNorWritten()
{
    Book b;
    // Files elsewhere that look like bills, reached by links in both data folders.
    const QString outside = b.dir.path();
    TestSupport::writeFile(outside + u"/x.conf"_s, simpleBill(u"Secret"_s));
    TestSupport::writeFile(outside + u"/y.conf"_s, simpleBill(u"Other"_s));
    const QString billLink = b.billPath(hexName(9));
    QVERIFY(QFile::link(outside + u"/x.conf"_s, billLink));
    b.addBill(hexName(1), simpleBill(u"Rent"_s));
    // Due in two days: the reminder check announces it and stamps its file.
    b.addBill(hexName(2), simpleBill(u"Gas"_s) + "DueDate=1/12/2013\r\n");
    // The history file bill 1 would be archived to is a link out of the folder too.
    QVERIFY(QFile::link(outside + u"/y.conf"_s, b.historyPath(hexName(1))));
    const QMap<QString, QByteArray> before = filesWithContents(outside);
    const auto unchanged = [&] {
        return filesWithContents(outside) == before && QFileInfo(billLink).isSymLink();
    };

    const QString error = errorOf([&] { b.book.OpenTables(); });
    QVERIFY2(error.contains(billLink + u": the link points to "_s + outside +
                            u"/x.conf, outside the folder. Left as it is."_s),
             qPrintable(error));
    QStringList loaded = filenames(b.bills);
    loaded.sort();
    QCOMPARE(loaded, (QStringList{hexName(1), hexName(2)}));

    // Every kind of save: an edit, a reminder's stamp, a new bill, archiving with the
    // history closed and open, and a delete.
    QVERIFY(moveTo(b.bills, hexName(2)));
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    b.bills.Post();
    QCOMPARE(b.book.GetNotifications().size(), 1);
    QCOMPARE(field(b.bills, u"LastNotified"_s), u"1/10/2013"_s);
    b.bills.Append();
    setField(b.bills, u"Name"_s, u"New"_s);
    b.bills.Post();
    QVERIFY(unchanged());

    // Archiving bill 1 would go to the history file of its name, which is a link out of
    // the folder: a history file is never replaced, so the bill gets a name of its own
    // there and the link stays as it is.
    QVERIFY(moveTo(b.bills, hexName(1)));
    b.bills.Edit();
    setField(b.bills, u"Archived"_s, u"Y"_s);
    QCOMPARE(errorOf([&] { b.bills.Post(); }), u"(no error)"_s);
    QVERIFY(!filenames(b.bills).contains(hexName(1)));
    QVERIFY(!QFile::exists(b.billPath(hexName(1))));
    QVERIFY(QFileInfo(b.historyPath(hexName(1))).isSymLink());
    QVERIFY(unchanged());

    const QString historyError = errorOf([&] { b.book.OpenHistory(); });
    QVERIFY2(historyError.contains(b.historyPath(hexName(1)) + u": the link points to "_s),
             qPrintable(historyError));
    QCOMPARE(b.history.RecordCount(), 1);
    QVERIFY(moveTo(b.bills, hexName(2)));
    b.bills.Edit();
    setField(b.bills, u"Archived"_s, u"Y"_s);
    b.bills.Post();
    QCOMPARE(b.history.RecordCount(), 2);
    QVERIFY(unchanged());
    b.bills.First();
    b.bills.Delete();
    QVERIFY(unchanged());
    QCOMPARE(b.bills.RecordCount(), 0);
}

void tst_DataFolderBounds::linkOutsideTheFolderIsNotFollowed_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<bool>("withCopy");
    QTest::newRow("bills folder, a link added") << false << false;
    QTest::newRow("bills folder, a link and a conflict copy of it") << false << true;
    QTest::newRow("history folder, a link added") << true << false;
}

// A link that another program adds while the program runs is read no more than one
// there at start: following the folder must not bring a file from elsewhere into the
// window, where every save of it would be refused.
void tst_DataFolderBounds::linkOutsideTheFolderIsNotFollowed()
{
    QFETCH(bool, history);
    QFETCH(bool, withCopy);
    Book b;
    const QString outside = b.dir.path() + u"/x.conf"_s;
    TestSupport::writeFile(outside, simpleBill(u"Secret"_s) + "LastNotified=1/8/2013\r\n");
    b.addBill(hexName(1), simpleBill(u"Rent"_s));
    b.book.OpenTables();
    b.book.OpenHistory();
    const QByteArray before = TestSupport::readFile(outside);

    const QString folder = history ? b.book.HistoryFolder : b.book.BillsFolder;
    QVERIFY(QFile::link(outside, folder + hexName(9)));
    QStringList changed{hexName(9)};
    if (withCopy) {
        // Differs only in the stamp: merging it would write through the link.
        const QString copy = SyncConflictName::make(hexName(9), u"ABCDEFG"_s);
        TestSupport::writeFile(folder + copy,
                               simpleBill(u"Secret"_s) + "LastNotified=1/9/2013\r\n");
        changed << copy;
    }
    const QStringList problems = b.book.Follower().FilesChanged(folder, changed);

    QCOMPARE(filenames(b.bills), QStringList{hexName(1)});
    QCOMPARE(b.history.RecordCount(), 0);
    if (!withCopy) {
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(folder + hexName(9) + u": the link points to "_s +
                                           outside + u", outside the folder"_s),
                 qPrintable(problems.first()));
    }
    QCOMPARE(TestSupport::readFile(outside), before);
    QVERIFY(QFileInfo(folder + hexName(9)).isSymLink());
}

void tst_DataFolderBounds::linkInsideTheFolderKeepsWorking()
{
    Book b;
    const QString target = b.addBill(u"rent.txt"_s, simpleBill(u"Rent"_s));
    QVERIFY(QFile::link(u"rent.txt"_s, b.billPath(hexName(1))));
    b.book.OpenTables();
    QCOMPARE(field(b.bills, u"Name"_s), u"Rent"_s);
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    b.bills.Post();
    // The save went to the file the link points to; the link stays a link.
    QVERIFY(QFileInfo(b.billPath(hexName(1))).isSymLink());
    QVERIFY(fileLines(target).contains(u"Amount=7"_s));
}

void tst_DataFolderBounds::entriesThatAreNotReadAreNamed()
{
    Book b;
    b.addBill(hexName(1), simpleBill(u"Rent"_s));
    const QString dangling = b.billPath(hexName(2));
    QVERIFY(QFile::link(b.billPath(u"gone.txt"_s), dangling));
    const QString folder = b.billPath(hexName(3));
    QVERIFY(QDir().mkpath(folder));
    // A folder under a name with a byte that is no UTF-8.
    const QByteArray badName = QFile::encodeName(b.book.BillsFolder) + "Caf\xe9.duelark";
    QCOMPARE(::mkdir(badName.constData(), 0755), 0);

    const QString error = errorOf([&] { b.book.OpenTables(); });
    for (const QString &line :
         {dangling + u": the link points to "_s + b.billPath(u"gone.txt"_s) +
              u", which does not exist. Left as it is."_s,
          folder + u": this is a folder, not a file. Left as it is."_s,
          u"Caf\uFFFD.duelark: this is no file, or a link, under a name that is not valid UTF-8 "
          u"text. Left as it is."_s})
        QVERIFY2(error.contains(line), qPrintable(error));
    QCOMPARE(filenames(b.bills), QStringList{hexName(1)});
    QVERIFY(QFileInfo(dangling).isSymLink());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(::rmdir(badName.constData()), 0); // the temporary folder cannot see it
}

void tst_DataFolderBounds::nameThatIsNotUtf8LoadsAndKeepsIt()
{
    Book b;
    // Written on a system that names files in Latin-1.
    const QByteArray folder = QFile::encodeName(b.book.BillsFolder);
    const QByteArray name = "Caf\xe9 \xff.duelark";
    const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    const QByteArray bytes = simpleBill(u"Rent"_s);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
    const auto entries = [&] {
        QByteArrayList found;
        DIR *listing = ::opendir(folder.constData());
        while (const dirent *entry = ::readdir(listing)) {
            if (entry->d_type == DT_REG)
                found << entry->d_name;
        }
        ::closedir(listing);
        return found;
    };

    b.book.OpenTables();
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"Name"_s), u"Rent"_s);
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    b.bills.Post();
    // The save went to the same file, under its own bytes, and left nothing beside it.
    QCOMPARE(entries(), QByteArrayList{name});
    {
        QFile saved;
        const int in = ::open((folder + name).constData(), O_RDONLY);
        QVERIFY(saved.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(saved.readAll().contains("Amount=7\r\n"));
    }
    b.bills.Delete();
    QVERIFY(entries().isEmpty());

    // What a save of it that was cut short leaves beside it goes at the next start.
    const QByteArray leftover = "." + name + "~tmp-Ab12Cd";
    QVERIFY(TestSupport::writeFile(QString::fromUtf8(folder) + u"x"_s, "x").size() > 0);
    QCOMPARE(::rename((folder + "x").constData(), (folder + leftover).constData()), 0);
    QCOMPARE(entries(), QByteArrayList{leftover});
    b.nextStart()->OpenTables();
    QVERIFY(entries().isEmpty());
}

void tst_DataFolderBounds::folderThatCannotBeListedIsNamed_data()
{
    QTest::addColumn<bool>("history");
    QTest::newRow("bills folder") << false;
    QTest::newRow("history folder") << true;
}

void tst_DataFolderBounds::folderThatCannotBeListedIsNamed()
{
    QFETCH(bool, history);
    Book b;
    b.addBill(hexName(1), simpleBill(u"Rent"_s));
    b.addHistory(hexName(2), simpleBill(u"Old"_s));
    const QString folder = history ? b.book.HistoryFolder : b.book.BillsFolder;
    // Permission bits stop no one running as root, so the loading runs in a child
    // that gives up root first. Every folder on the way must be open to it.
    chmodPath(b.dir.path(), 0755);
    chmodPath(b.book.BillsFolder, 0755);
    chmodPath(b.book.HistoryFolder, 0755);
    chmodPath(folder, 0311);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const QString error = errorOf([&] {
            if (history)
                b.book.OpenHistory();
            else
                b.book.OpenTables();
        });
        const QString expected = u"The folder "_s + folder +
                                 u" cannot be read: Permission denied. Nothing in it was "
                                 u"loaded, and it was left as it is."_s;
        if (!error.contains(expected)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    chmodPath(folder, 0755);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(tst_DataFolderBounds)
#include "tst_DataFolderBounds.moc"
