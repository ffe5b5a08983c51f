#pragma once

#include "model/RecordTable.h"

#include <utility>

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

// Detaches the post steps of a table (BeforePost, AfterPost) for the guard's
// lifetime, so a post ends the edit in memory only: no file is written or named.
class SuspendedPostSteps {
public:
    explicit SuspendedPostSteps(RecordTable &table)
        : m_table(table)
        , m_beforePost(std::exchange(table.BeforePost, nullptr))
        , m_afterPost(std::exchange(table.AfterPost, nullptr))
    {
    }
    ~SuspendedPostSteps()
    {
        m_table.BeforePost = std::move(m_beforePost);
        m_table.AfterPost = std::move(m_afterPost);
    }
    SuspendedPostSteps(const SuspendedPostSteps &) = delete;
    SuspendedPostSteps &operator=(const SuspendedPostSteps &) = delete;

private:
    RecordTable &m_table;
    RecordTable::Event m_beforePost;
    RecordTable::Event m_afterPost;
};
