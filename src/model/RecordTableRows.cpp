/*
 * Moves the current row through the record list, sorts the list, reads rows by position and lets
 * callers change rows while an edit is pending. Records sit behind unique_ptr, so reordering the
 * list changes row numbers but not record addresses or ids, and a position that may have shifted
 * is found again by id. Moves to another row end a pending edit through CheckBrowseMode first,
 * whereas ReplaceRow, AddRow and RemoveRow leave it pending and at most shift m_current. Observers
 * hear of changes through notify, which drops notices while controls are disabled; the
 * EnableControls call that undoes the last disable sends a summary instead.
 */
#include "model/RecordTable.h"

#include "util/AppError.h"

#include <algorithm>

// The record table's rows: moving through them, bookmarks, freezing the bound
// controls, sorting, and reading a row by its position.

namespace {

// Ascending order of two values of one field: empty first, texts without regard to case.
template<typename Value> int compareValues(const Value &x, const Value &y)
{
    const bool xNull = std::holds_alternative<std::monostate>(x);
    const bool yNull = std::holds_alternative<std::monostate>(y);
    if (xNull || yNull)
        return xNull == yNull ? 0 : (xNull ? -1 : 1);
    const auto *xs = std::get_if<QString>(&x);
    const auto *ys = std::get_if<QString>(&y);
    // Values of different types still need a fixed order for the sort, so a number comes before a
    // text.
    if (xs || ys) {
        if (!xs || !ys)
            return xs ? 1 : -1;
        const int c = xs->compare(*ys, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Integers are widened to double so that 2 and 2.5 can be compared; a double holds every
    // qint32 exactly.
    const auto number = [](const Value &v) {
        return std::holds_alternative<double>(v) ? std::get<double>(v)
                                                 : double(std::get<qint32>(v));
    };
    const double xv = number(x);
    const double yv = number(y);
    return xv < yv ? -1 : (yv < xv ? 1 : 0);
}

} // namespace

void RecordTable::First()
{
    // Must come before the empty test, since ending a pending insert can take away the only
    // record.
    CheckBrowseMode();
    if (m_records.empty()) {
        m_eof = true;
        m_current = -1;
        return;
    }
    m_eof = false;
    setCurrent(0, true);
}

void RecordTable::Next()
{
    CheckBrowseMode();
    if (m_current + 1 < int(m_records.size())) {
        m_eof = false;
        setCurrent(m_current + 1, true);
    } else {
        // At the last row only the flag changes: with three records, a call at row 2 stays on row
        // 2 and sets EOF, which ends a loop that runs until Eof(). An empty table also lands here,
        // as -1 + 1 is not below 0.
        m_eof = true;
    }
}

void RecordTable::Prior()
{
    CheckBrowseMode();
    if (m_current > 0) {
        m_eof = false;
        setCurrent(m_current - 1, true);
    } else {
        // On the first row the current record stays and EOF is cleared; only an empty table keeps
        // it set.
        m_eof = m_records.empty();
    }
}

void RecordTable::Last()
{
    CheckBrowseMode();
    if (m_records.empty()) {
        m_eof = true;
        m_current = -1;
        return;
    }
    // A jump to a given record, not a move past the end: EOF stays clear.
    m_eof = false;
    setCurrent(int(m_records.size()) - 1, true);
}

void RecordTable::MoveTo(int row)
{
    // A row out of range is ignored before CheckBrowseMode, so a pending edit survives the call.
    if (row < 0 || row >= int(m_records.size()))
        return;
    if (row == m_current) {
        stayOnCurrent();
        return;
    }
    // Ending the edit may remove a pending new record, so find the row again by its record.
    const quint64 id = m_records[size_t(row)]->id;
    CheckBrowseMode();
    const int target = RowOfBookmark(Bookmark{id, row});
    if (target < 0)
        return;
    m_eof = false;
    setCurrent(target, true);
}

void RecordTable::stayOnCurrent()
{
    // Not a move to another record: a pending edit or insert stays pending, and a
    // pending new record keeps EOF set.
    if (m_state != State::Insert)
        m_eof = false;
}

Bookmark RecordTable::GetBookmark() const
{
    if (m_current < 0 || m_current >= int(m_records.size()))
        return Bookmark();
    return Bookmark{m_records[size_t(m_current)]->id, m_current};
}

int RecordTable::RowOfBookmark(const Bookmark &bookmark) const
{
    if (!bookmark.isValid())
        return -1;
    // The hint saves the scan when the record has not moved. The id must match too, because after
    // a sort or removal another record may sit in that row.
    if (bookmark.rowHint >= 0 && bookmark.rowHint < int(m_records.size()) &&
        m_records[size_t(bookmark.rowHint)]->id == bookmark.recordId)
        return bookmark.rowHint;
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i]->id == bookmark.recordId)
            return int(i);
    }
    return -1;
}

bool RecordTable::BookmarkValid(const Bookmark &bookmark) const
{
    return RowOfBookmark(bookmark) >= 0;
}

bool RecordTable::GotoBookmark(const Bookmark &bookmark)
{
    if (bookmark.isValid() && RowOfBookmark(bookmark) == m_current) {
        stayOnCurrent();
        return true;
    }
    // The pending edit is ended even if the bookmark then turns out to be gone and the result is
    // false. The row is looked up afterwards because ending the edit can shift rows.
    CheckBrowseMode();
    const int row = RowOfBookmark(bookmark);
    if (row < 0)
        return false;
    m_eof = false;
    setCurrent(row, true);
    return true;
}

void RecordTable::DisableControls()
{
    // Calls nest, and only the outermost one takes the snapshot; an inner call must not wipe the
    // changes collected so far.
    if (m_disableCount++ == 0) {
        m_structureChangedWhileDisabled = false;
        m_rowsChangedWhileDisabled.clear();
        m_currentWhenDisabled = GetBookmark().recordId;
    }
}

void RecordTable::EnableControls()
{
    // A surplus call at count zero does nothing, and an inner call only lowers the count. After
    // Disable, Disable, Enable the controls are still frozen.
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    const bool structure = m_structureChangedWhileDisabled;
    m_structureChangedWhileDisabled = false;
    // Rows edited while disabled, unless a reset redraws them all anyway.
    std::vector<int> changedRows;
    if (!structure && !m_rowsChangedWhileDisabled.empty()) {
        // One pass over the rows, so a scan that changed every record stays linear.
        for (size_t row = 0; row < m_records.size(); ++row) {
            if (m_rowsChangedWhileDisabled.count(m_records[row]->id))
                changedRows.push_back(int(row));
        }
    }
    m_rowsChangedWhileDisabled.clear();
    // Moving through the table and back to the same record is no scroll.
    const bool scrolled = GetBookmark().recordId != m_currentWhenDisabled;
    notify([structure, scrolled, &changedRows](DataLink *l) {
        if (structure)
            l->tableReset();
        for (const int row : changedRows)
            l->rowChanged(row);
        l->stateChanged();
        l->dataChanged(nullptr);
        if (scrolled)
            l->dataSetScrolled();
    });
    // Runs after the observers have been told, even when nothing changed while disabled.
    if (AfterEnableControls)
        AfterEnableControls(*this);
}

void RecordTable::SortOnFields(const QString &fieldName)
{
    // Looked up first, so an unknown name throws before the pending edit is ended.
    const Field &field = FieldByName(fieldName);
    CheckBrowseMode();
    const Bookmark current = GetBookmark();
    const size_t index = size_t(field.Index());
    // The sort reads the stored values directly, which does not trigger a waiting computation, so
    // computed values are brought up to date beforehand.
    if (field.Def().calculated) {
        for (const auto &record : m_records)
            settleCalcFields(record.get());
    }
    // Record ids grow with every append, so they put ties in the order of appending
    // even when an earlier sort on another field has moved the records.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [index](const std::unique_ptr<Record> &a, const std::unique_ptr<Record> &b) {
                         // Ids are unique, so no two records tie in the end: "b", "A", "a" with
                         // ids 1, 2, 3 sort to "A", "a", "b".
                         const int order = compareValues(a->values[index], b->values[index]);
                         return order != 0 ? order < 0 : a->id < b->id;
                     });
    // The same record stays current at its new row, which is why the observers get a reset but no
    // scroll notice.
    m_current = RowOfBookmark(current);
    noteStructureChange();
    notify([](DataLink *l) {
        l->tableReset();
        l->dataChanged(nullptr);
    });
}

Field *RecordTable::FindField(const QString &name) const
{
    for (const auto &field : m_fields) {
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

Field &RecordTable::FieldByName(const QString &name) const
{
    Field *field = FindField(name);
    if (!field)
        throw AppError(QStringLiteral("%1: Field '%2' not found").arg(m_name, name));
    return *field;
}

QString RecordTable::DisplayTextAt(int row, int fieldIndex)
{
    QString text;
    // A bad field index or row leaves the text empty. WithRow marks the row's computed fields as
    // waiting, so reading one here computes it anew.
    if (fieldIndex >= 0 && fieldIndex < FieldCount())
        WithRow(row, [&] { text = m_fields[size_t(fieldIndex)]->DisplayText(); });
    return text;
}

QString RecordTable::TextAt(int row, int fieldIndex)
{
    QString text;
    if (fieldIndex >= 0 && fieldIndex < FieldCount())
        WithRow(row, [&] { text = m_fields[size_t(fieldIndex)]->AsString(); });
    return text;
}

bool RecordTable::IsNullAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_records.size()) || fieldIndex < 0 || fieldIndex >= FieldCount())
        return true;
    // Unlike the text readers, this does not force a new computation; it only completes one that
    // is still waiting.
    if (m_fields[size_t(fieldIndex)]->Def().calculated)
        settleCalcFields(m_records[size_t(row)].get());
    return std::holds_alternative<std::monostate>(
        m_records[size_t(row)]->values[size_t(fieldIndex)]);
}

void RecordTable::ReplaceRow(int row, const RecordTable &source)
{
    const Record *from = source.activeRecord();
    // The record being edited is refused, but other rows may be replaced during an edit.
    if (!from || row < 0 || row >= int(m_records.size()) || (row == m_current && IsEditing()))
        return;
    Record *record = m_records[size_t(row)].get();
    // Values are matched by position, not by name, so both tables need the same field order.
    // Computed fields are skipped because they are derived again from the new stored values.
    for (size_t i = 0; i < m_fields.size() && i < from->values.size(); ++i) {
        if (!m_fields[i]->Def().calculated)
            record->values[i] = from->values[i];
    }
    if (m_disableCount > 0)
        record->calcStale = true;
    else
        calcFields(record);
    noteRowChange(row);
    notify([&](DataLink *l) {
        l->rowChanged(row);
        if (row == m_current)
            l->dataChanged(nullptr);
    });
}

void RecordTable::AddRow(const RecordTable &source)
{
    const Record *from = source.activeRecord();
    if (!Active() || !from)
        return;
    auto record = newRecord();
    for (size_t i = 0; i < m_fields.size() && i < from->values.size(); ++i) {
        if (!m_fields[i]->Def().calculated)
            record->values[i] = from->values[i];
    }
    record->calcStale = true;
    // A pending new record stays the last one.
    const int row = int(m_records.size()) - (m_state == State::Insert ? 1 : 0);
    noteStructureChange();
    notify([row](DataLink *l) { l->rowAboutToBeInserted(row); });
    m_records.insert(m_records.begin() + row, std::move(record));
    const bool wasEmpty = m_current < 0;
    // The current record was pushed down by one, so the index follows it and a pending insert
    // stays current.
    if (m_current >= row)
        ++m_current;
    // With no current record before, the added one becomes current, and the observers are then
    // told of a scroll as well.
    if (wasEmpty) {
        m_current = row;
        m_eof = false;
        fetch(m_records[size_t(row)].get());
    }
    notify([row, wasEmpty](DataLink *l) {
        l->rowInserted(row);
        if (wasEmpty) {
            l->dataChanged(nullptr);
            l->dataSetScrolled();
        }
    });
}

void RecordTable::RemoveRow(int row)
{
    if (row < 0 || row >= int(m_records.size()) || (row == m_current && IsEditing()))
        return;
    // Sent before the erase, while the row still holds its record.
    notify([row](DataLink *l) { l->rowAboutToBeRemoved(row); });
    m_records.erase(m_records.begin() + row);
    // Taken before m_current changes, as the fetch and the notices below depend on it.
    const bool wasCurrent = row == m_current;
    // With five rows and row 3 current, removing row 1 makes the same record row 2. Removing the
    // current row 4 selects row 3, and removing the only row gives -1.
    if (row < m_current)
        --m_current;
    else if (wasCurrent)
        m_current = row < int(m_records.size()) ? row : int(m_records.size()) - 1;
    if (m_records.empty())
        m_eof = true;
    if (wasCurrent && m_current >= 0)
        fetch(m_records[size_t(m_current)].get());
    noteStructureChange();
    notify([row, wasCurrent](DataLink *l) {
        l->rowRemoved(row);
        if (wasCurrent) {
            l->dataChanged(nullptr);
            l->dataSetScrolled();
        }
    });
}

QString RecordTable::TextBeforeEdit(int fieldIndex)
{
    const Field &field = *m_fields[size_t(fieldIndex)];
    // An insert has no earlier text and a computed field has no stored one, so both give the
    // current text.
    if (m_state != State::Edit || size_t(fieldIndex) >= m_editBackup.size() ||
        field.Def().calculated)
        return field.AsString();
    // The field reads the record's value, so the old value takes its place for the read.
    Value &now = m_records[size_t(m_current)]->values[size_t(fieldIndex)];
    std::swap(now, m_editBackup[size_t(fieldIndex)]);
    QString text = field.AsString();
    // The second swap restores both sides: with "Ada" in the backup and "Eve" in the record, the
    // result is "Ada" and the record holds "Eve" again.
    std::swap(now, m_editBackup[size_t(fieldIndex)]);
    return text;
}

int RecordTable::FindRow(int fieldIndex, const QString &text) const
{
    for (size_t row = 0; row < m_records.size(); ++row) {
        // The match respects case, unlike the sort, and the first matching row wins. Empty and
        // numeric values never match, not even an empty text. The field index is not checked, so
        // the caller must pass a valid one.
        const auto *value = std::get_if<QString>(&m_records[row]->values[size_t(fieldIndex)]);
        if (value && *value == text)
            return int(row);
    }
    return -1;
}
