#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_set>
#include <variant>
#include <vector>

class RecordTable;

enum class FieldKind { String, Integer, Float, Date, DateTime };

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::String;
    int size = 0;            // most characters a person types into it (a flag keeps one); 0 for
                             // other kinds
    int tag = 0;             // 0: belongs in the record's file, 1: left out,
                             // 2: kept in the file after the fields, only while set
    bool calculated = false; // no stored value; computed on every fetch
    bool money = false;      // shown with the money pattern
    QString displayLabel;    // grid title; the name when empty
    int displayWidth = 0;    // grid width in characters
    bool visible = true;
};

// One column of a record table. Reads and writes go to the record being
// fetched or, normally, the current record.
class Field {
public:
    Field(RecordTable *table, int index, FieldDef def);

    const QString &FieldName() const { return m_def.name; }
    FieldKind DataType() const { return m_def.kind; }
    int Tag() const { return m_def.tag; }
    int Size() const { return m_def.size; }
    int Index() const { return m_index; }
    const FieldDef &Def() const { return m_def; }
    QString DisplayLabel() const
    {
        return m_def.displayLabel.isEmpty() ? m_def.name : m_def.displayLabel;
    }

    bool IsNull() const;
    void Clear();
    QString AsString() const;
    void SetAsString(const QString &text);
    qint32 AsInteger() const;
    void SetAsInteger(qint32 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    double AsDateTime() const;
    void SetAsDateTime(double value);
    // What a bound control shows: the money pattern for amounts, the text otherwise.
    QString DisplayText() const;
    // A flag counts as set only when it holds exactly "Y".
    bool IsFlagSet() const;

private:
    RecordTable *m_table;
    int m_index;
    FieldDef m_def;
};

// Observer of a table: bound controls and view models. Notices are withheld
// while the table's controls are disabled.
class DataLink {
public:
    virtual ~DataLink() = default;
    // A field of the current record changed; null: a new current record or a whole-record change.
    virtual void dataChanged(const Field *field) { (void)field; }
    // Another record became current by moving through the table.
    virtual void dataSetScrolled() {}
    virtual void stateChanged() {}
    // Controls hand over input they have not written yet (before a post).
    virtual void updateRecord() {}
    // A record is about to take this row; rowInserted follows once it has.
    virtual void rowAboutToBeInserted(int row) { (void)row; }
    virtual void rowInserted(int row) { (void)row; }
    // The record in this row is about to go; rowRemoved follows once it has.
    virtual void rowAboutToBeRemoved(int row) { (void)row; }
    virtual void rowRemoved(int row) { (void)row; }
    virtual void rowChanged(int row) { (void)row; }
    // Rows were reordered, added or removed while controls were disabled, or the table opened or
    // closed.
    virtual void tableReset() {}
};

// Handle of a record that survives sorting and the removal of other records.
struct Bookmark {
    quint64 recordId = 0;
    int rowHint = -1;
    bool isValid() const { return recordId != 0; }
};

// The in-memory record table: fields in declared order, a current record,
// the states browse/edit/insert and the events of a record dataset.
class RecordTable {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Event = std::function<void(RecordTable &)>;

    explicit RecordTable(QString name, const std::vector<FieldDef> &fields);
    ~RecordTable();
    RecordTable(const RecordTable &) = delete;
    RecordTable &operator=(const RecordTable &) = delete;

    const QString &Name() const { return m_name; }

    // Events, run in the order of a record dataset.
    Event OnNewRecord;
    Event BeforePost;
    Event AfterPost;
    Event BeforeDelete;
    Event AfterDelete;
    Event AfterOpen;
    Event OnCalcFields;
    // Runs when the last DisableControls has been undone.
    Event AfterEnableControls;

    void Open();
    void Close();
    bool Active() const { return m_state != State::Inactive; }
    State GetState() const { return m_state; }
    bool IsEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    bool Modified() const { return m_modified; }

    int RecordCount() const { return int(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    int CurrentRow() const { return m_current; }
    bool Eof() const { return m_eof; }

    void Append();
    void AppendRecord(const QVariantList &values);
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Copies every field of the source's current record into the same-named field here.
    int CopyFields(const RecordTable &source);
    // Ends a pending edit: a changed record is posted, an unchanged one dropped.
    void CheckBrowseMode();

    // Changes that come from outside (another program changed the files): none
    // moves the current record or touches a pending edit or new record, and none
    // runs the post or delete events. The record being edited is never the one
    // replaced or removed.
    // Copies the stored fields of source's current record (a table of the same
    // fields) into the record at row.
    void ReplaceRow(int row, const RecordTable &source);
    // Adds a copy of source's current record after the last stored record.
    void AddRow(const RecordTable &source);
    // Takes the record at row out of the table.
    void RemoveRow(int row);
    // The row whose text field holds exactly text, or -1.
    int FindRow(int fieldIndex, const QString &text) const;
    // The text a field of the record being edited had when the edit began; its
    // current text outside an edit.
    QString TextBeforeEdit(int fieldIndex);

    void First();
    void Next();
    void Prior();
    void Last();
    // Makes a row current (a jump to a given record).
    void MoveTo(int row);

    Bookmark GetBookmark() const;
    // False when the bookmarked record no longer exists; the current record then stays.
    bool GotoBookmark(const Bookmark &bookmark);
    bool BookmarkValid(const Bookmark &bookmark) const;
    void FreeBookmark(Bookmark &bookmark) { bookmark = Bookmark(); }
    int RowOfBookmark(const Bookmark &bookmark) const;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    // Stable ascending sort on one field, empty values first.
    void SortOnFields(const QString &fieldName);

    const std::vector<std::unique_ptr<Field>> &Fields() const { return m_fields; }
    Field *FindField(const QString &name) const;
    // Throws AppError when the table has no such field.
    Field &FieldByName(const QString &name) const;
    int FieldCount() const { return int(m_fields.size()); }

    // Reads a field of any row without moving the current record; computed
    // fields are computed for that row first.
    QString DisplayTextAt(int row, int fieldIndex);
    QString TextAt(int row, int fieldIndex);
    bool IsNullAt(int row, int fieldIndex) const;
    // Runs f while the fields read the given row, as when that row is fetched into
    // view: its computed fields are computed anew once f reads one of them. The
    // current record does not move.
    template<typename F> void WithRow(int row, F &&f);

    void AddLink(DataLink *link);
    void RemoveLink(DataLink *link);

private:
    friend class Field;
    using Value = std::variant<std::monostate, QString, qint32, double>;
    struct Record {
        quint64 id = 0;
        std::vector<Value> values;
        // The computed fields wait to be computed until one of them is read: the
        // record was fetched or changed while the controls were frozen.
        bool calcStale = false;
    };

    const Value &valueOf(int fieldIndex) const;
    void setValue(Field &field, Value value);
    Record *activeRecord() const;
    std::unique_ptr<Record> newRecord();
    void fetch(Record *record);
    void calcFields(Record *record);
    // Computes the record's computed fields now when a fetch or a change made while
    // the controls were frozen left them waiting.
    void settleCalcFields(const Record *record) const;
    void setCurrent(int row, bool scrolled);
    void cancelInsert();
    void restoreEdit();
    void stayOnCurrent();

    template<typename F> void notify(F &&f);
    void noteStructureChange();
    void noteRowChange(int row);

    QString m_name;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<size_t> m_calculatedFields; // indexes, so a fetch need not look at every field
    std::vector<std::unique_ptr<Record>> m_records;
    std::vector<DataLink *> m_links;
    std::vector<Value> m_editBackup;
    bool m_editBackupCalcStale = false;
    Record *m_fetching = nullptr; // record whose computed fields are being computed
    State m_state = State::Inactive;
    int m_current = -1;
    bool m_eof = true;
    bool m_modified = false;
    bool m_inNewRecord = false;
    bool m_calculating = false;
    int m_disableCount = 0;
    bool m_structureChangedWhileDisabled = false;
    quint64 m_currentWhenDisabled = 0;
    std::unordered_set<quint64> m_rowsChangedWhileDisabled; // record ids
    quint64 m_nextId = 1;
};

template<typename F> void RecordTable::WithRow(int row, F &&f)
{
    if (row < 0 || row >= int(m_records.size()))
        return;
    Record *record = m_records[size_t(row)].get();
    // A pass over thousands of rows that reads stored values only (a search, a total)
    // computes nothing.
    if (!m_calculating)
        record->calcStale = true;
    Record *const saved = m_fetching;
    m_fetching = record;
    try {
        f();
    } catch (...) {
        m_fetching = saved;
        throw;
    }
    m_fetching = saved;
}

template<typename F> void RecordTable::notify(F &&f)
{
    if (m_disableCount > 0)
        return;
    const auto links = m_links;
    for (DataLink *link : links)
        f(link);
}
