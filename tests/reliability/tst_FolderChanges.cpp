// The bills folder or a bill file changed by someone else while the program runs,
// between loading the bills and saving one: the save must not crash and must write
// the user's edit.

#include "DriverProcess.h"

#include "store/IniFile.h"

using namespace Qt::Literals::StringLiterals;
using namespace Reliability;

namespace {

enum class Change { FolderRemoved, FileDeleted, FileRewritten, FileEmptied };

QString valueIn(const QString &path, const QString &key)
{
    IniFile ini;
    ini.load(path);
    return ini.readString(u"main"_s, key, u"(missing)"_s);
}

QStringList keysIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            keys << QString::fromUtf8(line.left(eq));
    }
    return keys;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class tst_FolderChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editIsWritten_data();
    void editIsWritten();
    void archiveAfterTheFolderWasRemoved();
};

void tst_FolderChanges::editIsWritten_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("bills folder removed") << Change::FolderRemoved;
    QTest::newRow("bill file deleted") << Change::FileDeleted;
    QTest::newRow("bill file rewritten by another program") << Change::FileRewritten;
    QTest::newRow("bill file emptied by another program") << Change::FileEmptied;
}

void tst_FolderChanges::editIsWritten()
{
    QFETCH(Change, change);
    TestRoot t;
    const QString path = billsFolder(t.root) + kMonthly;
    Driver d;
    d.start({}, {u"edit"_s, t.root, kMonthly, u"0.01"_s});
    QVERIFY2(d.waitFor(u"loaded"_s), qPrintable(d.output.join(u'\n')));

    switch (change) {
    case Change::FolderRemoved:
        QVERIFY(QDir(billsFolder(t.root)).removeRecursively());
        break;
    case Change::FileDeleted:
        QVERIFY(QFile::remove(path));
        break;
    case Change::FileRewritten: {
        // Another program changes the amount and adds a key of its own after the
        // fields, before the recorded formats.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        bytes.replace("Amount=99999.99", "Amount=20.5");
        bytes.replace("Regional.ShortDate=", "Colour=red\r\nRegional.ShortDate=");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        break;
    }
    case Change::FileEmptied:
        QVERIFY(QFile(path).resize(0));
        break;
    }

    QVERIFY2(d.finish(), qPrintable(d.output.join(u'\n')));
    QVERIFY2(d.output.contains(u"saved"_s), qPrintable(d.output.join(u'\n')));
    QCOMPARE(valueIn(path, u"Amount"_s), u"0.01"_s);
    QCOMPARE(valueIn(path, u"Name"_s), u"Payee 4"_s);
    QStringList expectedKeys = billKeys();
    if (change == Change::FileRewritten) {
        // What the other program added stays where it was.
        expectedKeys.insert(expectedKeys.size(), u"Colour"_s);
        QCOMPARE(valueIn(path, u"Colour"_s), u"red"_s);
    }
    // The regional formats of the values close the section.
    expectedKeys << u"Regional.ShortDate"_s << u"Regional.Decimal"_s;
    QCOMPARE(keysIn(path), expectedKeys);
}

void tst_FolderChanges::archiveAfterTheFolderWasRemoved()
{
    TestRoot t;
    Driver d;
    d.start({}, {u"archive"_s, t.root, kMonthly});
    QVERIFY2(d.waitFor(u"loaded"_s), qPrintable(d.output.join(u'\n')));
    QVERIFY(QDir(billsFolder(t.root)).removeRecursively());
    QVERIFY2(d.finish(), qPrintable(d.output.join(u'\n')));
    QVERIFY2(d.output.contains(u"saved"_s), qPrintable(d.output.join(u'\n')));

    // The paid bill is in the history, its next occurrence in the bills folder.
    const QString archived = historyFolder(t.root) + kMonthly;
    QCOMPARE(valueIn(archived, u"Archived"_s), u"Y"_s);
    QCOMPARE(valueIn(archived, u"Name"_s), u"Payee 4"_s);
    const QStringList bills = QDir(billsFolder(t.root)).entryList({u"*.duelark"_s}, QDir::Files);
    QCOMPARE(bills.size(), 1);
    const QString next = billsFolder(t.root) + bills.first();
    QCOMPARE(valueIn(next, u"Name"_s), u"Payee 4"_s);
    QCOMPARE(valueIn(next, u"DueDate"_s), u"4/15/2013"_s);
    QCOMPARE(valueIn(next, u"Paid"_s), u"N"_s);
    QCOMPARE(d.line(u"current "_s).section(u' ', 0, 0), bills.first());
}

QTEST_GUILESS_MAIN(tst_FolderChanges)
#include "tst_FolderChanges.moc"
