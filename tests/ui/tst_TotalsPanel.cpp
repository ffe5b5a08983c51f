/*
 * Feeds hand-made DueTotals values to a TotalsPanel and checks what its labels show, hide and
 * explain. Test data is built without a bill table: householdTotals() gives four items with
 * matching counts, sums and estimate flags, and showTotals() carries them into the panel. Labels
 * are then looked up by object name or by text, so renaming one in the panel breaks these tests.
 * Tests that depend on visibility, size or focus show the widget and wait for its window first;
 * the tooltip texts are checked without showing anything.
 */
#include "schedule/DueTotals.h"
#include "support/TestSupport.h"
#include "ui/TotalsPanel.h"
#include "util/DateValue.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// Due dates are plain doubles counted in days, so the items get the same kind of value that
// DateValue makes from a QDate.
double at(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

// Rent received and due today; power not received, due in 3 days; a fortnightly
// subscription received for its first date and projected for its next.
DueTotals householdTotals()
{
    DueTotals totals;
    // The items stand in order of due date, because a window is described by how many items it
    // holds counted from the front of this list. Inserting one out of order would put the wrong
    // lines under the shorter windows.
    totals.items = {
        {u"Rent"_s, at(2026, 12, 18), 1200, DueItem::Received},
        {u"Power"_s, at(2026, 12, 21), 80.5, DueItem::NotReceived},
        {u"Streaming"_s, at(2026, 12, 30), 9.99, DueItem::Received},
        {u"Streaming"_s, at(2027, 1, 13), 9.99, DueItem::Projected},
    };
    // Each count includes the shorter windows before it: today holds Rent alone, 7 days holds Rent
    // and Power, and 30 days holds all four items.
    totals.held[DueToday] = 1;
    totals.held[DueDays7] = 2;
    totals.held[DueDays14] = 3;
    totals.held[DueDays30] = 4;
    // Running sums that match the counts above: 1200, then + 80.5 = 1280.5, + 9.99 = 1290.49, +
    // 9.99 = 1300.48. They are written out by hand and have to be changed together with the items.
    const double sums[] = {1200, 1280.5, 1290.49, 1300.48};
    // Today holds a received amount alone, so it is exact. From 7 days on the unreceived Power
    // bill is inside, which makes these windows estimates.
    const bool estimates[] = {false, true, true, true};
    for (int w = 0; w < DueWindowCount; ++w) {
        totals.amount[w] = sums[w];
        totals.estimate[w] = estimates[w];
    }
    return totals;
}

// Finds a child by type and object name. A missing child ends the whole test program through
// qFatal, so callers may use the result without a null check; QVERIFY could not serve here, since
// it returns without a value.
template<typename T> T *part(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

class TestTotalsPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and again for every data row. Expected texts such as
    // "12/18/2026" and "1,200.00" are in US form, so the guard has to live until cleanup().
    void init() { m_regional = std::make_unique<RegionalGuard>(usEnglish()); }
    void cleanup() { m_regional.reset(); }
    void legendShowsWithTheMark_data();
    void legendShowsWithTheMark();
    void legendIsNeverCut_data();
    void legendIsNeverCut();
    void totalListsWhatItHolds_data();
    void totalListsWhatItHolds();
    void longListSaysHowManyMore();
    void totalReachedByTabShowsItsList();

private:
    std::unique_ptr<RegionalGuard> m_regional;
};

void TestTotalsPanel::legendShowsWithTheMark_data()
{
    // One flag per window, in the order of the window index. The test reads DueWindowCount entries
    // from the list, so a shorter row would be read past its end.
    QTest::addColumn<QList<bool>>("estimates");
    QTest::addColumn<bool>("legend");
    QTest::newRow("no total estimated") << QList<bool>{false, false, false, false} << false;
    QTest::newRow("only the 30 days") << QList<bool>{false, false, false, true} << true;
    QTest::newRow("all") << QList<bool>{true, true, true, true} << true;
}

void TestTotalsPanel::legendShowsWithTheMark()
{
    QFETCH(QList<bool>, estimates);
    QFETCH(bool, legend);

    TotalsPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // There are no items and no sums here, so the legend can depend on nothing but the estimate
    // flags.
    DueTotals totals;
    for (int w = 0; w < DueWindowCount; ++w)
        totals.estimate[w] = estimates[w];
    panel.showTotals(totals);

    auto *shown = part<QLabel>(panel, "laEstimateLegend");
    QCOMPARE(shown->isVisible(), legend);
    // The legend says what the mark stands for, and so does the mark itself.
    QCOMPARE(shown->text(), u"* includes amounts not yet received or projected"_s);
    // Compared in all rows, also where nothing is estimated: the mark's tooltip does not depend on
    // whether the legend is visible.
    QCOMPARE(part<QLabel>(panel, "laDays30Estimate")->toolTip(), shown->text());
}

void TestTotalsPanel::legendIsNeverCut_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow column") << 200;
    QTest::newRow("first window") << 480;
    QTest::newRow("maximised") << 1400;
}

// The figures keep a reading width; the legend, longer than that in most languages,
// takes a second line rather than losing its end.
void TestTotalsPanel::legendIsNeverCut()
{
    QFETCH(int, width);
    TotalsPanel panel;
    panel.resize(width, 102);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    DueTotals totals;
    // One estimated window is enough to bring up the legend, whose room is measured below.
    totals.estimate[DueDays30] = true;
    panel.showTotals(totals);
    // adjustSize() may change the width as well as the height, so the width under test is set
    // again with the new height. Processing the events then lets the layout settle before the
    // geometry is read.
    panel.adjustSize();
    panel.resize(width, panel.height());
    QApplication::processEvents();

    auto *legend = part<QLabel>(panel, "laEstimateLegend");
    QVERIFY(legend->isVisible());
    // What shows of it: the label within what its parent and the panel show.
    const QRect inPanel(legend->mapTo(&panel, QPoint(0, 0)), legend->size());
    // Both rectangles are mapped into the panel's coordinates, since a label's own position is
    // relative to its parent and could not be intersected with the panel's rectangle.
    const QRect parentInPanel(legend->parentWidget()->mapTo(&panel, QPoint(0, 0)),
                              legend->parentWidget()->size());
    const QRect seen = inPanel & parentInPanel & panel.rect();
    // Measures the text wrapped at the visible width. The height of 10000 is just ample room, so
    // the result is the true height needed. The width is checked too, because a single word longer
    // than the line cannot be wrapped and sticks out.
    const QRect needed = legend->fontMetrics().boundingRect(QRect(0, 0, seen.width(), 10000),
                                                            Qt::TextWordWrap, legend->text());
    QVERIFY2(needed.width() <= seen.width() && needed.height() <= seen.height(),
             qPrintable(u"the legend needs %1x%2 and shows %3x%4"_s.arg(needed.width())
                            .arg(needed.height())
                            .arg(seen.width())
                            .arg(seen.height())));
}

void TestTotalsPanel::totalListsWhatItHolds_data()
{
    // "value" is the object name of the label with the total, "caption" the text of the label
    // beside it, and "lines" the expected tooltip: a heading with the sum, then one line per item.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");

    const QString rent = u"12/18/2026, Rent: 1,200.00"_s;
    const QString power = u"12/21/2026, Power: 80.50 * not yet received"_s;
    QTest::newRow("today") << u"laDueToday"_s << u"Today:"_s
                           << QStringList{u"Due today: 1,200.00"_s, rent};
    QTest::newRow("7 days") << u"laDueDays7"_s << u"7 days:"_s
                            << QStringList{u"Due within 7 days: 1,280.50"_s, rent, power};
    QTest::newRow("30 days") << u"laDueDays30"_s << u"30 days:"_s
                             << QStringList{u"Due within 30 days: 1,300.48"_s, rent, power,
                                            u"12/30/2026, Streaming: 9.99"_s,
                                            u"1/13/2027, Streaming: 9.99 * projected"_s};
}

void TestTotalsPanel::totalListsWhatItHolds()
{
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);

    TotalsPanel panel;
    panel.showTotals(householdTotals());
    auto *total = panel.findChild<QLabel *>(value);
    QVERIFY(total);
    QCOMPARE(total->toolTip(), lines.join(u'\n'));
    // The caption beside it explains it as well.
    QLabel *captionLabel = nullptr;
    // The caption is searched by its text. If several labels carried the same text, the last one
    // found would be used.
    for (QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->text() == caption)
            captionLabel = label;
    }
    QVERIFY(captionLabel);
    QCOMPARE(captionLabel->toolTip(), total->toolTip());
    // A screen reader hears the total by its name, then what it holds.
    QCOMPARE(total->accessibleName(), lines.first());
    // The heading is the accessible name, so the description starts with the second line. All
    // windows but today are estimates in householdTotals(), and for them the word "estimated"
    // comes first, in place of the visible mark.
    QStringList described = lines.mid(1);
    if (value != u"laDueToday")
        described.prepend(u"estimated"_s);
    QCOMPARE(total->accessibleDescription(), described.join(u'\n'));

    // An empty window says so instead of listing nothing.
    panel.showTotals(DueTotals());
    QCOMPARE(total->toolTip(),
             lines.first().section(u':', 0, 0) + u": 0.00\nNothing falls due in this period."_s);
}

void TestTotalsPanel::longListSaysHowManyMore()
{
    QList<DueItem> items;
    // 23 bills give 20 lines and a closing "and 3 more", 21 in all. Bill 0 is due on December 1,
    // so index 19 is Bill 19 on December 20, the last one written out.
    for (int i = 0; i < 23; ++i)
        items.append({u"Bill %1"_s.arg(i), at(2026, 12, 1 + i), 10, DueItem::Received});
    const QStringList lines = TotalsPanel::heldLines(items);
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines[19], u"12/20/2026, Bill 19: 10.00"_s);
    QCOMPARE(lines.last(), u"and 3 more"_s);
    // No due date and no payee are said in words, not as 1899 or an empty name.
    QCOMPARE(TotalsPanel::heldLines({{QString(), 0, 5, DueItem::NotReceived}}),
             QStringList{u"no due date, (no payee): 5.00 * not yet received"_s});
}

void TestTotalsPanel::totalReachedByTabShowsItsList()
{
    QWidget window;
    // The line edit is created before the panel, and Qt's tab chain follows the order of creation,
    // so one Tab from it enters the panel. The window owns all these widgets and frees them when
    // it goes out of scope.
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    layout->addWidget(before);
    auto *panel = new TotalsPanel(&window);
    layout->addWidget(panel);
    panel->showTotals(householdTotals());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keyboard focus needs an active window, and activation arrives through the event loop. That
    // is why the focus checks retry instead of comparing once.
    window.activateWindow();
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());

    QTest::keyClick(before, Qt::Key_Tab);
    auto *today = part<QLabel>(*panel, "laDueToday");
    QTRY_VERIFY(today->hasFocus());
    // The tooltip has to appear through keyboard focus alone; no mouse event is sent in this test.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), today->toolTip());
}

QTEST_MAIN(TestTotalsPanel)
#include "tst_TotalsPanel.moc"
