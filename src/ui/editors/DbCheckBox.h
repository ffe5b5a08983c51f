#pragma once

#include "ui/editors/FieldLink.h"

#include <QCheckBox>

// Check box bound to a flag field: ticked exactly when the field holds "Y"; any
// toggle (mouse, keyboard, accessibility action, setChecked) writes "Y" or "N".
class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    DbCheckBox(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    FieldLink &link() { return m_link; }

Q_SIGNALS:
    // The box was toggled and the flag has been written.
    void userToggled();

private:
    void refresh();

    FieldLink m_link;
};
