// Bill and history files carry the regional formats they were written in, so a
// change of region (or a folder shared with another machine) reads the same bills.
// Files without them are read with the current settings, and only the unambiguous
// ISO 8601 date and plain amount are accepted besides.

#include "book/BillBookFixture.h"
#include "schedule/DueTotals.h"
#include "store/BillFileReader.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/DateValue.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

namespace {

// The names come from the test tables. QLocale falls back to the C locale for a name it can't
// parse, so a mistyped one would not fail here but quietly test another region.
RegionalSettings settingsOf(const QString &locale)
{
    return RegionalSettings::fromLocale(locale == u"C"_s ? QLocale::c() : QLocale(locale));
}

// The time is 14:30:15, or 52,215 seconds, passed as 52,215,000 milliseconds. Its seconds are not
// zero, so a time format that drops them shows up, and std::floor(kDue) gives the day alone, which
// several checks below rely on.
const double kDue =
    DateValue::fromDateAndMsecs(QDate(2013, 12, 31), (14 * 3600 + 30 * 60 + 15) * 1000);
// 6 May and 5 June are each other's day and month swapped: 5/6/2013 read day first is 5 June.
// Reading a file in the wrong order would therefore give another valid date instead of an error,
// and the comparisons have to catch it.
const double kPaidOn = DateValue::fromDate(QDate(2013, 5, 6));
const double kNotified = DateValue::fromDate(QDate(2013, 6, 5));
// Above a thousand and with two decimals, so both a grouping mark and the decimal separator matter
// when it is written and read back.
const double kAmount = 1234.56;

const QString kBillProblems = u"These bill files could not be read and were left untouched:"_s;

// Reads the raw lines, so the tests see the text as it stands in the file, without any conversion.
// The '=' is part of the match, which keeps "Paid" from finding "PaidOn=". The first match in the
// file wins, whatever its section, and "(missing)" tells an absent key from one with an empty
// value.
QString valueOfKey(const QString &path, const QString &key)
{
    for (const QString &line : fileLines(path)) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return u"(missing)"_s;
}

} // namespace

// The clock is fixed for the whole class because the totals depend on today's date. The region is
// not: each test sets its own guard, and some change it half-way.
class tst_BillFileFormats : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};

private Q_SLOTS:
    // Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so
    // the two must be renamed together. A slot without such a partner runs once.
    void writtenUnderOneRegionReadUnderAnother_data();
    void writtenUnderOneRegionReadUnderAnother();
    void rewritingRecordsTheNewFormats();
    void fileWithoutFormats_data();
    void fileWithoutFormats();
    void problemNamesPayeePathKeyAndValue();
    void dateThatReadsBothWaysIsNamed_data();
    void dateThatReadsBothWaysIsNamed();
    void recordedFormatsThatMakeNoSense_data();
    void recordedFormatsThatMakeNoSense();
};

// Four regions paired with each other and with themselves give 16 rows. The rows with the same
// region twice show whether a failure comes from changing the region or from saving and loading as
// such.
void tst_BillFileFormats::writtenUnderOneRegionReadUnderAnother_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    const QStringList locales{u"en_US"_s, u"de_DE"_s, u"fr_FR"_s, u"C"_s};
    for (const QString &writer : locales) {
        for (const QString &reader : locales)
            QTest::addRow("%s to %s", qPrintable(writer), qPrintable(reader)) << writer << reader;
    }
}

void tst_BillFileFormats::writtenUnderOneRegionReadUnderAnother()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    Book b;
    double totalWritten = 0;
    {
        // The block ends this guard before the reader's is set, so nothing below runs under the
        // writer's settings.
        TestSupport::RegionalGuard regional(settingsOf(writer));
        b.book.OpenTables();
        b.bills.Append();
        setField(b.bills, u"Name"_s, u"Rent"_s);
        // Set as numbers, not as text, so the values entering the table don't depend on the region
        // and only the file's text does.
        b.bills.FieldByName(u"DueDate"_s).SetAsDateTime(kDue);
        b.bills.FieldByName(u"Amount"_s).SetAsFloat(kAmount);
        b.bills.FieldByName(u"LastNotified"_s).SetAsDateTime(kNotified);
        b.bills.Post();
        // One archived while the history is closed (all keys, from the bill) and one
        // while it is open (the history's keys); both record their formats.
        for (const bool historyOpen : {false, true}) {
            // Opened in the second round only, before the bill is appended: Gas is archived with
            // the history closed, Water with it open.
            if (historyOpen)
                b.book.OpenHistory();
            b.bills.Append();
            setField(b.bills, u"Name"_s, historyOpen ? u"Water"_s : u"Gas"_s);
            b.bills.FieldByName(u"DueDate"_s).SetAsDateTime(kDue);
            b.bills.FieldByName(u"Amount"_s).SetAsFloat(kAmount);
            b.bills.FieldByName(u"PaidOn"_s).SetAsDateTime(kPaidOn);
            setField(b.bills, u"Paid"_s, u"Y"_s);
            // Posting with Archived "Y" moves the bill to the history. That is why the next start
            // expects one bill, Rent, and two history records.
            setField(b.bills, u"Archived"_s, u"Y"_s);
            b.bills.Post();
        }
        totalWritten = b.book.Totals().amount[DueDays30];
    }

    TestSupport::RegionalGuard regional(settingsOf(reader));
    auto next = b.nextStart();
    // No error also means that no date was named as readable both ways, which is how a file
    // without its date format can be reported even though it loads.
    QCOMPARE(errorOf([&] { next->OpenTables(); }), u"(no error)"_s);
    QCOMPARE(next->mtBills.RecordCount(), 1);
    QCOMPARE(next->mtBills.FieldByName(u"DueDate"_s).AsDateTime(), kDue);
    QCOMPARE(next->mtBills.FieldByName(u"Amount"_s).AsFloat(), kAmount);
    QCOMPARE(next->mtBills.FieldByName(u"LastNotified"_s).AsDateTime(), kNotified);
    QCOMPARE(next->Totals().amount[DueDays30], totalWritten);

    QCOMPARE(errorOf([&] { next->OpenHistory(); }), u"(no error)"_s);
    QCOMPARE(next->mtHistory.RecordCount(), 2);
    // Gas and Water carry the same dates and amount, so the checks hold whatever order the history
    // lists them in.
    for (int row = 0; row < 2; ++row) {
        next->mtHistory.MoveTo(row);
        QCOMPARE(next->mtHistory.FieldByName(u"PaidOn"_s).AsDateTime(), kPaidOn);
        // The history gives the due date back as a whole day, also for Gas, which was written from
        // the bill: 31 December 14:30:15 becomes 31 December.
        QCOMPARE(next->mtHistory.FieldByName(u"DueDate"_s).AsDateTime(), std::floor(kDue));
        QCOMPARE(next->mtHistory.FieldByName(u"Amount"_s).AsFloat(), kAmount);
    }
}

void tst_BillFileFormats::rewritingRecordsTheNewFormats()
{
    Book b;
    QString path;
    {
        TestSupport::RegionalGuard regional(TestSupport::usEnglish());
        b.book.OpenTables();
        b.bills.Append();
        // The time is cut off so that the first save records no Regional.LongTime; the later save
        // with a time then has to add it.
        b.bills.FieldByName(u"DueDate"_s).SetAsDateTime(std::floor(kDue));
        b.bills.FieldByName(u"Amount"_s).SetAsFloat(kAmount);
        b.bills.Post();
        // Kept outside the block because the next start rewrites this same file, and its text is
        // checked there.
        path = b.billPath(field(b.bills, u"filename"_s));
        // Without a time of day no time format is needed.
        QCOMPARE(keysOf(path).mid(16),
                 (QStringList{u"Regional.ShortDate"_s, u"Regional.Decimal"_s}));
    }
    // Opened under another region and saved with a time: the values and the recorded
    // formats change together.
    TestSupport::RegionalGuard regional(TestSupport::german());
    auto next = b.nextStart();
    next->OpenTables();
    next->mtBills.Edit();
    next->mtBills.FieldByName(u"DueDate"_s).SetAsDateTime(kDue);
    next->mtBills.Post();
    QCOMPARE(valueOfKey(path, u"DueDate"_s), u"31.12.2013 14:30:15"_s);
    // The amount was not edited, yet its text changes from 1234.56 to 1234,56. A save writes all
    // the values in the current formats; with the new separator recorded and the old text kept,
    // the file would contradict itself.
    QCOMPARE(valueOfKey(path, u"Amount"_s), u"1234,56"_s);
    QCOMPARE(valueOfKey(path, u"Regional.ShortDate"_s), u"dd.MM.yyyy"_s);
    QCOMPARE(valueOfKey(path, u"Regional.LongTime"_s), u"HH:mm:ss"_s);
    QCOMPARE(valueOfKey(path, u"Regional.Decimal"_s), u","_s);

    // Set on top of the German guard, which lives until the end of the test. Locals are destroyed
    // in reverse order, so this one ends first.
    TestSupport::RegionalGuard back(TestSupport::usEnglish());
    auto third = b.nextStart();
    third->OpenTables();
    QCOMPARE(third->mtBills.FieldByName(u"DueDate"_s).AsDateTime(), kDue);
    QCOMPARE(third->mtBills.FieldByName(u"Amount"_s).AsFloat(), kAmount);
}

void tst_BillFileFormats::fileWithoutFormats_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The value read, as DueDate or Amount; NaN when the file is reported instead.
    QTest::addColumn<double>("expected");
    // NaN can't be mistaken for a real date or amount. It doesn't compare equal even to itself, so
    // the test must ask std::isnan.
    const double none = std::nan("");
    const double day = DateValue::fromDate(QDate(2013, 12, 31));
    QTest::newRow("own short date") << u"DueDate"_s << u"31.12.2013"_s << day;
    QTest::newRow("ISO date") << u"DueDate"_s << u"2013-12-31"_s << day;
    QTest::newRow("ISO date and time") << u"DueDate"_s << u"2013-12-31T14:30:15"_s << kDue;
    QTest::newRow("ISO date and time with a blank")
        << u"DueDate"_s << u"2013-12-31 14:30"_s
        << DateValue::fromDateAndMsecs(QDate(2013, 12, 31), (14 * 3600 + 30 * 60) * 1000);
    QTest::newRow("ISO date that does not exist") << u"DueDate"_s << u"2013-02-30"_s << none;
    // Only one reading of 12/31/2013 makes sense, but a month-first reading is still not tried:
    // the file is reported.
    QTest::newRow("month-first date is never read the other way")
        << u"DueDate"_s << u"12/31/2013"_s << none;
    QTest::newRow("own decimal comma") << u"Amount"_s << u"1234,56"_s << kAmount;
    QTest::newRow("plain amount") << u"Amount"_s << u"1234.56"_s << kAmount;
    // One digit after the point can't be a thousands group, so 12.5 has a single meaning even
    // where the point is the grouping mark. In the next-but-one kind of value, 1.234, three digits
    // follow and it could be 1234 as well, so it is refused.
    QTest::newRow("plain amount with one decimal") << u"Amount"_s << u"12.5"_s << 12.5;
    QTest::newRow("could be a thousands group here") << u"Amount"_s << u"1.234"_s << none;
    QTest::newRow("grouped amount") << u"Amount"_s << u"1,234.56"_s << none;
}

void tst_BillFileFormats::fileWithoutFormats()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(double, expected);
    TestSupport::RegionalGuard regional(TestSupport::german());
    Book b;
    b.addBill(hexName(1), (u"[main]\r\nName=Rent\r\n"_s + key + u'=' + value + u"\r\n"_s).toUtf8());
    const QString error = errorOf([&] { b.book.OpenTables(); });
    if (std::isnan(expected)) {
        QVERIFY2(error.startsWith(kBillProblems), qPrintable(error));
        // One unreadable value keeps the whole bill out of the table; it is not loaded with that
        // field left empty.
        QCOMPARE(b.bills.RecordCount(), 0);
        return;
    }
    QCOMPARE(error, u"(no error)"_s);
    // A date is held as a double too, so AsFloat and one column of expected values serve both
    // DueDate and Amount.
    QCOMPARE(b.bills.FieldByName(key).AsFloat(), expected);
}

void tst_BillFileFormats::problemNamesPayeePathKeyAndValue()
{
    TestSupport::RegionalGuard regional(TestSupport::german());
    Book b;
    const QString withName = b.addBillFixture(hexName(1), u"bills/us-date.duelark"_s);
    // Without a Name the message has no payee to quote, so its line must begin with the path; the
    // check below looks for a line break directly before it.
    const QByteArray nameless = "[main]\r\nAmount=lots\r\n";
    const QString withoutName = b.addBill(hexName(2), nameless);
    // A date that reads both ways in a file that is not loaded is not named as well.
    b.addBill(hexName(3), "[main]\r\nDueDate=03.04.2026\r\nAmount=lots\r\n");
    const QString error = errorOf([&] { b.book.OpenTables(); });
    QVERIFY2(!error.contains(u"03.04.2026\": read as"_s), qPrintable(error));
    QVERIFY2(error.contains(u"\"Tax\" in "_s + withName +
                            u", key DueDate, value \"12/31/2013\": "
                            u"''12/31/2013'' is not a valid date and time. "
                            u"Left as it is."_s),
             qPrintable(error));
    QVERIFY2(error.contains(u'\n' + withoutName +
                            u", key Amount, value \"lots\": 'lots' is not a valid floating "
                            u"point value for field 'Amount'. Left as it is."_s),
             qPrintable(error));
    // Both files are left as they were.
    QCOMPARE(TestSupport::readFile(withoutName), nameless);
    QCOMPARE(TestSupport::readFile(withName),
             TestSupport::readFile(TestSupport::fixture(u"bills/us-date.duelark"_s)));
}

void tst_BillFileFormats::dateThatReadsBothWaysIsNamed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("keys"); // after [main] and Name=Water
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("readAs");
    // What the message says after the value; empty when the date is not named.
    QTest::addColumn<QString>("said");

    // The two readings of 1/2/2027: month first gives 2 January, day first 1 February.
    const QDate jan2(2027, 1, 2);
    const QDate feb1(2027, 2, 1);
    // The French format writes this day as 01/02/2027, so 1/2/2027 was probably written elsewhere
    // and is named. In the US format it is the other way round: 01/02/2027 is named and 1/2/2027
    // is not.
    QTest::newRow("day first here, could be month first")
        << u"fr_FR"_s << "DueDate=1/2/2027\r\n"_ba << u"DueDate"_s << feb1
        << u"read as 1 February 2027, not 2 January 2027."_s;
    QTest::newRow("month first here, could be day first")
        << u"en_US"_s << "DueDate=01/02/2027\r\n"_ba << u"DueDate"_s << jan2
        << u"read as 2 January 2027, not 1 February 2027."_s;
    QTest::newRow("with a time of day")
        << u"en_US"_s << "DueDate=01/02/2027 10:30:00 AM\r\n"_ba << u"DueDate"_s << jan2
        << u"read as 2 January 2027, not 1 February 2027."_s;
    QTest::newRow("paid-on date") << u"de_DE"_s << "PaidOn=3.4.2026\r\n"_ba << u"PaidOn"_s
                                  << QDate(2026, 4, 3)
                                  << u"read as 3 April 2026, not 4 March 2026."_s;
    // A date written just as the current format writes it was most likely written under it.
    QTest::newRow("written as here, month first")
        << u"en_US"_s << "DueDate=1/2/2027\r\n"_ba << u"DueDate"_s << jan2 << QString();
    QTest::newRow("written as here, day first")
        << u"fr_FR"_s << "DueDate=01/02/2027\r\n"_ba << u"DueDate"_s << feb1 << QString();
    QTest::newRow("written as here, with a time of day")
        << u"en_US"_s << "DueDate=1/2/2027 10:30:00 AM\r\n"_ba << u"DueDate"_s << jan2 << QString();
    // A recorded decimal separator says nothing about the order of day and month, so the date is
    // still in doubt.
    QTest::newRow("only the decimal separator recorded")
        << u"fr_FR"_s << "DueDate=1/2/2027\r\nRegional.Decimal=,\r\n"_ba << u"DueDate"_s << feb1
        << u"read as 1 February 2027, not 2 January 2027."_s;
    QTest::newRow("day above 12") << u"fr_FR"_s << "DueDate=13/2/2027\r\n"_ba << u"DueDate"_s
                                  << QDate(2027, 2, 13) << QString();
    QTest::newRow("day and month the same") << u"fr_FR"_s << "DueDate=2/2/2027\r\n"_ba
                                            << u"DueDate"_s << QDate(2027, 2, 2) << QString();
    QTest::newRow("ISO date") << u"fr_FR"_s << "DueDate=2027-01-02\r\n"_ba << u"DueDate"_s << jan2
                              << QString();
    QTest::newRow("year first here")
        << u"ja_JP"_s << "DueDate=2027/01/02\r\n"_ba << u"DueDate"_s << jan2 << QString();
    // The recorded M/d/yyyy wins over the current French order, which would have given 1 February,
    // and leaves no doubt to report.
    QTest::newRow("formats recorded")
        << u"fr_FR"_s << "DueDate=1/2/2027\r\nRegional.ShortDate=M/d/yyyy\r\n"_ba << u"DueDate"_s
        << jan2 << QString();
}

// A file without its date format is read in the current one, so a date whose day and
// month could be the other way round loads as read and is named in the message after
// loading, with its file, key and value and the date it was read as.
void tst_BillFileFormats::dateThatReadsBothWaysIsNamed()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, keys);
    QFETCH(QString, key);
    QFETCH(QDate, readAs);
    QFETCH(QString, said);
    TestSupport::RegionalGuard regional(settingsOf(locale));
    Book b;
    // The rows' keys are appended as they are, so they must bring their own line ends.
    const QString path = b.addBill(hexName(1), "[main]\r\nName=Water\r\nAmount=12\r\n" + keys);
    const QString error = errorOf([&] { b.book.OpenTables(); });
    // Checked before the message, because a doubtful date is only named: unlike a file with an
    // unreadable value, this one must be loaded.
    QCOMPARE(b.bills.RecordCount(), 1);
    QCOMPARE(DateValue::toDate(b.bills.FieldByName(key).AsDateTime()), readAs);
    if (said.isEmpty()) {
        QCOMPARE(error, u"(no error)"_s);
        return;
    }
    // The value is cut out of the row's keys, so the key under test must come first in them. For
    // "DueDate=1/2/2027" the key has 7 characters and the line end is at 16: from position 8, 16 -
    // 7 - 1 = 8 characters give 1/2/2027.
    QCOMPARE(error,
             u"These dates were read in your current regional format and could be "
             u"meant the other way round:\n\"Water\" in "_s +
                 path + u", key "_s + key + u", value \""_s +
                 QString::fromUtf8(keys.mid(key.size() + 1, keys.indexOf('\r') - key.size() - 1)) +
                 u"\": "_s + said);
}

void tst_BillFileFormats::recordedFormatsThatMakeNoSense_data()
{
    // Whatever a file claims, its ISO date and plain amount still load.
    QTest::addColumn<QString>("formats");
    QTest::newRow("empty formats stand for none") << u"Regional.ShortDate=\r\nRegional.Decimal="_s;
    QTest::newRow("a lone quote") << u"Regional.ShortDate='"_s;
    QTest::newRow("only years") << u"Regional.ShortDate=yyyyyyyyyyyyyyyy"_s;
    QTest::newRow("month names") << u"Regional.ShortDate=dddd MMMM"_s;
    QTest::newRow("a digit for a decimal separator") << u"Regional.Decimal=1"_s;
    QTest::newRow("a very long format") << u"Regional.ShortDate="_s + QString(5000, u'd');
    // Here the date format is usable and only the time format is not; the ISO date doesn't fit
    // d/M/yyyy and must load all the same.
    QTest::newRow("a time format of letters only")
        << u"Regional.ShortDate=d/M/yyyy\r\nRegional.LongTime=APAPAP"_s;
}

void tst_BillFileFormats::recordedFormatsThatMakeNoSense()
{
    QFETCH(QString, formats);
    TestSupport::RegionalGuard regional(TestSupport::german());
    Book b;
    b.addBill(hexName(1), (u"[main]\r\nName=Rent\r\nDueDate=2013-12-31\r\nAmount=12.5\r\n"_s +
                           formats + u"\r\n"_s)
                              .toUtf8());
    // Under German settings this date and amount load from a file without formats. Senseless
    // formats must do no worse, and are not reported either.
    const QString error = errorOf([&] { b.book.OpenTables(); });
    QCOMPARE(error, u"(no error)"_s);
    QCOMPARE(b.bills.FieldByName(u"DueDate"_s).AsDateTime(),
             DateValue::fromDate(QDate(2013, 12, 31)));
    QCOMPARE(b.bills.FieldByName(u"Amount"_s).AsFloat(), 12.5);
}

QTEST_GUILESS_MAIN(tst_BillFileFormats)
#include "tst_BillFileFormats.moc"
