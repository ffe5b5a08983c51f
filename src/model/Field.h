#pragma once

#include <QString>

class RecordTable;

enum class FieldKind { String, Integer, Float, Date, DateTime };

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::String;
    int size = 0;            // most characters a text keeps; 0 for other kinds
    int tag = 0;             // 0: belongs in the record's file, 1: left out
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
