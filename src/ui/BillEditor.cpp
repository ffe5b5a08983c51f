#include "ui/BillEditor.h"

#include "book/BillBook.h"
#include "ui/SnoozeNote.h"
#include "ui/editors/DbCheckBox.h"
#include "ui/editors/DbDateEdit.h"
#include "ui/editors/DbDropDownEdit.h"
#include "ui/editors/DbLineEdit.h"
#include "ui/editors/DbLookupCombo.h"
#include "ui/editors/DbMemo.h"
#include "ui/editors/DbNumberEdit.h"
#include "ui/editors/DbSpinBox.h"
#include "ui/views/BillCardDelegate.h"
#include "util/AppError.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *captionLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Screen readers name the editor after its label, without the colon.
    QString name = text;
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    buddy->setAccessibleName(name);
    // Where an inner box takes the focus (a spin box's text), it carries the name too.
    const auto inner = buddy->findChildren<QWidget *>();
    for (QWidget *part : inner) {
        if ((part->focusPolicy() & Qt::TabFocus) && part->accessibleName().isEmpty())
            part->setAccessibleName(name);
    }
    return label;
}

} // namespace

BillEditor::BillEditor(BillBook &book, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paMainPanel"));
    RecordTable &bills = book.mtBills;

    ckReceived = new DbCheckBox(bills, QStringLiteral("Received"), this);
    ckReceived->setText(QStringLiteral("Received"));
    edDueDate = new DbDateEdit(bills, QStringLiteral("DueDate"), this);
    edDueDate->setPlaceholderText(BillCardDelegate::noDueDateText());
    edDueDate->setEmptyNote(BillCardDelegate::noDueDateNote());
    edPayee = new DbLineEdit(bills, QStringLiteral("Name"), this);
    edAmount = new DbNumberEdit(bills, QStringLiteral("Amount"), this);
    cbBillPeriod = new DbLookupCombo(bills, QStringLiteral("Period"), book.mtPeriodTypes,
                                     QStringLiteral("id"), QStringLiteral("Period"), this);
    cbRemindPeriod =
        new DbLookupCombo(bills, QStringLiteral("RepeatReminder"), book.mtReminderRepeatTypes,
                          QStringLiteral("id"), QStringLiteral("RepeatEvery"), this);
    edDaysBeforeDueDate = new DbSpinBox(bills, QStringLiteral("RemindStartingDaysBefore"), this);
    edNotifiedOn = new DbDateEdit(bills, QStringLiteral("LastNotified"), this);
    btSave = new QPushButton(QStringLiteral("Archive and Create next"), this);
    ckPaid = new DbCheckBox(bills, QStringLiteral("Paid"), this);
    ckPaid->setText(QStringLiteral("Paid"));
    edPaidOn = new DbDateEdit(bills, QStringLiteral("PaidOn"), this);
    edPaidOn->setAccessibleName(QStringLiteral("Paid on"));
    edPaidOn->hide();
    meNotes = new DbMemo(bills, QStringLiteral("Notes"), this);
    meNotes->setMinimumSize(145, 148);

    ckReceived->setObjectName(QStringLiteral("ckReceived"));
    edDueDate->setObjectName(QStringLiteral("edDueDate"));
    edPayee->setObjectName(QStringLiteral("edPayee"));
    edAmount->setObjectName(QStringLiteral("edAmount"));
    cbBillPeriod->setObjectName(QStringLiteral("cbBillPeriod"));
    cbRemindPeriod->setObjectName(QStringLiteral("cbRemindPeriod"));
    edDaysBeforeDueDate->setObjectName(QStringLiteral("edDaysBeforeDueDate"));
    edNotifiedOn->setObjectName(QStringLiteral("edNotifiedOn"));
    btSave->setObjectName(QStringLiteral("btSave"));
    ckPaid->setObjectName(QStringLiteral("ckPaid"));
    edPaidOn->setObjectName(QStringLiteral("edPaidOn"));
    meNotes->setObjectName(QStringLiteral("meNotes"));

    // Two columns: the bill's facts on the left, payment and notes on the right.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(ckReceived, 0, 1);
    grid->addWidget(captionLabel(QStringLiteral("Due Date:"), edDueDate, this), 1, 0, right);
    grid->addWidget(edDueDate, 1, 1);
    grid->addWidget(captionLabel(QStringLiteral("Payee:"), edPayee, this), 2, 0, right);
    grid->addWidget(edPayee, 2, 1, 1, 4);
    grid->addWidget(captionLabel(QStringLiteral("Amount:"), edAmount, this), 3, 0, right);
    grid->addWidget(edAmount, 3, 1);
    grid->addWidget(captionLabel(QStringLiteral("Period:"), cbBillPeriod, this), 4, 0, right);
    grid->addWidget(cbBillPeriod, 4, 1);
    grid->addWidget(captionLabel(QStringLiteral("Reminder:"), cbRemindPeriod, this), 5, 0, right);
    grid->addWidget(cbRemindPeriod, 5, 1);

    auto *daysRow = new QHBoxLayout;
    daysRow->addWidget(
        captionLabel(QStringLiteral("days before due date:"), edDaysBeforeDueDate, this));
    daysRow->addWidget(edDaysBeforeDueDate, 1);
    grid->addLayout(daysRow, 6, 0, 1, 2);
    auto *notifiedRow = new QHBoxLayout;
    notifiedRow->addWidget(captionLabel(QStringLiteral("notified on:"), edNotifiedOn, this));
    notifiedRow->addWidget(edNotifiedOn, 1);
    grid->addLayout(notifiedRow, 7, 0, 1, 2);
    grid->addWidget(btSave, 8, 1);
    m_snooze = new SnoozeNote(bills, this);
    grid->addWidget(m_snooze, 0, 3, 1, 2);

    grid->setColumnMinimumWidth(2, 12);
    grid->addWidget(ckPaid, 3, 3, 1, 2);
    grid->addWidget(edPaidOn, 4, 3, 1, 2);
    grid->addWidget(captionLabel(QStringLiteral("Notes:"), meNotes, this), 5, 3, 1, 2);
    grid->addWidget(meNotes, 6, 3, 4, 2);
    // What another machine did to this bill, below everything else.
    laNotice = new QLabel(this);
    laNotice->setObjectName(QStringLiteral("laNotice"));
    laNotice->setWordWrap(true);
    laNotice->setAccessibleName(QStringLiteral("Notice"));
    laNotice->hide();
    grid->addWidget(laNotice, 10, 0, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(9, 1);
    // Boxes wider than this are harder to read, not easier: the room goes to the cards.
    setMaximumWidth(fontMetrics().averageCharWidth() * 100);

    QWidget *order[] = {
        ckReceived,          edDueDate,    edPayee, edAmount, cbBillPeriod, cbRemindPeriod,
        edDaysBeforeDueDate, edNotifiedOn, btSave,  ckPaid,   edPaidOn,     meNotes};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // Shown only while the bill is snoozed: last, so the order above stays as it is.
    QWidget::setTabOrder(meNotes, m_snooze->clearButton());

    connect(btSave, &QPushButton::clicked, this, &BillEditor::saveClicked);
    connect(ckPaid, &DbCheckBox::userToggled, this, &BillEditor::paidToggled);
}

void BillEditor::showPaid(bool paid)
{
    btSave->setText(paid ? QStringLiteral("Archive") : QStringLiteral("Save"));
    btSave->setToolTip(
        paid ? QStringLiteral("Archive the paid bill and create its next occurrence")
             : QStringLiteral("Save the bill (%1)")
                   .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    edPaidOn->setVisible(paid);
}

void BillEditor::commitTypedText()
{
    // A click moves the focus and so hands over the text being typed; a press
    // through the keyboard shortcut or an assistive tool must do the same.
    if (auto *box = qobject_cast<DbDropDownEdit *>(QApplication::focusWidget())) {
        if (!box->commit())
            throw AppError(box->expectedText());
    }
}

void BillEditor::focusFirstControl()
{
    ckReceived->setFocus();
}

void BillEditor::showNotice(const QString &text)
{
    laNotice->setText(text);
    laNotice->setVisible(!text.isEmpty());
}

QString BillEditor::notice() const
{
    return laNotice->text();
}
