#include "ui/BillEditor.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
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
#include <QEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace {

// Screen readers name an editor after its label, without the ampersand and colon.
QString spokenName(QString caption)
{
    caption.remove(u'&');
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

} // namespace

QLabel *BillEditor::captionLabel(const char *text, QWidget *buddy)
{
    auto *label = new QLabel(this);
    label->setBuddy(buddy);
    m_captions.append({label, text});
    return label;
}

BillEditor::BillEditor(BillBook &book, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paMainPanel"));
    RecordTable &bills = book.mtBills;

    ckReceived = new DbCheckBox(bills, QStringLiteral("Received"), this);
    edDueDate = new DbDateEdit(bills, QStringLiteral("DueDate"), this);
    edPayee = new DbLineEdit(bills, QStringLiteral("Name"), this);
    edAmount = new DbNumberEdit(bills, QStringLiteral("Amount"), this);
    cbBillPeriod = new DbLookupCombo(bills, QStringLiteral("Period"), book.mtPeriodTypes,
                                     QStringLiteral("id"), QStringLiteral("Period"), this);
    cbRemindPeriod =
        new DbLookupCombo(bills, QStringLiteral("RepeatReminder"), book.mtReminderRepeatTypes,
                          QStringLiteral("id"), QStringLiteral("RepeatEvery"), this);
    // The lists hold English labels; they show them in the current language.
    cbBillPeriod->setLabelText(&BillTables::shownText);
    cbRemindPeriod->setLabelText(&BillTables::shownText);
    edDaysBeforeDueDate = new DbSpinBox(bills, QStringLiteral("RemindStartingDaysBefore"), this);
    edNotifiedOn = new DbDateEdit(bills, QStringLiteral("LastNotified"), this);
    btSave = new QPushButton(this);
    ckPaid = new DbCheckBox(bills, QStringLiteral("Paid"), this);
    edPaidOn = new DbDateEdit(bills, QStringLiteral("PaidOn"), this);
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
    grid->addWidget(captionLabel(QT_TR_NOOP("Due Date:"), edDueDate), 1, 0, right);
    grid->addWidget(edDueDate, 1, 1);
    grid->addWidget(captionLabel(QT_TR_NOOP("Payee:"), edPayee), 2, 0, right);
    grid->addWidget(edPayee, 2, 1, 1, 4);
    grid->addWidget(captionLabel(QT_TR_NOOP("Amount:"), edAmount), 3, 0, right);
    grid->addWidget(edAmount, 3, 1);
    grid->addWidget(captionLabel(QT_TR_NOOP("Period:"), cbBillPeriod), 4, 0, right);
    grid->addWidget(cbBillPeriod, 4, 1);
    grid->addWidget(captionLabel(QT_TR_NOOP("Reminder:"), cbRemindPeriod), 5, 0, right);
    grid->addWidget(cbRemindPeriod, 5, 1);

    auto *daysRow = new QHBoxLayout;
    daysRow->addWidget(captionLabel(QT_TR_NOOP("days before due date:"), edDaysBeforeDueDate));
    daysRow->addWidget(edDaysBeforeDueDate, 1);
    grid->addLayout(daysRow, 6, 0, 1, 2);
    auto *notifiedRow = new QHBoxLayout;
    notifiedRow->addWidget(captionLabel(QT_TR_NOOP("notified on:"), edNotifiedOn));
    notifiedRow->addWidget(edNotifiedOn, 1);
    grid->addLayout(notifiedRow, 7, 0, 1, 2);
    grid->addWidget(btSave, 8, 1);
    m_snooze = new SnoozeNote(bills, this);
    // Beside the first two rows, where its lines wrap rather than widen the right
    // column at the cost of the left one.
    grid->addWidget(m_snooze, 0, 3, 2, 2, Qt::AlignTop);

    grid->setColumnMinimumWidth(2, 12);
    grid->addWidget(ckPaid, 3, 3, 1, 2);
    auto *paidOnRow = new QHBoxLayout;
    laPaidOn = captionLabel(QT_TR_NOOP("Paid on:"), edPaidOn);
    laPaidOn->setObjectName(QStringLiteral("laPaidOn"));
    laPaidOn->hide();
    paidOnRow->addWidget(laPaidOn);
    paidOnRow->addWidget(edPaidOn, 1);
    grid->addLayout(paidOnRow, 4, 3, 1, 2);
    grid->addWidget(captionLabel(QT_TR_NOOP("Notes:"), meNotes), 5, 3, 1, 2);
    grid->addWidget(meNotes, 6, 3, 4, 2);
    // What another machine did to this bill, below everything else.
    laNotice = new QLabel(this);
    laNotice->setObjectName(QStringLiteral("laNotice"));
    laNotice->setWordWrap(true);
    laNotice->hide();
    grid->addWidget(laNotice, 10, 0, 1, 5);
    laHiddenNote = new QLabel(this);
    laHiddenNote->setObjectName(QStringLiteral("laHiddenNote"));
    laHiddenNote->setWordWrap(true);
    laHiddenNote->hide();
    grid->addWidget(laHiddenNote, 11, 0, 1, 5);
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
    retranslateUi();
}

void BillEditor::retranslateUi()
{
    //: Tick box: the bill has arrived
    ckReceived->setText(tr("Received"));
    ckReceived->setToolTip(tr("Tick when the bill has arrived and its amount is known: the due "
                              "totals then count this amount as certain, without the * of an "
                              "estimate. Later dates of a recurring bill stay estimates."));
    //: Tick box: the bill is paid
    ckPaid->setText(tr("Paid"));
    edDueDate->setPlaceholderText(BillCardDelegate::noDueDateText());
    edDueDate->setEmptyNote(BillCardDelegate::noDueDateNote());
    laNotice->setAccessibleName(tr("Notice"));
    for (const Caption &caption : std::as_const(m_captions)) {
        const QString text = tr(caption.text);
        caption.label->setText(text);
        QWidget *buddy = caption.label->buddy();
        const QString before = buddy->accessibleName();
        const QString name = spokenName(text);
        buddy->setAccessibleName(name);
        // Where an inner box takes the focus (a spin box's text), it carries the name too.
        const auto inner = buddy->findChildren<QWidget *>();
        for (QWidget *part : inner) {
            if ((part->focusPolicy() & Qt::TabFocus) &&
                (part->accessibleName().isEmpty() || part->accessibleName() == before))
                part->setAccessibleName(name);
        }
    }
    if (m_paidShown)
        showPaid(*m_paidShown);
    else
        btSave->setText(tr("Archive and Create next"));
}

void BillEditor::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void BillEditor::showPaid(bool paid)
{
    m_paidShown = paid;
    //: Button: moves the paid bill to the history
    btSave->setText(paid ? tr("Archive") : tr("Save"));
    btSave->setToolTip(
        paid ? tr("Archive the paid bill and create its next occurrence")
             //: %1 is the keyboard shortcut
             : tr("Save the bill (%1)")
                   .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    edPaidOn->setVisible(paid);
    laPaidOn->setVisible(paid);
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
    // Who the bill is from is what a new bill is typed for first.
    edPayee->setFocus(Qt::ShortcutFocusReason);
    edPayee->selectAll();
}

void BillEditor::showNotice(const QString &text)
{
    laNotice->setText(text);
    laNotice->setVisible(!text.isEmpty());
}

void BillEditor::showHiddenNote(const QString &text)
{
    laHiddenNote->setText(text);
    laHiddenNote->setAccessibleName(text);
    laHiddenNote->setVisible(!text.isEmpty());
}

QString BillEditor::notice() const
{
    return laNotice->text();
}
