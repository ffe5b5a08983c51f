/*
 * Turns the rows of the bill table into iCalendar text with libical. build creates the calendar,
 * asks occurrences for the due dates of each usable bill and has addEvent hang one event with its
 * alarm on the calendar for each date, then writes the whole tree out as text. sameEvents compares
 * two such texts by content, leaving out the stamps that differ from one build to the next.
 */
#include "book/BillCalendar.h"

#include "model/BillCodec.h"
#include "model/RecordTable.h"
#include "schedule/PeriodArithmetic.h"
#include "text/FieldText.h"
#include "util/DateValue.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDaySeconds = 86400;
// No period steps more often than every 14 days: a year holds far fewer.
constexpr int kMostSteps = 1000;

icaltimetype dayOf(QDate date)
{
    // The null date is flagged as a date without a time, which is what makes the event an all-day
    // one.
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

icaltimetype stampOf(const QDateTime &stamp)
{
    // DTSTAMP has to be in UTC: the time is converted first, and the zone set below makes libical
    // write the closing Z.
    const QDateTime utc = stamp.toUTC();
    icaltimetype t = icaltime_null_time();
    t.year = utc.date().year();
    t.month = utc.date().month();
    t.day = utc.date().day();
    t.hour = utc.time().hour();
    t.minute = utc.time().minute();
    t.second = utc.time().second();
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

QString summaryOf(const Bill &bill)
{
    const QString amount = bill.amount ? FieldText::formatMoney(*bill.amount) : QString();
    if (bill.payee.isEmpty())
        return amount;
    return amount.isEmpty() ? bill.payee : bill.payee + QStringLiteral(": ") + amount;
}

void addEvent(icalcomponent *calendar, const Bill &bill, QDate date, int row, icaltimetype stamp)
{
    // The same bill and date give the same UID in every build, so a calendar program can update an
    // event instead of doubling it: "rent.duelark" due on 5 March 2025 becomes
    // "rent-20250305@duelark".
    QString id = bill.fileName;
    if (id.endsWith(QStringLiteral(".duelark")))
        id.chop(8);
    if (id.isEmpty())
        id = QStringLiteral("row%1").arg(row);
    const QString uid =
        QStringLiteral("%1-%2@duelark").arg(id, date.toString(QStringLiteral("yyyyMMdd")));

    icalcomponent *event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(utf8(uid).constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(date)));
    // The end of an all-day event is exclusive, so the next day makes it last one day.
    icalcomponent_add_property(event, icalproperty_new_dtend(dayOf(date.addDays(1))));
    const QByteArray summary = utf8(summaryOf(bill));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.constData()));
    if (!bill.notes.isEmpty())
        icalcomponent_add_property(event,
                                   icalproperty_new_description(utf8(bill.notes).constData()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));

    icalcomponent *alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // With a null time libical takes the duration, counted from the start of the event: 3 days
    // give -259200 seconds, and a bill without a value is announced on the due date itself.
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-bill.remindDaysBefore.value_or(0) * kDaySeconds);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(summary.constData()));
    icalcomponent_add_component(event, alarm);

    icalcomponent_add_component(calendar, event);
}

} // namespace

QList<QDate> BillCalendar::occurrences(double dueDate, quint8 period, QDate today, QDate end)
{
    QList<QDate> dates;
    double d = dueDate;
    for (int step = 0; step < kMostSteps; ++step) {
        const QDate date = DateValue::toDate(d);
        // The end is exclusive, so a bill first due on or after it gives an empty list.
        if (!date.isValid() || date >= end)
            break;
        if (step == 0 || date >= today)
            dates << date;
        // A period that does not move the date ends the list here; otherwise the same day would be
        // added again until the step limit.
        const double next = AdvanceDate(d, period);
        if (next == d)
            break;
        d = next;
    }
    return dates;
}

BillCalendar::Result BillCalendar::build(RecordTable &bills, QDate today, const QDateTime &stamp)
{
    Result result;
    const QDate end = today.addMonths(12);
    const icaltimetype stampTime = stampOf(stamp);

    icalcomponent *calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Duelark//Bills//EN"));
    icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
    icalproperty *name = icalproperty_new_x("Duelark bills");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar, name);

    for (int row = 0; row < bills.RecordCount(); ++row) {
        const Bill bill = BillCodec::billAt(bills, row);
        const double due = bill.dueDate.value_or(0);
        const bool dueOk = bill.dueDate && std::isfinite(due) && due >= DateValue::minimum() &&
                           due <= DateValue::maximum();
        // A missing amount is accepted, since the summary then shows the payee alone; an amount
        // that is not finite leaves the bill out.
        if (!dueOk || (bill.amount && !std::isfinite(*bill.amount))) {
            ++result.leftOut;
            continue;
        }
        const auto dates = occurrences(due, quint8(bill.period.value_or(0) & 0xFF), today, end);
        for (const QDate &date : dates) {
            addEvent(calendar, bill, date, row, stampTime);
            ++result.events;
        }
    }

    // The _r call hands over a buffer that the caller must free, which is done once the text is
    // copied. Freeing the calendar also frees the events and alarms added to it.
    char *text = icalcomponent_as_ical_string_r(calendar);
    result.text = QByteArray(text);
    std::free(text);
    icalcomponent_free(calendar);
    return result;
}

bool BillCalendar::sameEvents(const QByteArray &a, const QByteArray &b)
{
    const auto withoutStamps = [](const QByteArray &text) {
        QByteArray kept;
        // Long lines are folded with a leading space, so a note that mentions DTSTAMP cannot be
        // taken for a stamp line.
        for (const QByteArray &line : text.split('\n')) {
            if (!line.startsWith("DTSTAMP"))
                kept += line + '\n';
        }
        return kept;
    };
    return withoutStamps(a) == withoutStamps(b);
}
