#include "ui/views/BillListView.h"

#include "ui/views/BillCardDelegate.h"
#include "ui/views/BillCardLayout.h"
#include "ui/views/BillFilterModel.h"
#include "ui/views/BillListModel.h"
#include "util/AppError.h"
#include "util/ShellServices.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

BillListView::BillListView(RecordTable &table, QWidget *parent)
    : QListView(parent)
    , m_model(new BillListModel(table, this))
    , m_filter(new BillFilterModel(m_model, this))
    , m_delegate(new BillCardDelegate(this))
{
    setModel(m_filter);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A scroll bar that is always there keeps the cards' width steady.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(0);
    setWordWrap(true);

    connect(m_model, &BillListModel::currentRowChanged, this, &BillListView::followTable);
    // Cards hidden or shown by an edit may have taken the current card along: it
    // follows the table again once the list has settled.
    const auto settle = [this] {
        followTable(m_model->currentRow());
        showHint();
    };
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, settle);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, settle);
    connect(m_filter, &QAbstractItemModel::modelReset, this, settle);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, settle);
    followTable(m_model->currentRow());
    showHint();
}

template<typename F> void BillListView::changeFilter(F &&change)
{
    {
        // The list losing or regaining cards is not a pick of the user.
        QScopedValueRollback guard(m_following, true);
        change();
    }
    followTable(m_model->currentRow());
    showHint();
    viewport()->update();
}

void BillListView::setSearchText(const QString &text)
{
    changeFilter([&] { m_filter->setSearchText(text); });
}

void BillListView::setView(int view)
{
    changeFilter([&] { m_filter->setView(BillFilter::View(view)); });
}

void BillListView::showHint()
{
    QString hint;
    if (m_model->rowCount() == 0)
        hint = tr("No bills yet. Press Add New (Ctrl+N) to add your first bill.");
    else if (m_filter->rowCount() == 0)
        hint = tr("No bill matches the search or the chosen view.");
    if (hint != accessibleDescription()) {
        setAccessibleDescription(hint);
        viewport()->update();
    }
}

void BillListView::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        showHint();
        m_model->wordsChanged();
        viewport()->update();
    }
}

void BillListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    const QString hint = accessibleDescription();
    if (hint.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(8, 8, -8, -8);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, hint);
}

int BillListView::cardCount() const
{
    return m_cardCount > 0 ? m_cardCount : BillCardLayout::cardCount(viewport()->height());
}

int BillListView::cardHeight() const
{
    return m_delegate->cardHeight();
}

void BillListView::calculateRowHeight()
{
    m_cardCount = BillCardLayout::cardCount(viewport()->height());
    applyCardSize();
}

void BillListView::applyCardSize()
{
    const QSize size(viewport()->width(), std::max(1, viewport()->height() / cardCount()));
    if (size == m_appliedSize)
        return;
    m_appliedSize = size;
    m_delegate->setCardHeight(size.height());
    // Uniform item sizes are cached by the list: lay the cards out again.
    doItemsLayout();
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void BillListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    applyCardSize();
}

void BillListView::followTable(int row)
{
    QScopedValueRollback guard(m_following, true);
    const QModelIndex index = m_filter->cardOf(row);
    if (index != currentIndex() || (index.isValid() && !selectionModel()->isSelected(index)))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (!index.isValid())
        selectionModel()->clearSelection();
    if (index.isValid())
        scrollTo(index);
}

void BillListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
#if QT_CONFIG(accessibility)
    // As the list view tells assistive tools, but without asking it for the card's
    // place among those shown, which lays out every card: no card is ever hidden
    // here (the filter leaves them out of the model), so the row is that place.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
#endif
    QAbstractItemView::currentChanged(current, previous);
    if (!m_following && current.isValid())
        moveTable([&](RecordTable &) { m_model->moveToRow(m_filter->tableRow(current)); });
}

void BillListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // Every card has the size the list gives it, so a changed bill never moves a
    // card; yet the list view would lay out all the cards again, thousands of them,
    // for every change of a single one, and the item view would ask where each
    // changed card lies, which lays them out too. The few cards in sight are
    // painted again instead, and assistive tools hear of the change as before.
    Q_UNUSED(roles);
    viewport()->update(areaOfCards(topLeft.row(), bottomRight.row()));
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive() && topLeft.isValid() && bottomRight.isValid()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
#endif
}

QRect BillListView::areaOfCards(int first, int last) const
{
    // The cards lie one under another, all of one height, and the list scrolls by
    // whole cards: the first card in sight is the scroll bar's value. A row insert
    // or removal repaints the whole list by itself.
    const int height = cardHeight();
    if (first < 0 || last < first || height <= 0 || spacing() != 0)
        return viewport()->rect();
    const int top = verticalScrollBar()->value();
    const int from = std::max(first, top);
    const int to = std::min(last, top + viewport()->height() / height + 1);
    if (from > to)
        return QRect();
    return QRect(0, (from - top) * height, viewport()->width(), (to - from + 1) * height);
}

QRect BillListView::visualRect(const QModelIndex &index) const
{
    const int height = cardHeight();
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != modelColumn() || height <= 0 || spacing() != 0)
        return QListView::visualRect(index);
    const int top = verticalScrollBar()->value();
    return QRect(0, (index.row() - top) * height, viewport()->width(), height);
}

QRegion BillListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (range.isValid() && range.parent() == rootIndex())
            region += areaOfCards(range.top(), range.bottom());
    }
    return region;
}

void BillListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int height = cardHeight();
    QScrollBar *bar = verticalScrollBar();
    if (hint != EnsureVisible || !index.isValid() || index.model() != model() || height <= 0 ||
        spacing() != 0) {
        QListView::scrollTo(index, hint);
        return;
    }
    const int row = index.row();
    const int top = bar->value();
    const int whole = std::max(1, viewport()->height() / height);
    if (row >= top && row < top + whole)
        return;
    const int wanted = row < top ? row : row - whole + 1;
    if (row >= model()->rowCount()) {
        QListView::scrollTo(index, hint);
        return;
    }
    // A card just added at the end lies past the range the scroll bar has been
    // given so far; the list sets the range again when it next lays itself out.
    if (wanted > bar->maximum())
        bar->setMaximum(wanted);
    bar->setValue(wanted);
}

template<typename F> void BillListView::moveTable(F &&step)
{
    try {
        step(m_model->table());
    } catch (const AppError &error) {
        ReportError(error.message());
    }
    followTable(m_model->currentRow());
}

void BillListView::keyPressEvent(QKeyEvent *event)
{
    const int rows = m_filter->rowCount();
    const QModelIndex card = m_filter->cardOf(m_model->currentRow());
    const int row = card.isValid() ? card.row() : -1;
    const int tableRow = m_model->currentRow();
    if (rows > 0 && event->key() == Qt::Key_Down && row == rows - 1) {
        // Past the last card: the table sets its end flag and stays on the last bill.
        // With cards hidden after it, the last shown card is only the end of the list.
        if (tableRow == m_model->rowCount() - 1)
            moveTable([](RecordTable &table) { table.Next(); });
        event->accept();
        return;
    }
    if (rows > 0 && event->key() == Qt::Key_Up && row == 0) {
        if (tableRow == 0)
            moveTable([](RecordTable &table) { table.Prior(); });
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void BillListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QListView::mousePressEvent(event);
    // A click on the card that is already current puts the table back on it after
    // a move past the last card.
    const int row = m_filter->tableRow(index);
    if (row >= 0 && row == m_model->table().CurrentRow())
        moveTable([&](RecordTable &) { m_model->moveToRow(row); });
}

void BillListView::keyboardSearch(const QString &) {}
