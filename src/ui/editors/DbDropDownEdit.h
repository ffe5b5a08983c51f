#pragma once

#include "ui/editors/FieldLink.h"

#include <QLineEdit>

class DropDownPopup;
class QToolButton;

// A text box bound to a date or number field, with a drop-down helper (a calendar,
// a calculator). Typed text is written when the user commits it: Enter, leaving
// the box, a pick in the drop-down, or a post of the record. Text that does not
// read is never written and never thrown away: it stays in the box as typed, the
// box is marked and says what it expects, and the record cannot be posted until the
// text is corrected (or Esc brings back the stored value). An empty box is an
// empty field.
class DbDropDownEdit : public QLineEdit {
    Q_OBJECT
public:
    ~DbDropDownEdit() override;

    FieldLink &link() { return m_link; }
    const FieldLink &link() const { return m_link; }
    QToolButton *dropDownButton() const { return m_dropButton; }
    // The drop-down, created on first use.
    DropDownPopup *popup();
    bool popupVisible() const;
    void showPopup();
    void hidePopup();

    // Writes pending typed text; false when the text does not read, which then
    // stays in the box and marks it.
    bool commit();
    // True while the box holds typed text not yet written.
    bool hasPendingText() const { return m_pending; }
    // True while the box holds typed text that does not read.
    bool isMarkedInvalid() const { return m_invalid; }
    // What the box expects, said to the user while it holds text that does not read.
    virtual QString expectedText() const = 0;
    // A warning for an empty field: while the field is empty the box is marked and
    // its tooltip says this.
    void setEmptyNote(const QString &note);
    bool isMarkedEmpty() const;

protected:
    // buttonName is an English text marked with QT_TRANSLATE_NOOP("DbDropDownEdit", ...):
    // the button says it in the current language.
    DbDropDownEdit(RecordTable &table, const QString &fieldName, const char *buttonName,
                   QWidget *parent);

    enum class Reading { Empty, Value, Invalid };
    virtual Reading read(const QString &text, double &value) const = 0;
    // The text of a stored value; editing is true while the box has the focus.
    virtual QString textOf(double value, bool editing) const = 0;
    virtual void assign(Field &field, double value) const = 0;
    virtual DropDownPopup *createPopup() = 0;
    // Readies the drop-down for showing; returns the widget that takes the focus.
    virtual QWidget *preparePopup() = 0;

    // The value the box stands for: valid pending text, else the stored value.
    bool currentValue(double &value) const;
    // Writes a value picked in the drop-down, unless the field already holds it.
    void pick(double value);
    void refresh();
    // Marks the box as holding unreadable text, and says what it expects; or clears that.
    void setMarked(bool invalid);

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool writeReading(Reading reading, double value);
    void showStored();
    quint64 currentRecordId() const;
    void updateMark();
    void retranslateUi();

    FieldLink m_link;
    const char *m_buttonName;
    QAction *m_dropAction = nullptr;
    QToolButton *m_dropButton = nullptr;
    DropDownPopup *m_popup = nullptr;
    QAction *m_mark = nullptr;
    QString m_emptyNote;
    bool m_pending = false;
    bool m_invalid = false;
    // The record the unreadable text was typed for; it survives a refresh of that record.
    quint64 m_invalidRecord = 0;
};
