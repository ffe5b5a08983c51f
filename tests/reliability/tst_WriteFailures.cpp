// Writes that fail: the bills or history folder becomes read-only, a bill file is
// read-only, the bills folder is replaced by a plain file, or a file size limit
// cuts the write short part-way. The save must report "Unable to write to <path>",
// keep the bill in the table and leave every file as it was.
//
// Tests and CI run as root, whom permission bits do not stop. So a read-only
// folder or file is tested with the driver running as the unprivileged user
// nobody (setpriv --reuid=65534 --regid=65534 --clear-groups), and a write cut
// short with RLIMIT_FSIZE set in the driver's process, which binds root too; the
// driver ignores SIGXFSZ at start as the program does, so the write fails instead.

#include "DriverProcess.h"

#include <QRegularExpression>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace Reliability;

namespace {

enum class Fault {
    FileSizeLimit,       // root, RLIMIT_FSIZE of 64 bytes
    BillsFolderReadOnly, // nobody
    HistoryReadOnly,     // nobody
    BillFileReadOnly,    // nobody
    BillsFolderIsAFile,  // root: the folder replaced by a plain file
};

const QStringList kAsNobody{u"setpriv"_s, u"--reuid=65534"_s, u"--regid=65534"_s,
                            u"--clear-groups"_s};

bool chownTree(const QString &root, uid_t uid, gid_t gid)
{
    bool ok = ::chown(QFile::encodeName(root).constData(), uid, gid) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::chown(QFile::encodeName(it.next()).constData(), uid, gid) == 0 && ok;
    return ok;
}

bool makeReadOnly(const QString &path, bool folder)
{
    return ::chmod(QFile::encodeName(path).constData(), folder ? 0555 : 0444) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class tst_WriteFailures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
};

void tst_WriteFailures::failedWriteKeepsEverything_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("mode");
    // The file the error names, below the root; a name of "*" stands for a new bill's file.
    QTest::addColumn<QString>("failingFile");

    const QString bill = u"Duelark/"_s + kMonthly;
    const QString history = u"Duelark/History/"_s + kMonthly;
    QTest::newRow("edit, write cut short by a file size limit")
        << Fault::FileSizeLimit << u"edit"_s << bill;
    QTest::newRow("edit, bills folder read-only, as nobody")
        << Fault::BillsFolderReadOnly << u"edit"_s << bill;
    QTest::newRow("edit, bill file read-only, as nobody")
        << Fault::BillFileReadOnly << u"edit"_s << bill;
    QTest::newRow("edit, bills folder replaced by a plain file")
        << Fault::BillsFolderIsAFile << u"edit"_s << bill;
    QTest::newRow("archive, history folder read-only, as nobody")
        << Fault::HistoryReadOnly << u"archive"_s << history;
    QTest::newRow("archive, write cut short by a file size limit")
        << Fault::FileSizeLimit << u"archive"_s << u"Duelark/*"_s;
    QTest::newRow("archive, bills folder read-only, as nobody")
        << Fault::BillsFolderReadOnly << u"archive"_s << u"Duelark/*"_s;
}

void tst_WriteFailures::failedWriteKeepsEverything()
{
    QFETCH(Fault, fault);
    QFETCH(QString, mode);
    QFETCH(QString, failingFile);

    TestRoot t;
    const bool asNobody = fault == Fault::BillsFolderReadOnly || fault == Fault::HistoryReadOnly ||
                          fault == Fault::BillFileReadOnly;
    if (asNobody)
        QVERIFY(chownTree(t.root, 65534, 65534));

    Driver d;
    if (fault == Fault::FileSizeLimit) {
        // The driver ignores SIGXFSZ itself, as the program does at start.
        d.process.setChildProcessModifier([] {
            rlimit limit{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    QStringList arguments{mode, t.root, kMonthly};
    if (mode == u"edit"_s)
        arguments << u"10"_s;
    d.start(asNobody ? kAsNobody : QStringList(), arguments);
    QVERIFY2(d.waitFor(u"loaded"_s), qPrintable(d.output.join(u'\n')));

    // The fault comes while the program runs, after the bills were loaded.
    switch (fault) {
    case Fault::FileSizeLimit:
        break;
    case Fault::BillsFolderReadOnly:
        QVERIFY(makeReadOnly(billsFolder(t.root), true));
        break;
    case Fault::HistoryReadOnly:
        QVERIFY(makeReadOnly(historyFolder(t.root), true));
        break;
    case Fault::BillFileReadOnly:
        QVERIFY(makeReadOnly(billsFolder(t.root) + kMonthly, false));
        break;
    case Fault::BillsFolderIsAFile:
        QVERIFY(QDir(billsFolder(t.root)).removeRecursively());
        QVERIFY(QFile(t.root + u"/Duelark"_s).open(QIODevice::WriteOnly));
        break;
    }
    const QMap<QString, QByteArray> before = t.files();

    QVERIFY2(d.finish(), qPrintable(d.output.join(u'\n')));
    const QString error = d.line(u"error "_s);
    QString pattern =
        QRegularExpression::escape(u"Unable to write to "_s + t.root + u'/' + failingFile);
    pattern.replace(u"\\*"_s, u"[0-9A-F]{32}\\.duelark"_s);
    QVERIFY2(QRegularExpression(u'^' + pattern + u'$').match(error).hasMatch(),
             qPrintable(d.output.join(u'\n')));

    // The bill is still in the table, with the user's change, and nothing else was added.
    const QStringList bills = d.line(u"bills "_s).split(u' ');
    QVERIFY2(bills.contains(kMonthly), qPrintable(d.output.join(u'\n')));
    QCOMPARE(bills.size(), 4);
    const QStringList current = d.line(u"current "_s).split(u' ');
    QCOMPARE(current.value(0), kMonthly);
    if (mode == u"edit"_s)
        QCOMPARE(current.value(1), u"10"_s);
    else
        QCOMPARE(current.value(2), u"Y"_s);

    // Every file as it was: no half-written file, no stray temporary file.
    const QMap<QString, QByteArray> after = t.files();
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + u" changed"_s));

    // Permission to write back lets the root-owned temporary folder go.
    if (asNobody) {
        ::chmod(QFile::encodeName(billsFolder(t.root)).constData(), 0755);
        ::chmod(QFile::encodeName(historyFolder(t.root)).constData(), 0755);
    }
}

QTEST_GUILESS_MAIN(tst_WriteFailures)
#include "tst_WriteFailures.moc"
