#pragma once

#include "ui/editors/FieldLink.h"

#include <QPlainTextEdit>

// Multi-line text box bound to a text field: at most the field's width in
// characters, every user edit written at once.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    DbMemo(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    FieldLink &link() { return m_link; }

private:
    void refresh();
    void userChanged();
    // Removes what goes past the field's width from just before the cursor, where
    // the typing or pasting happened.
    void cutToWidth();

    FieldLink m_link;
    bool m_refreshing = false;
};
