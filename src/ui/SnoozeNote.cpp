#include "ui/SnoozeNote.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/DateValue.h"
#include "util/ShellServices.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class SnoozeNote::Link : public DataLink {
public:
    explicit Link(SnoozeNote &note)
        : m_note(note)
    {
    }
    void dataChanged(const Field *field) override
    {
        if (!field || field->Index() == BillTables::SnoozedUntil)
            m_note.refresh();
    }
    void dataSetScrolled() override { m_note.refresh(); }
    void tableReset() override { m_note.refresh(); }
    void rowRemoved(int) override { m_note.refresh(); }

private:
    SnoozeNote &m_note;
};

SnoozeNote::SnoozeNote(RecordTable &bills, QWidget *parent)
    : QWidget(parent)
    , m_bills(bills)
    , m_link(std::make_unique<Link>(*this))
{
    setObjectName(QStringLiteral("SnoozeNote"));
    // The line above its button and wrapped: the note takes no more width than the
    // column already has, whatever the language and the date.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("laSnoozedUntil"));
    m_text->setWordWrap(true);
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("btClearSnooze"));
    layout->addWidget(m_text);
    layout->addWidget(m_clear, 0, Qt::AlignLeft);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        try {
            if (!m_bills.Active() || m_bills.CurrentRow() < 0)
                return;
            // Like any edit of the bill: it is saved with the bill.
            if (!m_bills.IsEditing())
                m_bills.Edit();
            m_bills.Fields()[BillTables::SnoozedUntil]->Clear();
        } catch (const AppError &error) {
            ReportError(error.message());
        }
    });
    m_bills.AddLink(m_link.get());
    retranslateUi();
}

void SnoozeNote::retranslateUi()
{
    m_clear->setText(tr("&Remind again"));
    m_clear->setToolTip(tr("Clear the snooze: the bill is announced at the next check"));
    refresh();
}

void SnoozeNote::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

SnoozeNote::~SnoozeNote()
{
    m_bills.RemoveLink(m_link.get());
}

void SnoozeNote::refresh()
{
    QDate day;
    if (m_bills.Active() && m_bills.CurrentRow() >= 0)
        day = BillTables::SnoozeDay(m_bills.Fields()[BillTables::SnoozedUntil]->AsString());
    const bool snoozed = day.isValid() && DateValue::fromDate(day) > Clock::today();
    if (snoozed) {
        //: %1 is the day from which the bill is announced again
        m_text->setText(
            tr("snoozed until %1").arg(FieldText::dateToText(DateValue::fromDate(day))));
        //: What a screen reader says for the button; %1 is the line "snoozed until ..."
        m_clear->setAccessibleName(tr("Remind again, %1").arg(m_text->text()));
    }
    setVisible(snoozed);
}
