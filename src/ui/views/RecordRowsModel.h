#pragma once

#include "model/RecordTable.h"

#include <QAbstractItemModel>
#include <QScopedValueRollback>

#include <memory>
#include <utility>

// The rows of a Qt model over a record table, one per record in table order.
// The model keeps its own row count and moves it only with the table's notices
// (an insert or a removal, each announced before and after it happens, or a
// reset when rows changed while the controls were frozen), so a view never sees
// a count the model has not announced. It also tracks the table's current record
// so a view can follow it, and moves the table when the view picks another row.
template<class Base> class RecordRowsModel : public Base {
public:
    RecordTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_count;
    }

    // The row of the table's current record, -1 when there is none.
    int currentRow() const
    {
        const int row = m_table.CurrentRow();
        return row >= 0 && row < m_count ? row : -1;
    }

    // Puts the table on the row's record, which posts a changed pending edit and
    // drops an unchanged one. On the current row it only ends an end-of-table
    // state: a pending edit of that row stays. When posting fails the table stays
    // where it was, the view is told to follow it back, and the AppError goes on
    // to the caller to report.
    void moveToRow(int row)
    {
        // While a notice is handled, the view's current index moves because rows
        // went away under it: that is the table's doing, not a pick of the user.
        if (m_inNotice || row < 0 || row >= m_count || row >= m_table.RecordCount())
            return;
        if (row == m_table.CurrentRow() && m_table.IsEditing())
            return;
        try {
            m_table.MoveTo(row);
        } catch (...) {
            followBackUnless(row);
            throw;
        }
        followBackUnless(row);
    }

    // Repaints every row, for instance when the day has changed.
    void refresh()
    {
        const int columns = static_cast<const QAbstractItemModel *>(this)->columnCount();
        if (m_count > 0 && columns > 0)
            Q_EMIT this->dataChanged(this->index(0, 0), this->index(m_count - 1, columns - 1));
    }

protected:
    explicit RecordRowsModel(RecordTable &table, QObject *parent)
        : Base(parent)
        , m_table(table)
        , m_link(std::make_unique<Link>(*this))
        , m_count(table.RecordCount())
        , m_current(currentRow())
    {
        m_table.AddLink(m_link.get());
    }
    ~RecordRowsModel() override { m_table.RemoveLink(m_link.get()); }

    // The table's current record moved to another row (-1: none), or the view
    // must be told again after a reset or a failed move.
    virtual void currentRowMoved(int row) = 0;

    // The table row of the record shown in a model row, -1 when there is none.
    int recordRow(const QModelIndex &index) const
    {
        if (!this->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid |
                                         QAbstractItemModel::CheckIndexOption::ParentIsInvalid))
            return -1;
        return index.row() < m_table.RecordCount() ? index.row() : -1;
    }

private:
    enum class Pending { None, Insert, Remove };

    class Link : public DataLink {
    public:
        explicit Link(RecordRowsModel &model)
            : m_model(model)
        {
        }
        void dataChanged(const Field *field) override
        {
            run([&] { m_model.recordChanged(field); });
        }
        void dataSetScrolled() override
        {
            run([&] {
                if (m_model.inStep())
                    m_model.followCurrent();
            });
        }
        void rowAboutToBeInserted(int row) override
        {
            run([&] { m_model.recordAboutToBeInserted(row); });
        }
        void rowInserted(int row) override
        {
            run([&] { m_model.recordInserted(row); });
        }
        void rowAboutToBeRemoved(int row) override
        {
            run([&] { m_model.recordAboutToBeRemoved(row); });
        }
        void rowRemoved(int row) override
        {
            run([&] { m_model.recordRemoved(row); });
        }
        void rowChanged(int row) override
        {
            run([&] {
                if (m_model.inStep())
                    m_model.repaintRow(row);
            });
        }
        void tableReset() override
        {
            run([&] { m_model.resetRows(); });
        }

    private:
        template<typename F> void run(F &&f)
        {
            QScopedValueRollback guard(m_model.m_inNotice, true);
            f();
        }
        RecordRowsModel &m_model;
    };

    // False, after starting over, when the table's rows changed unannounced.
    bool inStep()
    {
        if (m_table.RecordCount() == m_count)
            return true;
        resetRows();
        return false;
    }

    void recordChanged(const Field *field)
    {
        if (field || !inStep())
            return; // a field's change: the row's own notice follows
        // The current record was fetched anew, or the table moved. Every other
        // row that changed, frozen controls or not, has its own notice, so only
        // the current one is painted again: with thousands of rows, announcing
        // them all would make every view and proxy look at each one.
        repaintRow(currentRow());
        followCurrent();
    }

    void recordAboutToBeInserted(int row)
    {
        m_pending = Pending::None;
        if (!inStep() || row < 0 || row > m_count)
            return; // the notice after the insert starts over
        this->beginInsertRows(QModelIndex(), row, row);
        m_pending = Pending::Insert;
        m_pendingRow = row;
    }

    void recordInserted(int row)
    {
        if (!endPending(Pending::Insert, row, 1))
            return;
        if (m_current >= row)
            ++m_current;
        this->endInsertRows();
        followCurrent();
    }

    void recordAboutToBeRemoved(int row)
    {
        m_pending = Pending::None;
        if (!inStep() || row < 0 || row >= m_count)
            return; // the notice after the removal starts over
        this->beginRemoveRows(QModelIndex(), row, row);
        m_pending = Pending::Remove;
        m_pendingRow = row;
    }

    void recordRemoved(int row)
    {
        if (!endPending(Pending::Remove, row, -1))
            return;
        if (m_current == row)
            m_current = -1;
        else if (m_current > row)
            --m_current;
        this->endRemoveRows();
        followCurrent();
    }

    // Takes the row count past the change begun by the notice before it. False
    // when that change is not the one announced, or none was: the rows then
    // start over, a begun change ended first since Qt cannot take it back.
    bool endPending(Pending kind, int row, int step)
    {
        const Pending pending = std::exchange(m_pending, Pending::None);
        if (pending == kind && row == m_pendingRow && m_table.RecordCount() == m_count + step) {
            m_count += step;
            return true;
        }
        if (pending == Pending::Insert) {
            ++m_count;
            this->endInsertRows();
        } else if (pending == Pending::Remove) {
            --m_count;
            this->endRemoveRows();
        }
        resetRows();
        return false;
    }

    void resetRows()
    {
        this->beginResetModel();
        m_count = m_table.RecordCount();
        m_current = -1;
        m_announceCurrent = true;
        this->endResetModel();
        followCurrent();
    }

    void followBackUnless(int row)
    {
        if (m_table.CurrentRow() != row) {
            m_announceCurrent = true;
            followCurrent();
        }
    }

    void followCurrent()
    {
        const int now = currentRow();
        if (now == m_current && !m_announceCurrent)
            return;
        const int old = m_current;
        m_current = now;
        m_announceCurrent = false;
        repaintRow(old);
        repaintRow(now);
        currentRowMoved(now);
    }

    void repaintRow(int row)
    {
        const int columns = static_cast<const QAbstractItemModel *>(this)->columnCount();
        if (row >= 0 && row < m_count && columns > 0)
            Q_EMIT this->dataChanged(this->index(row, 0), this->index(row, columns - 1));
    }

    RecordTable &m_table;
    std::unique_ptr<Link> m_link;
    int m_count = 0;
    int m_current = -1;
    bool m_announceCurrent = true;
    bool m_inNotice = false;
    Pending m_pending = Pending::None; // the change announced and not yet made
    int m_pendingRow = -1;
};
