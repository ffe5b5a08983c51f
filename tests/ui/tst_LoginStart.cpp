/*
 * Builds autostart folders in a temporary directory and checks what XdgLoginStart makes of them.
 * The two table-driven tests share one pattern: write the package's and the user's entry where the
 * row gives one, construct the object on those folders, then compare. The first table only reads
 * the state through enabled(); the second switches it with setEnabled() and then inspects the
 * user's file on disk. The last two tests check the text that hiddenCopy() returns and the message
 * left when no entry can be written.
 */
#include "support/TestSupport.h"
#include "ui/desktop/LoginStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exec is the bare name here, while the tests hand XdgLoginStart an absolute path, so the Exec
// line tells a copy of this entry from the program's own. The final newline matters too: rows
// append "Hidden=true\n" and need it on a line of its own.
const QByteArray kSystemEntry = "[Desktop Entry]\nType=Application\nName=Duelark\nExec=duelark\n"
                                "X-GNOME-Autostart-enabled=true\n";

// Creates the missing parent folders first, since QFile::open() does not. The file is closed when
// the function returns, so the text is on disk before the caller goes on.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Start at login through the autostart entries: the user's entry over the
// package's, Hidden=true honoured both ways.
class TestLoginStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsWhatTheEntriesSay_data();
    void readsWhatTheEntriesSay();
    void tickingAndUnticking_data();
    void tickingAndUnticking();
    void hiddenCopyKeepsTheRest();
    void unwritableFolderSaysWhy();
};

void TestLoginStart::readsWhatTheEntriesSay_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("starts");
    QTest::newRow("no entry") << QByteArray() << QByteArray() << false;
    QTest::newRow("package's entry") << kSystemEntry << QByteArray() << true;
    QTest::newRow("user hid the package's") << kSystemEntry << kSystemEntry + "Hidden=true\n"
                                            << false;
    // This user entry has no Exec and no Name, yet it still switches the package's entry off:
    // Hidden alone decides, whatever its case and with spaces around the equals sign.
    QTest::newRow("hidden in any case, spaced")
        << kSystemEntry << "[Desktop Entry]\nHidden = TRUE\n"_ba << false;
    // The appended Hidden line falls under the [Desktop Action x] header. A plain search of the
    // text for "Hidden=true" would answer false here; the reader has to keep track of the group.
    QTest::newRow("Hidden in another group does not count")
        << kSystemEntry << kSystemEntry + "[Desktop Action x]\nHidden=true\n"
        << true;
    QTest::newRow("switched off the GNOME way")
        << QByteArray() << "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n"_ba << false;
    QTest::newRow("user's own entry")
        << QByteArray() << XdgLoginStart::ownEntry(u"/bin/x"_s) << true;
    QTest::newRow("package's hidden by an administrator") << kSystemEntry + "Hidden=true\n"
                                                          << QByteArray() << false;
}

void TestLoginStart::readsWhatTheEntriesSay()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(bool, starts);
    QTemporaryDir dir;
    const QString systemFolder = dir.filePath(u"etc/xdg/autostart"_s);
    const QString userFolder = dir.filePath(u"home/.config/autostart"_s);
    // An empty column means no file at all, not an empty file.
    if (!system.isEmpty())
        writeFile(systemFolder + u"/duelark.desktop"_s, system);
    if (!user.isEmpty())
        writeFile(userFolder + u"/duelark.desktop"_s, user);
    // The first system folder does not exist, so the row with only the package's entry also proves
    // that the search goes on past a missing folder to the next one.
    XdgLoginStart login(userFolder, {dir.filePath(u"none"_s), systemFolder}, u"/bin/x"_s);
    QCOMPARE(login.enabled(), starts);
}

void TestLoginStart::tickingAndUnticking_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("start");
    // What the user's entry is afterwards: gone, own (runs the program) or hidden.
    QTest::addColumn<QString>("userAfter");

    const QByteArray none;
    // Serves in both columns: as the user's hidden copy and as a package entry that an
    // administrator has hidden.
    const QByteArray hidden = kSystemEntry + "Hidden=true\n";
    QTest::newRow("tick, no package entry") << none << none << true << u"own"_s;
    QTest::newRow("untick own entry")
        << none << XdgLoginStart::ownEntry(u"/bin/x"_s) << false << u"gone"_s;
    QTest::newRow("untick the package's") << kSystemEntry << none << false << u"hidden"_s;
    // With a visible package entry, removing the user's hidden copy is enough to start again, so
    // no own entry is left behind.
    QTest::newRow("tick back to the package's") << kSystemEntry << hidden << true << u"gone"_s;
    // Here the package's entry says Hidden, so having no user entry would leave the program off.
    // Only an entry of the user's own can switch it on.
    QTest::newRow("tick over an administrator's hidden one") << hidden << none << true << u"own"_s;
    QTest::newRow("untick with the package's already hidden")
        << hidden << none << false << u"hidden"_s;
    // The package's entry already starts the program, so ticking must leave the user's folder
    // without an entry.
    QTest::newRow("tick twice") << kSystemEntry << none << true << u"gone"_s;
}

void TestLoginStart::tickingAndUnticking()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(bool, start);
    QFETCH(QString, userAfter);
    QTemporaryDir dir;
    const QString systemFolder = dir.filePath(u"etc/xdg/autostart"_s);
    const QString userFolder = dir.filePath(u"home/.config/autostart"_s);
    if (!system.isEmpty())
        writeFile(systemFolder + u"/duelark.desktop"_s, system);
    if (!user.isEmpty())
        writeFile(userFolder + u"/duelark.desktop"_s, user);
    // This path differs from the /bin/x in the "untick own entry" row, so that row also shows that
    // an entry naming another path is removed.
    XdgLoginStart login(userFolder, {systemFolder}, u"/opt/duelark/bin/duelark"_s);

    QString why;
    QVERIFY2(login.setEnabled(start, &why), qPrintable(why));
    QCOMPARE(login.enabled(), start);
    const QString path = userFolder + u"/duelark.desktop"_s;
    QFile file(path);
    if (userAfter == u"gone") {
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    if (userAfter == u"own") {
        // The newlines on both sides make this match a whole line, not the start of a longer path.
        QVERIFY(text.contains("\nExec=/opt/duelark/bin/duelark\n"));
        QVERIFY(XdgLoginStart::entryStarts(text));
        QVERIFY(!text.contains("Hidden"));
    } else {
        // Exactly one, because the package's entry may already carry the line: in the "already
        // hidden" row a copy that merely added it would count 2.
        QCOMPARE(text.count("Hidden=true"), 1);
        // The package's own Exec line shows that the hidden entry was copied from it and not built
        // from the program's path.
        QVERIFY(text.contains("\nExec=duelark\n"));
    }
    // The package's entry is never touched.
    if (!system.isEmpty()) {
        QFile package(systemFolder + u"/duelark.desktop"_s);
        QVERIFY(package.open(QIODevice::ReadOnly));
        QCOMPARE(package.readAll(), system);
    }
}

void TestLoginStart::hiddenCopyKeepsTheRest()
{
    // Hidden=false is replaced where it stands, and the Hidden=no of group [X] stays as it was.
    QCOMPARE(XdgLoginStart::hiddenCopy("[Desktop Entry]\nName=D\nHidden=false\n[X]\nHidden=no\n"),
             "[Desktop Entry]\nName=D\nHidden=true\n[X]\nHidden=no\n"_ba);
    // With no Hidden line to replace, one goes in right below the group header, not at the top of
    // the text where the comment is. The last line also gains the newline it lacked.
    QCOMPARE(XdgLoginStart::hiddenCopy("# c\n[Desktop Entry]\nName=D"),
             "# c\n[Desktop Entry]\nHidden=true\nName=D\n"_ba);
}

void TestLoginStart::unwritableFolderSaysWhy()
{
    // A file in the way stops root as well, which a folder without write permission would not, so
    // the test holds whoever runs it.
    QTemporaryDir dir;
    // A file where the folder should be: no entry can go in.
    writeFile(dir.filePath(u"autostart"_s), "x");
    XdgLoginStart login(dir.filePath(u"autostart"_s), {dir.filePath(u"none"_s)}, u"/bin/x"_s);
    QString why;
    QVERIFY(!login.setEnabled(true, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!login.enabled());
}

QTEST_GUILESS_MAIN(TestLoginStart)
#include "tst_LoginStart.moc"
