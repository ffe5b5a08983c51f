#pragma once

#include "book/BillFilter.h"

#include <QSortFilterProxyModel>

#include <vector>

class BillListModel;

// The cards that pass the search text and the chosen view, in the table's order.
// It only hides cards: it never moves the table, so filtering neither posts nor
// drops a pending edit.
class BillFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit BillFilterModel(BillListModel *source, QObject *parent = nullptr);

    BillListModel *billModel() const { return m_source; }
    const BillFilter &filter() const { return m_filter; }

    void setSearchText(const QString &text);
    void setView(BillFilter::View view);
    // The day "overdue" and "within 7 days" count from; today unless a test sets it.
    void setToday(double today);

    // The table row of a card, -1 for none; the card of a table row, invalid when hidden.
    int tableRow(const QModelIndex &index) const;
    QModelIndex cardOf(int tableRow) const;

    // The sum of the amounts of the shown cards (amounts that are not finite left out).
    double shownTotal() const;

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void refilter();
    struct Entry {
        Bill bill;
        BillFilter::FoldedTexts folded; // once hasFolded
        bool hasFolded = false;
        bool valid = false;
    };
    // The bill of a table row, read once and kept until the row or the rows around
    // it change: a keystroke then reads no record. With folded, also its payee and
    // notes as a search compares them.
    const Entry &cached(int row, bool folded) const;
    void forgetRows() { m_cache.clear(); }
    void forgetRows(int first, int last);
    void insertEntries(int first, int last);
    void removeEntries(int first, int last);

    mutable std::vector<Entry> m_cache;

    BillListModel *m_source;
    BillFilter m_filter;
};
