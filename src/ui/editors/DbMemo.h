#pragma once

#include "ui/editors/FieldLink.h"

#include <QPlainTextEdit>

#include <functional>

class QLabel;

// Multi-line text box bound to a text field: at most the field's width in
// characters, every user edit written at once.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    DbMemo(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    FieldLink &link() { return m_link; }

    // willBeCut tells whether the shown record's file holds a longer text than the
    // field takes; the editor then says, at its foot, that the rest goes on save.
    void setCutNotice(std::function<bool()> willBeCut);
    bool cutNoticeShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateCutNotice();
    void refresh();
    void userChanged();
    // Removes what goes past the field's width from just before the cursor, where
    // the typing or pasting happened.
    void cutToWidth();

    FieldLink m_link;
    bool m_refreshing = false;
    std::function<bool()> m_willBeCut;
    QLabel *m_cutNotice = nullptr;
};
