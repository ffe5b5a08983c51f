/*
 * Checks the list of bill cards from the table up to the painted pixels. A fixture builds a fresh
 * in-memory bill table with a fixed date and US texts for every test; the tests then change that
 * table or send keys, clicks and searches to a real view, and compare table, model, filter and
 * view with each other. Rows have two numberings: the bill model counts table rows, while the view
 * and its filter count shown cards, so the two agree only as long as nothing is filtered out.
 * Painting is tested without a window, by letting the delegate draw into an image and counting
 * coloured pixels. The order within a test matters, because later steps build on the rows, the
 * current bill and the pending edit left by earlier ones.
 */
#include "book/BillBook.h"
#include "model/BillTables.h"
#include "schedule/DueTotals.h"
#include "support/TestSupport.h"
#include "ui/views/BillCardDelegate.h"
#include "ui/views/BillCardLayout.h"
#include "ui/views/BillFilterModel.h"
#include "ui/views/BillListModel.h"
#include "ui/views/BillListView.h"
#include "ui/views/ReadableColors.h"
#include "ui/views/StatusMark.h"
#include "util/Clock.h"
#include "util/DateValue.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QIdentityProxyModel>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// The table keeps a date as a count of days with the time of day as the fraction, so at(2013, 5,
// 13, 12) is the value for 13 May plus 0.5.
double at(int y, int m, int d, int hour = 0)
{
    // Dividing by 24.0 keeps the fraction; an integer division would turn every hour below 24 into
    // 0.
    return DateValue::fromDate(QDate(y, m, d)) + hour / 24.0;
}

// How the list asks a card of the given width to paint itself.
QStyleOptionViewItem cardOption(int width = 168)
{
    // The state holds neither selection nor focus, so a card painted with this option is a plain
    // one; tests that need more add the flags themselves.
    QStyleOptionViewItem option;
    // The rectangle starts at the origin, so card coordinates are also pixel coordinates in an
    // image of the same size.
    option.rect = QRect(0, 0, width, 65);
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    option.state = QStyle::State_Enabled;
    return option;
}

// The status mark as the main window computes it on every fetch.
void computeMark(RecordTable &table)
{
    // The mark depends on the paid flag, the due date and the fixed clock, so a test gets a
    // certain mark by choosing the due date relative to 10 May 2013.
    const auto &f = table.Fields();
    const QString mark = StatusMark(f[BillTables::Paid]->IsFlagSet(),
                                    f[BillTables::DueDate]->AsDateTime(), Clock::today());
    // Without a mark nothing is written, so the field keeps the value it had when the callback was
    // entered.
    if (!mark.isEmpty())
        f[BillTables::Icon]->SetAsString(mark);
}

// Passes a model on and notes every role a reader asks it for.
class RoleRecorder : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Noted before passing on, so the list holds the roles in the order they were asked for,
        // repeated ones included.
        roles << role;
        return QIdentityProxyModel::data(index, role);
    }
    // Mutable because data() is const. It grows with every read through this proxy, so a test
    // clears it right before the call it wants to measure; reads made directly on the source model
    // are not noted.
    mutable QList<int> roles;
};

// Exact match for the solid inside of a mark. Blended edge pixels do not count, so this test is
// stricter than isReddish().
bool isPureRed(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// Red text edges blend with the background, so any clearly reddish pixel counts.
bool isReddish(QRgb pixel)
{
    // Half-blended red on white, about (255, 128, 128), counts: 255 > 200, the difference of 127
    // is above 60, and green equals blue. Grey edges of black text fail because red and green are
    // equal, and an orange such as (255, 165, 0) fails because green and blue lie too far apart.
    return qRed(pixel) > 200 && qRed(pixel) - qGreen(pixel) > 60 &&
           std::abs(qGreen(pixel) - qBlue(pixel)) < 12;
}

// Works in raw image pixels and ignores the device pixel ratio, so for a high-resolution image the
// caller converts the rectangle with toDevice() first.
int countPixels(const QImage &image, const QRect &deviceRect, bool (*test)(QRgb))
{
    int count = 0;
    // Clipping keeps pixel() inside the image. If nothing overlaps, the empty rectangle has its
    // bottom above its top, the loops do not run and the count is 0.
    const QRect r = deviceRect.intersected(image.rect());
    // bottom() and right() of a QRect name the last row and column inside it, hence <= in both
    // loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

QRect toDevice(const QRect &r, int ratio)
{
    // Scales corner and size, not the right and bottom edges, because those are inclusive: a
    // rectangle at x 10 with width 5 becomes x 20 with width 10, ending at pixel 29, whereas
    // doubling its right edge of 14 would end it at 28.
    return QRect(r.topLeft() * ratio, r.size() * ratio);
}

} // namespace

// The bill cards: colours and marks, card sizes, the model over the bill table
// and the keyboard and mouse rules of the list. Today is 10 May 2013.
class TestViewsBillList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after every test function, and again for every
    // data row, so no bill or view carries over from one row to the next.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the suffix _data with the test of the same name and runs that test
    // once per row; renaming one without the other breaks the pair.
    void colourAndMark_data();
    void colourAndMark();
    void cardCount_data();
    void cardCount();
    void cardTextsStayWithinReadingWidth_data();
    void cardTextsStayWithinReadingWidth();
    void viewSharesItsHeightAmongCards();
    void modelFollowsTableWithoutStaleRows();
    void currentCardFollowsTableBothWays();
    void pendingNewBillSurvivesTheList();
    void downPastLastCardSetsEof();
    void filterNeverMovesTheTable();
    void filterKeepsUpWithRowsAddedAndRemovedBeforeOthers();
    void theSumOfAllCardsFollowsChangesBeforeAnySearch();
    void movingTheCurrentBillRepaintsOnlyTwoCards();
    void changedCardIsRepaintedWhereTheListShowsIt();
    void emptyListShowsItsHint();
    void accessibleTexts();
    void markAndRedDateExplainThemselvesOnHover();
    void aCardIsPaintedFromOneRead();
    void cardPaintsMarkAtHighDpi();
    void cardKeepsTheWholeDueDate_data();
    void cardKeepsTheWholeDueDate();
    void coloursStayReadable_data();
    void coloursStayReadable();
    void currentCardIsMoneyGreenWithAndWithoutFocus();

private:
    // Leaves the new bill as the table's current one, so a test may go on with Edit() at once. A
    // due value of 0 means that no due date is set.
    void addBill(const QString &payee, double due, double amount, const QString &paid = u"N"_s);
    // The default height of 262 gives four cards of 65 pixels.
    void showView(int height = 262);
    // The row is that of the shown card, not of the table; the point is in viewport coordinates,
    // as mouse events need it.
    QPoint cardCenter(int row) const;
    // The payees of the cards shown, top to bottom.
    QStringList shownPayees() const;

    // Declared from the surroundings to the view that depends on them, so the reverse order of
    // destruction would also take the view down before the table.
    std::unique_ptr<RegionalGuard> m_regional;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<FakeShell> m_shell;
    std::unique_ptr<RecordTable> m_bills;
    std::unique_ptr<BillListView> m_view;
};

void TestViewsBillList::init()
{
    // Comes first because the expected texts, such as 5/9/2013 and 1,200.00, are written in the US
    // format.
    m_regional = std::make_unique<RegionalGuard>(usEnglish());
    m_clock = std::make_unique<FixedClock>(QDate(2013, 5, 10));
    m_shell = std::make_unique<FakeShell>();
    m_bills = BillTables::createBills();
    // Connected before Open(), so the marks are computed from the first record on.
    m_bills->OnCalcFields = computeMark;
    m_bills->Open();
}

void TestViewsBillList::cleanup()
{
    // Undoes init() backwards: the view was built on a reference to the table, so it has to go
    // before the table does. Tests that never created a view reach this with a null pointer, for
    // which reset() does nothing.
    m_view.reset();
    m_bills.reset();
    m_shell.reset();
    m_clock.reset();
    m_regional.reset();
}

void TestViewsBillList::addBill(const QString &payee, double due, double amount,
                                const QString &paid)
{
    // Append() opens a pending record, the fields fill it, and Post() ends the pending state; the
    // tests count on the table being back in browse state afterwards.
    m_bills->Append();
    auto &f = m_bills->Fields();
    // Skipping the field leaves the due date unset, where writing 0 would store a real value.
    if (due != 0)
        f[BillTables::DueDate]->SetAsDateTime(due);
    // The amount is written even when it is 0, so a test that wants a bill without an amount has
    // to clear the field afterwards.
    f[BillTables::Amount]->SetAsFloat(amount);
    f[BillTables::Name]->SetAsString(payee);
    f[BillTables::Paid]->SetAsString(paid);
    m_bills->Post();
}

void TestViewsBillList::showView(int height)
{
    m_view = std::make_unique<BillListView>(*m_bills);
    // Without a frame the viewport is as high as the view, so the expected card heights can be
    // worked out from the height passed in.
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->resize(185, height);
    m_view->show();
    // Geometry and mouse events are only dependable once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Resizing alone keeps the number of cards and stretches them; this call is what picks the
    // number that fits the height.
    m_view->calculateRowHeight();
}

QPoint TestViewsBillList::cardCenter(int row) const
{
    // Uses the view's own model, so with a search active row 1 is the second card shown, whatever
    // its row in the table.
    return m_view->visualRect(m_view->model()->index(row, 0)).center();
}

QStringList TestViewsBillList::shownPayees() const
{
    // Reads the filter rather than the bill model, so hidden bills are missing and the order is
    // that on screen.
    const BillFilterModel &shown = *m_view->filterModel();
    QStringList names;
    for (int row = 0; row < shown.rowCount(); ++row)
        names << shown.index(row, 0).data(BillListModel::PayeeRole).toString();
    return names;
}

void TestViewsBillList::colourAndMark_data()
{
    // With 10 May as today, unpaid bills fall into three groups: due before today gives O, due in
    // 0 to 3 days gives M, later gives no mark. The rows stand on both sides of each border.
    QTest::addColumn<double>("due");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("red");

    QTest::addColumn<QString>("words");

    QTest::newRow("due yesterday: overdue")
        << at(2013, 5, 9) << u"N"_s << u"O"_s << true << u"Overdue since 5/9/2013"_s;
    QTest::newRow("due today") << at(2013, 5, 10) << u"N"_s << u"M"_s << true << u"Due today"_s;
    QTest::newRow("due in 1 day") << at(2013, 5, 11) << u"N"_s << u"M"_s << true
                                  << u"Due tomorrow"_s;
    QTest::newRow("due in 2 days")
        << at(2013, 5, 12) << u"N"_s << u"M"_s << true << u"Due in 2 days"_s;
    QTest::newRow("due in 3 days")
        << at(2013, 5, 13) << u"N"_s << u"M"_s << true << u"Due in 3 days"_s;
    QTest::newRow("due in 4 days") << at(2013, 5, 14) << u"N"_s << QString() << false << QString();
    // Noon on 13 May is 3.5 days after the start of 10 May. The day decides, not the hour:
    // rounding up would make it 4 days and lose the mark.
    QTest::newRow("due 13 May at noon")
        << at(2013, 5, 13, 12) << u"N"_s << u"M"_s << true << u"Due in 3 days"_s;
    // The first moment outside the range, half a day after the row above.
    QTest::newRow("due 14 May at midnight")
        << at(2013, 5, 14, 0) << u"N"_s << QString() << false << QString();
    // Being paid wins over any due date, however old.
    QTest::newRow("paid long overdue")
        << at(2012, 1, 1) << u"Y"_s << QString() << false << QString();
    QTest::newRow("paid due today") << at(2013, 5, 10) << u"Y"_s << QString() << false << QString();
    // Only the capital letter counts as paid, so this bill is treated like any other unpaid one.
    QTest::newRow("lower-case y is unpaid")
        << at(2013, 5, 9) << u"y"_s << u"O"_s << true << u"Overdue since 5/9/2013"_s;
    // The 0.0 makes addBill() leave the field empty. The mark follows from day zero lying far in
    // the past, but the words say that the date is missing instead of naming that day.
    QTest::newRow("empty due date reads as day zero")
        << 0.0 << u"N"_s << u"O"_s << true << u"No due date: counted as overdue"_s;
}

void TestViewsBillList::colourAndMark()
{
    QFETCH(double, due);
    QFETCH(QString, paid);
    QFETCH(QString, mark);
    QFETCH(bool, red);
    QFETCH(QString, words);

    addBill(u"Rent"_s, due, 100, paid);
    // Gives the table a second row to stand on. Due 22 days ahead, it has no mark of its own.
    addBill(u"Other"_s, at(2013, 6, 1), 1);
    m_bills->MoveTo(1); // the card under test is not the current one
    BillListModel model(*m_bills);
    const QModelIndex card = model.index(0);

    QCOMPARE(card.data(BillListModel::StatusMarkRole).toString(), mark);
    // The mark in words, for a screen reader and for the tooltip over the mark and the date.
    QCOMPARE(card.data(Qt::AccessibleDescriptionRole).toString(), words);

    // The painted card: date and amount in red exactly when the rule says so; the
    // payee never.
    BillCardDelegate delegate;
    // Not selected and without focus, so the red is looked for on an ordinary card.
    QStyleOptionViewItem option = cardOption();
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; white gives the pixel counts a known ground wherever
    // the delegate paints nothing.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, card);
    }
    // The same layout function tells the test where to look, so moving a text in the layout does
    // not need new numbers here.
    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(option.rect);
    const QRect topLine = rects.dueDate.united(rects.amount);
    // isReddish fits thin text, whose strokes may be blended edges with hardly a pure red pixel.
    QCOMPARE(countPixels(image, topLine, isReddish) > 0, red);
    // The payee area may share its last column with the first one of the mark, so four columns are
    // cut off on the right; otherwise red from the mark could be counted as payee text.
    QCOMPARE(countPixels(image, rects.payee.adjusted(0, 0, -4, 0), isReddish), 0);
    // The mark is a filled shape, so it must show pure red whenever the model reports one and none
    // at all when it does not.
    QCOMPARE(countPixels(image, rects.mark, isPureRed) > 0, !mark.isEmpty());
}

void TestViewsBillList::cardCount_data()
{
    // The rows fit this rule: the count is the height divided by 65, rounded down and kept between
    // 1 and 100; the card height is the list height divided by that count, rounded down and at
    // least 1.
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");

    QTest::newRow("design height 262") << 262 << 4 << 65;
    QTest::newRow("lower than one unit") << 64 << 1 << 64;
    QTest::newRow("two units exactly") << 130 << 2 << 65;
    // 129 / 65 rounds down to 1, so a single card takes all 129 pixels.
    QTest::newRow("one pixel short of two units") << 129 << 1 << 129;
    // 400 / 65 gives 6 cards and 400 / 6 gives 66 pixels; 6 * 66 = 396, which leaves 4 pixels
    // unused.
    QTest::newRow("remainder stays empty") << 400 << 6 << 66;
    QTest::newRow("100 cards at most") << 6500 << 100 << 65;
    // The division would give 153 cards; the limit of 100 makes each 10000 / 100 = 100 pixels
    // high.
    QTest::newRow("beyond 100 cards the cards grow") << 10000 << 100 << 100;
    // A height of zero still yields one card of one pixel, so neither value is ever 0 as a divisor
    // or a row height.
    QTest::newRow("no height at all") << 0 << 1 << 1;
}

void TestViewsBillList::cardCount()
{
    QFETCH(int, listHeight);
    QFETCH(int, count);
    QFETCH(int, height);
    QCOMPARE(BillCardLayout::cardCount(listHeight), count);
    QCOMPARE(BillCardLayout::cardHeight(listHeight), height);
}

void TestViewsBillList::cardTextsStayWithinReadingWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("amountRight"); // from the card's left edge
    QTest::newRow("design width") << 168 << 160;
    QTest::newRow("wider card, amount follows") << 300 << 292;
    // The amount ends 8 pixels in from the text width. Up to this width it moves with the card;
    // beyond it, as in the next row, it stays where it is.
    QTest::newRow("reading width")
        << BillCardLayout::maxTextWidth << BillCardLayout::maxTextWidth - 8;
    QTest::newRow("maximised window") << 1700 << BillCardLayout::maxTextWidth - 8;
}

void TestViewsBillList::cardTextsStayWithinReadingWidth()
{
    QFETCH(int, width);
    QFETCH(int, amountRight);
    // The card is moved away from the origin on purpose: rectangles computed without the card's
    // own position would fail here but pass at (0, 0).
    const QRect card(10, 65, width, 65);
    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(card);
    // For the design width the card starts at 10, so the amount has to end at x 170.
    QCOMPARE(rects.amount.right() - card.left(), amountRight);
    QCOMPARE(rects.mark.right(), rects.amount.right());
    QCOMPARE(rects.dueDate.right(), rects.amount.right());
    // Same as payee.right() <= mark.left(): the two may touch in one column but not overlap
    // further.
    QVERIFY(rects.payee.right() < rects.mark.left() + 1);
}

void TestViewsBillList::viewSharesItsHeightAmongCards()
{
    for (int i = 0; i < 8; ++i)
        addBill(u"Bill %1"_s.arg(i), at(2013, 6, 1 + i), 10 + i);
    // Adding leaves the last bill current, and the list brings the current card into sight. Going
    // to the first one keeps the list at its top, so row 1 starts at y 65.
    m_bills->First();
    showView(262);
    QCOMPARE(m_view->cardCount(), 4);
    QCOMPARE(m_view->cardHeight(), 65);
    const QRect first = m_view->visualRect(m_view->model()->index(0, 0));
    const QRect second = m_view->visualRect(m_view->model()->index(1, 0));
    QCOMPARE(first.height(), 65);
    QCOMPARE(second.top(), 65);
    // Compared with the viewport instead of a number, because a scroll bar for the eight bills may
    // take part of the 185 pixels.
    QCOMPARE(first.width(), m_view->viewport()->width());

    // A new height without a new count stretches the cards (a splitter drag)...
    m_view->resize(185, 400);
    // The new layout may only be ready after some events, hence the retrying check. Four cards in
    // 400 pixels are 100 each, so the second starts at 100.
    QTRY_COMPARE(m_view->visualRect(m_view->model()->index(1, 0)).top(), 100);
    QCOMPARE(m_view->cardCount(), 4);
    // ...until the window asks again.
    m_view->calculateRowHeight();
    // 400 / 65 now gives 6 cards of 66 pixels.
    QCOMPARE(m_view->cardCount(), 6);
    QCOMPARE(m_view->visualRect(m_view->model()->index(1, 0)).top(), 66);

    // Cards follow the list's width.
    m_view->resize(300, 400);
    QTRY_COMPARE(m_view->visualRect(m_view->model()->index(0, 0)).width(),
                 m_view->viewport()->width());
}

void TestViewsBillList::modelFollowsTableWithoutStaleRows()
{
    addBill(u"Water"_s, at(2013, 6, 3), 30);
    addBill(u"Rent"_s, at(2013, 6, 1), 1200);
    showView();
    // The unfiltered model, whose rows are meant to equal the table's rows.
    BillListModel &model = *m_view->billModel();
    // Listens to the model's signals during the whole test and reports a broken model rule, such
    // as a row count that does not match an announced insertion, as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Compares count, payee of each row and current row after every step; the step name tells in
    // the failure text which change went wrong.
    const auto inStep = [&](const char *step) {
        const QByteArray what(step);
        QVERIFY2(model.rowCount() == m_bills->RecordCount(), what.constData());
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY2(model.index(row).data(BillListModel::PayeeRole).toString() ==
                         m_bills->TextAt(row, BillTables::Name),
                     what.constData());
        }
        // View row and table row may be compared directly because no search or filter is set in
        // this test.
        QVERIFY2(m_view->currentIndex().row() == m_bills->CurrentRow(), what.constData());
    };

    // While a change is announced the model still shows the rows from before it,
    // so a view can still read the card that is about to go.
    QStringList notices;
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [&](const QModelIndex &, int first) {
                // Takes the count at the moment of the signal: row 2 going into a model that still
                // reports 2 rows gives "inserting 2 of 2".
                notices << u"inserting %1 of %2"_s.arg(first).arg(model.rowCount());
            });
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&](const QModelIndex &, int first) {
                // Reads the payee of the row about to go; a model that had already dropped it
                // would give the next bill's name or none.
                notices << u"removing "_s +
                               model.index(first).data(BillListModel::PayeeRole).toString();
            });

    addBill(u"Phone"_s, at(2013, 5, 20), 45);
    inStep("append");
    // The pending record counts as a row from here on, although it has not been posted.
    m_bills->Append();
    inStep("pending new bill");
    m_bills->Cancel();
    inStep("cancelled new bill");
    m_bills->MoveTo(1);
    m_bills->Delete();
    inStep("delete in the middle");
    // In order: Phone, the pending bill, that bill cancelled while it had no payee yet, and Rent.
    // Posting Phone adds no entry, because its row was announced by Append() already.
    QCOMPARE(notices, (QStringList{u"inserting 2 of 2"_s, u"inserting 3 of 3"_s, u"removing "_s,
                                   u"removing Rent"_s}));
    // Water and Phone are left, so sorting by name has to bring Phone from the second row to the
    // first.
    m_bills->SortOnFields(u"Name"_s);
    inStep("sort");
    QCOMPARE(model.index(0).data(BillListModel::PayeeRole).toString(), u"Phone"_s);

    // While frozen the list keeps what it announced; thawing tells it once.
    m_bills->DisableControls();
    // Two rows at this point. The table goes to 2 + 2 - 1 = 3 while frozen, and the model must go
    // on reporting 2.
    const int announced = model.rowCount();
    addBill(u"Gas"_s, at(2013, 7, 1), 12);
    addBill(u"Car"_s, at(2013, 7, 2), 99);
    m_bills->First();
    m_bills->Delete();
    QCOMPARE(model.rowCount(), announced);
    // Having promised these rows, the model must also be able to answer for the last of them while
    // the table beneath has changed.
    QVERIFY(!model.index(announced - 1).data(BillListModel::PayeeRole).isNull());
    m_bills->EnableControls();
    inStep("controls enabled again");

    // A field edit while frozen, and nothing structural: the card still shows it.
    m_bills->DisableControls();
    m_bills->MoveTo(0);
    m_bills->Edit();
    m_bills->Fields()[BillTables::Name]->SetAsString(u"Renamed"_s);
    m_bills->Post();
    // The row count is the same as before the freeze, so a model that looked only for added or
    // removed rows would miss the new name.
    m_bills->EnableControls();
    inStep("frozen edit");
    QCOMPARE(model.index(0).data(BillListModel::PayeeRole).toString(), u"Renamed"_s);

    m_bills->Close();
    // A closed table has no rows for the model, whatever it held before.
    QCOMPARE(model.rowCount(), 0);
    m_bills->Open();
    addBill(u"Fresh"_s, at(2013, 8, 1), 5);
    inStep("closed and opened");
}

void TestViewsBillList::currentCardFollowsTableBothWays()
{
    for (int i = 0; i < 3; ++i)
        addBill(u"Bill %1"_s.arg(i), at(2013, 6, 1 + i), 10 + i);
    showView();
    const BillListModel &model = *m_view->billModel();

    // From table to list: moving the table selects the card.
    m_bills->MoveTo(0);
    QCOMPARE(m_view->currentIndex().row(), 0);
    QVERIFY(model.index(0).data(BillListModel::CurrentRole).toBool());

    // From list to table: clicking the card moves the table, and the current flag leaves the old
    // row.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cardCenter(2));
    QCOMPARE(m_bills->CurrentRow(), 2);
    QVERIFY(model.index(2).data(BillListModel::CurrentRole).toBool());
    QVERIFY(!model.index(0).data(BillListModel::CurrentRole).toBool());

    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    QCOMPARE(m_bills->CurrentRow(), 1);

    // Picking another card posts the changed pending edit of the current one.
    m_bills->Edit();
    m_bills->Fields()[BillTables::Name]->SetAsString(u"Edited"_s);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cardCenter(0));
    QCOMPARE(m_bills->CurrentRow(), 0);
    // Back in browse state, so the edit was ended by the move; the next line shows that it was
    // saved and not dropped.
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QCOMPARE(m_bills->TextAt(1, BillTables::Name), u"Edited"_s);

    // Typing letters does not jump to a payee.
    QTest::keyClicks(m_view.get(), u"Bill 2"_s);
    QCOMPARE(m_bills->CurrentRow(), 0);

    // The wheel scrolls only.
    QWheelEvent wheel(cardCenter(0), m_view->viewport()->mapToGlobal(cardCenter(0)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Minus 120 is one notch of the wheel towards the user.
    QApplication::sendEvent(m_view->viewport(), &wheel);
    QCOMPARE(m_bills->CurrentRow(), 0);
}

void TestViewsBillList::pendingNewBillSurvivesTheList()
{
    addBill(u"Rent"_s, at(2013, 6, 1), 1200);
    showView();

    // The list following a new bill must not end that pending bill.
    m_bills->Append();
    QCOMPARE(m_bills->GetState(), RecordTable::State::Insert);
    QCOMPARE(m_view->currentIndex().row(), 1);
    // A click on the card that is already current must not count as a move either.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cardCenter(1));
    QCOMPARE(m_bills->GetState(), RecordTable::State::Insert);
    QCOMPARE(m_bills->RecordCount(), 2);

    // Picking another card drops the untouched new bill.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cardCenter(0));
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    // The bill disappears from the table, the model and the selection together, leaving Rent as
    // the only row.
    QCOMPARE(m_bills->RecordCount(), 1);
    QCOMPARE(m_view->model()->rowCount(), 1);
    QCOMPARE(m_view->currentIndex().row(), 0);
}

void TestViewsBillList::filterNeverMovesTheTable()
{
    addBill(u"Water"_s, at(2013, 6, 3), 30);
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);
    addBill(u"Power"_s, at(2013, 5, 12), 80);
    showView();
    BillFilterModel &shown = *m_view->filterModel();
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The current bill passes: it stays the current card.
    m_bills->MoveTo(2);
    // All three payees contain an e, so this search hides nothing.
    m_view->setSearchText(u"e"_s);
    QCOMPARE(shownPayees(), (QStringList{u"Water"_s, u"Rent"_s, u"Power"_s}));
    // The search ignores case, as the capital W of Water shows. Rent drops out, so Power becomes
    // card 1 but stays table row 2.
    m_view->setSearchText(u"w"_s);
    QCOMPARE(shownPayees(), (QStringList{u"Water"_s, u"Power"_s}));
    QCOMPARE(m_bills->CurrentRow(), 2);
    // tableRow() turns the card's row in the filter back into the row in the table.
    QCOMPARE(shown.tableRow(m_view->currentIndex()), 2);

    // A pending edit of a bill that stops passing stays pending and the table stays
    // on it; no card is current until the user picks one.
    m_bills->Edit();
    m_bills->Fields()[BillTables::Notes]->SetAsString(u"typed, not saved"_s);
    // Power no longer passes. Selecting another card in its place would move the table and post
    // the edit.
    m_view->setSearchText(u"water"_s);
    QCOMPARE(shownPayees(), QStringList{u"Water"_s});
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(m_bills->CurrentRow(), 2);
    QVERIFY(!m_view->currentIndex().isValid());
    QVERIFY(m_view->selectionModel()->selectedIndexes().isEmpty());

    // It comes back as the current card when it passes again, still pending.
    m_view->setView(int(BillFilter::Overdue));
    m_view->setSearchText(QString());
    QCOMPARE(shownPayees(), QStringList{u"Rent"_s});
    // Power passes again and has to be found by its table row, since the view had no current card
    // to remember it by.
    m_view->setView(int(BillFilter::All));
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(shown.tableRow(m_view->currentIndex()), 2);

    // An edit that makes the current bill fail the search hides it the same way.
    m_view->setSearchText(u"pow"_s);
    // The text goes into the field without Post(), and the filter already works with it.
    m_bills->Fields()[BillTables::Name]->SetAsString(u"Gas"_s);
    QCOMPARE(shown.rowCount(), 0);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(m_bills->CurrentRow(), 2);

    // Picking a shown card is an ordinary move: it posts the edit.
    m_view->setSearchText(u"r"_s);
    QCOMPARE(shownPayees(), (QStringList{u"Water"_s, u"Rent"_s}));
    QVERIFY(!m_view->currentIndex().isValid());
    // Card 1 is Rent, which is also table row 1.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cardCenter(1));
    QCOMPARE(m_bills->CurrentRow(), 1);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QCOMPARE(m_bills->TextAt(2, BillTables::Name), u"Gas"_s);
    // 30 for Water plus 1200 for Rent; the hidden 80 is not counted.
    QCOMPARE(shown.shownTotal(), 1230.0);

    // Down on the last shown card does not step onto a hidden bill.
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    // Gas lies below in the table but is hidden. With hidden bills, Down on the last card does
    // nothing; downPastLastCardSetsEof() covers the case without them.
    QCOMPARE(m_bills->CurrentRow(), 1);
    QVERIFY(!m_bills->Eof());
}

void TestViewsBillList::filterKeepsUpWithRowsAddedAndRemovedBeforeOthers()
{
    addBill(u"Water"_s, at(2013, 6, 3), 30);
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);
    addBill(u"Power"_s, at(2013, 5, 12), 80);
    addBill(u"Phone"_s, at(2013, 5, 20), 45);
    showView();
    BillFilterModel &shown = *m_view->filterModel();
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // What the filter read of each bill moves with the rows after a change in front
    // of them; read for the wrong row, the search and the sum would be off.
    m_view->setSearchText(u"p"_s);
    QCOMPARE(shownPayees(), (QStringList{u"Power"_s, u"Phone"_s}));
    // 80 for Power and 45 for Phone.
    QCOMPARE(shown.shownTotal(), 125.0);

    m_bills->MoveTo(0);
    // The table stays on Water while the row behind it goes, and Power and Phone move up from rows
    // 2 and 3 to 1 and 2.
    m_bills->RemoveRow(1); // Rent, removed by another program
    QCOMPARE(shownPayees(), (QStringList{u"Power"_s, u"Phone"_s}));
    QCOMPARE(shown.shownTotal(), 125.0);

    // A bill added elsewhere while a new one is pending goes in before it.
    auto source = BillTables::createBills();
    source->Open();
    source->Append();
    source->Fields()[BillTables::Name]->SetAsString(u"Pool"_s);
    source->Fields()[BillTables::Amount]->SetAsFloat(7);
    source->Fields()[BillTables::DueDate]->SetAsDateTime(at(2013, 7, 1));
    source->Post();
    m_bills->Append();
    m_bills->Fields()[BillTables::Name]->SetAsString(u"Pending"_s);
    m_bills->AddRow(*source);
    // After the removal the table holds Water, Power and Phone, so Pool goes in as row 3 and
    // pushes the pending bill to row 4.
    QCOMPARE(m_bills->TextAt(3, BillTables::Name), u"Pool"_s);
    QCOMPARE(shownPayees(), (QStringList{u"Power"_s, u"Phone"_s, u"Pool"_s, u"Pending"_s}));
    // Must remove the pending bill at its new row 4, not the Pool record that now has its former
    // row.
    m_bills->Cancel();
    QCOMPARE(shownPayees(), (QStringList{u"Power"_s, u"Phone"_s, u"Pool"_s}));
    // 80 + 45 + 7.
    QCOMPARE(shown.shownTotal(), 132.0);

    m_view->setSearchText(QString());
    QCOMPARE(shownPayees(), (QStringList{u"Water"_s, u"Power"_s, u"Phone"_s, u"Pool"_s}));
    // Water with its 30 comes back, and Rent must not: 132 + 30.
    QCOMPARE(shown.shownTotal(), 162.0);
}

void TestViewsBillList::theSumOfAllCardsFollowsChangesBeforeAnySearch()
{
    // Before a search the sum is taken from the bills themselves, and the rows added
    // and removed meanwhile must not leave the first search reading the wrong rows.
    addBill(u"Water"_s, at(2013, 6, 3), 30);
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);
    showView();
    BillFilterModel &shown = *m_view->filterModel();
    // No search is set, so this is the sum over the whole table: 30 + 1200.
    QCOMPARE(shown.shownTotal(), 1230.0);
    addBill(u"Power"_s, at(2013, 5, 12), 80);
    // 1230 + 80.
    QCOMPARE(shown.shownTotal(), 1310.0);
    m_bills->MoveTo(0);
    m_bills->RemoveRow(1); // Rent, removed by another program
    // 1310 - 1200: a removal behind the current bill reaches the sum too.
    QCOMPARE(shown.shownTotal(), 110.0);
    m_bills->MoveTo(0);
    m_bills->Edit();
    m_bills->Fields()[BillTables::Amount]->Clear(); // Water, now without an amount
    m_bills->Post();
    // A cleared amount counts as nothing, which leaves the 80 of Power.
    QCOMPARE(shown.shownTotal(), 80.0);

    // The first search after the changes. Values kept for the old row numbers would show up here
    // as a wrong payee or sum.
    m_view->setSearchText(u"w"_s);
    QCOMPARE(shownPayees(), (QStringList{u"Water"_s, u"Power"_s}));
    QCOMPARE(shown.shownTotal(), 80.0);
    m_view->setSearchText(u"wa"_s);
    // Only Water matches, and it has no amount.
    QCOMPARE(shown.shownTotal(), 0.0);
    m_view->setSearchText(QString());
    addBill(u"Phone"_s, at(2013, 5, 20), 45);
    // 80 + 45, with the search gone and one more bill added.
    QCOMPARE(shown.shownTotal(), 125.0);
}

void TestViewsBillList::movingTheCurrentBillRepaintsOnlyTwoCards()
{
    // The remainder keeps the day between 1 and 28, so all thirty due dates exist.
    for (int i = 0; i < 30; ++i)
        addBill(u"Bill %1"_s.arg(i), at(2013, 6, 1 + i % 28), 10);
    showView();
    // Created after the view is shown, so the changes from filling the table are not counted.
    QSignalSpy changed(m_view->billModel(), &QAbstractItemModel::dataChanged);
    m_bills->MoveTo(3);
    m_bills->MoveTo(20);
    // With thousands of bills, a change announced for every row made the views and
    // the filter look at each one on every click.
    QSet<int> rows;
    // as_const keeps the loop from detaching a copy of the spy's list.
    for (const QList<QVariant> &args : std::as_const(changed)) {
        const auto first = args.at(0).value<QModelIndex>(), last = args.at(1).value<QModelIndex>();
        // Each announcement covers one row; a single wide range over all rows would also keep the
        // number of signals small, and this catches it.
        QCOMPARE(first.row(), last.row());
        rows.insert(first.row());
    }
    // The table stood on row 29 after the last bill was added, so two moves touch rows 29, 3 and
    // 20 at most.
    QVERIFY(rows.size() <= 3);
    QVERIFY(rows.contains(3) && rows.contains(20));
    QCOMPARE(m_view->currentIndex().row(), 20);
}

void TestViewsBillList::changedCardIsRepaintedWhereTheListShowsIt()
{
    for (int i = 0; i < 30; ++i)
        addBill(u"Bill %1"_s.arg(i), at(2013, 6, 1 + i % 28), 10);
    showView();
    const QRect inSight = m_view->viewport()->rect();
    // Top, middle and end of the list, so that the scroll offset takes part in the comparison.
    for (const int scrolled : {0, 7, 29}) {
        m_bills->MoveTo(scrolled);
        // Lets the list finish scrolling and laying out before positions are read.
        QCoreApplication::processEvents();
        QRect allListed;
        for (int row = 0; row < 30; ++row) {
            // Where the list itself, laying out every card, puts it.
            const QRect laidOut = m_view->QListView::visualRect(m_view->model()->index(row, 0));
            // The view has its own visualRect(); it has to give what the base class finds from its
            // full layout.
            QCOMPARE(m_view->visualRect(m_view->model()->index(row, 0)), laidOut);
            const QRect listed = laidOut & inSight;
            // Only the part within the viewport is compared, as nothing outside it can be
            // repainted.
            QCOMPARE(m_view->areaOfCards(row, row) & inSight, listed);
            allListed |= listed;
        }
        // The range includes both ends and is checked against the union of the single visible
        // cards.
        QCOMPARE(m_view->areaOfCards(0, 29) & inSight, allListed);
    }
    // Also right after cards came and went, before the list has laid them out.
    m_bills->MoveTo(10);
    QCoreApplication::processEvents();
    // No events are processed from here to the comparison, so the positions must be right while
    // the list's own layout is still due.
    addBill(u"Added"_s, at(2013, 7, 1), 10);
    m_bills->MoveTo(2);
    m_bills->Delete();
    for (int row = 0; row < m_view->model()->rowCount(); ++row) {
        const QModelIndex index = m_view->model()->index(row, 0);
        QCOMPARE(m_view->visualRect(index), m_view->QListView::visualRect(index));
    }
    // A card added at the end while the list shows the top is brought into sight.
    addBill(u"Last"_s, at(2013, 9, 1), 10);
    const int last = m_view->model()->rowCount() - 1;
    QCOMPARE(m_view->currentIndex().row(), last);
    QCoreApplication::processEvents();
    QVERIFY(inSight.contains(m_view->visualRect(m_view->model()->index(last, 0))));
    QVERIFY(inSight.contains(m_view->QListView::visualRect(m_view->model()->index(last, 0))));
    // Removes the bill called Last, which is still current. Thirty rows remain, so row 29 below is
    // the last one.
    m_bills->Delete();
    // Wherever the table goes, its card is brought wholly into sight, the way
    // down and the way up.
    // One step from a card in sight scrolls by one card at most, so the card left
    // stays in sight too.
    int previous = -1;
    // The jumps test bringing distant cards into sight; the pairs 3-4, 4-5, 29-28, 26-25 and 1-0
    // are the single steps for which the second check applies.
    for (const int row : {0, 3, 4, 5, 17, 29, 28, 26, 25, 12, 1, 0}) {
        m_bills->MoveTo(row);
        QCoreApplication::processEvents();
        const QRect card = m_view->visualRect(m_view->model()->index(row, 0));
        QVERIFY2(inSight.contains(card), qPrintable(u"row %1"_s.arg(row)));
        // The first row has no card before it, hence the start value of -1.
        if (previous >= 0 && std::abs(row - previous) == 1) {
            const QRect left = m_view->visualRect(m_view->model()->index(previous, 0));
            QVERIFY2(inSight.contains(left),
                     qPrintable(u"row %1 after %2"_s.arg(row).arg(previous)));
        }
        previous = row;
    }
}

void TestViewsBillList::emptyListShowsItsHint()
{
    showView();
    // The hint is read through the accessible description, so the test does not depend on how it
    // is painted.
    QCOMPARE(m_view->accessibleDescription(),
             u"No bills yet. Press Add New (Ctrl+N) to add your first bill."_s);
    addBill(u"Water"_s, at(2013, 6, 3), 30);
    // The description has to go as soon as there is a card to show.
    QCOMPARE(m_view->accessibleDescription(), QString());
    m_view->setSearchText(u"nothing like it"_s);
    QVERIFY(!m_view->accessibleDescription().isEmpty());
    // Bills exist but none match, so advising the user to add a first bill would be misleading.
    QVERIFY(m_view->accessibleDescription() !=
            u"No bills yet. Press Add New (Ctrl+N) to add your first bill."_s);
}

void TestViewsBillList::downPastLastCardSetsEof()
{
    for (int i = 0; i < 3; ++i)
        addBill(u"Bill %1"_s.arg(i), at(2013, 6, 1 + i), 10 + i);
    showView();
    m_view->setFocus();

    m_bills->MoveTo(1);
    // An ordinary step from row 1 to row 2: reaching the last card is not yet the end state.
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QCOMPARE(m_bills->CurrentRow(), 2);
    QVERIFY(!m_bills->Eof());

    // There is no row to move to. The table stays on row 2 and only its end flag changes, while
    // the card remains current.
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QCOMPARE(m_bills->CurrentRow(), 2);
    QVERIFY(m_bills->Eof());
    QCOMPARE(m_view->currentIndex().row(), 2);

    // A click on that same card puts the table on it again.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cardCenter(2));
    QVERIFY(!m_bills->Eof());
    QCOMPARE(m_bills->CurrentRow(), 2);

    // So does Up, which moves to the card above.
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QVERIFY(m_bills->Eof());
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    QVERIFY(!m_bills->Eof());
    QCOMPARE(m_bills->CurrentRow(), 1);

    // With a single bill, Up from its card ends the end state as well.
    m_bills->First();
    // Two deletions from the top leave one of the three bills.
    m_bills->Delete();
    m_bills->Delete();
    QCOMPARE(m_view->model()->rowCount(), 1);
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QVERIFY(m_bills->Eof());
    // No card lies above, so here Up changes no row and only clears the end flag.
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    QVERIFY(!m_bills->Eof());
}

void TestViewsBillList::accessibleTexts()
{
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);
    addBill(u"Water"_s, at(2013, 5, 12), 30.5);
    // Noon makes the time part of the date text below; dates at midnight are shown without one.
    addBill(u"Phone"_s, at(2013, 6, 1, 12), 45);
    addBill(u"Paid"_s, at(2013, 5, 1), 7, u"Y"_s);
    BillListModel model(*m_bills);
    // The text is put together as payee, due date, amount and status words; a part that does not
    // apply is left out together with its comma.
    QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(),
             u"Rent, due 5/1/2013, 1,200.00, Overdue since 5/1/2013"_s);
    QCOMPARE(model.index(1).data(Qt::AccessibleTextRole).toString(),
             u"Water, due 5/12/2013, 30.50, Due in 2 days"_s);
    QCOMPARE(model.index(2).data(Qt::AccessibleTextRole).toString(),
             u"Phone, due 6/1/2013 12:00:00 PM, 45.00"_s);
    // Due on the same day as Rent, but paid, so it ends without status words.
    QCOMPARE(model.index(3).data(Qt::AccessibleTextRole).toString(), u"Paid, due 5/1/2013, 7.00"_s);
    QCOMPARE(model.index(1).data(Qt::AccessibleDescriptionRole).toString(), u"Due in 2 days"_s);
    QCOMPARE(model.index(2).data(Qt::AccessibleDescriptionRole).toString(), QString());

    // A bill without a due date or an amount names neither: no day 0, no 0.00.
    addBill(u"Gift"_s, 0, 0);
    // Works on Gift without a move, because addBill() leaves the table on the bill it added. The
    // amount has to be cleared by hand since addBill() wrote 0 into it.
    m_bills->Edit();
    m_bills->Fields()[BillTables::DueDate]->Clear();
    m_bills->Fields()[BillTables::Amount]->Clear();
    m_bills->Post();
    QCOMPARE(model.index(4).data(Qt::AccessibleTextRole).toString(),
             u"Gift, No due date: counted as overdue"_s);
    QCOMPARE(model.index(4).data(BillListModel::DueDateTextRole).toString(), QString());
    QCOMPARE(model.index(4).data(BillListModel::AmountTextRole).toString(), QString());

    // What assistive technology reads from the list itself.
    m_view = std::make_unique<BillListView>(*m_bills);
    m_view->resize(185, 262);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_view.get());
    QVERIFY(list);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        // A child may be missing, so the pointer is checked before its name is read.
        if (QAccessibleInterface *child = list->child(i))
            names << child->text(QAccessible::Name);
    }
    // Looks for the text anywhere among the children instead of at a fixed place, which would tie
    // the test to how Qt orders them.
    QVERIFY2(names.contains(u"Rent, due 5/1/2013, 1,200.00, Overdue since 5/1/2013"_s),
             qPrintable(names.join(u" | "_s)));
}

// Hovering a card's mark or its red date shows the mark in words; the rest of the
// card keeps its own tooltip.
void TestViewsBillList::markAndRedDateExplainThemselvesOnHover()
{
    // One bill for each case: overdue, due soon, no mark, and no due date. They stand in the same
    // order as the expected words.
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);
    addBill(u"Water"_s, at(2013, 5, 12), 30.5);
    addBill(u"Gas"_s, at(2013, 7, 1), 12);
    addBill(u"Gift"_s, 0, 5);
    showView();
    auto *delegate = m_view->cardDelegate();
    // Takes rectangle, font and palette from the real view, so the points tested are those the
    // user would hover over.
    const auto optionOf = [this](int row) {
        QStyleOptionViewItem option;
        option.rect = m_view->visualRect(m_view->model()->index(row, 0));
        option.font = m_view->font();
        option.palette = m_view->palette();
        return option;
    };
    // An empty entry means that the card has no mark, and then date and mark must give the card's
    // ordinary tooltip.
    const QString words[] = {u"Overdue since 5/1/2013"_s, u"Due in 2 days"_s, QString(),
                             u"No due date: counted as overdue"_s};
    for (int row = 0; row < 4; ++row) {
        const QModelIndex card = m_view->model()->index(row, 0);
        const QStyleOptionViewItem option = optionOf(row);
        // The date's place comes from topLine(), which fits it to the texts of this card, while
        // the mark's place is the same for every card of that size.
        const QRect date = delegate->topLine(option, card).dueDate;
        const QRect mark = BillCardLayout::cardRects(option.rect).mark;
        const QRect payee = BillCardLayout::cardRects(option.rect).payee;
        const QString other = delegate->toolTip(option, card);
        const QString name = card.data(BillListModel::PayeeRole).toString();
        if (words[row].isEmpty()) {
            QCOMPARE(delegate->toolTipAt(option, card, date.center()), other);
            QCOMPARE(delegate->toolTipAt(option, card, mark.center()), other);
        } else {
            QCOMPARE(delegate->toolTipAt(option, card, date.center()), words[row]);
            QCOMPARE(delegate->toolTipAt(option, card, mark.center()), words[row]);
        }
        // The corner is used because it lies at the far side of the payee from the mark.
        QVERIFY2(delegate->toolTipAt(option, card, payee.topLeft()) == other, qPrintable(name));
    }
    // A card without a due date never speaks of day zero.
    QVERIFY(!delegate->toolTip(optionOf(3), m_view->model()->index(3, 0)).contains(u"1899"_s));

    // What the list shows when the pointer rests on the mark of the second card.
    const QPoint onMark = BillCardLayout::cardRects(optionOf(1).rect).mark.center();
    QHelpEvent help(QEvent::ToolTip, onMark, m_view->viewport()->mapToGlobal(onMark));
    // Sent to the viewport, since that is where an item view gets its help events; the position is
    // in viewport coordinates.
    QApplication::sendEvent(m_view->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"Due in 2 days"_s);
}

// A card is painted from one read of its record: the delegate asks for the whole
// card, which holds what the single roles give.
void TestViewsBillList::aCardIsPaintedFromOneRead()
{
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);
    addBill(u"Phone"_s, at(2013, 6, 1, 12), 45);
    // An empty due date is included so that the whole card and the single role must also agree on
    // an empty text.
    addBill(u"Water"_s, 0, 30.5);
    m_bills->MoveTo(1);
    BillListModel model(*m_bills);
    // Marks every bill as unsaved, so the flag compared below is true and not merely left at its
    // default.
    model.setUnsavedTest([](const QString &) { return true; });
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const auto card = index.data(BillListModel::CardRole).value<BillCard>();
        QCOMPARE(card.bill.payee, index.data(BillListModel::PayeeRole).toString());
        QCOMPARE(card.dueDateText, index.data(BillListModel::DueDateTextRole).toString());
        QCOMPARE(card.amountText, index.data(BillListModel::AmountTextRole).toString());
        QCOMPARE(card.mark, index.data(BillListModel::StatusMarkRole).toString());
        QCOMPARE(card.current, index.data(BillListModel::CurrentRole).toBool());
        QCOMPARE(card.unsaved, index.data(BillListModel::UnsavedRole).toBool());
    }
    // The comparison above would also hold if both sides were false throughout; this pins down
    // that the current row really is reported.
    QCOMPARE(model.index(1).data(BillListModel::CardRole).value<BillCard>().current, true);

    RoleRecorder recorder;
    recorder.setSourceModel(&model);
    BillCardDelegate delegate;
    // At 60 pixels the texts do not fit, so each card has a tooltip to ask for further down.
    QStyleOptionViewItem option = cardOption(60);
    // Focus is switched on so that painting its frame falls under the same limit of one read.
    option.state |= QStyle::State_HasFocus;
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    for (int row = 0; row < model.rowCount(); ++row) {
        recorder.roles.clear();
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, recorder.index(row, 0));
        }
        // Compares the whole list: a second request fails the test even if it is for the same
        // role.
        QCOMPARE(recorder.roles, QList<int>{BillListModel::CardRole});
        recorder.roles.clear();
        QVERIFY(!delegate.toolTip(option, recorder.index(row, 0)).isEmpty());
        // The tooltip keeps to the same limit, counted afresh after the clear above.
        QCOMPARE(recorder.roles, QList<int>{BillListModel::CardRole});
    }
}

void TestViewsBillList::cardPaintsMarkAtHighDpi()
{
    addBill(u"Rent"_s, at(2013, 5, 1), 1200);   // overdue: flag
    addBill(u"Water"_s, at(2013, 5, 12), 30.5); // due soon: bomb
    BillListModel model(*m_bills);
    BillCardDelegate delegate;

    QStyleOptionViewItem option = cardOption();
    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(option.rect);

    for (int row = 0; row < 2; ++row) {
        // 336 by 130 pixels for a card of 168 by 65. With the ratio of 2 the painter still works
        // in card coordinates, so option and layout need no change.
        QImage image(option.rect.size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(row));
        }
        // Layout rectangles are in card coordinates and the pixel count is not, so the mark's
        // rectangle is doubled first.
        const QRect mark = toDevice(rects.mark, 2);
        // A solid red shape about 27 pixels high: many pure red device pixels,
        // drawn at full resolution rather than scaled up.
        QVERIFY2(countPixels(image, mark, isPureRed) > 150, qPrintable(QString::number(row)));
        // Nothing of the mark may spill into the 20 pixel rows beneath it; bottom() is the last
        // row inside, so the strip starts one further down.
        QCOMPARE(countPixels(image, QRect(0, mark.bottom() + 1, image.width(), 20), isPureRed), 0);
    }
    QCOMPARE(model.index(0).data(BillListModel::StatusMarkRole).toString(), u"O"_s);
    QCOMPARE(model.index(1).data(BillListModel::StatusMarkRole).toString(), u"M"_s);
}

void TestViewsBillList::cardKeepsTheWholeDueDate_data()
{
    QTest::addColumn<double>("due");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("payee");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut"); // the tooltip holds the whole payee and amount

    // One second before midnight, 86399 / 86400 of a day. Month, day and hour each take two
    // digits, which makes the date text about as long as it gets.
    const double lateInTheDay = at(2027, 12, 27) + (23 * 3600 + 59 * 60 + 59) / 86400.0;
    QTest::newRow("short date, short amount")
        << at(2013, 5, 12) << 30.5 << u"Water"_s << 168 << false;
    // Date and amount cannot both fit into 168 pixels. The date keeps its full width, so the
    // amount is the one cut and the tooltip has to supply it.
    QTest::newRow("time of day and the widest amount")
        << lateInTheDay << -999999999999.99 << u"Water"_s << 168 << true;
    // The same long date with room to spare: nothing is cut, so no tooltip is expected.
    QTest::newRow("time of day on a wide card")
        << lateInTheDay << 1234.5 << u"Water"_s << 400 << false;
    QTest::newRow("long payee on two lines and more")
        << at(2013, 5, 12) << 30.5
        << u"Municipal water and sewerage services of the northern district"_s << 168 << true;
}

void TestViewsBillList::cardKeepsTheWholeDueDate()
{
    QFETCH(double, due);
    QFETCH(double, amount);
    QFETCH(QString, payee);
    QFETCH(int, width);
    QFETCH(bool, cut);

    addBill(payee, due, amount);
    BillListModel model(*m_bills);
    const QModelIndex card = model.index(0);
    BillCardDelegate delegate;
    const QStyleOptionViewItem option = cardOption(width);

    const QString date = card.data(BillListModel::DueDateTextRole).toString();
    // topLine() divides the line for the actual texts, whereas cardRects() knows only the size of
    // the card.
    const BillCardLayout::TopLine line = delegate.topLine(option, card);
    // Measured with the font the card is painted with, so the check holds for any system font.
    QVERIFY2(line.dueDate.width() >= QFontMetrics(option.font).horizontalAdvance(date),
             qPrintable(date));
    // The room given to the date has to be taken from the amount, not laid over it.
    QVERIFY(!line.dueDate.intersects(line.amount));
    QVERIFY(option.rect.contains(line.dueDate));

    const QString amountText = card.data(BillListModel::AmountTextRole).toString();
    const QString tip = delegate.toolTip(option, card);
    // When something is cut the tooltip gives payee and amount in full, even if only one of them
    // was too long.
    QCOMPARE(tip.contains(payee) && tip.contains(amountText), cut);
    // No tooltip at all when the card already shows everything.
    QCOMPARE(tip.isEmpty(), !cut);
}

void TestViewsBillList::coloursStayReadable_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("dark");

    QTest::newRow("light") << QColor(240, 240, 240) << QColor(0, 0, 0) << false;
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(30, 30, 30) << false;
    QTest::newRow("dark grey") << QColor(53, 53, 53) << QColor(255, 255, 255) << true;
    QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 255, 255) << true;
    // A harder case than black: the lighter ground and the greyer text leave less room between
    // them for a green and a red that both stand out.
    QTest::newRow("lighter dark grey, grey text")
        << QColor(75, 75, 75) << QColor(220, 220, 220) << true;
}

void TestViewsBillList::coloursStayReadable()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, dark);

    // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
    // so every ground is built from one colour and every text from the other.
    QPalette palette(text, window, window.lighter(), window.darker(), window, text, text, window,
                     window);
    QCOMPARE(ReadableColors::isDark(palette), dark);
    const QColor green = ReadableColors::moneyGreen(palette);
    const QColor red = ReadableColors::urgentRed(palette);
    if (!dark) {
        // The designed colours stay under a light palette.
        QCOMPARE(green, QColor(192, 220, 192));
        QCOMPARE(red, QColor(255, 0, 0));
        return;
    }
    // 4.5 is the contrast ratio that the web accessibility guidelines ask of normal text. The
    // three checks cover text on the current card, red on a plain card and red on the current
    // card.
    QVERIFY2(ReadableColors::contrast(green, text) >= 4.5, qPrintable(green.name()));
    QVERIFY2(ReadableColors::contrast(red, window) >= 4.5, qPrintable(red.name()));
    QVERIFY2(ReadableColors::contrast(red, green) >= 4.5, qPrintable(red.name() + green.name()));
    // Still a green and a red.
    QVERIFY(std::abs(green.hslHue() - 120) <= 15);
    // Hue is an angle, so red lies on both sides of 0: 3 and 357 are equally near to it.
    QVERIFY(red.hslHue() <= 5 || red.hslHue() >= 355);
}

void TestViewsBillList::currentCardIsMoneyGreenWithAndWithoutFocus()
{
    // Unpaid but due far ahead, so no red mark or date is painted.
    addBill(u"Water"_s, at(2013, 6, 30), 30.5);
    BillListModel model(*m_bills);
    BillCardDelegate delegate;
    QStyleOptionViewItem option = cardOption();
    for (const bool focus : {false, true}) {
        // Set anew in each pass, so the focus flag is present only in the second one.
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        if (focus)
            option.state |= QStyle::State_HasFocus;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(0));
        }
        // Away from the texts and the focus frame, the card is plain money green.
        const QRect inside(option.rect.width() / 2, 26, 4, 2);
        // The area is 4 by 2 pixels from x 168 / 2 = 84 and y 26, so eight pixels are compared per
        // pass. The expected green is the one for a light palette, and cardOption() takes the
        // application's palette, so the test needs a light one.
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(192, 220, 192));
        }
    }
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestViewsBillList)
#include "tst_viewsBillList.moc"
