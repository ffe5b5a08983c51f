// What the program writes on its own (a reminder's stamp, a snooze, a merged conflict
// copy, the next occurrence of an archived bill) changes only the keys it owns: every
// other line of a file a person or another program wrote stays byte for byte, however
// long its texts, whatever its line ends, code page or quoting.

#include "book/BillBookFixture.h"
#include "support/RegionalPresets.h"

#include <QRegularExpression>
#include <QTest>

using namespace BookTest;

namespace {

// A bill due in two days (the clock stands at 10 January 2013): the reminder check
// announces it.
const QByteArray kDue = "DueDate=1/12/2013";

struct Shape {
    const char *name;
    QByteArray bytes;
    QByteArray stampText; // how the stamp's day is written in this file
};

QList<Shape> shapes()
{
    const QByteArray longNotes = "Notes=" + QByteArray(300, 'n');
    const QByteArray longPayee = "Name=" + QByteArray(120, 'p');
    return {
        {"line ends of LF", "[main]\n" + kDue + "\nName=Rent\nAmount=5\n", "1/10/2013"},
        {"notes of 300 and a payee of 120 characters",
         "[main]\r\n" + kDue + "\r\n" + longPayee + "\r\n" + longNotes + "\r\n", "1/10/2013"},
        {"a snooze day that does not read",
         "[main]\r\n" + kDue + "\r\nName=Rent\r\nSnoozedUntil=next week\r\n", "1/10/2013"},
        {"keys of another program, a comment and a byte-order mark",
         "\xEF\xBB\xBF[main]\r\n" + kDue + "\r\nName=Rent\r\nX-Account=DE12\r\n; mine\r\n",
         "1/10/2013"},
        {"the Windows code page", "[main]\r\n" + kDue + "\r\nName=Caf\xE9\r\n", "1/10/2013"},
        {"quotes and blanks", "[main]\r\n" + kDue + "\r\n  Name = \"Rent\"  \r\n", "1/10/2013"},
        {"its own regional formats",
         "[main]\r\nDueDate=12.01.2013\r\nName=Rent\r\nRegional.ShortDate=dd.MM.yyyy\r\n"
         "Regional.Decimal=,\r\n",
         "10.01.2013"},
    };
}

// The bytes without the line of key, if the file has one, line end and all.
QByteArray withoutKey(const QByteArray &bytes, const QString &key)
{
    const QRegularExpression line(u"(^|(?<=\\n))[ \\t]*"_s + key +
                                      u"[ \\t]*=[^\\r\\n]*(\\r\\n|\\n|$)"_s,
                                  QRegularExpression::CaseInsensitiveOption);
    return QString::fromLatin1(bytes).remove(line).toLatin1();
}

QString valueOf(const QByteArray &bytes, const QString &key)
{
    const QRegularExpression line(u"(?:^|\\n)[ \\t]*"_s + key + u"[ \\t]*=([^\\r\\n]*)"_s,
                                  QRegularExpression::CaseInsensitiveOption);
    return line.match(QString::fromLatin1(bytes)).captured(1);
}

} // namespace

class tst_MachineWrites : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};
    TestSupport::FakeShell m_shell;

private Q_SLOTS:
    void ownKeyAloneChanges_data();
    void ownKeyAloneChanges();
    void mergedCopyChangesTheStampAlone();
    void nextOccurrenceKeepsWhatOthersAdded();
    void userSaveKeepsLongTextsWhole();
    void newPaidBillIsArchivedWithoutAQuestion();
};

void tst_MachineWrites::ownKeyAloneChanges_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    for (const Shape &shape : shapes()) {
        QTest::addRow("stamp, %s", shape.name) << shape.bytes << u"stamp"_s << u"LastNotified"_s
                                               << QString::fromLatin1(shape.stampText);
        QTest::addRow("snooze, %s", shape.name)
            << shape.bytes << u"snooze"_s << u"SnoozedUntil"_s << u"2013-01-13"_s;
    }
}

void tst_MachineWrites::ownKeyAloneChanges()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(QString, value);
    Book b;
    b.addBill(hexName(1), before);
    // A value the program cannot read is named after loading, and left in the file.
    errorOf([&] { b.book.OpenTables(); });
    QCOMPARE(b.bills.RecordCount(), 1);
    if (action == u"stamp"_s)
        QCOMPARE(b.book.GetNotifications().size(), 1);
    else
        QVERIFY(b.book.Snooze(hexName(1), QDate(2013, 1, 13)));

    const QByteArray after = TestSupport::readFile(b.billPath(hexName(1)));
    QCOMPARE(valueOf(after, key), value);
    QCOMPARE(withoutKey(after, key), withoutKey(before, key));
    // The window holds what the file holds.
    QCOMPARE(b.bills.FieldByName(key).AsString(),
             key == u"LastNotified"_s ? u"1/10/2013"_s : value);
}

void tst_MachineWrites::mergedCopyChangesTheStampAlone()
{
    Book b;
    const QByteArray mine = "[main]\n" + kDue + "\nName=Caf\xE9\nX-Account=DE12\nLastNotified=\n";
    const QByteArray theirs =
        "[main]\r\n" + kDue + "\r\nName=Caf\xE9\r\nX-Account=DE12\r\nLastNotified=1/9/2013\r\n";
    b.addBill(hexName(1), mine);
    b.addBill(hexName(1).chopped(8) + u".sync-conflict-20130109-101500-ABCDEFG.duelark"_s, theirs);
    b.book.OpenTables();
    const QByteArray after = TestSupport::readFile(b.billPath(hexName(1)));
    QCOMPARE(valueOf(after, u"LastNotified"_s), u"1/9/2013"_s);
    QCOMPARE(withoutKey(after, u"LastNotified"_s), withoutKey(mine, u"LastNotified"_s));
    QCOMPARE(b.billFiles(), QStringList{hexName(1)});
}

void tst_MachineWrites::nextOccurrenceKeepsWhatOthersAdded()
{
    Book b;
    const QByteArray before =
        "[main]\n" + kDue + "\nName=Rent\nAmount=5\nNotes=for this month\nX-Account=DE12\n";
    b.addBill(hexName(1), before);
    b.book.OpenTables();
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    setField(b.bills, u"Paid"_s, u"Y"_s);
    setField(b.bills, u"PaidOn"_s, u"1/10/2013"_s);
    b.book.SaveOrArchive();

    QCOMPARE(b.historyFiles(), QStringList{hexName(1)});
    const QStringList open = b.billFiles();
    QCOMPARE(open.size(), 1);
    const QByteArray next = TestSupport::readFile(b.billPath(open.first()));
    // Its own keys changed (the next due date, the flags, the notes emptied, the amount
    // typed before the archive); what another program added stays, with the file's line ends.
    QCOMPARE(valueOf(next, u"DueDate"_s), u"2/12/2013"_s);
    QCOMPARE(valueOf(next, u"Amount"_s), u"7"_s);
    QCOMPARE(valueOf(next, u"Notes"_s), QString());
    QCOMPARE(field(b.bills, u"Paid"_s), u"N"_s);
    QCOMPARE(valueOf(next, u"X-Account"_s), u"DE12"_s);
    QVERIFY2(!next.contains('\r'), next.constData());
    QVERIFY(next.startsWith(
        "[main]\nDueDate=2/12/2013\nName=Rent\nAmount=7\nNotes=\nX-Account=DE12\n"));
}

void tst_MachineWrites::userSaveKeepsLongTextsWhole()
{
    Book b;
    const QString notes(300, u'n');
    const QString payee(120, u'p');
    b.addBill(hexName(1), ("[main]\r\n"_ba + kDue + "\r\nName=" + payee.toUtf8() +
                           "\r\nNotes=" + notes.toUtf8() + "\r\n"));
    b.book.OpenTables();
    QCOMPARE(field(b.bills, u"Notes"_s), notes);
    QCOMPARE(field(b.bills, u"Name"_s), payee);
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"7"_s);
    b.bills.Post();
    const QByteArray after = TestSupport::readFile(b.billPath(hexName(1)));
    QCOMPARE(valueOf(after, u"Notes"_s), notes);
    QCOMPARE(valueOf(after, u"Name"_s), payee);
}

void tst_MachineWrites::newPaidBillIsArchivedWithoutAQuestion()
{
    Book b;
    b.book.OpenTables();
    QVERIFY(b.book.AddNew());
    setField(b.bills, u"Name"_s, u"Water"_s);
    setField(b.bills, u"Paid"_s, u"Y"_s);
    setField(b.bills, u"PaidOn"_s, u"1/10/2013"_s);
    b.book.SaveOrArchive();
    // Never written before, so nothing elsewhere can have deleted it.
    QVERIFY2(m_shell.boxes.isEmpty(), qPrintable(m_shell.boxes.value(0).text));
    QCOMPARE(b.historyFiles().size(), 1);
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"Name"_s), u"Water"_s);
    QCOMPARE(field(b.bills, u"Paid"_s), u"N"_s);
    QCOMPARE(b.billFiles().size(), 1);
}

QTEST_GUILESS_MAIN(tst_MachineWrites)
#include "tst_MachineWrites.moc"
