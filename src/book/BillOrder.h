#pragma once

#include "model/RecordTable.h"

#include <QObject>
#include <QScopeGuard>

#include <functional>

// Keeps the bill table in the order loading gives it, by due date, once a post, an
// undo or another program's change has put a bill out of place. Sorting waits while
// the book says it may not move rows (a bill being edited, frozen controls, an action
// half done); a post made while the table moves between bills comes back from the
// event loop, since the move still counts rows.
class BillOrder {
public:
    // mayMove tells whether the rows may move now.
    BillOrder(QObject &context, RecordTable &bills, std::function<bool()> mayMove);

    // The bills are loaded and sorted: the one due first is current.
    void loaded();
    // A bill may be out of place: sorted once the event loop is free again.
    void later();
    // Bills changed from outside when changed is true: sorted now where rows may move.
    void changed(bool changed);
    // Sorts now where something waits and rows may move; the current bill stays current.
    void keep();

private:
    bool inOrder();

    QObject &m_context;
    RecordTable &m_bills;
    std::function<bool()> m_mayMove;
    bool m_loaded = false;
    bool m_pending = false;
    bool m_queued = false;
};
