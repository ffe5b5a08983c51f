/*
 * Checks the conversions between field values, held as doubles, and their regional text in both
 * directions. Each test is a pair of slots: the _data slot fills a table of rows, and the slot of
 * the same name runs once per row. Where a row names a kind and a settings name, toText, fromText
 * and settingsNamed turn these into the matching FieldText call. Dates are counted in days from 30
 * December 1899, with the time of day as the fraction. A fixed clock, renewed for every row, keeps
 * results independent of the day the tests run.
 */
#include "support/TestSupport.h"
#include "text/FieldText.h"
#include "text/RegionalSettings.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows store this as an int in their kind column. The two helpers below switch on that int and
// treat whatever is not listed as DateTime.
enum Kind { Integer, Float, Date, DateTime };

// Any name other than "us" and "de" gives the invariant settings. The rows use "inv" for that, but
// a misspelt name would end up there too, without a failure of its own.
RegionalSettings settingsNamed(const QString &name)
{
    if (name == u"us")
        return TestSupport::usEnglish();
    if (name == u"de")
        return TestSupport::german();
    return RegionalSettings::invariant();
}

double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

// Date and milliseconds since midnight are passed separately, so no time zone or daylight saving
// enters the value. For 13:30:05 the second argument is 48605000.
double at(int y, int m, int d, int h, int min, int s)
{
    return DateValue::fromDateAndMsecs(QDate(y, m, d), QTime(h, min, s).msecsSinceStartOfDay());
}

// An Integer value is cast to qint32, so a row has to stay within -2147483648 to 2147483647;
// casting a double beyond that is undefined.
QString toText(int kind, double value, const RegionalSettings &rs)
{
    switch (kind) {
    case Integer:
        return FieldText::integerToText(qint32(value));
    case Float:
        return FieldText::floatToText(value, rs);
    case Date:
        return FieldText::dateToText(value, rs);
    default:
        return FieldText::dateTimeToText(value, rs);
    }
}

// The field names given here, Period and Amount, turn up in the messages that rejects_data()
// expects, so change both places together. The date conversions take no field name. Text that
// cannot be read leaves as an AppError, which only rejects() catches.
double fromText(int kind, const QString &text, const RegionalSettings &rs)
{
    switch (kind) {
    case Integer:
        return FieldText::textToInteger(text, u"Period"_s);
    case Float:
        return FieldText::textToFloat(text, u"Amount"_s, rs);
    case Date:
        return FieldText::textToDate(text, rs);
    default:
        return FieldText::textToDateTime(text, rs);
    }
}

} // namespace

class tst_FieldText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The year matters: the row that reads "31.12" without a year expects 31 December 2014, which
    // holds only while the clock stands in 2014.
    void init() { m_clock = std::make_unique<TestSupport::FixedClock>(QDate(2014, 6, 15)); }
    // The old clock has to go here and not at the next init(). Assigning over a living one would
    // construct the new clock first and then destroy the old, whose destructor resets the clock
    // just set.
    void cleanup() { m_clock.reset(); }

    void roundTrip_data();
    void roundTrip();
    void floatToTextKeeps15Digits_data();
    void floatToTextKeeps15Digits();
    void readsOtherSpellings_data();
    void readsOtherSpellings();
    void rejects_data();
    void rejects();
    void formatMoney_data();
    void formatMoney();
    void fromLocale_data();
    void fromLocale();
    void localesWithTextOfTheirOwn_data();
    void localesWithTextOfTheirOwn();
    void everyLocaleReadsWhatItWrites_data();
    void everyLocaleReadsWhatItWrites();
    void patterns_data();
    void patterns();
    void cutToWidth_data();
    void cutToWidth();

private:
    std::unique_ptr<TestSupport::FixedClock> m_clock;
};

void tst_FieldText::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Every row below is made three times, once for each settings name, and the expected text is
    // chosen by de and us; what is left over is the invariant form.
    for (const QString &rs : {u"us"_s, u"de"_s, u"inv"_s}) {
        // Adds the settings to the row name, as in "zero, de", so the names stay distinct across
        // the three passes and a failure tells which settings were in use.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", name, qPrintable(rs));
        };
        const bool de = rs == u"de";
        const bool us = rs == u"us";
        row("integer") << int(Integer) << rs << 42.0 << u"42"_s;
        row("negative integer") << int(Integer) << rs << -7.0 << u"-7"_s;
        // This row and the next are the two ends of qint32. A double holds every 32-bit integer
        // exactly, so the shared double column loses nothing.
        row("smallest integer") << int(Integer) << rs << -2147483648.0 << u"-2147483648"_s;
        row("largest integer") << int(Integer) << rs << 2147483647.0 << u"2147483647"_s;
        row("zero") << int(Float) << rs << 0.0 << u"0"_s;
        // Written without its sign. The 0 read back still passes, since -0.0 and 0.0 compare
        // equal.
        row("negative zero") << int(Float) << rs << -0.0 << u"0"_s;
        row("whole number") << int(Float) << rs << 100.0 << u"100"_s;
        row("no grouping") << int(Float) << rs << -1234.5 << (de ? u"-1234,5"_s : u"-1234.5"_s);
        row("no trailing zeros") << int(Float) << rs << 12.25 << (de ? u"12,25"_s : u"12.25"_s);
        // Twelve digits before the separator and three after make exactly 15, the most floatToText
        // keeps, so nothing is rounded away and the value survives the way back.
        row("15 significant digits") << int(Float) << rs << 123456789012.345
                                     << (de ? u"123456789012,345"_s : u"123456789012.345"_s);
        row("small") << int(Float) << rs << 0.000125 << (de ? u"0,000125"_s : u"0.000125"_s);
        row("fifteen digits whole")
            << int(Float) << rs << 100000000000000.0 << u"100000000000000"_s;
        const QString dec31 = us ? u"12/31/2013"_s : de ? u"31.12.2013"_s : u"12/31/2013"_s;
        // The one-digit day and month tell "M/d/yyyy" from "MM/dd/yyyy"; 31 December looks the
        // same under both.
        const QString jan9 = us ? u"1/9/2014"_s : de ? u"09.01.2014"_s : u"01/09/2014"_s;
        row("date") << int(Date) << rs << day(2013, 12, 31) << dec31;
        row("date with one-digit day and month") << int(Date) << rs << day(2014, 1, 9) << jan9;
        // Zero is a real date and must not come out as empty text.
        row("day zero") << int(Date) << rs << 0.0
                        << (us   ? u"12/30/1899"_s
                            : de ? u"30.12.1899"_s
                                 : u"12/30/1899"_s);
        // The year is padded to four digits, 999 becoming 0999, even where day and month are
        // written without leading zeros.
        row("four-digit year before 1000") << int(Date) << rs << day(999, 3, 4)
                                           << (us   ? u"3/4/0999"_s
                                               : de ? u"04.03.0999"_s
                                                    : u"03/04/0999"_s);
        // At midnight the time is left out, so the text equals that of the plain date, and reading
        // it has to give the whole day number again.
        row("date and time, no time") << int(DateTime) << rs << day(2013, 12, 31) << dec31;
        row("date and time, afternoon") << int(DateTime) << rs << at(2013, 12, 31, 13, 30, 5)
                                        << dec31 + (us ? u" 1:30:05 PM"_s : u" 13:30:05"_s);
        // One second past midnight is enough to bring the time back. On the 12-hour clock the hour
        // is then written as 12 AM, not 0.
        row("date and time, after midnight") << int(DateTime) << rs << at(2014, 1, 9, 0, 0, 1)
                                             << jan9 + (us ? u" 12:00:01 AM"_s : u" 00:00:01"_s);
        row("date and time, noon") << int(DateTime) << rs << at(2014, 1, 9, 12, 0, 0)
                                   << jan9 + (us ? u" 12:00:00 PM"_s : u" 12:00:00"_s);
    }
}

void tst_FieldText::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, settings);
    QFETCH(double, value);
    QFETCH(QString, text);

    const RegionalSettings rs = settingsNamed(settings);
    QCOMPARE(toText(kind, value, rs), text);
    // QCOMPARE allows doubles a relative difference of about 1e-12. For a day number near 41639
    // that is some 3.6 ms, so rounding noise passes while a lost second, about 0.0000116 of a day,
    // fails.
    QCOMPARE(fromText(kind, text, rs), value);
    // The current settings are the default of every conversion.
    const TestSupport::RegionalGuard guard(rs);
    // Both calls to current() have to run while the guard lives; it puts the former settings back
    // when the slot ends.
    QCOMPARE(fromText(kind, toText(kind, value, RegionalSettings::current()),
                      RegionalSettings::current()),
             value);
}

// These rows are checked in the writing direction only, because digits beyond the fifteenth are
// dropped and the text no longer stands for exactly the same double.
void tst_FieldText::floatToTextKeeps15Digits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // The sum is 0.30000000000000004 when written with 17 digits; rounding to 15 removes the tail.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("two thirds") << 2.0 / 3 << u"0.666666666666667"_s;
    // Ten digits before the point leave five after it, so .123456 is rounded to .12346.
    QTest::newRow("sixteen digits") << 1234567890.123456 << u"1234567890.12346"_s;
    QTest::newRow("negative third") << -1.0 / 3 << u"-0.333333333333333"_s;
}

void tst_FieldText::floatToTextKeeps15Digits()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(FieldText::floatToText(value, RegionalSettings::invariant()), text);
}

// Text that is accepted although toText would write the value differently. That is why these rows
// are read only and are not part of roundTrip.
void tst_FieldText::readsOtherSpellings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("integer with plus") << int(Integer) << u"us"_s << u"+7"_s << 7.0;
    QTest::newRow("integer with leading zeros") << int(Integer) << u"us"_s << u"007"_s << 7.0;
    QTest::newRow("float with plus") << int(Float) << u"us"_s << u"+3"_s << 3.0;
    QTest::newRow("float without whole part") << int(Float) << u"us"_s << u".5"_s << 0.5;
    QTest::newRow("float without fraction digits") << int(Float) << u"de"_s << u"5,"_s << 5.0;
    // The exponent works together with the regional separator: 1,5 times 100 is 150.
    QTest::newRow("float with exponent") << int(Float) << u"de"_s << u"1,5E2"_s << 150.0;
    QTest::newRow("float with small exponent") << int(Float) << u"us"_s << u"1E-20"_s << 1e-20;
    QTest::newRow("date with leading zeros")
        << int(Date) << u"us"_s << u"01/09/2014"_s << day(2014, 1, 9);
    QTest::newRow("date without leading zeros")
        << int(Date) << u"de"_s << u"9.1.2014"_s << day(2014, 1, 9);
    QTest::newRow("date with two-digit year")
        << int(Date) << u"us"_s << u"12/31/13"_s << day(2013, 12, 31);
    QTest::newRow("date without year is this year")
        << int(Date) << u"de"_s << u"31.12"_s << day(2014, 12, 31);
    QTest::newRow("date with blanks around")
        << int(Date) << u"us"_s << u" 12/31/2013 "_s << day(2013, 12, 31);
    QTest::newRow("date and time without seconds")
        << int(DateTime) << u"de"_s << u"31.12.2013 13:30"_s << at(2013, 12, 31, 13, 30, 0);
    // Without a designator the hour counts as 24-hour time, whatever the long time format says.
    QTest::newRow("date and time, 24-hour under a 12-hour setting")
        << int(DateTime) << u"us"_s << u"12/31/2013 13:30:00"_s << at(2013, 12, 31, 13, 30, 0);
    // With no date the result is the bare fraction of a day: 13.5 / 24 = 0.5625. In the same way
    // 6:00 AM below is 6 / 24 = 0.25.
    QTest::newRow("time alone is that time on day 0")
        << int(DateTime) << u"de"_s << u"13:30:00"_s << 13.5 / 24;
    QTest::newRow("time alone with AM/PM") << int(DateTime) << u"us"_s << u"6:00 AM"_s << 0.25;
    QTest::newRow("midnight alone") << int(DateTime) << u"inv"_s << u"00:00:00"_s << 0.0;
}

void tst_FieldText::readsOtherSpellings()
{
    QFETCH(int, kind);
    QFETCH(QString, settings);
    QFETCH(QString, text);
    QFETCH(double, value);

    QCOMPARE(fromText(kind, text, settingsNamed(settings)), value);
}

void tst_FieldText::rejects_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // These helpers build the complete message, as rejects() compares it word for word. The date
    // messages double the apostrophes around the text and name no field, unlike the two number
    // messages.
    const auto integer = [](const QString &text) {
        return u"'%1' is not a valid integer value for field 'Period'"_s.arg(text);
    };
    const auto floating = [](const QString &text) {
        return u"'%1' is not a valid floating point value for field 'Amount'"_s.arg(text);
    };
    const auto date = [](const QString &text) { return u"''%1'' is not a valid date"_s.arg(text); };
    const auto dateTime = [](const QString &text) {
        return u"''%1'' is not a valid date and time"_s.arg(text);
    };
    for (const QString &t :
         {u""_s, u"-"_s, u"1.0"_s, u"1e3"_s, u"12a"_s, u"0x1A"_s, u"$1A"_s, u"--1"_s,
          u"2147483648"_s, u"-2147483649"_s, u"99999999999999999999"_s, u"\u0663"_s, u"1 2"_s})
        QTest::addRow("integer '%s'", qPrintable(t)) << int(Integer) << u"us"_s << t << integer(t);
    // "1e999" is too large for a double and must fail instead of turning into infinity. "1,234.5"
    // shows that grouping, which formatMoney writes, is not accepted on reading.
    for (const QString &t : {u""_s, u"."_s, u"-"_s, u"1e"_s, u"abc"_s, u"1.2.3"_s, u"NaN"_s,
                             u"inf"_s, u"1e999"_s, u"1,234.5"_s, u"0x10"_s, u"\u0661"_s})
        QTest::addRow("float '%s' under us", qPrintable(t))
            << int(Float) << u"us"_s << t << floating(t);
    // The point is the grouping character here. Skipping it would turn 1234.5 into 12345, so the
    // text has to be refused.
    QTest::newRow("float with a point under de")
        << int(Float) << u"de"_s << u"1234.5"_s << floating(u"1234.5"_s);
    QTest::newRow("float grouped under de")
        << int(Float) << u"de"_s << u"1.234,5"_s << floating(u"1.234,5"_s);
    // "31/12/2013" must not be rescued by swapping day and month, and "2/30/2014" must not roll
    // over into March. A time after the date, a five-digit year and a single number fail too.
    for (const QString &t :
         {u""_s, u"abc"_s, u"31/12/2013"_s, u"2/30/2014"_s, u"0/1/2014"_s, u"12/31/2013 10:00"_s,
          u"12/31/2013x"_s, u"12/31/10000"_s, u"12"_s, u"Dec 31 2013"_s})
        QTest::addRow("date '%s' under us", qPrintable(t)) << int(Date) << u"us"_s << t << date(t);
    QTest::newRow("month-first date under de")
        << int(Date) << u"de"_s << u"12/31/2013"_s << date(u"12/31/2013"_s);
    QTest::newRow("month-first date and time under de")
        << int(DateTime) << u"de"_s << u"12/31/2013"_s << dateTime(u"12/31/2013"_s);
    // A lone "13" is neither a date nor a time, "13:30 PM" joins a 24-hour hour with a 12-hour
    // designator, and a time ahead of the date is the wrong order.
    for (const QString &t :
         {u""_s, u"13"_s, u"12/31/2013 25:00:00"_s, u"12/31/2013 13"_s, u"12/31/2013 13:30:00 XM"_s,
          u"12/31/2013 13:61"_s, u"12/31/2013 13:30 PM"_s, u"13:30:00 12/31/2013"_s})
        QTest::addRow("date and time '%s' under us", qPrintable(t))
            << int(DateTime) << u"us"_s << t << dateTime(t);
}

void tst_FieldText::rejects()
{
    QFETCH(int, kind);
    QFETCH(QString, settings);
    QFETCH(QString, text);
    QFETCH(QString, message);

    const RegionalSettings rs = settingsNamed(settings);
    // Reading must throw. If a value comes back, QFAIL shows it with 17 digits, enough to tell any
    // two doubles apart.
    try {
        const double value = fromText(kind, text, rs);
        QFAIL(qPrintable(u"read as %1"_s.arg(value, 0, 'g', 17)));
    } catch (const AppError &e) {
        QCOMPARE(e.message(), message);
    }
    // A marker no row could leave by accident: the try functions have to return false and also
    // keep their output argument as it was. Integer rows enter none of the branches, so for them
    // the final comparison holds by itself.
    double untouched = 99;
    if (kind == Float)
        QVERIFY(!FieldText::tryTextToFloat(text, untouched, rs));
    else if (kind == Date)
        QVERIFY(!FieldText::tryTextToDate(text, untouched, rs));
    else if (kind == DateTime)
        QVERIFY(!FieldText::tryTextToDateTime(text, untouched, rs));
    QCOMPARE(untouched, 99.0);
}

void tst_FieldText::formatMoney_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative, us") << u"us"_s << -1234.5 << u"-1,234.50"_s;
    QTest::newRow("negative, de") << u"de"_s << -1234.5 << u"-1.234,50"_s;
    QTest::newRow("negative, invariant") << u"inv"_s << -1234.5 << u"-1,234.50"_s;
    QTest::newRow("zero") << u"us"_s << 0.0 << u"0.00"_s;
    QTest::newRow("zero, de") << u"de"_s << 0.0 << u"0,00"_s;
    QTest::newRow("negative zero") << u"us"_s << -0.0 << u"0.00"_s;
    // The sign depends on the rounded amount: -0.004 becomes 0.00 and loses it, while -0.01
    // further down keeps it.
    QTest::newRow("negative rounding to zero") << u"us"_s << -0.004 << u"0.00"_s;
    QTest::newRow("positive rounding to zero") << u"de"_s << 0.004 << u"0,00"_s;
    QTest::newRow("below a thousand") << u"us"_s << 999.5 << u"999.50"_s;
    // Rounding has to come before grouping, or the fourth digit gained by 999.999 would get no
    // separator.
    QTest::newRow("rounding up to a thousand") << u"us"_s << 999.999 << u"1,000.00"_s;
    QTest::newRow("millions") << u"de"_s << 1234567.891 << u"1.234.567,89"_s;
    QTest::newRow("a cent") << u"us"_s << 0.01 << u"0.01"_s;
    QTest::newRow("negative cent") << u"us"_s << -0.01 << u"-0.01"_s;
    // The last whole amount below 1e15, where the plain form ends and the scientific one begins.
    QTest::newRow("largest in full") << u"us"_s << 999999999999999.0 << u"999,999,999,999,999.00"_s;
    // Beyond any bill: scientific, with the regional decimal separator.
    QTest::newRow("from 1e15 in scientific form") << u"us"_s << 1e15 << u"1.00E+15"_s;
    QTest::newRow("1e308") << u"us"_s << 1e308 << u"1.00E+308"_s;
    QTest::newRow("1e308, de") << u"de"_s << 1e308 << u"1,00E+308"_s;
    QTest::newRow("negative, large") << u"de"_s << -1.2345e20 << u"-1,23E+20"_s;
    // Infinity has a text for display but none that is read back, so formatMoney() leaves such
    // rows out of its second check.
    QTest::newRow("sum beyond any number")
        << u"us"_s << std::numeric_limits<double>::infinity() << u"\u221E"_s;
    QTest::newRow("negative sum beyond any number")
        << u"us"_s << -std::numeric_limits<double>::infinity() << u"-\u221E"_s;
}

void tst_FieldText::formatMoney()
{
    QFETCH(QString, settings);
    QFETCH(double, value);
    QFETCH(QString, text);

    const RegionalSettings rs = settingsNamed(settings);
    QCOMPARE(FieldText::formatMoney(value, rs), text);
    // Only the display is short: the file keeps the amount as it reads back.
    if (std::isfinite(value))
        QCOMPARE(FieldText::textToFloat(FieldText::floatToText(value, rs), u"Amount"_s, rs), value);
}

void tst_FieldText::fromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("january");
    QTest::addColumn<QString>("dateTimeText"); // 31 December 2013, 13:30:05
    QTest::addColumn<QString>("money");        // -1234.5

    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << u"M/d/yyyy"_s
                           << u"h:mm:ss AP"_s << u"/"_s << u"."_s << u","_s << u"January"_s
                           << u"12/31/2013 1:30:05 PM"_s << u"-1,234.50"_s;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << u"dd.MM.yyyy"_s
                           << u"HH:mm:ss"_s << u"."_s << u","_s << u"."_s << u"Januar"_s
                           << u"31.12.2013 13:30:05"_s << u"-1.234,50"_s;
    // C and POSIX are expected to give the same texts that roundTrip_data() lists for the
    // invariant settings, with two-digit day and month and a 24-hour clock.
    QTest::newRow("C") << QLocale::c() << u"MM/dd/yyyy"_s << u"HH:mm:ss"_s << u"/"_s << u"."_s
                       << u","_s << u"January"_s << u"12/31/2013 13:30:05"_s << u"-1,234.50"_s;
    QTest::newRow("POSIX") << QLocale(u"POSIX"_s) << u"MM/dd/yyyy"_s << u"HH:mm:ss"_s << u"/"_s
                           << u"."_s << u","_s << u"January"_s << u"12/31/2013 13:30:05"_s
                           << u"-1,234.50"_s;
}

void tst_FieldText::fromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(QString, january);
    QFETCH(QString, dateTimeText);
    QFETCH(QString, money);

    const RegionalSettings rs = RegionalSettings::fromLocale(locale);
    QCOMPARE(rs.shortDateFormat, shortDate);
    QCOMPARE(rs.longTimeFormat, longTime);
    QCOMPARE(rs.dateSeparator, dateSeparator);
    QCOMPARE(rs.decimalSeparator, decimal);
    QCOMPARE(rs.groupSeparator, group);
    // Also protects first() below: QCOMPARE leaves the slot when the size is wrong, so first() is
    // not reached on an empty list.
    QCOMPARE(rs.longMonthNames.size(), 12);
    QCOMPARE(rs.shortMonthNames.size(), 12);
    QCOMPARE(rs.longMonthNames.first(), january);

    const double value = at(2013, 12, 31, 13, 30, 5);
    QCOMPARE(FieldText::dateTimeToText(value, rs), dateTimeText);
    QCOMPARE(FieldText::textToDateTime(dateTimeText, rs), value);
    QCOMPARE(FieldText::formatMoney(-1234.5, rs), money);
    // Goes through floatToText, since the money text above contains grouping, which textToFloat
    // refuses.
    QCOMPARE(FieldText::textToFloat(FieldText::floatToText(-1234.5, rs), u"Amount"_s, rs), -1234.5);
}

void tst_FieldText::localesWithTextOfTheirOwn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("text"); // 31 December 2013, 13:30:05

    // The closing point belongs to the format and so to the text, between date and time. The
    // separator is still a bare point, without the blank that follows it in the format.
    QTest::newRow("trailing point after the year")
        << u"hu_HU"_s << u"yyyy. MM. dd."_s << u"H:mm:ss"_s << u"."_s
        << u"2013. 12. 31. 13:30:05"_s;
    // Letters in quotes are literal: they appear in the text without the quotes and have to be
    // matched again on reading.
    QTest::newRow("quoted text after date and time")
        << u"bg_BG"_s << u"d.MM.yyyy 'г'."_s << u"H:mm:ss 'ч'."_s << u"."_s
        << u"31.12.2013 г. 13:30:05 ч."_s;
    QTest::newRow("time with words") << u"fr_CA"_s << u"yyyy-MM-dd"_s << u"HH 'h' mm 'min' ss 's'"_s
                                     << u"-"_s << u"2013-12-31 13 h 30 min 05 s"_s;
    // The designator comes before the hour, so a reader cannot know whether 1 means 13 until it
    // has combined the two.
    QTest::newRow("designator first, words")
        << u"ko_KR"_s << u"yyyy. M. d."_s << u"AP h시 m분 s초"_s << u"."_s
        << u"2013. 12. 31. 오후 1시 30분 5초"_s;
    // Here and in the next row the expected time format has no zone letter, and none of the
    // punctuation that would set a zone apart is left behind.
    QTest::newRow("time zone in brackets left out")
        << u"ca_ES"_s << u"d/M/yyyy"_s << u"H:mm:ss"_s << u"/"_s << u"31/12/2013 13:30:05"_s;
    QTest::newRow("time zone after a comma left out")
        << u"sq_AL"_s << u"d.M.yyyy"_s << u"h:mm:ss AP"_s << u"."_s
        << u"31.12.2013 1:30:05 e pasdites"_s;
    QTest::newRow("day period written as AM/PM")
        << u"zh_TW"_s << u"yyyy/M/d"_s << u"APh:mm:ss"_s << u"/"_s << u"2013/12/31 下午1:30:05"_s;
    QTest::newRow("direction marks are no separator")
        << u"ar_EG"_s << u"d\u200F/M\u200F/yyyy"_s << u"h:mm:ss AP"_s << u"/"_s
        << u"31\u200F/12\u200F/2013 1:30:05 م"_s;
}

void tst_FieldText::localesWithTextOfTheirOwn()
{
    QFETCH(QString, locale);
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, text);

    const RegionalSettings rs = RegionalSettings::fromLocale(QLocale(locale));
    QCOMPARE(rs.shortDateFormat, shortDate);
    QCOMPARE(rs.longTimeFormat, longTime);
    QCOMPARE(rs.dateSeparator, dateSeparator);
    const double value = at(2013, 12, 31, 13, 30, 5);
    QCOMPARE(FieldText::dateTimeToText(value, rs), text);
    // Starts at a value no check expects, so a call that returned true without storing anything
    // would show up.
    double back = -1;
    QVERIFY(FieldText::tryTextToDateTime(text, back, rs));
    QCOMPARE(back, value);
    const QString dateText = FieldText::dateToText(value, rs);
    // The date and time text has to begin with precisely the text of the date alone. That text is
    // then read by both functions, and both must give the whole day number.
    QVERIFY(text.startsWith(dateText));
    QVERIFY(FieldText::tryTextToDate(dateText, back, rs));
    QCOMPARE(back, day(2013, 12, 31));
    QVERIFY(FieldText::tryTextToDateTime(dateText, back, rs));
    QCOMPARE(back, day(2013, 12, 31));
}

void tst_FieldText::everyLocaleReadsWhatItWrites_data()
{
    QTest::addColumn<QLocale>("locale");

    // One row for each distinct set of regional formats.
    QSet<QString> seen;
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales) {
        const RegionalSettings rs = RegionalSettings::fromLocale(locale);
        // Locales that agree in these five fields share the row of the first one met. A difference
        // in another field, such as month names or grouping, makes no row, so a field that begins
        // to matter for reading dates belongs in this key.
        const QString key = QStringList{rs.shortDateFormat, rs.longTimeFormat, rs.decimalSeparator,
                                        rs.amDesignator, rs.pmDesignator}
                                .join(u'|');
        if (seen.contains(key))
            continue;
        seen.insert(key);
        QTest::newRow(qPrintable(locale.name())) << locale;
    }
}

void tst_FieldText::everyLocaleReadsWhatItWrites()
{
    QFETCH(QLocale, locale);

    const RegionalSettings rs = RegionalSettings::fromLocale(locale);
    // The values cover an afternoon, a morning with one-digit hour, minute and second, a midnight
    // whose time is left out, and one second into day 0, which is about 0.0000116.
    for (const double value : {at(2013, 12, 31, 13, 30, 5), at(2014, 1, 9, 9, 5, 7),
                               day(2014, 1, 9), at(1899, 12, 30, 0, 0, 1)}) {
        const QString dateTime = FieldText::dateTimeToText(value, rs);
        const QString date = FieldText::dateToText(value, rs);
        double back = -1;
        QVERIFY2(FieldText::tryTextToDateTime(dateTime, back, rs), qPrintable(dateTime));
        QCOMPARE(back, value);
        QVERIFY2(FieldText::tryTextToDate(date, back, rs), qPrintable(date));
        // The date text carries no time, so only the whole day can come back; for the last value
        // that is 0.
        QCOMPARE(back, std::floor(value));
        // In a Qt time format t stands for the time zone, which a day count cannot supply. The
        // check looks for the bare letter, so a quoted one would fail as well.
        QVERIFY(!rs.longTimeFormat.contains(u't'));
    }
    const QString amount = FieldText::floatToText(-1234.5, rs);
    QCOMPARE(FieldText::textToFloat(amount, u"Amount"_s, rs), -1234.5);
}

void tst_FieldText::patterns_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const double value = at(2013, 12, 31, 13, 30, 5);
    QTest::newRow("short month name")
        << u"d MMM yyyy"_s << u"HH:mm:ss"_s << value << u"31 Dec 2013 13:30:05"_s;
    // The value has no seconds, because "HH:mm" would not write them and the way back would then
    // miss the original.
    QTest::newRow("long month name") << u"MMMM d, yyyy"_s << u"HH:mm"_s
                                     << at(2013, 12, 31, 13, 30, 0) << u"December 31, 2013 13:30"_s;
    // The weekday follows from the date, a Tuesday, and has to be accepted again when the text is
    // read.
    QTest::newRow("weekday") << u"ddd, d MMM yyyy"_s << u"HH:mm:ss"_s << value
                             << u"Tue, 31 Dec 2013 13:30:05"_s;
    // Within quotes a doubled apostrophe stands for one, so 'o''clock' is written as o'clock.
    QTest::newRow("quoted quote") << u"dd/MM/yyyy"_s << u"HH 'o''clock' mm:ss"_s << value
                                  << u"31/12/2013 13 o'clock 30:05"_s;
    // A lower-case a writes the designator in lower case, though the settings hold "PM", and
    // reading has to accept it in that form.
    QTest::newRow("lone lower-case designator")
        << u"M/d/yyyy"_s << u"h:mm:ss a"_s << value << u"12/31/2013 1:30:05 pm"_s;
    QTest::newRow("milliseconds") << u"MM/dd/yyyy"_s << u"HH:mm:ss.zzz"_s
                                  << DateValue::fromDateAndMsecs(
                                         QDate(2013, 12, 31),
                                         QTime(13, 30, 5, 250).msecsSinceStartOfDay())
                                  << u"12/31/2013 13:30:05.250"_s;
    // With nothing between the parts only the fixed widths tell them apart: 20131231 is read as
    // four, two and two digits.
    QTest::newRow("year first, no separators")
        << u"yyyyMMdd"_s << u"HHmmss"_s << value << u"20131231 133005"_s;
}

void tst_FieldText::patterns()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(double, value);
    QFETCH(QString, text);

    // Only the two formats and the designators are replaced. All else, including the English month
    // and day names the rows expect, stays invariant.
    RegionalSettings rs = RegionalSettings::invariant();
    rs.shortDateFormat = shortDate;
    rs.longTimeFormat = longTime;
    rs.amDesignator = u"AM"_s;
    rs.pmDesignator = u"PM"_s;
    QCOMPARE(FieldText::dateTimeToText(value, rs), text);
    double back = -1;
    QVERIFY(FieldText::tryTextToDateTime(text, back, rs));
    QCOMPARE(back, value);
}

void tst_FieldText::cutToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // One character outside the 16-bit range, so QString stores it as a surrogate pair. The width
    // counts such a pair as one place and must never split it.
    const QString grin = u"\U0001F600"_s;
    QTest::newRow("shorter") << u"abc"_s << 5 << u"abc"_s;
    QTest::newRow("longer") << u"abcdef"_s << 5 << u"abcde"_s;
    // Four letters and the pair fill the five places, though they take six QChars; only the "e" is
    // cut.
    QTest::newRow("pair at the last place kept")
        << u"abcd"_s + grin + u"e"_s << 5 << u"abcd"_s + grin;
    QTest::newRow("pair past the last place dropped") << u"abcde"_s + grin << 5 << u"abcde"_s;
    QTest::newRow("pairs counted as one") << grin.repeated(5) << 5 << grin.repeated(5);
    QTest::newRow("more pairs than places") << grin.repeated(6) << 5 << grin.repeated(5);
    // A width of 0 means no limit, not an empty result.
    QTest::newRow("no width: no cut") << QString(300, u'x') << 0 << QString(300, u'x');
}

void tst_FieldText::cutToWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);

    QCOMPARE(FieldText::cutToWidth(text, width), expected);
}

// Runs under QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_FieldText)
#include "tst_FieldText.moc"
