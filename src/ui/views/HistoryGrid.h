#pragma once

#include "model/RecordTable.h"

#include <QList>
#include <QTableView>

class HistoryTableModel;

// The grid of archived bills, bound to the history table. It shows every
// visible field, lets the user select whole rows (several at once), resize and
// move columns, and delete rows with Ctrl+Delete; it never edits, adds or sorts.
//
// Column widths start at each field's display width (at least its title's
// width) and are scaled to fill the grid's width exactly, again on every resize,
// until the user resizes a column by hand: from then on the user's widths stay.
class HistoryGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int designRowHeight = 17;

    explicit HistoryGrid(RecordTable &table, QWidget *parent = nullptr);

    HistoryTableModel *historyModel() const { return m_model; }

    // Widths in proportion to the natural ones that add up to the available
    // width exactly; the last column takes what rounding leaves.
    static QList<int> fitWidths(const QList<int> &natural, int available);
    // Each visible column's starting width, in visual order.
    QList<int> naturalWidths() const;
    // Scales the columns to fill the grid's width again and resumes doing so on resize.
    void fitColumns();
    bool fitsColumns() const { return !m_userSized; }

    // Asks, then deletes the selected rows (or the current row when none is
    // selected) from the history table; the history files stay.
    void deleteSelectedRows();

    // Typing does not jump between rows.
    void keyboardSearch(const QString &search) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void applyColours();
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void followTable(int row);
    void applyRowHeights();
    QList<int> visualColumns() const;

    HistoryTableModel *m_model;
    bool m_userSized = false;
    bool m_fitting = false;
    bool m_following = false;
};
