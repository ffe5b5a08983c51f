/*
 * Supplies the date side of a drop-down field box: reading and formatting text, storing the value
 * and showing a calendar. The base class decides when these run: it calls read() for typed text,
 * textOf() to show the stored value, and createPopup() once, before the first preparePopup(). A
 * day picked in the calendar skips the text and is written through pick().
 */
#include "ui/editors/DbDateEdit.h"

#include "text/FieldText.h"
#include "text/RegionalSettings.h"
#include "text/TDateHelper.h"
#include "ui/editors/DropDownPopup.h"
#include "util/Clock.h"
#include "util/DateValue.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QVBoxLayout>

DbDateEdit::DbDateEdit(RecordTable &table, const QString &fieldName, QWidget *parent)
    : DbDropDownEdit(table, fieldName, QT_TRANSLATE_NOOP("DbDropDownEdit", "Open calendar"), parent)
{
    // Done here because showing the value needs this class's textOf(), which a virtual call from
    // the base constructor would not reach.
    refresh();
}

bool DbDateEdit::withTime() const
{
    return link().field().DataType() == FieldKind::DateTime;
}

DbDropDownEdit::Reading DbDateEdit::read(const QString &text, double &value) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Reading::Empty;
    // The regional format goes first, so it settles any text that both readers would accept.
    const bool ok =
        withTime() ? FieldText::tryTextToDateTime(t, value) : FieldText::tryTextToDate(t, value);
    if (ok || readLenientDate(t, value))
        return Reading::Value;
    return Reading::Invalid;
}

bool DbDateEdit::readLenientDate(const QString &text, double &value)
{
    // "5.1." is the fifth of January this year, as "5.1" is: a date separator with
    // nothing after it leaves the year out rather than naming the year 2000.
    QString t = text.trimmed();
    const QString separator = RegionalSettings::current().dateSeparator;
    // Repeated separators all go, but the size test keeps the last one when there is nothing else:
    // with "." as separator, "5.1.." becomes "5.1" and "..." becomes ".".
    while (!separator.isEmpty() && t.size() > separator.size() && t.endsWith(separator))
        t.chop(separator.size());
    while (t.endsWith(u'/'))
        t.chop(1);
    return TDateHelper::ConvertDate(t, value);
}

// Because 31 cannot be a month, the example shows the order of day and month beyond doubt.
QString DbDateEdit::expectedText() const
{
    //: %1 is an example date in the regional format
    return tr("Type a date such as %1")
        .arg(FieldText::dateToText(DateValue::fromDate(QDate(Clock::todayDate().year(), 12, 31))));
}

QString DbDateEdit::textOf(double value, bool editing) const
{
    Q_UNUSED(editing);
    return withTime() ? FieldText::dateTimeToText(value) : FieldText::dateToText(value);
}

void DbDateEdit::assign(Field &field, double value) const
{
    field.SetAsDateTime(value);
}

// The popup() call creates the calendar on first use; until then m_calendar is null.
QCalendarWidget *DbDateEdit::calendar()
{
    popup();
    return m_calendar;
}

DropDownPopup *DbDateEdit::createPopup()
{
    auto *popup = new DropDownPopup(this);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new QCalendarWidget(popup);
    m_calendar->setMinimumDate(DateValue::toDate(DateValue::minimum()));
    m_calendar->setMaximumDate(DateValue::toDate(DateValue::maximum()));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setAccessibleName(tr("Calendar"));
    layout->addWidget(m_calendar);
    // A click picks the day; Enter on the keyboard-selected day picks it too.
    connect(m_calendar, &QCalendarWidget::clicked, this, &DbDateEdit::pickDate);
    connect(m_calendar, &QCalendarWidget::activated, this, &DbDateEdit::pickDate);
    return popup;
}

QWidget *DbDateEdit::preparePopup()
{
    double value = 0;
    // Typed text that is not yet committed wins if it can be read, then the stored value, then
    // today.
    const QDate shown = currentValue(value) ? DateValue::toDate(value) : Clock::todayDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->setCurrentPage(shown.year(), shown.month());
    return m_calendar;
}

void DbDateEdit::changeEvent(QEvent *event)
{
    DbDropDownEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_calendar)
        m_calendar->setAccessibleName(tr("Calendar"));
}

void DbDateEdit::pickDate(const QDate &date)
{
    // A double click can raise both clicked and activated; the first pick hides the popup, so the
    // second one ends here.
    if (!popupVisible() || !date.isValid())
        return;
    double value = DateValue::fromDate(date);
    double before = 0;
    // Only the day changes: 14:30 on the 3rd, with the 7th picked, gives 14:30 on the 7th. Without
    // a current value the plain date is used.
    if (withTime() && currentValue(before))
        value = DateValue::fromDateAndMsecs(date, DateValue::toTime(before).msecsSinceStartOfDay());
    hidePopup();
    setFocus(Qt::PopupFocusReason);
    // Drops typed text still pending; picking the value already stored leaves the record unedited.
    pick(value);
}
