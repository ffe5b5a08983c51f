#pragma once

#include "ui/editors/FieldLink.h"

#include <QSpinBox>

// Whole-number box bound to an integer field, over the full 32-bit range. An empty
// field shows an empty box, and emptying the box empties the field. Every user
// change (typing, arrows, wheel) is written at once.
class DbSpinBox : public QSpinBox {
    Q_OBJECT
public:
    DbSpinBox(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    FieldLink &link() { return m_link; }
    // True while the box shows no number.
    bool isEmpty() const { return m_empty; }

    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;

private:
    void refresh();
    void userTextChanged(const QString &text);

    FieldLink m_link;
    bool m_empty = true;
    bool m_refreshing = false;
};
