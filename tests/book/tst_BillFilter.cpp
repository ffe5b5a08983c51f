/*
 * Runs a search text and a view against a fixed list of bills and compares the keys of those let
 * through. Each row of matches() is checked twice, once with the filter folding the bill's texts
 * itself and once with texts folded beforehand, and both must give the same list. Due dates are
 * offsets from a fixed today, so the views do not depend on the day the test runs. Two further
 * tests cover the list of searched texts and the folding itself.
 */
#include "book/BillFilter.h"
#include "support/RegionalPresets.h"
#include "util/DateValue.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// Today is 10 May 2013.
const double kToday = DateValue::fromDate(QDate(2013, 5, 10));

// An amount of std::nullopt is a bill without an amount, which the filter has to tell apart from
// an amount of 0.
Bill bill(const QString &payee, const QString &notes, std::optional<double> amount, double due,
          bool received, bool paid)
{
    Bill b;
    b.payee = payee;
    b.notes = notes;
    b.amount = amount;
    b.dueDate = due;
    b.received = received ? BillFlag::yes() : BillFlag::no();
    b.paid = paid ? BillFlag::yes() : BillFlag::no();
    return b;
}

// The key names a bill in the expected lists; it is plain ASCII, so fromLatin1 turns it into a
// QString unchanged.
struct Named {
    const char *key;
    Bill bill;
};

// A small book: one bill for each thing the search and the views tell apart.
const QList<Named> &fixture()
{
    // Built at the first call and shared by all rows after it, which is fine as the tests only
    // read it.
    static const QList<Named> bills = {
        {"cafe", bill(u"Café Müller"_s, u"Frühstück"_s, 12.5, kToday + 3, true, false)},
        {"rent", bill(u"Rent"_s, u"flat 3, 2nd floor"_s, 1200, kToday - 2, true, false)},
        {"power", bill(u"POWER Co"_s, QString(), 120.75, kToday + 6, false, false)},
        {"water", bill(u"Water"_s, u"(a+b)*? [x] ^$ \\d"_s, 120, kToday + 7, true, false)},
        {"arabic", bill(u"كهرباء"_s, u"فاتورة"_s, 45, kToday + 20, false, false)},
        {"paidLate", bill(u"Phone"_s, QString(), 30, kToday - 5, true, true)},
        {"noAmount", bill(u"Gift"_s, u"ask"_s, std::nullopt, kToday, false, false)},
        {"nan", bill(u"Broken"_s, QString(), std::nan(""), kToday + 1, true, false)},
        {"dueTonight", bill(u"Late fee"_s, QString(), 5, kToday + 0.75, true, false)},
    };
    return bills;
}

} // namespace

// Which bills a search text and a view let through, over the small book above.
class TestBillFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void everySearchedTextIsSearched();
    void foldDropsCaseAndAccents();
};

void TestBillFilter::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("expected");

    // Expected lists keep the order of the fixture, because matches() collects the keys in that
    // order and compares whole lists.
    const QStringList all = {u"cafe"_s,     u"rent"_s,     u"power"_s, u"water"_s,     u"arabic"_s,
                             u"paidLate"_s, u"noAmount"_s, u"nan"_s,   u"dueTonight"_s};
    QTest::newRow("empty text, All") << QString() << int(BillFilter::All) << false << all;
    QTest::newRow("blanks only") << u"   "_s << int(BillFilter::All) << false << all;
    QTest::newRow("case") << u"power co"_s << int(BillFilter::All) << false
                          << QStringList{u"power"_s};
    QTest::newRow("accent typed bare")
        << u"cafe muller"_s << int(BillFilter::All) << false << QStringList{u"cafe"_s};
    QTest::newRow("accent typed with accent")
        << u"MÜLLER"_s << int(BillFilter::All) << false << QStringList{u"cafe"_s};
    QTest::newRow("notes") << u"fruhstuck"_s << int(BillFilter::All) << false
                           << QStringList{u"cafe"_s};
    // Taken as a regular expression, this text could match nothing at all and so would let every
    // bill through.
    QTest::newRow("regex characters are text")
        << u"(a+b)*?"_s << int(BillFilter::All) << false << QStringList{u"water"_s};
    QTest::newRow("backslash and brackets")
        << u"[x] ^$ \\d"_s << int(BillFilter::All) << false << QStringList{u"water"_s};
    // As a pattern a dot would match all bills. The amounts 12.5 and 120.75 have a dot when
    // written out, yet a dot alone does not find them either.
    QTest::newRow("a dot is no wildcard")
        << u"."_s << int(BillFilter::All) << false << QStringList{};
    QTest::newRow("right-to-left text")
        << u"فاتورة"_s << int(BillFilter::All) << false << QStringList{u"arabic"_s};
    QTest::newRow("nothing found") << u"zzz"_s << int(BillFilter::All) << false << QStringList{};
    QTest::newRow("very long text")
        << QString(5000, u'r') << int(BillFilter::All) << false << QStringList{};
    // A number without decimals stands for its whole part, so 120 finds 120 and 120.75. It is not
    // compared digit by digit: 1200 is not found.
    QTest::newRow("whole number finds every amount of it")
        << u"120"_s << int(BillFilter::All) << false << QStringList{u"power"_s, u"water"_s};
    QTest::newRow("decimals find the one amount")
        << u"120.75"_s << int(BillFilter::All) << false << QStringList{u"power"_s};
    QTest::newRow("grouped number")
        << u"1,200"_s << int(BillFilter::All) << false << QStringList{u"rent"_s};
    // The same amount as 120.75 above, read with the comma as the decimal separator because the
    // row asks for German formats.
    QTest::newRow("German decimal comma")
        << u"120,75"_s << int(BillFilter::All) << true << QStringList{u"power"_s};
    QTest::newRow("German grouping")
        << u"1.200,00"_s << int(BillFilter::All) << true << QStringList{u"rent"_s};
    // The 3 is found in "flat 3" of the notes; the phone bill's amount of 30 is not a match.
    QTest::newRow("number also in the notes")
        << u"3"_s << int(BillFilter::All) << false << QStringList{u"rent"_s};
    // The gift bill has no amount, and that is not treated as 0. The zeros inside 120, 1200 and 30
    // do not count either.
    QTest::newRow("zero finds no empty amount")
        << u"0"_s << int(BillFilter::All) << false << QStringList{};
    // The phone bill is older still but paid, so it is left out. Bills due today are not overdue,
    // whether at 0 or at 0.75 of the day.
    QTest::newRow("Overdue: unpaid and before today")
        << QString() << int(BillFilter::Overdue) << false << QStringList{u"rent"_s};
    // Today counts as the first of the 7 days, so the power bill at 6 days is the last one in and
    // the water bill at 7 days is out. A missing or broken amount does not keep a bill from this
    // view.
    QTest::newRow("Due within 7 days: overdue and the next 6 days, unpaid")
        << QString() << int(BillFilter::DueWithin7Days) << false
        << QStringList{u"cafe"_s, u"rent"_s, u"power"_s, u"noAmount"_s, u"nan"_s, u"dueTonight"_s};
    QTest::newRow("Not received") << QString() << int(BillFilter::NotReceived) << false
                                  << QStringList{u"power"_s, u"arabic"_s, u"noAmount"_s};
    QTest::newRow("view and text together")
        << u"co"_s << int(BillFilter::NotReceived) << false << QStringList{u"power"_s};
}

void TestBillFilter::matches()
{
    QFETCH(QString, text);
    QFETCH(int, view);
    QFETCH(bool, german);
    QFETCH(QStringList, expected);

    BillFilter filter;
    // The fetched bool hides the function of the same name here, so the function needs its
    // namespace in front.
    filter.setText(text, german ? TestSupport::german() : usEnglish());
    filter.setView(BillFilter::View(view));
    filter.setToday(kToday);
    QStringList passed;
    QStringList passedFolded;
    for (const Named &named : fixture()) {
        if (filter.accepts(named.bill))
            passed << QString::fromLatin1(named.key);
        if (filter.accepts(named.bill, BillFilter::foldedTexts(named.bill)))
            passedFolded << QString::fromLatin1(named.key);
    }
    QCOMPARE(passed, expected);
    // Texts folded once ahead, as the card list keeps them, match the same bills.
    QCOMPARE(passedFolded, expected);
}

// A text that a bill lists as searched is found on its own, folded ahead or not,
// and a text that it does not list (the e-mail address here) is not.
void TestBillFilter::everySearchedTextIsSearched()
{
    BillFilter filter;
    filter.setText(u"zebra unique"_s, usEnglish());
    const auto texts = Bill::searchedTexts();
    // Each entry is a pointer to a text member of Bill. A new bill with just that one text filled
    // is made each time, so a match can come from no other text, and an entry added to the list is
    // tested without a change here.
    for (size_t i = 0; i < texts.size(); ++i) {
        Bill only;
        only.*texts[i] = u"The ZEBRA Ünique one"_s;
        QVERIFY2(filter.accepts(only), qPrintable(QString::number(i)));
        QVERIFY2(filter.accepts(only, BillFilter::foldedTexts(only)),
                 qPrintable(QString::number(i)));
    }
    Bill elsewhere;
    elsewhere.remindEmail = u"zebra unique"_s;
    QVERIFY(!filter.accepts(elsewhere));
    QVERIFY(!filter.accepts(elsewhere, BillFilter::foldedTexts(elsewhere)));
}

void TestBillFilter::foldDropsCaseAndAccents()
{
    // Both words lose case and accents while the blank between them stays, so a search over
    // several words still fits.
    QCOMPARE(BillFilter::fold(u"Ärger ÉTÉ"_s), u"arger ete"_s);
    QCOMPARE(BillFilter::fold(u"ABC"_s), u"abc"_s);
    // Nothing but marks folds to nothing, and text without letters stays.
    QCOMPARE(BillFilter::fold(u"\u0301"_s), QString());
    // Digits, the comma and the currency sign come out as they went in.
    QCOMPARE(BillFilter::fold(u"12,50 €"_s), u"12,50 €"_s);
}

QTEST_GUILESS_MAIN(TestBillFilter)
#include "tst_BillFilter.moc"
