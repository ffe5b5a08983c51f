/*
 * Checks what SaveOrArchive does with the bill being edited, in the table and in both folders. An
 * unpaid bill is just saved; a paid one goes to the history, and unless it is due only once, a
 * next occurrence with a new file takes its place. The tests load or append a bill, put the table
 * into editing, set the fields and then call it, since outside editing it does nothing. The clock
 * stands at 28 January 2013, which decides the due date of an appended bill.
 */
#include "book/BillBookFixture.h"
#include "schedule/ArchiveAndCreateNext.h"
#include "util/AppError.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

// A monthly bill due 31 January 2013 with every field that a next occurrence keeps, and
// the date format it was written in.
QByteArray monthlyRent(const QString &period = u"1"_s)
{
    // Received=Y, the note and the empty Archived differ from what the next occurrence must hold,
    // so a field that was copied instead of reset shows up. The value of Period goes in as text,
    // which lets a test pass an empty or unknown one.
    return (u"[main]\r\n"
            u"DueDate=1/31/2013\r\n"
            u"Amount=1234.5\r\n"
            u"Name=Rent\r\n"
            u"Notes=flat 3\r\n"
            u"RemindStartingDaysBefore=5\r\n"
            u"RepeatReminder=1\r\n"
            u"Period="_s +
            period +
            u"\r\n"
            u"RemindEmail=landlord@example.org\r\n"
            u"Received=Y\r\n"
            u"RemindMessageBox=Y\r\n"
            u"Paid=N\r\n"
            u"Archived=\r\n"
            u"PaidOn=1/2/2013\r\n"
            u"LastNotified=1/3/2013\r\n"
            u"Regional.ShortDate=M/d/yyyy\r\n"_s)
        .toUtf8();
}

const QString kRent = hexName(0x1);
const QString kOther = hexName(0x2);

} // namespace

class tst_ArchiveAndCreateNext : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 28)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    void paidMonthlyBillIsReplacedByItsNextOccurrence();
    void nextOccurrenceByPeriod_data();
    void nextOccurrenceByPeriod();
    void newPaidBillIsArchivedDirectly();
    void clickWhileBrowsingDoesNothing();
    void unpaidBillIsSaved();
    void failedArchiveCreatesNoNextOccurrence();
};

// One month after 31 January would be 31 February, so the due date falls back to the 28th. PaidOn
// shows 1/27/2013, the user's edit, and not the 1/2/2013 of the file: the next occurrence is made
// from the bill as edited.
void tst_ArchiveAndCreateNext::paidMonthlyBillIsReplacedByItsNextOccurrence()
{
    Book b;
    b.addBill(kRent, monthlyRent());
    b.book.OpenTables();
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    setField(b.bills, u"PaidOn"_s, u"1/27/2013"_s);
    SaveOrArchive(b.bills);

    QCOMPARE(b.bills.RecordCount(), 1);
    QVERIFY(!b.bills.IsEditing());
    const QString next = field(b.bills, u"filename"_s);
    QVERIFY(!next.isEmpty() && next != kRent);
    // Advanced by one month (to the end of February), paid state, notes and Archived
    // cleared; PaidOn and LastNotified kept as they stood.
    QCOMPARE(describe(b.bills), u"DueDate=2/28/2013; Amount=1234.5; Name=Rent; "
                                u"RemindStartingDaysBefore=5; RepeatReminder=1; Period=1; "
                                u"RemindEmail=landlord@example.org; Received=N; "
                                u"RemindMessageBox=Y; Paid=N; Archived=N; PaidOn=1/27/2013; "
                                u"LastNotified=1/3/2013"_s);

    // The archived bill went to the history under its name, the next one has a file of its own.
    QCOMPARE(b.billFiles(), QStringList{next});
    QCOMPARE(b.historyFiles(), QStringList{kRent});
    const QStringList archived = fileLines(b.historyPath(kRent));
    for (const QString &line : {u"Paid=Y"_s, u"PaidOn=1/27/2013"_s, u"Notes=flat 3"_s,
                                u"Archived=Y"_s, u"DueDate=1/31/2013"_s})
        QVERIFY2(archived.contains(line), qPrintable(line));
    const QStringList written = fileLines(b.billPath(next));
    for (const QString &line : {u"DueDate=2/28/2013"_s, u"Paid=N"_s, u"Received=N"_s,
                                u"Archived=N"_s, u"Notes="_s, u"LastNotified=1/3/2013"_s})
        QVERIFY2(written.contains(line), qPrintable(line));
}

// Steps count from the bill's due date, not from the clock: 31 January plus 14 days is 14
// February, and three months on, the missing 31 April becomes the 30th.
void tst_ArchiveAndCreateNext::nextOccurrenceByPeriod_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("nextDue"); // empty: no next occurrence

    QTest::newRow("once: no next occurrence") << u"0"_s << QString();
    QTest::newRow("empty period reads as once") << u""_s << QString();
    QTest::newRow("bi-weekly") << u"2"_s << u"2/14/2013"_s;
    QTest::newRow("every 3 months") << u"3"_s << u"4/30/2013"_s;
    QTest::newRow("once a year") << u"5"_s << u"1/31/2014"_s;
    QTest::newRow("unknown period 9: same due date") << u"9"_s << u"1/31/2013"_s;
    // 256 cut to its low byte would be 0, meaning once, and leave no next occurrence. A bill with
    // the same due date is expected instead, as for any unknown period.
    QTest::newRow("period 256: same due date") << u"256"_s << u"1/31/2013"_s;
}

// The second bill keeps the table from running empty, so the test can tell which row is current
// afterwards: the other bill when nothing follows, otherwise the next occurrence, in row 1.
void tst_ArchiveAndCreateNext::nextOccurrenceByPeriod()
{
    QFETCH(QString, period);
    QFETCH(QString, nextDue);
    Book b;
    b.addBill(kRent, monthlyRent(period));
    b.addBillFixture(kOther, u"bills/name-only.duelark"_s);
    b.book.OpenTables();
    QVERIFY(moveTo(b.bills, kRent));
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    SaveOrArchive(b.bills);

    QCOMPARE(b.historyFiles(), QStringList{kRent});
    if (nextDue.isEmpty()) {
        // Another bill is current.
        QCOMPARE(filenames(b.bills), QStringList{kOther});
        QCOMPARE(field(b.bills, u"filename"_s), kOther);
        QCOMPARE(b.billFiles(), QStringList{kOther});
        return;
    }
    QCOMPARE(b.bills.RecordCount(), 2);
    QCOMPARE(b.bills.CurrentRow(), 1);
    QCOMPARE(field(b.bills, u"DueDate"_s), nextDue);
    QCOMPARE(field(b.bills, u"Period"_s), period);
    QCOMPARE(b.billFiles().size(), 2);
}

// The appended bill is due 20 days after 28 January, on 17 February, and the next one a month
// later, on 17 March. The paid bill must show up in the history alone, with no file of its own
// left among the bills.
void tst_ArchiveAndCreateNext::newPaidBillIsArchivedDirectly()
{
    Book b;
    b.book.OpenTables();
    b.bills.Append(); // due today + 20 days: 17 February 2013, monthly
    setField(b.bills, u"Name"_s, u"Water"_s);
    setField(b.bills, u"Amount"_s, u"40"_s);
    setField(b.bills, u"Paid"_s, u"Y"_s);
    QCOMPARE(b.bills.GetState(), RecordTable::State::Insert);
    SaveOrArchive(b.bills);

    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(field(b.bills, u"DueDate"_s), u"3/17/2013"_s);
    QCOMPARE(field(b.bills, u"Paid"_s), u"N"_s);
    const QStringList history = b.historyFiles();
    QCOMPARE(history.size(), 1);
    QVERIFY(fileLines(b.historyPath(history.first())).contains(u"DueDate=2/17/2013"_s));
    QCOMPARE(b.billFiles(), QStringList{field(b.bills, u"filename"_s)});
    QVERIFY(history.first() != field(b.bills, u"filename"_s));
}

// The bill is already paid in its file, so paid alone must not archive it: without a call to Edit
// the table is browsing, and row, file and history stay as they are.
void tst_ArchiveAndCreateNext::clickWhileBrowsingDoesNothing()
{
    Book b;
    QByteArray paid = monthlyRent();
    paid.replace("Paid=N", "Paid=Y");
    const QString path = b.addBill(kRent, paid);
    b.book.OpenTables();
    SaveOrArchive(b.bills);
    QCOMPARE(filenames(b.bills), QStringList{kRent});
    QCOMPARE(b.bills.GetState(), RecordTable::State::Browse);
    QCOMPARE(TestSupport::readFile(path), paid);
    QVERIFY(b.historyFiles().isEmpty());
}

void tst_ArchiveAndCreateNext::unpaidBillIsSaved()
{
    Book b;
    const QString path = b.addBill(kRent, monthlyRent());
    b.book.OpenTables();
    b.bills.Edit();
    setField(b.bills, u"Amount"_s, u"1300"_s);
    SaveOrArchive(b.bills);
    QCOMPARE(b.bills.GetState(), RecordTable::State::Browse);
    QCOMPARE(filenames(b.bills), QStringList{kRent});
    QVERIFY(fileLines(path).contains(u"Amount=1300"_s));
    QVERIFY(b.historyFiles().isEmpty());
}

// The archiving has to succeed before a next occurrence is made. Otherwise the unarchived bill and
// its successor would stand side by side, and a second try would add yet another.
void tst_ArchiveAndCreateNext::failedArchiveCreatesNoNextOccurrence()
{
    Book b;
    const QString path = b.addBill(kRent, monthlyRent());
    b.book.OpenTables();
    // Tests run as root, so permission bits would stop nothing: the history folder is
    // replaced by a plain file.
    Book::replaceFolderByFile(b.book.HistoryFolder);
    b.bills.Edit();
    setField(b.bills, u"Paid"_s, u"Y"_s);
    QString error;
    // If nothing is thrown, error stays empty and the comparison below fails.
    try {
        SaveOrArchive(b.bills);
    } catch (const AppError &e) {
        error = e.message();
    }
    QCOMPARE(error, u"Unable to write to "_s + b.historyPath(kRent));
    QCOMPARE(filenames(b.bills), QStringList{kRent});
    QCOMPARE(b.billFiles(), QStringList{kRent});
    QCOMPARE(TestSupport::readFile(path), monthlyRent());
}

QTEST_GUILESS_MAIN(tst_ArchiveAndCreateNext)
#include "tst_ArchiveAndCreateNext.moc"
