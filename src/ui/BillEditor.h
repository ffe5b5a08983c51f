#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class BillBook;
class DbCheckBox;
class DbDateEdit;
class DbLineEdit;
class DbLookupCombo;
class DbMemo;
class DbNumberEdit;
class DbSpinBox;
class QLabel;
class QPushButton;
class SnoozeNote;

// The editor beside the bill list: one control for each field of the current
// bill, the Save button and the notes.
class BillEditor : public QWidget {
    Q_OBJECT
public:
    explicit BillEditor(BillBook &book, QWidget *parent = nullptr);

    // A paid bill is archived rather than saved, and shows when it was paid.
    void showPaid(bool paid);
    // Hands a box's typed text to its field, as leaving the box would; throws
    // the box's hint when the text cannot be read.
    void commitTypedText();
    // Where the keyboard starts on a new bill.
    void focusFirstControl();
    // A line under the editor about what happened to the bill elsewhere; empty hides it.
    void showNotice(const QString &text);
    QString notice() const;
    // Why the list does not show the bill the editor shows; empty: it does.
    void showHiddenNote(const QString &text);

Q_SIGNALS:
    void saveClicked();
    void paidToggled();

protected:
    void changeEvent(QEvent *event) override;

private:
    // A label before an editor; text is marked with QT_TR_NOOP and names the editor too.
    QLabel *captionLabel(const char *text, QWidget *buddy);
    void retranslateUi();

    struct Caption {
        QLabel *label;
        const char *text;
    };
    QList<Caption> m_captions;
    std::optional<bool> m_paidShown; // what showPaid last showed
    DbCheckBox *ckReceived = nullptr;
    DbDateEdit *edDueDate = nullptr;
    DbLineEdit *edPayee = nullptr;
    DbNumberEdit *edAmount = nullptr;
    DbLookupCombo *cbBillPeriod = nullptr;
    DbLookupCombo *cbRemindPeriod = nullptr;
    DbSpinBox *edDaysBeforeDueDate = nullptr;
    DbDateEdit *edNotifiedOn = nullptr;
    QPushButton *btSave = nullptr;
    DbCheckBox *ckPaid = nullptr;
    DbDateEdit *edPaidOn = nullptr;
    QLabel *laPaidOn = nullptr;
    DbMemo *meNotes = nullptr;
    SnoozeNote *m_snooze = nullptr;
    QLabel *laNotice = nullptr;
    QLabel *laHiddenNote = nullptr;
};
