// Bills written by another program while this one starts: the read of thousands of
// files, the building of the window and the start of following the folder all overlap
// the other program's writes, some by a new file renamed over the old one, some in
// place. Once all has settled, the table and its totals must hold what the files do.

#include "book/BillBookFixture.h"
#include "store/FolderWatch.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

constexpr int kBills = 3000;

// A bill due within the month; the amount has five digits, so that a new one
// written in place keeps the file's size.
QByteArray billBytes(int i, int amount)
{
    return u"[main]\r\nDueDate=1/20/2013\r\nAmount=%1\r\nName=Payee %2\r\nPeriod=0\r\n"_s
        .arg(amount)
        .arg(i, 4, 10, QLatin1Char('0'))
        .toUtf8();
}

int amountIn(const QString &path)
{
    const QByteArray bytes = TestSupport::readFile(path);
    const qsizetype at = bytes.indexOf("Amount=") + 7;
    return bytes.mid(at, bytes.indexOf('\r', at) - at).toInt();
}

// The other program: writes a random bill every moment until stopped.
class OtherProgram {
public:
    // Writes its new files in scratch first, on the same disk as folder.
    OtherProgram(const QString &folder, const QString &scratch)
        : m_folder(folder)
        , m_scratch(QFile::encodeName(scratch + u"/next"_s))
    {
    }
    ~OtherProgram() { stop(); }
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    int stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_writes;
    }

private:
    void run()
    {
        QRandomGenerator random(20130110);
        while (!m_stop) {
            const int i = int(random.bounded(kBills));
            const QByteArray bytes = billBytes(i, 10000 + int(random.bounded(90000)));
            const QByteArray path = QFile::encodeName(m_folder + hexName(i));
            if (random.bounded(2) == 0) {
                const int fd = ::open(path.constData(), O_WRONLY);
                if (fd >= 0) {
                    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) < 0)
                        std::perror("pwrite");
                    ::close(fd);
                }
            } else {
                const QByteArray &temporary = m_scratch;
                const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0) {
                    if (::write(fd, bytes.constData(), size_t(bytes.size())) < 0)
                        std::perror("write");
                    ::close(fd);
                    std::rename(temporary.constData(), path.constData());
                }
            }
            ++m_writes;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    const QString m_folder;
    const QByteArray m_scratch;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_writes{0};
};

} // namespace

class tst_StartupChanges : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    void theTableHoldsWhatTheFilesDoOnceSettled();
};

void tst_StartupChanges::theTableHoldsWhatTheFilesDoOnceSettled()
{
    Book b;
    for (int i = 0; i < kBills; ++i)
        b.addBill(hexName(i), billBytes(i, 10000 + i));
    const QString folder = b.book.BillsFolder;

    QVERIFY(QDir().mkpath(b.dir.filePath(u"scratch"_s)));
    OtherProgram other(folder, b.dir.filePath(u"scratch"_s));
    other.start();
    // As the window does: the read begins, the window is built, the bills are taken
    // over, and then the folder is followed from the listing they were read from.
    b.book.ReadBillsAhead(folder);
    QThread::msleep(20);
    b.book.OpenTables();
    FolderWatch watch;
    QObject::connect(&watch, &FolderWatch::filesChanged,
                     [&b](const QString &changed, const QStringList &names) {
                         b.book.Follower().FilesChanged(changed, names);
                     });
    QHash<QString, FolderListing> listed;
    listed.insert(folder, *b.book.TakeBillsListing());
    watch.watch({folder, b.book.HistoryFolder}, listed);
    // The other program goes on a while after watching began, and then stops.
    QTest::qWait(FolderWatch::kSettleMs * 2);
    const int writes = other.stop();
    QVERIFY2(writes > 100, qPrintable(QString::number(writes)));

    QSignalSpy spy(&watch, &FolderWatch::filesChanged);
    while (spy.wait(FolderWatch::kSettleMs * 4))
        spy.clear();

    QCOMPARE(b.bills.RecordCount(), kBills);
    double total = 0;
    QStringList stale;
    for (int row = 0; row < b.bills.RecordCount(); ++row) {
        b.bills.MoveTo(row);
        const QString name = field(b.bills, u"filename"_s);
        const int onDisk = amountIn(b.billPath(name));
        total += onDisk;
        const double shown = b.bills.Fields()[BillTables::Amount]->AsFloat();
        if (shown != onDisk)
            stale << u"%1: %2 shown, %3 in the file"_s.arg(name).arg(shown).arg(onDisk);
    }
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u'\n')));
    QCOMPARE(b.book.Totals().amount[DueDays30], total);
}

QTEST_GUILESS_MAIN(tst_StartupChanges)
#include "tst_StartupChanges.moc"
