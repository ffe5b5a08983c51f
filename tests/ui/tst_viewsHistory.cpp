/*
 * Drives a history grid and its table model over a freshly built history table and checks what a
 * user would see and be able to change. QTest calls init() before each test and data row, which
 * fills the table with five known records, and cleanup() after it, so no test sees another's
 * edits. Tests that need a window call showGrid() first, because m_grid is null until then.
 * Changes go in through the table, the mouse or the keyboard, and the results are read back from
 * both the model and the table. The fake shell stands in for message boxes: a test queues an
 * answer, then looks at the boxes that were recorded.
 */
#include "model/BillTables.h"
#include "model/TableGuards.h"
#include "support/TestSupport.h"
#include "ui/views/HistoryGrid.h"
#include "ui/views/HistoryTableModel.h"
#include "ui/views/ReadableColors.h"
#include "util/DateValue.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// Gives midnight of the day as a date number in which one day is 1.0, so adding 0.5 means noon of
// the same day.
double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

} // namespace

// The history grid over the history table: columns and titles, widths, colours,
// and what the keyboard and mouse may and may not do.
class TestViewsHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void columnsTitlesAndCells();
    void modelFollowsTable();
    void fitWidths_data();
    // QTest pairs a test with the slot of the same name ending in _data and runs it once for each
    // row added there, so the two must be renamed together.
    void fitWidths();
    void columnsFillTheGridExactly_data();
    void columnsFillTheGridExactly();
    void handSizedColumnsStay();
    void rowsAndTitlesAre17PixelsHigh();
    void alternateRowsOnMoneyGreen();
    void alternateRowsReadableUnderADarkPalette();
    void selectionStaysVisibleWithoutFocus();
    void ctrlDeleteAsksAndDeletes_data();
    void ctrlDeleteAsksAndDeletes();
    void ctrlDeleteOnEmptyTableAsksNothing();
    void titleClickDoesNotSort();
    void keysChangeNothing();

private:
    // A paidOn of 0 or an empty notes text leaves that field unset instead of writing a value.
    void addRow(double paidOn, double due, double amount, const QString &name,
                const QString &notes = QString());
    void showGrid(int width = 650, int height = 300);
    QStringList names() const;
    void selectRows(const QList<int> &rows);

    // Declared in the order init() builds them, so members that lean on others come later and
    // would also be destroyed first by default.
    std::unique_ptr<RegionalGuard> m_regional;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<FakeShell> m_shell;
    std::unique_ptr<RecordTable> m_history;
    // Stays null until showGrid() runs; names() and selectRows() use it without a check.
    std::unique_ptr<HistoryGrid> m_grid;
};

// The five records differ on purpose: an amount above a thousand, a due date with a time, a
// missing paid-on date, a negative amount, and notes on the first record only. Several tests rely
// on these exact names, their order and the row numbers 0 to 4.
void TestViewsHistory::init()
{
    // US English settings come first, because the expected texts, such as 1/2/2013 and 1,200.00,
    // depend on them.
    m_regional = std::make_unique<RegionalGuard>(usEnglish());
    m_clock = std::make_unique<FixedClock>(QDate(2013, 5, 10));
    m_shell = std::make_unique<FakeShell>();
    m_history = BillTables::createHistory();
    m_history->Open();
    addRow(day(2013, 1, 2), day(2013, 1, 1), 1200, u"Rent"_s, u"January"_s);
    addRow(day(2013, 2, 3), day(2013, 2, 1) + 0.5, 30.5, u"Water"_s);
    addRow(day(2013, 3, 4), day(2013, 3, 1), 45, u"Phone"_s);
    addRow(0, day(2013, 4, 1), -12.25, u"Refund"_s);
    addRow(day(2013, 5, 6), day(2013, 5, 1), 99, u"Gas"_s);
    // Each appended record becomes the current one, so this moves back to row 0 before a test
    // starts.
    m_history->First();
}

// Takes things down in the reverse order of init(). The grid goes before the table it was built
// on, and the regional settings and clock go last. Resetting m_grid is harmless in tests that
// never showed a grid.
void TestViewsHistory::cleanup()
{
    m_grid.reset();
    m_history.reset();
    m_shell.reset();
    m_clock.reset();
    m_regional.reset();
}

// Appends one record, writes its fields while it is pending and finishes it with Post(). The new
// record ends up last and current, so a test that cares about the current row must move back
// afterwards.
void TestViewsHistory::addRow(double paidOn, double due, double amount, const QString &name,
                              const QString &notes)
{
    m_history->Append();
    const auto &f = m_history->Fields();
    if (paidOn != 0)
        f[BillTables::HPaidOn]->SetAsDateTime(paidOn);
    f[BillTables::HDueDate]->SetAsDateTime(due);
    f[BillTables::HAmount]->SetAsFloat(amount);
    f[BillTables::HName]->SetAsString(name);
    if (!notes.isEmpty())
        f[BillTables::HNotes]->SetAsString(notes);
    f[BillTables::HFilename]->SetAsString(u"0123456789ABCDEF0123456789ABCDEF.duelark"_s);
    f[BillTables::HReceived]->SetAsString(u"Y"_s);
    f[BillTables::HPaid]->SetAsString(u"Y"_s);
    m_history->Post();
}

// Builds and shows the grid over the table as it is now. The font is fixed at 11 pixels so that
// the heights and widths the tests compare do not hang on the desktop's font setting.
void TestViewsHistory::showGrid(int width, int height)
{
    m_grid = std::make_unique<HistoryGrid>(*m_history);
    QFont font = m_grid->font();
    font.setPixelSize(11);
    m_grid->setFont(font);
    // The header can carry a font of its own, so it is set as well; the title height and the width
    // of the Received title are measured with it.
    m_grid->horizontalHeader()->setFont(font);
    m_grid->resize(width, height);
    m_grid->show();
    // Layout, mouse positions and painted pixels can be relied on only once the window is really
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
}

// Reads the Name column through the grid's model, not the table, so a change the model missed
// shows up here. Column 3 is a logical index and stays Name even after the user drags columns
// about.
QStringList TestViewsHistory::names() const
{
    QStringList list;
    const QAbstractItemModel *model = m_grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->index(row, 3).data().toString();
    return list;
}

// Goes through the selection model because select() leaves the current index alone, while clicking
// would move it. That lets a test have the selection and the table's current record on different
// rows. An empty list leaves nothing selected.
void TestViewsHistory::selectRows(const QList<int> &rows)
{
    m_grid->clearSelection();
    for (const int row : rows)
        m_grid->selectionModel()->select(m_grid->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Needs no grid: it asks a model of its own for titles, cell texts and flags.
void TestViewsHistory::columnsTitlesAndCells()
{
    HistoryTableModel model(*m_history);
    // The tester rechecks the model's consistency whenever it signals a change, so it also watches
    // the edit further down. In this mode a violation fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(titles, QStringList({u"Paid On"_s, u"Due"_s, u"Amount"_s, u"Name"_s, u"Notes"_s,
                                  u"Received"_s, u"Paid"_s}));

    const auto row = [&](int r) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(r, column).data().toString();
        return cells;
    };
    QCOMPARE(row(0), QStringList({u"1/2/2013"_s, u"1/1/2013"_s, u"1,200.00"_s, u"Rent"_s,
                                  u"January"_s, u"Yes"_s, u"Yes"_s}));
    // The due date of row 1 was stored as 1 February plus 0.5, so it shows noon; whole days show
    // no time at all.
    QCOMPARE(row(1).mid(0, 3), QStringList({u"2/3/2013"_s, u"2/1/2013 12:00:00 PM"_s, u"30.50"_s}));
    QCOMPARE(row(3).mid(0, 3), QStringList({QString(), u"4/1/2013"_s, u"-12.25"_s}));
    QCOMPARE(row(1).at(4), QString());

    // The flags read as words, centred; the table keeps its letters.
    m_history->First();
    m_history->Edit();
    m_history->Fields()[BillTables::HReceived]->SetAsString(u"N"_s);
    m_history->Post();
    QCOMPARE(row(0).mid(5), QStringList({u"No"_s, u"Yes"_s}));
    QCOMPARE(model.index(0, 5).data(Qt::AccessibleTextRole).toString(), u"No"_s);
    QCOMPARE(model.index(0, 6).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignCenter));
    // Yes and No exist only in the model. The table still answers with the stored letter, so code
    // reading the table must compare with Y and N.
    QCOMPARE(m_history->DisplayTextAt(0, BillTables::HReceived), u"N"_s);

    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 3), u"Changed"_s));
}

void TestViewsHistory::modelFollowsTable()
{
    showGrid();
    QAbstractItemModelTester tester(m_grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An archived bill joins at the end, whatever its paid-on date.
    addRow(day(2012, 1, 1), day(2012, 1, 1), 1, u"Late"_s);
    QCOMPARE(names().last(), u"Late"_s);
    // Rows 0 to 4 were there already, so the appended record is row 5, and the grid's current row
    // has followed the table to it.
    QCOMPARE(m_grid->currentIndex().row(), 5);

    {
        // While this guard lives the table changes without the grid following step by step; the
        // model catches up when the scope ends.
        FrozenControls frozen(*m_history);
        m_history->First();
        m_history->Delete();
        addRow(day(2013, 6, 1), day(2013, 6, 1), 2, u"Later"_s);
        // Five records and Late make six; taking Rent away and adding Later makes six again. The
        // count therefore reads the same before and after the catch-up, and the names compared
        // below show that the swap arrived.
        QCOMPARE(m_grid->model()->rowCount(), 6);
    }
    QCOMPARE(names(),
             QStringList({u"Water"_s, u"Phone"_s, u"Refund"_s, u"Gas"_s, u"Late"_s, u"Later"_s}));
    QCOMPARE(m_grid->currentIndex().row(), m_history->CurrentRow());

    // Picking a row makes its record current.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {},
                      m_grid->visualRect(m_grid->model()->index(2, 3)).center());
    QCOMPARE(m_history->CurrentRow(), 2);
}

// Each natural width gets its share of the available width, rounded down, and the last column
// takes what is left, so the sum always matches.
void TestViewsHistory::fitWidths_data()
{
    QTest::addColumn<QList<int>>("natural");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("widths");

    // A third of 100 is 33 after rounding down; two columns take 66 and the last one gets 34.
    QTest::newRow("rounding goes to the last")
        << QList<int>{10, 10, 10} << 100 << QList<int>{33, 33, 34};
    QTest::newRow("in proportion") << QList<int>{50, 100, 50} << 400 << QList<int>{100, 200, 100};
    // Half of 51 is 25.5, so the first column gets 25 and the last 26.
    QTest::newRow("narrower than natural") << QList<int>{100, 100} << 51 << QList<int>{25, 26};
    QTest::newRow("no room") << QList<int>{10, 20} << 0 << QList<int>{0, 0};
    QTest::newRow("one column takes all") << QList<int>{10} << 77 << QList<int>{77};
    // Without columns the natural widths add up to 0, which must not end in a division by zero.
    QTest::newRow("no columns") << QList<int>{} << 100 << QList<int>{};
}

void TestViewsHistory::fitWidths()
{
    QFETCH(QList<int>, natural);
    QFETCH(int, available);
    QFETCH(QList<int>, widths);
    QCOMPARE(HistoryGrid::fitWidths(natural, available), widths);
}

void TestViewsHistory::columnsFillTheGridExactly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("moveColumn");
    QTest::newRow("design width") << 650 << false;
    QTest::newRow("wide") << 1333 << false;
    QTest::newRow("narrow") << 211 << false;
    QTest::newRow("Notes moved to the end") << 650 << true;
}

// Adds up the section widths and compares them with the viewport to the pixel: one too many would
// bring a horizontal scroll bar, one too few would leave a gap.
void TestViewsHistory::columnsFillTheGridExactly()
{
    QFETCH(int, width);
    QFETCH(bool, moveColumn);
    showGrid(width);
    QHeaderView *titles = m_grid->horizontalHeader();
    if (moveColumn) {
        // moveSection() takes visual positions, so the logical column 4, Notes, is translated
        // first. The columns are then fitted again, because the rounding rest belongs to whichever
        // column is shown last.
        titles->moveSection(titles->visualIndex(4), titles->count() - 1);
        m_grid->fitColumns();
    }
    // The viewport is measured, not the grid, because the frame and a vertical scroll bar take
    // their part of the grid's width.
    const int viewport = m_grid->viewport()->width();
    int sum = 0;
    for (int column = 0; column < titles->count(); ++column)
        sum += titles->sectionSize(column);
    QCOMPARE(sum, viewport);
    const int last = titles->logicalIndex(titles->count() - 1);
    QCOMPARE(titles->sectionViewportPosition(last) + titles->sectionSize(last), viewport);
    QVERIFY(!m_grid->horizontalScrollBar()->isVisible());

    // Widths follow the fields' display widths: Name and Notes (20 characters)
    // alike and wider than Amount (10); a flag column is as wide as its title.
    if (width >= 650 && !moveColumn) {
        QVERIFY(qAbs(titles->sectionSize(3) - titles->sectionSize(4)) <= 1);
        QVERIFY(titles->sectionSize(3) > titles->sectionSize(2) * 3 / 2);
        const QFontMetrics metrics(titles->font());
        QVERIFY(titles->sectionSize(5) >= metrics.horizontalAdvance(u"Received"_s));
    }

    // More rows bring the vertical scroll bar; the columns still fill the rest.
    for (int i = 0; i < 40; ++i)
        addRow(day(2013, 6, 1), day(2013, 6, 1), i, u"Row %1"_s.arg(i));
    // By now 45 rows of 17 pixels need 765 pixels in a grid 300 high. Qt may lay out the scroll
    // bar later, hence the waiting check.
    QTRY_VERIFY(m_grid->verticalScrollBar()->isVisible());
    sum = 0;
    for (int column = 0; column < titles->count(); ++column)
        sum += titles->sectionSize(column);
    QCOMPARE(sum, m_grid->viewport()->width());
}

// Resizing a column by hand ends the automatic fitting. From then on neither a wider window nor a
// model reset may touch the widths.
void TestViewsHistory::handSizedColumnsStay()
{
    showGrid(650);
    QVERIFY(m_grid->fitsColumns());
    QHeaderView *titles = m_grid->horizontalHeader();
    titles->resizeSection(3, 200); // as a drag of the title's edge does
    QVERIFY(!m_grid->fitsColumns());
    m_grid->resize(900, 300);
    // The viewport follows the resize through events, so this waits for the new size; checking the
    // column at once could pass before the resize had any effect.
    QTRY_COMPARE(m_grid->viewport()->width() > 800, true);
    QCOMPARE(titles->sectionSize(3), 200);

    // Rows changed while the table's controls were frozen reset the model; the
    // user's widths and column order survive it.
    titles->moveSection(titles->visualIndex(4), 0);
    {
        FrozenControls frozen(*m_history);
        addRow(day(2013, 6, 1), day(2013, 6, 1), 5, u"Frozen"_s);
    }
    QCOMPARE(m_grid->model()->rowCount(), 6);
    QCOMPARE(titles->sectionSize(3), 200);
    QCOMPARE(titles->logicalIndex(0), 4);
    // Row 5 arrived with the reset, so this shows that the row height also holds for rows created
    // later.
    QCOMPARE(m_grid->rowHeight(5), 17);
}

void TestViewsHistory::rowsAndTitlesAre17PixelsHigh()
{
    showGrid();
    QCOMPARE(m_grid->rowHeight(0), 17);
    QCOMPARE(m_grid->rowHeight(4), 17);
    QCOMPARE(m_grid->horizontalHeader()->height(), 17);
    QVERIFY(!m_grid->verticalHeader()->isVisible());
    // This is the table view's own property for drawing grid lines, not the helper of this class.
    QVERIFY(m_grid->showGrid());
    QCOMPARE(m_grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(m_grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(m_grid->horizontalHeader()->sectionsMovable());
}

void TestViewsHistory::alternateRowsOnMoneyGreen()
{
    showGrid();
    // A selected row is painted in the highlight colour, which would hide the row colour being
    // sampled.
    m_grid->clearSelection();
    const QImage image = m_grid->viewport()->grab().toImage();
    // Cell positions are in logical pixels but the image is in device pixels; at a ratio of 2,
    // point 100 is found at pixel 200.
    const qreal ratio = image.devicePixelRatio();
    // Sample the empty right end of the last column of each of the first four rows.
    const auto colourOfRow = [&](int row) {
        const QRect cell = m_grid->visualRect(m_grid->model()->index(row, 6));
        const QPoint p(cell.right() - 3, cell.center().y());
        return image.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
    };
    const QColor normal = m_grid->palette().color(QPalette::Base);
    QCOMPARE(colourOfRow(0), normal);
    QCOMPARE(colourOfRow(1), ReadableColors::lightMoneyGreen);
    QCOMPARE(colourOfRow(2), normal);
    QCOMPARE(colourOfRow(3), ReadableColors::lightMoneyGreen);
}

// Switches the whole application to a dark palette, lets the grid react, and keeps a copy of the
// grid's colours for the checks.
void TestViewsHistory::alternateRowsReadableUnderADarkPalette()
{
    showGrid();
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(230, 230, 230), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QPalette colours = m_grid->palette();
    // The light palette returns before anything is checked: a failing check leaves the function at
    // once, and the dark palette would then leak into the tests that follow.
    QApplication::setPalette(light);
    QApplication::processEvents();

    // A green, darker than the designed one, that the light text reads well on.
    const QColor green = colours.color(QPalette::AlternateBase);
    QVERIFY(green != ReadableColors::lightMoneyGreen);
    // 4.5 to 1 is the WCAG minimum contrast for text of normal size.
    QVERIFY(ReadableColors::contrast(green, colours.color(QPalette::Text)) >= 4.5);
    // Pure green has hue 120, so 105 to 135 passes. A grey has hue -1 in Qt and fails.
    QVERIFY(std::abs(green.hslHue() - 120) <= 15);
    // And back to the designed green with the light palette.
    QCOMPARE(m_grid->palette().color(QPalette::AlternateBase), ReadableColors::lightMoneyGreen);
}

// Many styles fade the selection when the window loses focus, so the inactive colours must equal
// the active ones.
void TestViewsHistory::selectionStaysVisibleWithoutFocus()
{
    showGrid();
    const QPalette colours = m_grid->palette();
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::HighlightedText),
             colours.color(QPalette::Active, QPalette::HighlightedText));
}

// Each row gives the selected rows, the table's current row, the button answered, the question
// expected and the names that remain. With nothing selected the current row is the one to go;
// otherwise the selection alone decides.
void TestViewsHistory::ctrlDeleteAsksAndDeletes_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");

    const QStringList all{u"Rent"_s, u"Water"_s, u"Phone"_s, u"Refund"_s, u"Gas"_s};
    QTest::newRow("none selected, No")
        << QList<int>{} << 2 << int(IDNO) << u"Delete record?"_s << all;
    QTest::newRow("none selected: the current row goes")
        << QList<int>{} << 2 << int(IDYES) << u"Delete record?"_s
        << QStringList{u"Rent"_s, u"Water"_s, u"Refund"_s, u"Gas"_s};
    // Gas in row 4 is selected while Rent in row 0 is current, so Gas goes and Rent stays.
    QTest::newRow("one selected, away from the current row")
        << QList<int>{4} << 0 << int(IDYES) << u"Delete record?"_s
        << QStringList{u"Rent"_s, u"Water"_s, u"Phone"_s, u"Refund"_s};
    QTest::newRow("two selected") << QList<int>{0, 1} << 0 << int(IDYES)
                                  << u"Delete all selected records?"_s
                                  << QStringList{u"Phone"_s, u"Refund"_s, u"Gas"_s};
    QTest::newRow("three selected, No")
        << QList<int>{0, 2, 4} << 0 << int(IDNO) << u"Delete all selected records?"_s << all;
    // An answer of 0 is not a Yes, so nothing may be deleted.
    QTest::newRow("three selected, box closed")
        << QList<int>{0, 2, 4} << 0 << 0 << u"Delete all selected records?"_s << all;
    // Rows 0, 2 and 4 go. Were they removed one by one from the top, the later numbers would
    // shift, and the wrong records would be left.
    QTest::newRow("three selected, Yes")
        << QList<int>{0, 2, 4} << 3 << int(IDYES) << u"Delete all selected records?"_s
        << QStringList{u"Water"_s, u"Refund"_s};
}

void TestViewsHistory::ctrlDeleteAsksAndDeletes()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, left);

    showGrid();
    // The current row is set before the selection, because selectRows() clears whatever selection
    // the move may have brought along and does not move the current row itself.
    m_history->MoveTo(current);
    selectRows(selected);
    // The answer must be waiting before the key is sent, since the box is asked and answered while
    // keyClick() runs.
    m_shell->answers << answer;
    m_grid->setFocus();
    QTest::keyClick(m_grid.get(), Qt::Key_Delete, Qt::ControlModifier);

    QCOMPARE(m_shell->boxes.size(), 1);
    QCOMPARE(m_shell->boxes.at(0).text, question);
    QCOMPARE(m_shell->boxes.at(0).flags, quint16(36));
    QCOMPARE(names(), left);
    // The table is checked as well as the model, to be sure the records are gone and not merely
    // hidden from view.
    QCOMPARE(m_history->RecordCount(), int(left.size()));
    for (int row = 0; row < m_history->RecordCount(); ++row)
        QCOMPARE(m_history->TextAt(row, BillTables::HName), left.at(row));

    // Delete without Ctrl does nothing.
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_shell->boxes.size(), 1);
    QCOMPARE(names(), left);
}

void TestViewsHistory::ctrlDeleteOnEmptyTableAsksNothing()
{
    // Closing and reopening drops the five records from init(), as the row count of 0 confirms;
    // the seven columns remain.
    m_history->Close();
    m_history->Open();
    showGrid();
    QCOMPARE(m_grid->model()->rowCount(), 0);
    QCOMPARE(m_grid->model()->columnCount(), 7);
    m_grid->setFocus();
    QTest::keyClick(m_grid.get(), Qt::Key_Delete, Qt::ControlModifier);
    QVERIFY(m_shell->boxes.isEmpty());
}

// The amounts run 1200, 30.5, 45, -12.25, 99, in neither rising nor falling order, so a sort in
// either direction would change the names.
void TestViewsHistory::titleClickDoesNotSort()
{
    showGrid();
    const QStringList before = names();
    QHeaderView *titles = m_grid->horizontalHeader();
    const QPoint amountTitle(titles->sectionViewportPosition(2) + titles->sectionSize(2) / 2,
                             titles->height() / 2);
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, amountTitle);
    // A second click, since sorting headers usually turn the direction round on it.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, amountTitle);
    QCOMPARE(names(), before);
    QVERIFY(!m_grid->isSortingEnabled());
    QVERIFY(titles->sectionsClickable());
    for (int row = 0; row < m_history->RecordCount(); ++row)
        QCOMPARE(m_history->TextAt(row, BillTables::HName), before.at(row));
}

// Sends the keys and clicks that would commonly add a row, open an editor or move away, and
// expects the last record to stay current and the table to stay in Browse state.
void TestViewsHistory::keysChangeNothing()
{
    showGrid();
    m_grid->setFocus();
    // On the last row, Down has nowhere to go, so an extra record could only come from the grid
    // appending one.
    m_history->Last();
    const QStringList before = names();
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {},
                      m_grid->visualRect(m_grid->model()->index(4, 3)).center());
    QCOMPARE(m_history->CurrentRow(), 4);

    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QTest::keyClick(m_grid.get(), Qt::Key_Insert);
    // Qt's item views normally jump to the row whose text matches what is typed, which here would
    // be row 0; the current row must remain 4.
    QTest::keyClicks(m_grid.get(), u"Rent"_s);
    QTest::keyClick(m_grid.get(), Qt::Key_F2);
    QTest::keyClick(m_grid.get(), Qt::Key_Return);
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {},
                       m_grid->visualRect(m_grid->model()->index(4, 3)).center());

    QCOMPARE(names(), before);
    QCOMPARE(m_history->RecordCount(), 5);
    QCOMPARE(m_history->CurrentRow(), 4);
    QCOMPARE(m_history->GetState(), RecordTable::State::Browse);
    // An open cell editor would be a line edit inside the grid, so finding none shows that neither
    // F2, Return nor the double click started one.
    QVERIFY(!m_grid->findChild<QLineEdit *>());
}

// Creates a full QApplication, which the widgets and the palette test need.
QTEST_MAIN(TestViewsHistory)
#include "tst_viewsHistory.moc"
