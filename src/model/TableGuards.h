#pragma once

#include "model/RecordTable.h"

// Keeps the bound controls of a table frozen for the guard's lifetime.
class FrozenControls {
public:
    explicit FrozenControls(RecordTable &table)
        : m_table(table)
    {
        m_table.DisableControls();
    }
    ~FrozenControls()
    {
        try {
            m_table.EnableControls();
        } catch (...) {
            // Thawing must not turn one error into two; the first one is on its way out.
        }
    }
    FrozenControls(const FrozenControls &) = delete;
    FrozenControls &operator=(const FrozenControls &) = delete;

private:
    RecordTable &m_table;
};

// Freezes the controls and remembers the current record; on leaving, also when
// an error is on its way out, goes back to that record and thaws the controls.
class FrozenCursor {
public:
    explicit FrozenCursor(RecordTable &table)
        : m_table(table)
        , m_frozen(table)
        , m_remembered(table.GetBookmark())
    {
    }
    ~FrozenCursor()
    {
        try {
            m_table.GotoBookmark(m_remembered);
        } catch (...) {
            // A pending edit that cannot be posted stays pending where it is.
        }
    }
    FrozenCursor(const FrozenCursor &) = delete;
    FrozenCursor &operator=(const FrozenCursor &) = delete;

private:
    RecordTable &m_table;
    FrozenControls m_frozen;
    Bookmark m_remembered;
};
