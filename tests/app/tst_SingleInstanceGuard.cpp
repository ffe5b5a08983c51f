#include "ui/desktop/SingleInstanceGuard.h"
#include "util/AppInfo.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class tst_SingleInstanceGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitAppInfo(); }
    void secondCopyRaisesTheFirst_data();
    void secondCopyRaisesTheFirst();
    void unusableFolderIsNoOtherCopy_data();
    void unusableFolderIsNoOtherCopy();
};

namespace {

enum class Unusable {
    PlainFile,      // a plain file where the folder should be
    BelowPlainFile, // the folder would lie inside a plain file
    NoRoom,         // no byte can be written: a full disk, shown by RLIMIT_FSIZE
    ReadOnly,       // a folder its owner may not write to, as nobody
    LockIsAFolder,  // a folder where the lock file should be
    SocketIsAFolder // a folder where the socket should be
};

// The guard's verdict and problem in a child that runs as nobody, whom the
// permission bits stop as they do not stop root.
std::pair<SingleInstanceGuard::Verdict, QString> verdictAsNobody(const QString &folder)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {SingleInstanceGuard::Verdict::First, u"no pipe"_s};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        SingleInstanceGuard guard(folder);
        const int verdict = int(guard.tryToRun());
        const QByteArray said = QByteArray::number(verdict) + '\n' + guard.problem().toUtf8();
        (void)!::write(channel[1], said.constData(), size_t(said.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const qsizetype end = said.indexOf('\n');
    if (end < 0)
        return {SingleInstanceGuard::Verdict::First, u"the child said nothing"_s};
    return {SingleInstanceGuard::Verdict(said.left(end).toInt()),
            QString::fromUtf8(said.mid(end + 1))};
}

} // namespace

Q_DECLARE_METATYPE(Unusable)

void tst_SingleInstanceGuard::secondCopyRaisesTheFirst_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("usual runtime folder") << 0;
    // Deeper than a socket address can hold (about 108 bytes).
    QTest::newRow("runtime folder too deep for a socket path") << 200;
}

void tst_SingleInstanceGuard::secondCopyRaisesTheFirst()
{
    QFETCH(int, depth);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The fallback goes into the user's temporary folder; keep it inside the test's own.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(root.filePath(u"tmp"_s)));
    QVERIFY(QDir().mkpath(root.filePath(u"tmp"_s)));
    const auto restore = qScopeGuard([&] {
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
    });
    QString folder = root.filePath(u"run"_s);
    while (folder.size() < depth)
        folder += u"/deeper-folder"_s;

    SingleInstanceGuard first(folder);
    QCOMPARE(first.tryToRun(), SingleInstanceGuard::Verdict::First);
    QSignalSpy raised(&first, &SingleInstanceGuard::activationRequested);
    SingleInstanceGuard second(folder);
    QCOMPARE(second.tryToRun(), SingleInstanceGuard::Verdict::AnotherCopyRuns);
    QVERIFY(second.activateRunningCopy({u"duelark"_s}, 2000));
    QVERIFY(raised.wait(2000));
    QCOMPARE(raised.first().first().toStringList(), QStringList{u"duelark"_s});
}

void tst_SingleInstanceGuard::unusableFolderIsNoOtherCopy_data()
{
    QTest::addColumn<Unusable>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("plain file in place of the folder")
        << Unusable::PlainFile << u"it is not a folder"_s;
    QTest::newRow("folder inside a plain file") << Unusable::BelowPlainFile << u"Not a directory"_s;
    QTest::newRow("no room for a byte") << Unusable::NoRoom << u"File too large"_s;
    QTest::newRow("read-only folder, as nobody") << Unusable::ReadOnly << u"Permission denied"_s;
    QTest::newRow("folder in place of the lock")
        << Unusable::LockIsAFolder << u"duelark.lock is there and is not a file"_s;
    QTest::newRow("folder in place of the socket")
        << Unusable::SocketIsAFolder << u"duelark.socket is there and is not a socket"_s;
}

// A folder where no lock or socket can be made is no sign of another copy: the guard
// says so, with the folder and the reason, and a copy started later gets the same word.
void tst_SingleInstanceGuard::unusableFolderIsNoOtherCopy()
{
    QFETCH(Unusable, kind);
    QFETCH(QString, reason);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString folder = root.filePath(u"run"_s);
    const auto plainFile = [&](const QString &path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder\n");
    };
    switch (kind) {
    case Unusable::PlainFile:
        plainFile(folder);
        break;
    case Unusable::BelowPlainFile:
        plainFile(folder);
        folder += u"/below"_s;
        break;
    case Unusable::NoRoom:
    case Unusable::ReadOnly:
        QVERIFY(QDir().mkpath(folder));
        break;
    case Unusable::LockIsAFolder:
        QVERIFY(QDir().mkpath(folder + u"/duelark.lock"_s));
        break;
    case Unusable::SocketIsAFolder:
        QVERIFY(QDir().mkpath(folder + u"/duelark.socket/inside"_s));
        break;
    }

    for (int copy = 0; copy < 2; ++copy) {
        SingleInstanceGuard::Verdict verdict;
        QString problem;
        if (kind == Unusable::ReadOnly) {
            QCOMPARE(::chown(QFile::encodeName(root.path()).constData(), 65534, 65534), 0);
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
            std::tie(verdict, problem) = verdictAsNobody(folder);
        } else {
            rlimit saved{};
            ::getrlimit(RLIMIT_FSIZE, &saved);
            if (kind == Unusable::NoRoom) {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit none{0, saved.rlim_max};
                ::setrlimit(RLIMIT_FSIZE, &none);
            }
            SingleInstanceGuard guard(folder);
            verdict = guard.tryToRun();
            problem = guard.problem();
            ::setrlimit(RLIMIT_FSIZE, &saved);
        }
        QCOMPARE(verdict, SingleInstanceGuard::Verdict::CannotGuard);
        QVERIFY2(problem.startsWith(u"Duelark cannot start: the folder "_s), qPrintable(problem));
        QVERIFY2(
            problem.contains(kind == Unusable::SocketIsAFolder ? root.filePath(u"run"_s) : folder),
            qPrintable(problem));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
    }
    if (kind == Unusable::ReadOnly)
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
}

QTEST_MAIN(tst_SingleInstanceGuard)
#include "tst_SingleInstanceGuard.moc"
