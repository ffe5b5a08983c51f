#include "ui/desktop/SingleInstanceGuard.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_SingleInstanceGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondCopyRaisesTheFirst_data();
    void secondCopyRaisesTheFirst();
};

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
    QVERIFY(first.tryToRun());
    QSignalSpy raised(&first, &SingleInstanceGuard::activationRequested);
    SingleInstanceGuard second(folder);
    QVERIFY(!second.tryToRun());
    QVERIFY(second.activateRunningCopy({u"duelark"_s}, 2000));
    QVERIFY(raised.wait(2000));
    QCOMPARE(raised.first().first().toStringList(), QStringList{u"duelark"_s});
}

QTEST_MAIN(tst_SingleInstanceGuard)
#include "tst_SingleInstanceGuard.moc"
