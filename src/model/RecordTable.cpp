#include "model/RecordTable.h"

#include "text/FieldText.h"
#include "util/AppError.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// Interned flag texts: most text fields of a bill are "Y", "N" or empty, and
// sharing them keeps thousands of records small.
QString interned(const QString &text)
{
    static const QString yes = QStringLiteral("Y");
    static const QString no = QStringLiteral("N");
    if (text.size() == 1) {
        if (text.at(0) == u'Y')
            return yes;
        if (text.at(0) == u'N')
            return no;
    }
    return text;
}

// Ascending order of two values of one field: empty first, texts without regard to case.
template<typename Value> int compareValues(const Value &x, const Value &y)
{
    const bool xNull = std::holds_alternative<std::monostate>(x);
    const bool yNull = std::holds_alternative<std::monostate>(y);
    if (xNull || yNull)
        return xNull == yNull ? 0 : (xNull ? -1 : 1);
    const auto *xs = std::get_if<QString>(&x);
    const auto *ys = std::get_if<QString>(&y);
    if (xs || ys) {
        if (!xs || !ys)
            return xs ? 1 : -1;
        const int c = xs->compare(*ys, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const auto number = [](const Value &v) {
        return std::holds_alternative<double>(v) ? std::get<double>(v)
                                                 : double(std::get<qint32>(v));
    };
    const double xv = number(x);
    const double yv = number(y);
    return xv < yv ? -1 : (yv < xv ? 1 : 0);
}

} // namespace

// ---------------------------------------------------------------- Field

Field::Field(RecordTable *table, int index, FieldDef def)
    : m_table(table)
    , m_index(index)
    , m_def(std::move(def))
{
}

bool Field::IsNull() const
{
    return std::holds_alternative<std::monostate>(m_table->valueOf(m_index));
}

void Field::Clear()
{
    m_table->setValue(*this, std::monostate());
}

QString Field::AsString() const
{
    const auto &v = m_table->valueOf(m_index);
    if (const auto *s = std::get_if<QString>(&v))
        return *s;
    if (const auto *i = std::get_if<qint32>(&v))
        return FieldText::integerToText(*i);
    if (const auto *d = std::get_if<double>(&v)) {
        switch (m_def.kind) {
        case FieldKind::Date:
            return FieldText::dateToText(*d);
        case FieldKind::DateTime:
            return FieldText::dateTimeToText(*d);
        default:
            return FieldText::floatToText(*d);
        }
    }
    return QString();
}

void Field::SetAsString(const QString &text)
{
    if (text.isEmpty()) {
        Clear();
        return;
    }
    switch (m_def.kind) {
    case FieldKind::String:
        m_table->setValue(*this, interned(FieldText::cutToWidth(text, m_def.size)));
        break;
    case FieldKind::Integer:
        m_table->setValue(*this, FieldText::textToInteger(text, m_def.name));
        break;
    case FieldKind::Float:
        m_table->setValue(*this, FieldText::textToFloat(text, m_def.name));
        break;
    case FieldKind::Date:
        m_table->setValue(*this, FieldText::textToDate(text));
        break;
    case FieldKind::DateTime:
        m_table->setValue(*this, FieldText::textToDateTime(text));
        break;
    }
}

qint32 Field::AsInteger() const
{
    const auto &v = m_table->valueOf(m_index);
    if (const auto *i = std::get_if<qint32>(&v))
        return *i;
    if (const auto *d = std::get_if<double>(&v))
        return qint32(std::llround(*d));
    if (const auto *s = std::get_if<QString>(&v))
        return FieldText::textToInteger(*s, m_def.name);
    return 0;
}

void Field::SetAsInteger(qint32 value)
{
    switch (m_def.kind) {
    case FieldKind::Integer:
        m_table->setValue(*this, value);
        break;
    case FieldKind::String:
        SetAsString(FieldText::integerToText(value));
        break;
    default:
        m_table->setValue(*this, double(value));
        break;
    }
}

double Field::AsFloat() const
{
    const auto &v = m_table->valueOf(m_index);
    if (const auto *d = std::get_if<double>(&v))
        return *d;
    if (const auto *i = std::get_if<qint32>(&v))
        return *i;
    if (const auto *s = std::get_if<QString>(&v))
        return FieldText::textToFloat(*s, m_def.name);
    return 0;
}

void Field::SetAsFloat(double value)
{
    switch (m_def.kind) {
    case FieldKind::Integer:
        m_table->setValue(*this, qint32(std::llround(value)));
        break;
    case FieldKind::String:
        SetAsString(FieldText::floatToText(value));
        break;
    case FieldKind::Date:
        // A date field holds whole days, however it is given its value.
        m_table->setValue(*this, std::floor(value));
        break;
    default:
        m_table->setValue(*this, value);
        break;
    }
}

double Field::AsDateTime() const
{
    const auto &v = m_table->valueOf(m_index);
    if (const auto *d = std::get_if<double>(&v))
        return *d;
    if (const auto *i = std::get_if<qint32>(&v))
        return *i;
    if (const auto *s = std::get_if<QString>(&v))
        return FieldText::textToDateTime(*s);
    return 0;
}

void Field::SetAsDateTime(double value)
{
    SetAsFloat(value);
}

QString Field::DisplayText() const
{
    if (m_def.money && !IsNull())
        return FieldText::formatMoney(AsFloat());
    return AsString();
}

bool Field::IsFlagSet() const
{
    const auto *s = std::get_if<QString>(&m_table->valueOf(m_index));
    return s && s->size() == 1 && s->at(0) == u'Y';
}

// ---------------------------------------------------------------- RecordTable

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

template<typename F> void RecordTable::notify(F &&f)
{
    if (m_disableCount > 0)
        return;
    const auto links = m_links;
    for (DataLink *link : links)
        f(link);
}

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
    if (record->calcStale && m_fields[size_t(fieldIndex)]->Def().calculated)
        settleCalcFields(record);
    return record->values[size_t(fieldIndex)];
}

void RecordTable::setValue(Field &field, Value value)
{
    Record *record = activeRecord();
    const bool inCalc = m_calculating && m_fetching;
    if (!record || (!inCalc && !IsEditing()))
        throw AppError(QStringLiteral("Dataset not in edit or insert mode"));
    record->values[size_t(field.Index())] = std::move(value);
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
    Record *const saved = m_fetching;
    m_fetching = record;
    m_calculating = true;
    for (const size_t index : m_calculatedFields)
        record->values[index] = std::monostate();
    try {
        if (OnCalcFields)
            OnCalcFields(*this);
    } catch (...) {
        m_calculating = false;
        m_fetching = saved;
        throw;
    }
    m_calculating = false;
    m_fetching = saved;
}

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
    notify([](DataLink *l) { l->updateRecord(); });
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
        cancelInsert();
        return;
    }
    if (m_records.empty() || m_current < 0)
        throw AppError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (m_state == State::Edit) {
        restoreEdit();
        notify([](DataLink *l) { l->stateChanged(); });
    }
    if (BeforeDelete)
        BeforeDelete(*this);
    const int row = m_current;
    notify([row](DataLink *l) { l->rowAboutToBeRemoved(row); });
    m_records.erase(m_records.begin() + row);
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

int RecordTable::CopyFields(const RecordTable &source)
{
    int copied = 0;
    const Record *from = source.activeRecord();
    if (!from)
        return 0;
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
            target->SetAsString(sourceField->AsString());
        } else if (const auto *i = std::get_if<qint32>(&v)) {
            target->SetAsInteger(*i);
        } else if (target->DataType() == FieldKind::Date ||
                   target->DataType() == FieldKind::DateTime) {
            target->SetAsDateTime(std::get<double>(v));
        } else {
            target->SetAsFloat(std::get<double>(v));
        }
        ++copied;
    }
    return copied;
}

void RecordTable::First()
{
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
    if (m_disableCount++ == 0) {
        m_structureChangedWhileDisabled = false;
        m_rowsChangedWhileDisabled.clear();
        m_currentWhenDisabled = GetBookmark().recordId;
    }
}

void RecordTable::EnableControls()
{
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
    if (AfterEnableControls)
        AfterEnableControls(*this);
}

void RecordTable::SortOnFields(const QString &fieldName)
{
    const Field &field = FieldByName(fieldName);
    CheckBrowseMode();
    const Bookmark current = GetBookmark();
    const size_t index = size_t(field.Index());
    if (field.Def().calculated) {
        for (const auto &record : m_records)
            settleCalcFields(record.get());
    }
    // Record ids grow with every append, so they put ties in the order of appending
    // even when an earlier sort on another field has moved the records.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [index](const std::unique_ptr<Record> &a, const std::unique_ptr<Record> &b) {
                         const int order = compareValues(a->values[index], b->values[index]);
                         return order != 0 ? order < 0 : a->id < b->id;
                     });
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
    if (m_fields[size_t(fieldIndex)]->Def().calculated)
        settleCalcFields(m_records[size_t(row)].get());
    return std::holds_alternative<std::monostate>(
        m_records[size_t(row)]->values[size_t(fieldIndex)]);
}

void RecordTable::AddLink(DataLink *link)
{
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void RecordTable::RemoveLink(DataLink *link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}
