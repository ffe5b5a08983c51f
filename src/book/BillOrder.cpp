#include "book/BillOrder.h"

#include "model/BillTables.h"

#include <optional>
#include <utility>

BillOrder::BillOrder(QObject &context, RecordTable &bills, std::function<bool()> mayMove)
    : m_context(context)
    , m_bills(bills)
    , m_mayMove(std::move(mayMove))
{
}

void BillOrder::loaded()
{
    m_loaded = true;
    m_pending = false;
    // The user starts at the bill due first, not at the last file read.
    if (!m_bills.IsEmpty())
        m_bills.First();
}

void BillOrder::later()
{
    if (!m_loaded)
        return;
    m_pending = true;
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            m_queued = false;
            keep();
        },
        Qt::QueuedConnection);
}

void BillOrder::changed(bool changed)
{
    if (!changed)
        return;
    // While a bill is being edited, its post puts the others in order.
    m_pending = true;
    keep();
}

bool BillOrder::inOrder()
{
    const Field &due = *m_bills.Fields()[BillTables::DueDate];
    std::optional<double> previous;
    for (int row = 0; row < m_bills.RecordCount(); ++row) {
        // Bills without a due date come first.
        if (m_bills.IsNullAt(row, BillTables::DueDate)) {
            if (previous)
                return false;
            continue;
        }
        double date = 0;
        m_bills.WithRow(row, [&] { date = due.AsDateTime(); });
        if (previous && date < *previous)
            return false;
        previous = date;
    }
    return true;
}

void BillOrder::keep()
{
    if (!m_pending || !m_loaded || !m_bills.Active() || m_bills.IsEditing() ||
        m_bills.ControlsDisabled() || !m_mayMove())
        return;
    m_pending = false;
    // Sorting redraws every card: a save that moved nothing leaves the list alone.
    if (!inOrder())
        m_bills.SortOnFields(m_bills.Fields()[BillTables::DueDate]->FieldName());
}
