#include "ui/views/BillFilterModel.h"

#include "model/BillTables.h"
#include "ui/views/BillListModel.h"
#include "util/Clock.h"

#include <cmath>

BillFilterModel::BillFilterModel(BillListModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    m_filter.setToday(Clock::today());
    // A card whose bill changes is looked at again, so an edit can hide or show it.
    setDynamicSortFilter(true);
    setSourceModel(source);
}

void BillFilterModel::refilter()
{
    invalidateFilter();
    Q_EMIT filterChanged();
}

void BillFilterModel::setSearchText(const QString &text)
{
    if (text == m_filter.text())
        return;
    m_filter.setText(text);
    refilter();
}

void BillFilterModel::setView(BillFilter::View view)
{
    if (view == m_filter.view())
        return;
    m_filter.setToday(Clock::today());
    m_filter.setView(view);
    refilter();
}

void BillFilterModel::setToday(double today)
{
    m_filter.setToday(today);
    if (m_filter.view() != BillFilter::All)
        refilter();
}

bool BillFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid() || !m_filter.isActive())
        return true;
    return m_filter.acceptsRow(m_source->table(), sourceRow);
}

int BillFilterModel::tableRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    return mapToSource(index).row();
}

QModelIndex BillFilterModel::cardOf(int tableRow) const
{
    if (tableRow < 0 || tableRow >= m_source->rowCount())
        return QModelIndex();
    return mapFromSource(m_source->index(tableRow));
}

double BillFilterModel::shownTotal() const
{
    RecordTable &table = m_source->table();
    const int count = rowCount();
    const bool all = count == m_source->rowCount();
    double total = 0;
    for (int i = 0; i < count; ++i) {
        const int row = all ? i : mapToSource(index(i, 0)).row();
        if (row < 0 || row >= table.RecordCount())
            continue;
        table.WithRow(row, [&] {
            const double amount = table.Fields()[BillTables::Amount]->AsFloat();
            if (std::isfinite(amount))
                total += amount;
        });
    }
    return total;
}
