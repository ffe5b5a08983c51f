#pragma once

#include "ui/editors/FieldLink.h"

#include <QLineEdit>

// One-line text box bound to a text field: at most the field's width, every user
// edit written at once.
class DbLineEdit : public QLineEdit {
    Q_OBJECT
public:
    DbLineEdit(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    FieldLink &link() { return m_link; }

private:
    void refresh();

    FieldLink m_link;
};
