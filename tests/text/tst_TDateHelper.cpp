/*
 * Exercises the reading of typed dates: which texts give a date, which are refused, and which
 * order of day, month and year wins when several fit. A test puts regional settings in place
 * through a guard where the result depends on them, calls TDateHelper, and turns the double it
 * delivers back into a QDate through DateValue. TDateHelper keeps shared lists between calls, so
 * they are reset around every run; otherwise the separators of one test would leak into the next.
 * The larger tests take their cases from tables of rows.
 */
#include "support/TestSupport.h"
#include "text/TDateHelper.h"
#include "util/DateValue.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts from the US English settings and changes only the order of the date and its separator, so
// whatever a test sees differently comes from these two fields.
RegionalSettings withShortDateFormat(const QString &format, const QString &separator)
{
    RegionalSettings s = TestSupport::usEnglish();
    s.shortDateFormat = format;
    s.dateSeparator = separator;
    return s;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for its
// namesake, which then runs once for each row.
class tst_TDateHelper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and also before each row of a table.
    // dateSeparators relies on that: the separator list is made on first use, so without the reset
    // its "slash" row would still get the list made for "dot".
    void init() { TDateHelper::ResetSharedLists(); }
    void cleanup() { TDateHelper::ResetSharedLists(); }

    void convertDate_data();
    void convertDate();
    void locateMonth_data();
    void locateMonth();
    void dateFormatIndex_data();
    void dateFormatIndex();
    void dateFormatByIndex();
    void currentDateFormat_data();
    void currentDateFormat();
    void dateSeparators_data();
    void dateSeparators();
    void ambiguousDateFollowsRegionalOrder_data();
    void ambiguousDateFollowsRegionalOrder();
    void sixDigitsUnderYearFirstSetting();
    void startFormatAndMatchedFormat();
    void failureLeavesOutputsUnchanged();
    void hostileInputs_data();
    void hostileInputs();
};

// The rows are read under US English settings, so m/d/y is tried first and the other orders only
// when it gives no date. For example 31.12.2013 has no month 31 and is then read as d/m/y.
void tst_TDateHelper::convertDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: not read

    const QDate dec31(2013, 12, 31);
    QTest::newRow("month first") << u"12/31/2013"_s << dec31;
    QTest::newRow("trailing time") << u"12/31/2013 10:30:00 AM"_s << dec31;
    QTest::newRow("trailing weekday") << u"12/31/2013 Tue"_s << dec31;
    // One letter is enough where it begins the name of a weekday, as "s" does for Saturday and
    // Sunday.
    QTest::newRow("trailing weekday beginning") << u"12/31/2013 s"_s << dec31;
    QTest::newRow("trailing blank") << u"12/31/2013 "_s << dec31;
    QTest::newRow("day first with dots") << u"31.12.2013"_s << dec31;
    QTest::newRow("year first with dashes") << u"2013-12-31"_s << dec31;
    QTest::newRow("apostrophes") << u"12'31'2013"_s << dec31;
    QTest::newRow("compact year first") << u"20131231"_s << dec31;
    QTest::newRow("month name first") << u"Dec 31, 2013"_s << dec31;
    QTest::newRow("long month name first") << u"December 31 2013"_s << dec31;
    QTest::newRow("month name in the middle") << u"31 Dec 2013"_s << dec31;
    QTest::newRow("month name between dashes") << u"31-dec-2013"_s << dec31;
    QTest::newRow("two-digit year") << u"12/31/13"_s << dec31;
    // The century turns between these two rows: two-digit years up to 49 belong to the 2000s,
    // those from 50 to the 1900s.
    QTest::newRow("two-digit year 49") << u"12/31/49"_s << QDate(2049, 12, 31);
    QTest::newRow("two-digit year 50") << u"12/31/50"_s << QDate(1950, 12, 31);
    // With only two parts the year comes from the clock, which the test fixes in 2024.
    QTest::newRow("missing year") << u"12/31"_s << QDate(2024, 12, 31);
    QTest::newRow("missing year with month name") << u"Dec 31"_s << QDate(2024, 12, 31);
    // A third part that is there but is no number counts as year 0 and gives 2000, not the year of
    // the clock. The rows below that end in a slash and control characters come out the same way.
    QTest::newRow("year not a number") << u"12/31/abc"_s << QDate(2000, 12, 31);
    // Split in pairs this is 31, 12, 13. There is no month 31, so m/d/y fails and d/m/y gives 31
    // December 2013. A year-first setting reads the same digits differently, see
    // sixDigitsUnderYearFirstSetting.
    QTest::newRow("six digits") << u"311213"_s << dec31;
    QTest::newRow("blank-separated") << u"12 31 2013"_s << dec31;
    QTest::newRow("leap day") << u"2/29/2012"_s << QDate(2012, 2, 29);
    // The value decides, not the number of digits: 0001 is 1 and becomes 2001, while 100 in the
    // next row is too large for a two-digit year and stays as it is.
    QTest::newRow("year 0001 counts as two digits") << u"1/1/0001"_s << QDate(2001, 1, 1);
    QTest::newRow("four-digit year 100") << u"1/1/100"_s << QDate(100, 1, 1);
    QTest::newRow("last day of year 9999") << u"12/31/9999"_s << QDate(9999, 12, 31);

    // No order may rescue this text: m/d/y gives 30 February, d/m/y gives month 30, and y/m/d
    // gives month 30 as well.
    QTest::newRow("day beyond month") << u"2/30/2013"_s << QDate();
    QTest::newRow("no leap day") << u"2/29/2013"_s << QDate();
    // A weekday in front counts as a part of its own and makes four parts. After the date, as in
    // "trailing weekday", it is dropped.
    QTest::newRow("four parts") << u"Tuesday, December 31, 2013"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("time only") << u"10:30"_s << QDate();
    QTest::newRow("year beyond 9999") << u"12/31/10000"_s << QDate();
    QTest::newRow("dash leaves an empty part") << u"12/-31/2013"_s << QDate();
    // The plus is no separator and stays with the number as its sign, whereas the dash in the row
    // above splits the text into 12, nothing, 31 and 2013.
    QTest::newRow("plus sign") << u"12/+31/2013"_s << dec31;
    QTest::newRow("zeros") << u"0/0/0"_s << QDate();
    QTest::newRow("month 13 everywhere") << u"13/13/2013"_s << QDate();
    QTest::newRow("unknown month name") << u"Foo 31 2013"_s << QDate();
    QTest::newRow("compact not a year") << u"18991231"_s << QDate();
    // A "/" followed only by control characters ends like one at the very end.
    QTest::newRow("slash then tab at the end") << u"12/31/\t"_s << QDate(2000, 12, 31);
    QTest::newRow("slash then line break at the end") << u"12/31/\r\n"_s << QDate(2000, 12, 31);
    // Only spaces are trimmed from a trailing weekday: a tab keeps it from being one.
    QTest::newRow("tab before a trailing weekday") << u"12/31/2013 \tTue"_s << QDate();
}

void tst_TDateHelper::convertDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    TestSupport::RegionalGuard regional(TestSupport::usEnglish());
    TestSupport::FixedClock clock(QDate(2024, 6, 15));

    // No row expects -1, so the value shows whether a refused text left the output alone.
    double date = -1;
    QCOMPARE(TDateHelper::ConvertDate(text, date), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(DateValue::toDate(date), expected);
        QCOMPARE(date, DateValue::fromDate(expected)); // no time of day
    } else {
        QCOMPARE(date, -1.0);
    }
}

// A text matches the first month, in calendar order, whose name contains it, whatever the case of
// its letters. "MA" is therefore March and not May, and "E" is February, since January has no e. 0
// means no month.
void tst_TDateHelper::locateMonth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("month");

    QTest::newRow("lower short") << u"dec"_s << 12;
    QTest::newRow("mixed short") << u"Dec"_s << 12;
    QTest::newRow("upper long") << u"DECEMBER"_s << 12;
    QTest::newRow("fragment of March") << u"MA"_s << 3;
    QTest::newRow("fragment of February") << u"E"_s << 2;
    QTest::newRow("fragment of January") << u"A"_s << 1;
    QTest::newRow("only in long name") << u"tember"_s << 9;
    QTest::newRow("number") << u"13"_s << 0;
    // Every name contains the empty text, so it needs an answer of its own: 0 and not January.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("longer than any name") << u"Decembers"_s << 0;
    QTest::newRow("non-ASCII letters stay as typed") << u"d\u00C9c"_s << 0;
}

void tst_TDateHelper::locateMonth()
{
    QFETCH(QString, text);
    QFETCH(int, month);
    TestSupport::RegionalGuard regional(TestSupport::usEnglish());
    QCOMPARE(TDateHelper::LocateMonth(text), month);
}

// The first letter of the format decides, in either case, and the index is the place in the
// default list: 0 for m/d/y, 1 for d/m/y, 2 for y/m/d. Any other first letter gives -1, even if d,
// M and y follow later.
void tst_TDateHelper::dateFormatIndex_data()
{
    QTest::addColumn<QString>("shortDateFormat");
    QTest::addColumn<int>("index");

    QTest::newRow("day first") << u"dd.MM.yyyy"_s << 1;
    QTest::newRow("year first") << u"yyyy-MM-dd"_s << 2;
    QTest::newRow("month first") << u"M/d/yyyy"_s << 0;
    QTest::newRow("upper-case year first") << u"YYYY/MM/DD"_s << 2;
    QTest::newRow("other letter") << u"EEE, d MMM yyyy"_s << -1;
    QTest::newRow("leading blank is not trimmed") << u" dd.MM.yyyy"_s << -1;
}

void tst_TDateHelper::dateFormatIndex()
{
    QFETCH(QString, shortDateFormat);
    QFETCH(int, index);
    // The format is passed in, so this test needs no regional settings. With an empty argument the
    // regional format is used instead, as currentDateFormat checks.
    QCOMPARE(TDateHelper::GetDateFormatIndex(shortDateFormat), index);
}

// Index -1, the answer for an unknown order, stands for the first entry, so callers can pass it
// straight on. An index past the end gives an empty string, and so does -1 when the list has no
// entries.
void tst_TDateHelper::dateFormatByIndex()
{
    QCOMPARE(TDateHelper::GetDefaultDateFormats(),
             QStringList({u"m/d/y"_s, u"d/m/y"_s, u"y/m/d"_s}));
    QCOMPARE(TDateHelper::GetDateFormatByIndex(-1), u"m/d/y"_s);
    QCOMPARE(TDateHelper::GetDateFormatByIndex(1), u"d/m/y"_s);
    QCOMPARE(TDateHelper::GetDateFormatByIndex(5), QString());
    QCOMPARE(TDateHelper::GetDateFormatByIndex(3), QString());

    const QStringList own{u"dd/mm/yyyy"_s};
    QCOMPARE(TDateHelper::GetDateFormatByIndex(0, &own), u"dd/mm/yyyy"_s);
    QCOMPARE(TDateHelper::GetDateFormatByIndex(1, &own), QString());
    const QStringList none;
    QCOMPARE(TDateHelper::GetDateFormatByIndex(-1, &none), QString());
}

void tst_TDateHelper::currentDateFormat_data()
{
    QTest::addColumn<QString>("shortDateFormat");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("current");

    QTest::newRow("month first") << u"M/d/yyyy"_s << 0 << u"m/d/y"_s;
    QTest::newRow("day first") << u"dd.MM.yyyy"_s << 1 << u"d/m/y"_s;
    // Blanks around the regional format are trimmed, so this gives 2, while a format passed in
    // directly with a leading blank gives -1.
    QTest::newRow("year first, blanks trimmed") << u"  yyyy-MM-dd "_s << 2 << u"y/m/d"_s;
    // The index reports the unknown order as -1, but the current format still falls back to the
    // first default entry.
    QTest::newRow("other letter") << u"EEE d.M.yyyy"_s << -1 << u"m/d/y"_s;
    QTest::newRow("empty") << QString() << -1 << u"m/d/y"_s;
}

void tst_TDateHelper::currentDateFormat()
{
    QFETCH(QString, shortDateFormat);
    QFETCH(int, index);
    QFETCH(QString, current);
    TestSupport::RegionalGuard regional(withShortDateFormat(shortDateFormat, u"/"_s));
    QCOMPARE(TDateHelper::GetDateFormatIndex(QString()), index);
    QCOMPARE(TDateHelper::GetCurrentDateFormat(), current);
}

// The regional separator comes first, followed by slash, dash, dot and apostrophe in that order.
// One that is already among these four moves to the front and is not listed twice.
void tst_TDateHelper::dateSeparators_data()
{
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QStringList>("separators");

    QTest::newRow("dot") << u"."_s << QStringList({u"."_s, u"/"_s, u"-"_s, u"'"_s});
    QTest::newRow("slash") << u"/"_s << QStringList({u"/"_s, u"-"_s, u"."_s, u"'"_s});
    QTest::newRow("other") << u"|"_s << QStringList({u"|"_s, u"/"_s, u"-"_s, u"."_s, u"'"_s});
    QTest::newRow("empty is left out")
        << QString() << QStringList({u"/"_s, u"-"_s, u"."_s, u"'"_s});
}

void tst_TDateHelper::dateSeparators()
{
    QFETCH(QString, regional);
    QFETCH(QStringList, separators);
    TestSupport::RegionalGuard guard(withShortDateFormat(u"M/d/yyyy"_s, regional));
    QCOMPARE(TDateHelper::GetDateSeparators(), separators);

    // The list is made once: a later change of the regional separator is not seen.
    RegionalSettings::setCurrent(withShortDateFormat(u"M/d/yyyy"_s, u"#"_s));
    QCOMPARE(TDateHelper::GetDateSeparators(), separators);

    double date = 0;
    // The dash is in the list for each row, so this text is split whatever the regional separator
    // is.
    QVERIFY(TDateHelper::ConvertDate(u"12-31-2013"_s, date));
    QCOMPARE(DateValue::toDate(date), QDate(2013, 12, 31));
}

void tst_TDateHelper::ambiguousDateFollowsRegionalOrder_data()
{
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("month first") << false << u"05/06/2013"_s << QDate(2013, 5, 6);
    QTest::newRow("day first") << true << u"05/06/2013"_s << QDate(2013, 6, 5);
    QTest::newRow("day first, dotted") << true << u"05.06.2013"_s << QDate(2013, 6, 5);
    // The regional order is only where the search starts: month 31 does not exist, so d/m/y fails
    // and a later order reads the text.
    QTest::newRow("day first, unambiguous month first")
        << true << u"12/31/2013"_s << QDate(2013, 12, 31);
}

void tst_TDateHelper::ambiguousDateFollowsRegionalOrder()
{
    QFETCH(bool, dayFirst);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    TestSupport::RegionalGuard regional(dayFirst ? TestSupport::german()
                                                 : TestSupport::usEnglish());
    double date = 0;
    QVERIFY(TDateHelper::ConvertDate(text, date));
    QCOMPARE(DateValue::toDate(date), expected);
}

// The counterpart of the "six digits" row: starting from y/m/d, the pairs 31, 12, 13 already make
// a valid date, 13 December 2031, and the search ends there.
void tst_TDateHelper::sixDigitsUnderYearFirstSetting()
{
    TestSupport::RegionalGuard regional(withShortDateFormat(u"yyyy-MM-dd"_s, u"-"_s));
    double date = 0;
    QVERIFY(TDateHelper::ConvertDate(u"311213"_s, date));
    QCOMPARE(DateValue::toDate(date), QDate(2031, 12, 13));
}

// The format argument goes both ways: it names the entry where the search starts and comes back
// holding the entry that matched, spelled as in the list.
void tst_TDateHelper::startFormatAndMatchedFormat()
{
    TestSupport::RegionalGuard regional(TestSupport::usEnglish());
    double date = 0;

    // The start entry is found without regard to case; the matched entry is reported.
    QString format = u"D/M/Y"_s;
    QVERIFY(TDateHelper::ConvertDate(u"05/06/2013"_s, date, format));
    QCOMPARE(DateValue::toDate(date), QDate(2013, 6, 5));
    QCOMPARE(format, u"d/m/y"_s);

    // From the last entry the search wraps around to the first.
    format = u"y/m/d"_s;
    // As y/m/d the text would have month 31, so the search goes on at the front of the list, where
    // m/d/y fits.
    QVERIFY(TDateHelper::ConvertDate(u"12/31/2013"_s, date, format));
    QCOMPARE(format, u"m/d/y"_s);

    // An unknown start format starts at the first entry.
    format = u"q/q/q"_s;
    QVERIFY(TDateHelper::ConvertDate(u"05/06/2013"_s, date, format));
    QCOMPARE(DateValue::toDate(date), QDate(2013, 5, 6));
    QCOMPARE(format, u"m/d/y"_s);

    // Only the first letter of each part counts; entries without d, m and y are skipped.
    const QStringList own{u"xx/mm/yyyy"_s, u"Day/Month/Year"_s, u"dd/mm"_s};
    format.clear();
    // An empty start format begins at the first entry. "xx/mm/yyyy" has no day and is passed over,
    // so "Day/Month/Year" reads 5 June. The blanks in the text separate its parts just as slashes
    // do.
    QVERIFY(TDateHelper::ConvertDate(u"05 06 2013"_s, date, format, &own));
    QCOMPARE(DateValue::toDate(date), QDate(2013, 6, 5));
    QCOMPARE(format, u"Day/Month/Year"_s);

    const QStringList none;
    format = u"m/d/y"_s;
    // With no entries there is nothing to try, and even a plain date is refused.
    QVERIFY(!TDateHelper::ConvertDate(u"12/31/2013"_s, date, format, &none));
}

// The caller's variables may already hold a valid date and format, so a failed call must change
// neither. The start values differ from anything a partial reading of the text would leave.
void tst_TDateHelper::failureLeavesOutputsUnchanged()
{
    TestSupport::RegionalGuard regional(TestSupport::usEnglish());
    double date = 1234.5;
    QString format = u"d/m/y"_s;
    QVERIFY(!TDateHelper::ConvertDate(u"2/30/2013"_s, date, format));
    QCOMPARE(date, 1234.5);
    QCOMPARE(format, u"d/m/y"_s);
}

// Every row must be refused, and the long ones must also come back without exhausting the stack or
// the test's time limit.
void tst_TDateHelper::hostileInputs_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("very long digits") << QString(200000, u'9');
    QTest::newRow("very long repeated dates") << u"12/31/2013 "_s.repeated(20000);
    QTest::newRow("very long blanks") << QString(100000, u' ');
    QTest::newRow("very long month name") << u"Dec"_s.repeated(50000) + u" 31 2013"_s;
    QTest::newRow("only slashes") << u"//"_s;
    QTest::newRow("only separators") << u"/-.',"_s;
    QTest::newRow("separators and blanks") << u" / - . ' , "_s;
    QTest::newRow("only colons") << u":::"_s;
    QTest::newRow("lone quote") << u"\""_s;
    QTest::newRow("unclosed quote") << u"\"12/31/2013"_s;
    QTest::newRow("empty quotes") << u"\"\"/\"\"/\"\""_s;
    // These digits spell 12/31/2013, as do the fullwidth ones in the next row. Only ASCII digits
    // count as numbers here.
    QTest::newRow("arabic-indic digits") << u"\u0661\u0662/\u0663\u0661/\u0662\u0660\u0661\u0663"_s;
    QTest::newRow("fullwidth digits") << u"\uFF11\uFF12/\uFF13\uFF11/\uFF12\uFF10\uFF11\uFF13"_s;
    QTest::newRow("overflowing day") << u"12/99999999999999999999/2013"_s;
    QTest::newRow("five-digit year") << u"12/31/99999"_s;
    QTest::newRow("NUL characters") << QString(3, QChar(0));
    // A valid date follows the NUL, so the row fails if reading goes on past it.
    QTest::newRow("NUL ends the text") << QChar(0) + u"12/31/2013"_s;
    QTest::newRow("control characters") << u"\t\r\n\x01\x1f"_s;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"12345"_s;
    QTest::newRow("hex number") << u"0x1/0x1/2013"_s;
}

// Checks both outputs as well as the return value, because a text may be given up only after some
// of its parts have been read.
void tst_TDateHelper::hostileInputs()
{
    QFETCH(QString, text);
    TestSupport::RegionalGuard regional(TestSupport::usEnglish());
    double date = -1;
    QString format = u"m/d/y"_s;
    QVERIFY(!TDateHelper::ConvertDate(text, date, format));
    QCOMPARE(date, -1.0);
    QCOMPARE(format, u"m/d/y"_s);
}

// Nothing here needs a window, so the tests run with a plain core application and without a
// display.
QTEST_GUILESS_MAIN(tst_TDateHelper)
#include "tst_TDateHelper.moc"
