#pragma once

#include "model/RecordTable.h"

#include <QString>

#include <functional>

// Binds one editor to one field of a table's current record. The editor shows
// the field through `refresh` whenever the record or the field changes, and
// writes user input through `write`, which first puts the table in edit state.
class FieldLink : public DataLink {
public:
    FieldLink(RecordTable &table, const QString &fieldName, std::function<void()> refresh,
              std::function<void()> commitPending = {});
    ~FieldLink() override;
    FieldLink(const FieldLink &) = delete;
    FieldLink &operator=(const FieldLink &) = delete;

    RecordTable &table() const { return m_table; }
    Field &field() const { return m_field; }
    // True when the table is open; an editor without it shows nothing and takes no input.
    bool active() const { return m_table.Active(); }
    // True while the table has a current record to show.
    bool hasRecord() const { return m_table.Active() && m_table.CurrentRow() >= 0; }

    // Writes a user edit: edit state first, then the value. Errors reach the error
    // report and leave the editor showing the stored value again. Returns success.
    bool write(const std::function<void(Field &)> &assign);
    bool writing() const { return m_writing; }

    void dataChanged(const Field *field) override;
    void stateChanged() override;
    void updateRecord() override;
    void tableReset() override;

private:
    RecordTable &m_table;
    Field &m_field;
    std::function<void()> m_refresh;
    std::function<void()> m_commitPending;
    bool m_writing = false;
};
