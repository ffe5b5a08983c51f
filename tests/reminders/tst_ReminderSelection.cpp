/*
 * Runs the reminder scan over bill files in a fresh book and checks which bills it announces, the
 * lines it returns and the LastNotified stamps it leaves in table and files. The scan works on the
 * loaded table, so OpenTables has to come before it. Some tests pass the day as a date value and
 * can walk through weeks while the clock stays at 10 January 2013; a scan through the book takes
 * no day, and its stamps read 1/10/2013.
 */
#include "book/BillBookFixture.h"
#include "reminders/ReminderSelection.h"
#include "schedule/DueTotals.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

// The unit is one day: adding 1 gives the next date and adding 0.5 gives noon of the same one.
double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

// A bill that records the date format of its dates, as the program's own files do.
QByteArray bill(const QString &name, const QString &extraLines)
{
    // The extra lines follow straight after the date format, so each must bring its own line end.
    // Due dates in them are written as M/d/yyyy to match.
    return (u"[main]\r\nName="_s + name + u"\r\nRegional.ShortDate=M/d/yyyy\r\n"_s + extraLines)
        .toUtf8();
}

} // namespace

class tst_ReminderSelection : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    void defaultBillIsAnnouncedDailyFromNineDaysBefore();
    void announcement_data();
    void announcement();
    void linesInTableOrderAndBillsStamped();
    void scanPostingManyBillsTotalsOnce();
    void billMovedToHistoryByItsPostDoesNotHideTheNext();
    void failedStampsAreReportedAndUndone();
    void snooze_data();
    void snooze();
    void snoozeKeyInTheFile();
};

// Scans twice a day from 10 January to 9 February. With 10 days of notice for 30 January, the 20th
// is exactly 10 days ahead and stays silent; the 21st is 9 days ahead and announces first. Passing
// the due date does not end the reminders.
void tst_ReminderSelection::defaultBillIsAnnouncedDailyFromNineDaysBefore()
{
    Book b;
    b.book.OpenTables();
    b.bills.Append(); // created 10 January: due 30 January, 10 days before, every day
    setField(b.bills, u"Name"_s, u"Rent"_s);
    b.bills.Post();
    const QString path = b.billPath(field(b.bills, u"filename"_s));

    QList<int> announcedOn;
    for (int d = 10; d <= 40; ++d) {
        const double today = day(2013, 1, 10) + (d - 10);
        // The hourly checks of one day: only the first announces.
        const int first = int(GetNotifications(b.bills, today).size());
        // Noon of a day already scanned: once the bill is being announced, the stamp just set
        // keeps this scan silent.
        QCOMPARE(GetNotifications(b.bills, today + 0.5).size(), 0);
        if (first) {
            QCOMPARE(first, 1);
            announcedOn << d;
            QVERIFY(fileLines(path).contains(u"LastNotified="_s + FieldText::dateToText(today)));
        }
    }
    QList<int> expected;
    for (int d = 21; d <= 40; ++d) // 21 January is 9 days before the due date
        expected << d;
    QCOMPARE(announcedOn, expected);
}

// An announcement needs a due date near enough and a last stamp old enough. Rows with 30 or 200
// days of notice are well inside the window, so the repeat decides; the others have an old stamp
// or none, so the window decides.
void tst_ReminderSelection::announcement_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("lastNotified");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("announced");

    const QDate feb10(2013, 2, 10);
    // From 10 January to 10 February is 31 days, which is not enough; the next row announces at
    // 32.
    QTest::newRow("every month, last 10 Jan, on 10 Feb")
        << u"2/20/2013"_s << 30 << 1 << u"1/10/2013"_s << feb10 << false;
    QTest::newRow("every month, last 10 Jan, on 11 Feb")
        << u"2/20/2013"_s << 30 << 1 << u"1/10/2013"_s << feb10.addDays(1) << true;
    QTest::newRow("every week, last yesterday")
        << u"2/20/2013"_s << 30 << 7 << u"2/9/2013"_s << feb10 << true;
    QTest::newRow("every day, last yesterday")
        << u"2/20/2013"_s << 30 << 6 << u"2/9/2013"_s << feb10 << true;
    QTest::newRow("every day, last today")
        << u"2/20/2013"_s << 30 << 6 << u"2/10/2013"_s << feb10 << false;
    // The comparison is strict: the days left must be fewer than daysBefore. 20 February is 10
    // days off and 10 < 10 fails, while 19 February gives 9 < 10. Hence 0 days before is silent on
    // the due date and starts the day after, at -1 < 0.
    QTest::newRow("10 days before, 10 days ahead")
        << u"2/20/2013"_s << 10 << 6 << QString() << feb10 << false;
    QTest::newRow("10 days before, 9 days ahead")
        << u"2/19/2013"_s << 10 << 6 << QString() << feb10 << true;
    QTest::newRow("1 day before, on the due date")
        << u"2/10/2013"_s << 1 << 6 << QString() << feb10 << true;
    QTest::newRow("0 days before, on the due date")
        << u"2/10/2013"_s << 0 << 6 << QString() << feb10 << false;
    QTest::newRow("0 days before, the day after")
        << u"2/9/2013"_s << 0 << 6 << QString() << feb10 << true;
    QTest::newRow("long overdue") << u"1/1/2012"_s << 10 << 6 << u"2/1/2013"_s << feb10 << true;
    QTest::newRow("every 3 months (id 3), last 10 Nov")
        << u"2/20/2013"_s << 200 << 3 << u"11/10/2012"_s << feb10 << false;
    // 300 - 256 is 44, so the id is taken by its low byte here.
    QTest::newRow("unknown id 300 acts as id 44: every day")
        << u"2/20/2013"_s << 30 << 300 << u"2/9/2013"_s << feb10 << true;
}

// A silent bill must keep the stamp it was loaded with; a stamp set without an announcement would
// push back the next reminder.
void tst_ReminderSelection::announcement()
{
    QFETCH(QString, due);
    QFETCH(int, daysBefore);
    QFETCH(int, repeat);
    QFETCH(QString, lastNotified);
    QFETCH(QDate, today);
    QFETCH(bool, announced);
    Book b;
    b.addBill(hexName(1), bill(u"Rent"_s, u"DueDate=%1\r\nRemindStartingDaysBefore=%2\r\n"
                                          u"RepeatReminder=%3\r\nLastNotified=%4\r\n"_s.arg(due)
                                              .arg(daysBefore)
                                              .arg(repeat)
                                              .arg(lastNotified)));
    b.book.OpenTables();
    const QStringList lines = GetNotifications(b.bills, DateValue::fromDate(today));
    QCOMPARE(lines.size(), announced ? 1 : 0);
    QCOMPARE(field(b.bills, u"LastNotified"_s),
             announced ? FieldText::dateToText(DateValue::fromDate(today)) : lastNotified);
}

// The file names are out of due date order, so the lines prove the table's order: no date first,
// then 12 and 15 January. Phone, 36 days ahead, is not announced and its file must keep every
// byte. It is also made current beforehand, to show that the scan returns to the user's row.
void tst_ReminderSelection::linesInTableOrderAndBillsStamped()
{
    Book b;
    const QString rent =
        b.addBill(hexName(1), bill(u"Rent"_s, u"DueDate=1/15/2013\r\nAmount=1234.5\r\n"_s));
    // No due date: always inside its window, and its line starts with a blank.
    const QString gas = b.addBill(hexName(2), bill(u"Gas"_s, u"DueDate=\r\nAmount=12\r\n"_s));
    // Paid but not archived: still announced.
    const QString water = b.addBill(hexName(3), bill(u"Water"_s, u"DueDate=1/12/2013 1:30:00 PM\r\n"
                                                                 u"Paid=Y\r\nAmount=-3\r\n"_s));
    const QString phone =
        b.addBill(hexName(4), bill(u"Phone"_s, u"DueDate=2/15/2013\r\nAmount=20\r\n"_s));
    b.book.OpenTables();
    QCOMPARE(filenames(b.bills), (QStringList{hexName(2), hexName(3), hexName(1), hexName(4)}));
    const QByteArray phoneBefore = TestSupport::readFile(phone);
    QVERIFY(moveTo(b.bills, hexName(4)));

    const QStringList lines = b.book.GetNotifications();
    QCOMPARE(lines, (QStringList{u" 12.00 Gas"_s, u"1/12/2013 1:30:00 PM -3.00 Water"_s,
                                 u"1/15/2013 1,234.50 Rent"_s}));
    for (const QString &path : {rent, gas, water})
        QVERIFY2(fileLines(path).contains(u"LastNotified=1/10/2013"_s), qPrintable(path));
    // Nothing of the scan's saves is left behind beside the bills.
    QCOMPARE(QDir(b.book.BillsFolder).entryList(QDir::Files | QDir::Hidden).size(), 4);
    QCOMPARE(TestSupport::readFile(phone), phoneBefore);
    QCOMPARE(field(b.bills, u"filename"_s), hexName(4));
    QVERIFY(!b.bills.ControlsDisabled());
}

// Both places of %1 are filled, so bill 3 is due on 1/13/2013 with amount 3. Five bills are
// posted, yet listeners hear of the totals once, and as a stamp changes neither due date nor
// amount, the sums stay equal.
void tst_ReminderSelection::scanPostingManyBillsTotalsOnce()
{
    Book b;
    for (int n = 1; n <= 5; ++n)
        b.addBill(hexName(n),
                  bill(u"Bill %1"_s.arg(n), u"DueDate=1/1%1/2013\r\nAmount=%1\r\n"_s.arg(n)));
    b.book.OpenTables();
    const DueTotals before = b.book.Totals();
    int shown = 0;
    QObject::connect(&b.book, &BillBook::totalsChanged, [&] { ++shown; });
    QCOMPARE(b.book.GetNotifications().size(), 5);
    QCOMPARE(shown, 1);
    for (int w = 0; w < DueWindowCount; ++w)
        QCOMPARE(b.book.Totals().amount[w], before.amount[w]);
}

// Bill 1 leaves the table in the middle of the scan, and the bill after it moves up into its row.
// Stepping on by one row from there would pass over Rent, so all three lines are expected.
void tst_ReminderSelection::billMovedToHistoryByItsPostDoesNotHideTheNext()
{
    Book b;
    b.addBill(hexName(1), bill(u"Insurance"_s, u"DueDate=1/5/2013\r\nPaid=Y\r\nArchived=Y\r\n"_s));
    b.addBill(hexName(2), bill(u"Rent"_s, u"DueDate=1/6/2013\r\n"_s));
    b.addBill(hexName(3), bill(u"Gas"_s, u"DueDate=1/7/2013\r\n"_s));
    // The archived bill cannot be moved at load time, so it stays in the table.
    const QString history = b.book.HistoryFolder;
    Book::replaceFolderByFile(history);
    try {
        b.book.OpenTables();
        QFAIL("the bill could not be moved to the history");
    } catch (const AppError &) {
    }
    QCOMPARE(b.bills.RecordCount(), 3);
    // HistoryFolder ends in a separator, which must go before the path names the plain file. No
    // folder is made in its place, so the move itself has to create it.
    QVERIFY(QFile::remove(history.chopped(1)));

    // The paid bill's file goes only once its history file is in place, although the
    // scan's saves are put in place together at its end.
    bool historyInPlaceAtDelete = false;
    // The handler already set is kept and called first, so the delete still does its work and the
    // check only looks on.
    const auto deleteFile = b.bills.BeforeDelete;
    b.bills.BeforeDelete = [&](RecordTable &table) {
        deleteFile(table);
        historyInPlaceAtDelete = QFile::exists(history + hexName(1));
    };

    // Announcing it posts it, which now moves it; the scan goes on with the bill after it.
    const QStringList lines = b.book.GetNotifications();
    QVERIFY(historyInPlaceAtDelete);
    QCOMPARE(lines, (QStringList{u"1/5/2013 0.00 Insurance"_s, u"1/6/2013 0.00 Rent"_s,
                                 u"1/7/2013 0.00 Gas"_s}));
    QCOMPARE(filenames(b.bills), (QStringList{hexName(2), hexName(3)}));
    QCOMPARE(b.historyFiles(), QStringList{hexName(1)});
    for (int row = 0; row < 2; ++row)
        QCOMPARE(b.bills.TextAt(row, BillTables::LastNotified), u"1/10/2013"_s);
}

// The bills are due on 11, 12 and 13 January, so bill 1 is first in the table and its path is the
// one reported. The failure must undo the stamps of all three, not just of the bill named, and
// leave the user's row current.
void tst_ReminderSelection::failedStampsAreReportedAndUndone()
{
    Book b;
    for (int n = 1; n <= 3; ++n)
        b.addBill(hexName(n), bill(u"Bill %1"_s.arg(n), u"DueDate=1/1%1/2013\r\n"_s.arg(n)));
    b.book.OpenTables();
    QVERIFY(moveTo(b.bills, hexName(3)));
    // Tests run as root, so permission bits would stop nothing: the bills folder is
    // replaced by a plain file.
    Book::replaceFolderByFile(b.book.BillsFolder);
    QString error;
    try {
        b.book.GetNotifications();
    } catch (const AppError &e) {
        error = e.message();
    }
    QCOMPARE(error, u"Unable to write to "_s + b.billPath(hexName(1)));
    QCOMPARE(field(b.bills, u"filename"_s), hexName(3));
    QCOMPARE(b.bills.GetState(), RecordTable::State::Browse);
    QVERIFY(!b.bills.ControlsDisabled());
    // No stamp reached a file, so no bill keeps one: the next check announces them again.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(b.bills.TextAt(row, BillTables::LastNotified), QString());
}

// The date itself is no longer snoozed: until 17 January means silent on the 16th and announced on
// the 17th. A past date or an empty value holds nothing back.
void tst_ReminderSelection::snooze_data()
{
    QTest::addColumn<QString>("snoozedUntil");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("announced");
    const QDate jan10(2013, 1, 10);
    QTest::newRow("until tomorrow: not today") << u"2013-01-11"_s << jan10 << false;
    QTest::newRow("until today: announced") << u"2013-01-10"_s << jan10 << true;
    QTest::newRow("until next week, checked on that day")
        << u"2013-01-17"_s << QDate(2013, 1, 17) << true;
    QTest::newRow("until next week, the day before")
        << u"2013-01-17"_s << QDate(2013, 1, 16) << false;
    QTest::newRow("past") << u"2012-12-01"_s << jan10 << true;
    QTest::newRow("empty") << QString() << jan10 << true;
}

void tst_ReminderSelection::snooze()
{
    QFETCH(QString, snoozedUntil);
    QFETCH(QDate, today);
    QFETCH(bool, announced);
    Book b;
    // Due 12 January: inside its window from 3 January.
    b.addBill(hexName(1),
              bill(u"Rent"_s, u"DueDate=1/12/2013\r\nSnoozedUntil="_s + snoozedUntil + u"\r\n"_s));
    b.book.OpenTables();
    const QList<Announcement> found = SelectAnnouncements(b.bills, DateValue::fromDate(today));
    QCOMPARE(found.size(), announced ? 1 : 0);
    if (announced) {
        QCOMPARE(found.first().fileName, hexName(1));
        QCOMPARE(found.first().payee, u"Rent"_s);
        QCOMPARE(found.first().overdue, today > QDate(2013, 1, 12));
    }
}

// Both bad values must leave their bills unsnoozed: had 2013-01-11T00:00 been read as 11 January,
// the scan on 10 January would find one bill instead of two.
void tst_ReminderSelection::snoozeKeyInTheFile()
{
    Book b;
    b.addBill(hexName(1), bill(u"Rent"_s, u"DueDate=1/12/2013\r\nSnoozedUntil=tomorrow\r\n"_s));
    b.addBill(hexName(2),
              bill(u"Gas"_s, u"DueDate=1/12/2013\r\nSnoozedUntil=2013-01-11T00:00\r\n"_s));
    // A value that does not convert is ignored and said, with the file; the bill loads.
    const QString error = errorOf([&] { b.book.OpenTables(); });
    QVERIFY2(error.contains(b.billPath(hexName(1)) + u", key SnoozedUntil, value \"tomorrow\""_s),
             qPrintable(error));
    QVERIFY2(error.contains(b.billPath(hexName(2))), qPrintable(error));
    QVERIFY2(!error.contains(u"could not be read"_s), qPrintable(error));
    QCOMPARE(b.bills.RecordCount(), 2);
    QCOMPARE(GetNotifications(b.bills, day(2013, 1, 10)).size(), 2);

    QVERIFY(moveTo(b.bills, hexName(1)));
    b.bills.Edit();
    setField(b.bills, u"SnoozedUntil"_s, u"2013-01-20"_s);
    b.bills.Post();
    QVERIFY(fileLines(b.billPath(hexName(1))).contains(u"SnoozedUntil=2013-01-20"_s));
    // Both bills were stamped the day before and are due for a repeat; the new snooze holds Rent
    // back, which leaves Gas.
    QCOMPARE(GetNotifications(b.bills, day(2013, 1, 11)).size(), 1);

    // In a new file: after every other key, and gone again once cleared.
    b.book.AddNew();
    setField(b.bills, u"Name"_s, u"Water"_s);
    setField(b.bills, u"SnoozedUntil"_s, u"2013-01-20"_s);
    b.bills.Post();
    const QString water = b.billPath(field(b.bills, u"filename"_s));
    QCOMPARE(keysOf(water), withFormatKeys(fileKeys(b.bills)) << u"SnoozedUntil"_s);
    b.bills.Edit();
    b.bills.FieldByName(u"SnoozedUntil"_s).Clear();
    b.bills.Post();
    QCOMPARE(keysOf(water), withFormatKeys(fileKeys(b.bills)));
}

QTEST_GUILESS_MAIN(tst_ReminderSelection)
#include "tst_ReminderSelection.moc"
