/*
 * Checks that texts already on screen change when a translator is installed and return to English
 * when it is removed. A translator that puts marks around every text takes the place of a real
 * language: a text without marks was never translated or not set again. Each test builds pages on
 * a small book, reads a list of texts through a lambda, and compares that list before, during and
 * after. The clock and the regional settings are fixed, so dates and amounts in the texts stay the
 * same.
 */
#include "book/BillBookFixture.h"
#include "model/BillTables.h"
#include "schedule/DueTotals.h"
#include "support/TestSupport.h"
#include "ui/BillActions.h"
#include "ui/BillsPage.h"
#include "ui/HistoryPage.h"
#include "ui/TotalsPanel.h"
#include "ui/editors/CalculatorPopup.h"
#include "ui/editors/DbNumberEdit.h"
#include "ui/views/BillListView.h"
#include "ui/views/HistoryGrid.h"
#include "util/DateValue.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// Every text in "«…»": what it wraps was marked, and what shows the wrapped text
// was set again when the language changed.
class WrappingTranslator : public QTranslator {
public:
    // Context and plural count are ignored. Values filled in after the translation end up inside
    // the marks.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return u"\u00AB"_s + QString::fromUtf8(sourceText) + u"\u00BB"_s;
    }
    // No file is loaded, so the base class would call itself empty; installTranslator would then
    // return false and announce no language change.
    bool isEmpty() const override { return false; }
};

QString wrapped(const QString &text)
{
    return u"\u00AB"_s + text + u"\u00BB"_s;
}

// Finds a widget or action by object name at any depth. A missing name ends the program, so
// callers can use the result without a check.
template<typename T> T *part(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// The label whose buddy is the widget of that name.
QLabel *captionOf(QWidget &parent, const char *name)
{
    QWidget *buddy = part<QWidget>(parent, name);
    const auto labels = parent.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() == buddy)
            return label;
    }
    // qFatal does not return, so no value is needed here.
    qFatal("no label for %s", name);
}

} // namespace

// The Bills and History pages speak the language installed while they are shown,
// and English again once it is removed.
class TestBillsRetranslation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesFollowTheLanguage();
    void linesAndNamesSetLaterFollowTheLanguage();
};

// The texts cover the kinds that are easily forgotten in a language change: captions, names for
// screen readers, placeholders, tooltips, list items, table headings and lines computed from data.
void TestBillsRetranslation::pagesFollowTheLanguage()
{
    RegionalGuard regional(usEnglish());
    FixedClock clock(QDate(2024, 5, 1));
    FakeShell shell;
    BookTest::Book b;
    b.addBill(BookTest::hexName(1), "[main]\r\nName=Rent\r\nAmount=5\r\nPeriod=1\r\n");
    b.addBill(BookTest::hexName(2), "[main]\r\nName=Water\r\nAmount=5\r\nPeriod=1\r\n");
    b.book.OpenTables();

    std::unique_ptr<RecordTable> history = BillTables::createHistory();
    history->Open();
    history->Append();
    // Paid in April 2024 with the clock at 1 May 2024, so the 12.50 counts for this year and last
    // year stays at 0.00.
    history->Fields()[BillTables::HPaidOn]->SetAsDateTime(DateValue::fromDate(QDate(2024, 4, 2)));
    history->Fields()[BillTables::HAmount]->SetAsFloat(12.5);
    history->Fields()[BillTables::HName]->SetAsString(u"Power"_s);
    history->Post();

    // Owns both pages. It is declared after the book and the history table, so it is destroyed
    // before them and the pages never outlive the data they refer to.
    QWidget window;
    auto *page = new BillsPage(b.book, &window);
    auto *historyPage = new HistoryPage(*history, &window);
    QMenu edit;
    page->actions().fillEditMenu(edit);
    DueTotals totals;
    // Set by hand, so the "Due today" line does not depend on how totals are computed.
    totals.amount[0] = 5;
    totals.estimate[0] = true;
    page->totals()->showTotals(totals);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QComboBox *view = page->viewChoice();
    // Not the first item, so a list that is refilled without restoring its choice is noticed
    // below.
    view->setCurrentIndex(3);
    auto *period = part<QComboBox>(*page, "cbBillPeriod");
    const int periodIndex = period->currentIndex();
    QCOMPARE(period->currentText(), u"Monthly"_s);
    QAbstractItemModel *historyTitles = part<HistoryGrid>(*historyPage, "JvDBUltimGrid1")->model();

    // Everything checked below, as it reads now.
    const auto texts = [&] {
        return QStringList{
            part<QPushButton>(*page, "btAddNew")->text(),
            captionOf(*page, "edPayee")->text(),
            part<QWidget>(*page, "edPayee")->accessibleName(),
            part<QAbstractButton>(*page, "ckPaid")->text(),
            part<QLabel>(*page, "laEstimateLegend")->text(),
            part<QLabel>(*page, "laDueToday")->accessibleName(),
            page->searchField()->placeholderText(),
            page->shownLine()->text(),
            view->itemText(1),
            view->currentText(),
            period->currentText(),
            part<QLineEdit>(*page, "edDueDate")->placeholderText(),
            part<DbNumberEdit>(*page, "edAmount")->dropDownButton()->accessibleName(),
            part<QAction>(edit, "mnAddNew")->text(),
            historyTitles->headerData(0, Qt::Horizontal).toString(),
            part<QLabel>(*historyPage, "laYearTotals")->text(),
            part<QWidget>(*historyPage, "JvDBUltimGrid1")->accessibleName(),
            part<QLabel>(*page, "laDueToday")->toolTip(),
        };
    };
    const QStringList english = texts();
    const QStringList expectedEnglish{
        u"Add New"_s,
        u"Payee:"_s,
        u"Payee"_s,
        u"Paid"_s,
        u"* includes amounts not yet received or projected"_s,
        u"Due today: 5.00"_s,
        u"Search (Ctrl+F)"_s,
        u"Shown: 2 bills, total 10.00"_s,
        u"Overdue"_s,
        u"Not received"_s,
        u"Monthly"_s,
        u"No due date"_s,
        u"Open calculator"_s,
        u"Add &New"_s,
        u"Paid On"_s,
        u"This year so far: 12.50\nLast year: 0.00"_s,
        u"History"_s,
        u"Due today: 5.00\nNothing falls due in this period."_s,
    };
    QCOMPARE(english, expectedEnglish);

    WrappingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The change reaches the widgets through events, so these have to be handled before the texts
    // are read.
    QCoreApplication::processEvents();
    // A text is wrapped once for each translation it goes through. The "Due today" caption is
    // translated first and then placed in a line that is translated too, hence the double marks.
    // The tooltip joins two translated lines with a plain line break.
    const QStringList expectedWrapped{
        wrapped(u"Add New"_s),
        wrapped(u"Payee:"_s),
        wrapped(u"Payee:"_s), // the colon is inside the wrapped text
        wrapped(u"Paid"_s),
        wrapped(u"* includes amounts not yet received or projected"_s),
        wrapped(wrapped(u"Due today"_s) + u": 5.00"_s),
        wrapped(u"Search (Ctrl+F)"_s),
        // The count is given to the plural form.
        wrapped(u"Shown: 2 bills, total 10.00"_s),
        wrapped(u"Overdue"_s),
        wrapped(u"Not received"_s),
        wrapped(u"Monthly"_s),
        wrapped(u"No due date"_s),
        wrapped(u"Open calculator"_s),
        wrapped(u"Add &New"_s),
        wrapped(u"Paid On"_s),
        wrapped(u"This year so far: 12.50\nLast year: 0.00"_s),
        wrapped(u"History"_s),
        wrapped(wrapped(u"Due today"_s) + u": 5.00"_s) + u"\n"_s +
            wrapped(u"Nothing falls due in this period."_s),
    };
    QCOMPARE(texts(), expectedWrapped);
    // The lists keep the item the user or the bill chose.
    QCOMPARE(view->currentIndex(), 3);
    QCOMPARE(period->currentIndex(), periodIndex);

    // A line computed later comes in the language of the moment, too.
    page->searchField()->setText(u"Rent"_s);
    QCOMPARE(page->shownLine()->text(), wrapped(u"Shown: 1 bill, total 5.00"_s));
    // Brings back both bills, since the comparison after the removal expects "2 bills, total
    // 10.00" again.
    page->searchField()->clear();

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCoreApplication::processEvents();
    QCOMPARE(texts(), expectedEnglish);
    QCOMPARE(view->currentIndex(), 3);
    QCOMPARE(period->currentIndex(), periodIndex);
}

// Texts shown only in some states: the snooze line, the list's hint, the
// calculator's key names for screen readers.
void TestBillsRetranslation::linesAndNamesSetLaterFollowTheLanguage()
{
    RegionalGuard regional(usEnglish());
    FixedClock clock(QDate(2024, 5, 1));
    FakeShell shell;
    BookTest::Book b;
    b.addBill(BookTest::hexName(1),
              "[main]\r\nName=Rent\r\nAmount=5\r\nSnoozedUntil=2024-05-10\r\n");
    b.book.OpenTables();

    QWidget window;
    auto *page = new BillsPage(b.book, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->searchField()->setText(u"zzz"_s);
    // The cast is unchecked and relies on edAmount opening a calculator as its popup.
    auto *calculator =
        static_cast<CalculatorPopup *>(part<DbNumberEdit>(*page, "edAmount")->popup());

    const auto texts = [&] {
        return QStringList{
            part<QLabel>(*page, "laSnoozedUntil")->text(),
            part<QPushButton>(*page, "btClearSnooze")->text(),
            page->billList()->accessibleDescription(),
            calculator->display()->accessibleName(),
        };
    };
    const QStringList english{u"snoozed until 5/10/2024"_s, u"&Remind again"_s,
                              u"No bill matches the search or the chosen view."_s,
                              u"Calculator display"_s};
    QCOMPARE(texts(), english);
    // Keys are looked up by the name a screen reader would say, so this lookup shows which
    // language the names are in.
    QVERIFY(calculator->key(u"Equals"_s));

    WrappingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents();
    QCOMPARE(texts(),
             (QStringList{wrapped(u"snoozed until 5/10/2024"_s), wrapped(u"&Remind again"_s),
                          wrapped(u"No bill matches the search or the chosen view."_s),
                          wrapped(u"Calculator display"_s)}));
    // The key now answers to its translated name, which proves that the names were set again and
    // not only the display's.
    QVERIFY(calculator->key(wrapped(u"Equals"_s)));
    QVERIFY(calculator->key(u"7"_s)); // a digit is named by itself

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCoreApplication::processEvents();
    QCOMPARE(texts(), english);
    QVERIFY(calculator->key(u"Equals"_s));
}

// The pages are widgets, so a full QApplication is needed.
QTEST_MAIN(TestBillsRetranslation)
#include "tst_BillsRetranslation.moc"
