/*
 * Holds records in memory with one current record, and tells the registered DataLinks when they
 * change. Append or Edit opens a record, Field setters write through setValue, and Post keeps or
 * Cancel undoes the result; CheckBrowseMode chooses between the two. Reads go through valueOf to
 * the record in m_fetching if there is one, otherwise to the current one. While m_disableCount is
 * above 0, computed fields are marked stale instead of computed, and are worked out when first
 * read.
 */
#include "model/RecordTable.h"

#include "util/AppError.h"

#include <algorithm>

RecordTable::RecordTable(QString name, const std::vector<FieldDef> &fields)
    : m_name(std::move(name))
{
    int index = 0;
    for (const FieldDef &def : fields) {
        if (def.calculated)
            m_calculatedFields.push_back(size_t(index));
        m_fields.push_back(std::make_unique<Field>(this, index++, def));
    }
}

RecordTable::~RecordTable() = default;

void RecordTable::noteStructureChange()
{
    if (m_disableCount > 0)
        m_structureChangedWhileDisabled = true;
}

void RecordTable::noteRowChange(int row)
{
    // Once the rows have moved, the release resets the views and repaints every row anyway.
    if (m_disableCount == 0 || m_structureChangedWhileDisabled || row < 0 ||
        row >= int(m_records.size()))
        return;
    // A set, so that a frozen scan that changes every record stays linear.
    m_rowsChangedWhileDisabled.insert(m_records[size_t(row)]->id);
}

RecordTable::Record *RecordTable::activeRecord() const
{
    // This comes first so that OnCalcFields can use the ordinary field accessors on a record that
    // is not the current one.
    if (m_fetching)
        return m_fetching;
    if (m_current < 0 || m_current >= int(m_records.size()))
        return nullptr;
    return m_records[size_t(m_current)].get();
}

const RecordTable::Value &RecordTable::valueOf(int fieldIndex) const
{
    static const Value empty;
    const Record *record = activeRecord();
    if (!record)
        return empty;
    // Reading a stored field skips this, so a scan of stored fields alone does not pay for
    // OnCalcFields here.
    if (record->calcStale && m_fields[size_t(fieldIndex)]->Def().calculated)
        settleCalcFields(record);
    return record->values[size_t(fieldIndex)];
}

void RecordTable::setValue(Field &field, Value value)
{
    Record *record = activeRecord();
    // OnCalcFields may write to the record being computed outside an edit; other writes need edit
    // or insert state.
    const bool inCalc = m_calculating && m_fetching;
    if (!record || (!inCalc && !IsEditing()))
        throw AppError(QStringLiteral("Dataset not in edit or insert mode"));
    record->values[size_t(field.Index())] = std::move(value);
    // Stops here so that computed values neither count as a user's change nor start another
    // computation.
    if (inCalc || field.Def().calculated)
        return;
    // The defaults of a new record are no user change, and its row is announced
    // to the links only once they are all set; the record is fetched, and its
    // computed fields computed, after that.
    if (m_inNewRecord)
        return;
    // Computed fields follow every change of the record being edited. While the
    // controls are frozen nobody shows it, so they wait until they are read or the
    // record is fetched: loading a bill sets every field of a new record.
    if (m_disableCount > 0)
        record->calcStale = true;
    else
        calcFields(record);
    m_modified = true;
    // Copied, so that the links all hear the same row even if one of them moves the current
    // record.
    const int row = m_current;
    noteRowChange(row);
    notify([&](DataLink *l) {
        l->dataChanged(&field);
        l->rowChanged(row);
    });
}

std::unique_ptr<RecordTable::Record> RecordTable::newRecord()
{
    auto record = std::make_unique<Record>();
    record->id = m_nextId++;
    record->values.resize(m_fields.size());
    return record;
}

void RecordTable::calcFields(Record *record)
{
    if (!record || m_calculating)
        return;
    record->calcStale = false;
    // Another record may be being read through m_fetching, so it is put back afterwards.
    Record *const saved = m_fetching;
    m_fetching = record;
    m_calculating = true;
    // Emptied first, so that a field OnCalcFields leaves alone reads as null and not as its former
    // value.
    for (const size_t index : m_calculatedFields)
        record->values[index] = std::monostate();
    try {
        if (OnCalcFields)
            OnCalcFields(*this);
    } catch (...) {
        // Left as they are, these two would block later computations and send later reads to this
        // record.
        m_calculating = false;
        m_fetching = saved;
        throw;
    }
    m_calculating = false;
    m_fetching = saved;
}

// Called from const readers, hence the casts. Since calcFields clears the stale flag, several
// reads in a row run OnCalcFields once.
void RecordTable::settleCalcFields(const Record *record) const
{
    if (record && record->calcStale && !m_calculating)
        const_cast<RecordTable *>(this)->calcFields(const_cast<Record *>(record));
}

void RecordTable::fetch(Record *record)
{
    // A pass over a frozen table (the totals, a reminder scan) reads only stored
    // fields; computing every record's computed fields on the way would cost more
    // than the pass itself.
    if (m_disableCount > 0) {
        if (record && !m_calculating)
            record->calcStale = true;
        return;
    }
    calcFields(record);
}

void RecordTable::Open()
{
    if (Active())
        return;
    m_records.clear();
    m_state = State::Browse;
    m_current = -1;
    m_eof = true;
    noteStructureChange();
    notify([](DataLink *l) {
        l->tableReset();
        l->stateChanged();
    });
    if (AfterOpen)
        AfterOpen(*this);
}

// An edit still open is dropped with the records, without being posted or cancelled first.
void RecordTable::Close()
{
    if (!Active())
        return;
    m_records.clear();
    m_editBackup.clear();
    m_state = State::Inactive;
    m_current = -1;
    m_eof = true;
    m_modified = false;
    noteStructureChange();
    notify([](DataLink *l) {
        l->tableReset();
        l->stateChanged();
    });
}

// The row is a valid index, or -1 for none. Its record is fetched even when the row stays the
// same; the links hear only of a real move.
void RecordTable::setCurrent(int row, bool scrolled)
{
    const bool moved = row != m_current;
    m_current = row;
    if (row >= 0)
        fetch(m_records[size_t(row)].get());
    if (moved && scrolled) {
        notify([](DataLink *l) {
            l->dataChanged(nullptr);
            l->dataSetScrolled();
        });
    }
}

void RecordTable::CheckBrowseMode()
{
    if (!IsEditing())
        return;
    // Comes before the test of m_modified: a link may write pending input into a field here, and
    // that input would otherwise be cancelled.
    notify([](DataLink *l) { l->updateRecord(); });
    // A new record with nothing but its defaults is unmodified, so it is removed.
    if (m_modified)
        Post();
    else
        Cancel();
}

void RecordTable::Append()
{
    if (!Active())
        throw AppError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    CheckBrowseMode();
    // Taken after CheckBrowseMode, which may itself remove a record and move the current row.
    const int previous = m_current;
    const bool previousEof = m_eof;
    m_records.push_back(newRecord());
    const int row = int(m_records.size()) - 1;
    m_current = row;
    m_state = State::Insert;
    m_eof = true;
    m_modified = false;
    m_inNewRecord = true;
    try {
        if (OnNewRecord)
            OnNewRecord(*this);
    } catch (...) {
        // The links have not heard of the record yet: take it back silently.
        m_inNewRecord = false;
        m_records.pop_back();
        m_state = State::Browse;
        m_current = previous;
        m_eof = previousEof;
        throw;
    }
    m_inNewRecord = false;
    m_modified = false;
    fetch(m_records[size_t(row)].get());
    noteStructureChange();
    // The links hear of the record only now that it is complete: while they are
    // told it is coming, the table holds the rows they already know.
    std::unique_ptr<Record> record = std::move(m_records.back());
    // With three rows known, the links are told that row 3 is coming while the table again holds
    // three; the record then goes back in as row 3.
    m_records.pop_back();
    m_current = previous;
    notify([row](DataLink *l) { l->rowAboutToBeInserted(row); });
    m_records.push_back(std::move(record));
    m_current = row;
    notify([row](DataLink *l) {
        l->rowInserted(row);
        l->stateChanged();
        l->dataChanged(nullptr);
        l->dataSetScrolled();
    });
}

void RecordTable::AppendRecord(const QVariantList &values)
{
    Append();
    try {
        // Values go by position: surplus ones are ignored, and fields without one keep what
        // OnNewRecord gave them.
        for (int i = 0; i < values.size() && i < FieldCount(); ++i) {
            const QVariant &v = values.at(i);
            Field &field = *m_fields[size_t(i)];
            if (!v.isValid() || v.isNull())
                field.Clear();
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                field.SetAsInteger(v.toInt());
            else if (v.typeId() == QMetaType::Double)
                field.SetAsFloat(v.toDouble());
            else
                field.SetAsString(v.toString());
        }
    } catch (...) {
        // A value that does not convert must not leave half a record to be posted later.
        Cancel();
        throw;
    }
    Post();
}

void RecordTable::Edit()
{
    if (!Active())
        throw AppError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (IsEditing())
        return;
    if (m_records.empty()) {
        Append();
        return;
    }
    m_editBackup = m_records[size_t(m_current)]->values;
    m_editBackupCalcStale = m_records[size_t(m_current)]->calcStale;
    m_state = State::Edit;
    m_modified = false;
    notify([](DataLink *l) { l->stateChanged(); });
}

void RecordTable::Post()
{
    if (!IsEditing())
        return;
    notify([](DataLink *l) { l->updateRecord(); });
    // If this throws, the record is still being edited or inserted, so Cancel can still take the
    // change back.
    if (BeforePost)
        BeforePost(*this);
    m_editBackup.clear();
    m_state = State::Browse;
    m_modified = false;
    m_eof = false;
    const int row = m_current;
    fetch(m_records[size_t(row)].get());
    noteRowChange(row);
    notify([row](DataLink *l) {
        l->stateChanged();
        l->rowChanged(row);
        l->dataChanged(nullptr);
    });
    if (AfterPost)
        AfterPost(*this);
}

void RecordTable::cancelInsert()
{
    const int row = m_current;
    notify([row](DataLink *l) { l->rowAboutToBeRemoved(row); });
    m_records.erase(m_records.begin() + row);
    m_state = State::Browse;
    m_modified = false;
    // The new record stood last, so the one before it becomes current, which need not be the one
    // that was current before Append. With four rows, cancelling row 3 gives 2; cancelling an only
    // row gives -1.
    m_current = std::min(row, int(m_records.size()) - 1);
    m_eof = m_records.empty();
    if (m_current >= 0)
        fetch(m_records[size_t(m_current)].get());
    noteStructureChange();
    notify([row](DataLink *l) {
        l->rowRemoved(row);
        l->stateChanged();
        l->dataChanged(nullptr);
        l->dataSetScrolled();
    });
}

void RecordTable::restoreEdit()
{
    // The values from before the edit, computed fields included.
    m_records[size_t(m_current)]->values = std::move(m_editBackup);
    m_records[size_t(m_current)]->calcStale = m_editBackupCalcStale;
    m_editBackup.clear();
    m_state = State::Browse;
    m_modified = false;
}

void RecordTable::Cancel()
{
    if (m_state == State::Insert) {
        cancelInsert();
        return;
    }
    if (m_state != State::Edit)
        return;
    restoreEdit();
    m_eof = false;
    const int row = m_current;
    fetch(m_records[size_t(row)].get());
    noteRowChange(row);
    notify([row](DataLink *l) {
        l->stateChanged();
        l->rowChanged(row);
        l->dataChanged(nullptr);
    });
}

void RecordTable::Delete()
{
    if (m_state == State::Insert) {
        // A record that was never posted goes without BeforeDelete or AfterDelete.
        cancelInsert();
        return;
    }
    if (m_records.empty() || m_current < 0)
        throw AppError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (m_state == State::Edit) {
        // BeforeDelete thus sees the values from before the edit, not a half-made change.
        restoreEdit();
        notify([](DataLink *l) { l->stateChanged(); });
    }
    if (BeforeDelete)
        BeforeDelete(*this);
    const int row = m_current;
    notify([row](DataLink *l) { l->rowAboutToBeRemoved(row); });
    m_records.erase(m_records.begin() + row);
    // The next record slides into the gap: of three rows, deleting row 1 keeps 1, and deleting row
    // 2 gives 1. Deleting an only row gives -1.
    m_current = row < int(m_records.size()) ? row : int(m_records.size()) - 1;
    m_eof = m_records.empty();
    if (m_current >= 0)
        fetch(m_records[size_t(m_current)].get());
    noteStructureChange();
    notify([row](DataLink *l) {
        l->rowRemoved(row);
        l->dataChanged(nullptr);
        l->dataSetScrolled();
    });
    if (AfterDelete)
        AfterDelete(*this);
}

// Fields pair up by name, and this table has to be in edit or insert state. The result counts
// cleared fields too; 0 can also mean that the source has no active record.
int RecordTable::CopyFields(const RecordTable &source)
{
    int copied = 0;
    const Record *from = source.activeRecord();
    if (!from)
        return 0;
    // The loop reads the values directly and not through valueOf, so stale computed fields are
    // settled here.
    source.settleCalcFields(from);
    for (const auto &sourceField : source.m_fields) {
        Field *target = FindField(sourceField->FieldName());
        if (!target)
            continue;
        const Value &v = from->values[size_t(sourceField->Index())];
        // Through the target's own setters, so that its width and kind apply.
        if (std::holds_alternative<std::monostate>(v)) {
            target->Clear();
        } else if (const auto *text = std::get_if<QString>(&v)) {
            target->SetAsString(*text);
        } else if (target->DataType() == FieldKind::String) {
            // The source's kind shapes the text: a date arrives as a date, where SetAsFloat would
            // write its day number.
            target->SetAsString(sourceField->AsString());
        } else if (const auto *i = std::get_if<qint32>(&v)) {
            target->SetAsInteger(*i);
        } else if (target->DataType() == FieldKind::Date ||
                   target->DataType() == FieldKind::DateTime) {
            // A Date target drops the time of day: 45000.75 becomes 45000.
            target->SetAsDateTime(std::get<double>(v));
        } else {
            target->SetAsFloat(std::get<double>(v));
        }
        ++copied;
    }
    return copied;
}

// Links are not owned. A second entry for the same link would have it told everything twice.
void RecordTable::AddLink(DataLink *link)
{
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void RecordTable::RemoveLink(DataLink *link)
{
    // Removes the pointer only, and does nothing for a link that is not registered. A link has to
    // be removed before it is destroyed.
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}
