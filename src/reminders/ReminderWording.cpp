#include "reminders/ReminderWording.h"

#include "text/FieldText.h"

#include <QCoreApplication>

QString ReminderWording::summary(const Announcement &announced)
{
    //: a reminder's summary names a bill without a payee so
    const QString payee = announced.bill.payee.isEmpty()
                              ? QCoreApplication::translate("ReminderWording", "A bill")
                              : announced.bill.payee;
    const int days = announced.daysUntilDue;
    QString text;
    if (!announced.bill.dueDate)
        //: %1 payee
        text = QCoreApplication::translate("ReminderWording", "%1 has no due date");
    else if (days == 0)
        //: %1 payee
        text = QCoreApplication::translate("ReminderWording", "%1 is due today");
    else if (days == 1)
        //: %1 payee
        text = QCoreApplication::translate("ReminderWording", "%1 is due tomorrow");
    else if (days > 1)
        //: %1 payee; always two days or more
        text =
            QCoreApplication::translate("ReminderWording", "%1 is due in %n days", nullptr, days);
    else if (days == -1)
        //: %1 payee
        text = QCoreApplication::translate("ReminderWording", "%1 is 1 day overdue");
    else if (-days <= kMostDaysCounted)
        //: %1 payee; always two days or more
        text =
            QCoreApplication::translate("ReminderWording", "%1 is %n days overdue", nullptr, -days);
    else
        //: %1 payee, %2 due date
        return QCoreApplication::translate("ReminderWording", "%1 has been overdue since %2")
            .arg(payee, FieldText::dateToText(*announced.bill.dueDate));
    return text.arg(payee);
}

QString ReminderWording::body(const Announcement &announced)
{
    const QString amount = FieldText::formatMoney(announced.bill.amount.value_or(0));
    if (!announced.bill.dueDate)
        //: %1 amount of a bill without a due date
        return QCoreApplication::translate("ReminderWording", "%1, counted as overdue").arg(amount);
    const QString due = FieldText::dateTimeToText(*announced.bill.dueDate);
    if (announced.daysUntilDue < 0)
        //: %1 amount, %2 due date
        return QCoreApplication::translate("ReminderWording", "%1 was due on %2").arg(amount, due);
    //: %1 amount, %2 due date
    return QCoreApplication::translate("ReminderWording", "%1 due on %2").arg(amount, due);
}
