/*
 * Keeps the view and a record table on the same row, shares the viewport's width among the columns
 * and deletes selected rows after a question. A move of the table arrives at followTable, which
 * raises m_following so that currentChanged does not send it back; a row picked in the view goes
 * the other way, through moveToRow. In the same manner m_fitting tells the grid's own column
 * resizes from the user's, and m_userSized holds off automatic fitting until fitColumns is called
 * again.
 */
#include "ui/views/HistoryGrid.h"

#include "model/TableGuards.h"
#include "ui/views/HistoryTableModel.h"
#include "ui/views/ReadableColors.h"
#include "util/AppError.h"
#include "util/ShellServices.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace {

// Room around a cell's text, as the style draws it.
constexpr int cellPadding = 8;

} // namespace

HistoryGrid::HistoryGrid(RecordTable &table, QWidget *parent)
    : QTableView(parent)
    , m_model(new HistoryTableModel(table, this))
{
    // This also creates the selection model, which followTable needs at the end of the
    // constructor.
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    applyColours();

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *titles = horizontalHeader();
    titles->setSectionsMovable(true);
    titles->setSectionsClickable(true);
    titles->setSortIndicatorShown(false);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    // The header raises a narrower section to its minimum size, and the fitted widths would then
    // add up to more than the viewport.
    titles->setMinimumSectionSize(1);
    titles->setAttribute(Qt::WA_Hover);
    // The signal comes for resizeSection calls as well as for drags. Without the flag the first
    // fit would count as the user's and end all later fitting.
    connect(titles, &QHeaderView::sectionResized, this, [this] {
        if (!m_fitting)
            m_userSized = true;
    });
    applyRowHeights();

    connect(m_model, &HistoryTableModel::currentRowChanged, this, &HistoryGrid::followTable);
    // The signal tells only of later moves, so the row the table is on already is taken over here.
    followTable(m_model->currentRow());
}

// Natural widths 50, 30 and 21 in 200 pixels give 99, 59 and 42: the first two are rounded down
// and the last takes the rest. Rounding down keeps the sum so far within the available width, so
// the last width does not fall below 0. If all natural widths are 0 the columns share equally: 100
// pixels become 33, 33 and 34.
QList<int> HistoryGrid::fitWidths(const QList<int> &natural, int available)
{
    QList<int> widths;
    if (natural.isEmpty())
        return widths;
    available = std::max(0, available);
    const qint64 total = std::accumulate(natural.begin(), natural.end(), qint64(0));
    int used = 0;
    for (qsizetype i = 0; i + 1 < natural.size(); ++i) {
        const int width = total > 0 ? int(qint64(natural[i]) * available / total)
                                    : available / int(natural.size());
        widths << width;
        used += width;
    }
    widths << available - used;
    return widths;
}

// Gives logical column numbers in the order seen on screen, without hidden ones. After the user
// moves columns, the rounding rest thus still goes to the rightmost one.
QList<int> HistoryGrid::visualColumns() const
{
    QList<int> columns;
    const QHeaderView *titles = horizontalHeader();
    for (int visual = 0; visual < titles->count(); ++visual) {
        const int logical = titles->logicalIndex(visual);
        if (!titles->isSectionHidden(logical))
            columns << logical;
    }
    return columns;
}

// A display width of 10 with digits 7 pixels wide needs 78 pixels, but a title of 90 pixels makes
// it 98. A display width below 1 counts as one character.
QList<int> HistoryGrid::naturalWidths() const
{
    const QFontMetrics cell(font());
    const QFontMetrics title(horizontalHeader()->font());
    const int digit = cell.horizontalAdvance(u'0');
    QList<int> widths;
    for (const int column : visualColumns()) {
        const int chars = std::max(1, m_model->fieldOf(column).Def().displayWidth);
        widths << std::max(
            chars * digit + cellPadding,
            title.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString()) +
                cellPadding);
    }
    return widths;
}

// Both lists follow visualColumns, so equal positions mean the same column; the order must not
// change between the two calls.
void HistoryGrid::fitColumns()
{
    m_userSized = false;
    const QList<int> columns = visualColumns();
    const QList<int> widths = fitWidths(naturalWidths(), viewport()->width());
    QScopedValueRollback guard(m_fitting, true);
    for (qsizetype i = 0; i < columns.size(); ++i)
        horizontalHeader()->resizeSection(columns[i], widths[i]);
}

// The event concerns the viewport, so a vertical scroll bar that comes or goes fits the columns
// again too.
void HistoryGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (!m_userSized)
        fitColumns();
}

// Rows and titles are each measured by their own font: a text height up to 15 keeps 17 pixels, a
// height of 20 gives 22.
void HistoryGrid::applyRowHeights()
{
    // Rows and titles are 17 pixels high unless a larger font needs more.
    const int rows = std::max(designRowHeight, fontMetrics().height() + 2);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rows);
    horizontalHeader()->setFixedHeight(
        std::max(designRowHeight, QFontMetrics(horizontalHeader()->font()).height() + 2));
}

void HistoryGrid::applyColours()
{
    // Only these roles are the grid's own; the rest follow the application, and a
    // change there comes back here as a palette change.
    QPalette colours = palette();
    colours.setColor(QPalette::AlternateBase, ReadableColors::moneyGreen(colours));
    // The selection stays as visible when the grid loses the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    // setPalette brings another palette change and so another call of this method. moneyGreen does
    // not read AlternateBase, so the second call finds nothing different and the chain ends.
    if (colours != palette())
        setPalette(colours);
}

void HistoryGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // A switch between light and dark colours brings a readable green along.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    if (event->type() == QEvent::FontChange) {
        applyRowHeights();
        if (!m_userSized)
            fitColumns();
    }
    if (event->type() == QEvent::LanguageChange) {
        m_model->retitle();
        // The titles' widths count in the columns' starting widths.
        if (!m_userSized)
            fitColumns();
    }
}

// The current column is kept: from row 4, column 3, a move of the table to row 7 leads to row 7,
// column 3. A row of -1 leaves no current cell.
void HistoryGrid::followTable(int row)
{
    QScopedValueRollback guard(m_following, true);
    const QModelIndex index = row >= 0 ? m_model->index(row, 0) : QModelIndex();
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    const QModelIndex target = index.isValid() ? m_model->index(row, column) : index;
    // Following the table leaves the user's selection alone.
    if (target != currentIndex())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
}

void HistoryGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Moving between cells of one row leaves the table alone.
    if (!m_following && current.isValid() && current.row() != previous.row()) {
        try {
            m_model->moveToRow(current.row());
        } catch (const AppError &error) {
            // The error is reported here because exceptions must not pass through Qt's event
            // handling.
            ReportError(error.message());
        }
    }
}

void HistoryGrid::deleteSelectedRows()
{
    RecordTable &table = m_model->table();
    if (!table.Active() || table.IsEmpty())
        return;
    // No selected row also gets the question for one record, since the current row is then meant.
    const qsizetype selected = selectionModel()->selectedRows().size();
    const QString question =
        selected < 2 ? tr("Delete record?") : tr("Delete all selected records?");
    if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // The box ran its own event loop: read the selection as it is now.
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    try {
        if (rows.isEmpty()) {
            if (table.CurrentRow() >= 0 && !table.IsEmpty())
                table.Delete();
            return;
        }
        // Each deletion shifts the rows after it: with rows 2 and 5 selected, deleting row 2 turns
        // 5 into 4. All rows therefore become bookmarks before the first one is deleted.
        std::vector<Bookmark> marks;
        {
            FrozenCursor visit(table);
            for (const int row : rows) {
                table.MoveTo(row);
                // A row the table did not land on gets no bookmark, so no other record is deleted
                // in its place.
                if (table.CurrentRow() == row)
                    marks.push_back(table.GetBookmark());
            }
        }
        // A bookmark that is no longer found is skipped. An error ends the loop: the remaining
        // records stay, and those already deleted are not brought back here.
        for (const Bookmark &mark : marks) {
            if (table.GotoBookmark(mark))
                table.Delete();
        }
    } catch (const AppError &error) {
        ReportError(error.message());
    }
}

void HistoryGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
        deleteSelectedRows();
        event->accept();
        return;
    }
    // Insert is swallowed, so that neither the base view nor a parent widget acts on it.
    if (event->key() == Qt::Key_Insert) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void HistoryGrid::keyboardSearch(const QString &) {}
