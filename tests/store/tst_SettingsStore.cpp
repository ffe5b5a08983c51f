#include "store/SettingsStore.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The settings file when something else stands in its place.
class tst_SettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedPipeGivesDefaultsAndIsSavedOver();
};

// A named pipe is read as no file (the defaults), never waited on for a writer, and a
// save puts a file of its own in its place instead of waiting for a reader.
void tst_SettingsStore::namedPipeGivesDefaultsAndIsSavedOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"duelark.ini"_s);
    TestSupport::NamedPipe pipe(path, "[main]\r\nlanguage=xx\r\nkeepminimized=FALSE\r\n"_ba);
    QVERIFY(pipe.isValid());

    SettingsStore settings(path);
    QCOMPARE(settings.ReadString(u"language"_s, u"default"_s), u"default"_s);
    QCOMPARE(settings.ReadBoolean(u"keepminimized"_s, true), true);

    settings.WriteString(u"language"_s, u"de"_s);
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(SettingsStore(path).ReadString(u"language"_s, QString()), u"de"_s);
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
