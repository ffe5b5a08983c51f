#pragma once

#include "ui/editors/FieldLink.h"

#include <QPlainTextEdit>

class QLabel;

// Multi-line text box bound to a text field: typing stops at the field's width in
// characters, every user edit written at once. A text that came longer from its file
// is shown and kept whole, with a notice at the editor's foot; it can be shortened but
// not made longer.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    DbMemo(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    FieldLink &link() { return m_link; }

    bool cutNoticeShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateCutNotice();
    void refresh();
    void userChanged();
    // Removes what goes past the limit from just before the cursor, where the typing
    // or pasting happened.
    void cutToWidth();

    FieldLink m_link;
    bool m_refreshing = false;
    // The most characters the text may hold: the field's width, or the length of a
    // longer text as the record brought it.
    int m_limit = 0;
    QLabel *m_cutNotice = nullptr;
};
