/*
 * Ties an editor to a table field by registering with the table and passing its notifications on
 * to two callbacks. While write runs, a flag mutes the data, state and record-update callbacks, so
 * an editor is not refreshed or asked to commit in the middle of its own edit; tableReset
 * refreshes regardless. The table must outlive the link, whose destructor still calls it.
 */
#include "ui/editors/FieldLink.h"

#include "util/AppError.h"
#include "util/ShellServices.h"

FieldLink::FieldLink(RecordTable &table, const QString &fieldName, std::function<void()> refresh,
                     std::function<void()> commitPending)
    : m_table(table)
    , m_field(table.FieldByName(fieldName))
    , m_refresh(std::move(refresh))
    , m_commitPending(std::move(commitPending))
{
    m_table.AddLink(this);
}

FieldLink::~FieldLink()
{
    m_table.RemoveLink(this);
}

bool FieldLink::write(const std::function<void(Field &)> &assign)
{
    if (!m_table.Active() || m_writing)
        return false;
    m_writing = true;
    bool ok = true;
    try {
        m_table.Edit();
        assign(m_field);
    } catch (const AppError &error) {
        ok = false;
        ReportError(error.message());
    }
    m_writing = false;
    if (!ok && m_refresh)
        m_refresh();
    return ok;
}

void FieldLink::dataChanged(const Field *field)
{
    if (m_writing || !m_refresh)
        return;
    // A null field refreshes too; a change to a different field does not.
    if (!field || field == &m_field)
        m_refresh();
}

void FieldLink::stateChanged()
{
    if (!m_writing && m_refresh)
        m_refresh();
}

void FieldLink::updateRecord()
{
    if (!m_writing && m_commitPending)
        m_commitPending();
}

void FieldLink::tableReset()
{
    if (m_refresh)
        m_refresh();
}
