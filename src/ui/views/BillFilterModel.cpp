#include "ui/views/BillFilterModel.h"

#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "ui/views/BillListModel.h"
#include "util/Clock.h"

#include <algorithm>
#include <cmath>

BillFilterModel::BillFilterModel(BillListModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    m_filter.setToday(Clock::today());
    // Connected before the proxy connects its own: what it looks at again must be
    // read anew.
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                forgetRows(topLeft.row(), bottomRight.row());
            });
    // A bill added or removed moves the rows after it: their entries move with them,
    // so one new bill costs one read, not one per bill.
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { insertEntries(first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { removeEntries(first, last); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] { forgetRows(); });
    connect(source, &QAbstractItemModel::layoutChanged, this, [this] { forgetRows(); });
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

void BillFilterModel::forgetRows(int first, int last)
{
    for (int row = std::max(0, first); row <= last && row < int(m_cache.size()); ++row)
        m_cache[size_t(row)].valid = false;
}

void BillFilterModel::insertEntries(int first, int last)
{
    // Nothing read yet is nothing to make room in.
    if (m_cache.empty())
        return;
    if (first < 0 || last < first || size_t(first) > m_cache.size()) {
        forgetRows();
        return;
    }
    m_cache.insert(m_cache.begin() + first, size_t(last - first + 1), Entry());
}

void BillFilterModel::removeEntries(int first, int last)
{
    if (m_cache.empty())
        return;
    if (first < 0 || last < first || size_t(last) >= m_cache.size()) {
        forgetRows();
        return;
    }
    m_cache.erase(m_cache.begin() + first, m_cache.begin() + last + 1);
}

const BillFilterModel::Entry &BillFilterModel::cached(int row, bool folded) const
{
    RecordTable &table = m_source->table();
    if (m_cache.size() != size_t(table.RecordCount())) {
        m_cache.clear();
        m_cache.resize(size_t(table.RecordCount()));
    }
    Entry &entry = m_cache[size_t(row)];
    if (!entry.valid) {
        entry.bill = BillCodec::billAt(table, row);
        entry.hasFolded = false;
        entry.valid = true;
    }
    // Folding the texts is most of the cost of reading a bill, and only a search
    // text needs them: the shown total at start-up does not.
    if (folded && !entry.hasFolded) {
        entry.folded = BillFilter::foldedTexts(entry.bill);
        entry.hasFolded = true;
    }
    return entry;
}

bool BillFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid() || !m_filter.isActive())
        return true;
    if (sourceRow < 0 || sourceRow >= m_source->table().RecordCount())
        return false;
    if (m_filter.text().isEmpty())
        return m_filter.accepts(cached(sourceRow, false).bill);
    const Entry &entry = cached(sourceRow, true);
    return m_filter.accepts(entry.bill, entry.folded);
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
    const int records = m_source->table().RecordCount();
    const int count = rowCount();
    const bool all = count == m_source->rowCount();
    double total = 0;
    const auto add = [&total](bool hasAmount, double amount) {
        if (hasAmount && std::isfinite(amount))
            total += amount;
    };
    if (all && m_cache.empty()) {
        // Until a search or a view asks what the filter reads of each bill, the sum of
        // every card comes from the amounts alone, and nothing else of thousands of
        // bills is copied at start-up.
        RecordTable &table = m_source->table();
        const Field &amount = *table.Fields()[BillTables::Amount];
        for (int row = 0; row < records; ++row)
            table.WithRow(row, [&] { add(!amount.IsNull(), amount.AsFloat()); });
        return total;
    }
    for (int i = 0; i < count; ++i) {
        const int row = all ? i : mapToSource(index(i, 0)).row();
        if (row < 0 || row >= records)
            continue;
        const std::optional<double> &amount = cached(row, false).bill.amount;
        add(amount.has_value(), amount.value_or(0));
    }
    return total;
}
