#pragma once

#include "ui/editors/DbDropDownEdit.h"

class CalculatorPopup;

// Number box bound to an amount: shows the money pattern (or the plain number for
// a field without it) and the plain number while it has the focus; reads the
// regional decimal separator and well-placed grouping separators (and a text that
// reads only with the other decimal separator); an empty box is an empty field. Its drop-down is a
// small calculator whose "=" puts the result into the box.
class DbNumberEdit : public DbDropDownEdit {
    Q_OBJECT
public:
    DbNumberEdit(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    CalculatorPopup *calculator();

    // Reads an amount typed under the current regional settings. Grouping separators
    // count only between groups of three digits before the decimal separator.
    static bool readAmount(const QString &text, double &value);
    // Reads a typed amount: as readAmount does, or else, when the text reads only with
    // the other of "." and "," as the decimal separator, that way.
    static bool readTypedAmount(const QString &text, double &value);
    QString expectedText() const override;

protected:
    Reading read(const QString &text, double &value) const override;
    QString textOf(double value, bool editing) const override;
    void assign(Field &field, double value) const override;
    DropDownPopup *createPopup() override;
    QWidget *preparePopup() override;

private:
    CalculatorPopup *m_calculator = nullptr;
};
