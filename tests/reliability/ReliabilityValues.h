#pragma once

#include <QString>
#include <QStringList>

// What the reliability driver writes and what the checks accept: every bill of
// the driver is "Payee <n>", and its amount and notes come from these lists.
namespace Reliability {

using namespace Qt::Literals::StringLiterals;

inline const QStringList &amounts()
{
    static const QStringList list{u"10"_s, u"20.5"_s, u"1234.56"_s, u"0.01"_s, u"99999.99"_s};
    return list;
}

// Notes are cut to 250 characters by the table, so the longest one is exactly that.
inline const QStringList &notes()
{
    static const QStringList list{QString(), u"short note"_s, u"line one\nline two\r\nline three"_s,
                                  QString(250, u'x'), u"a = b [main] ; c"_s};
    return list;
}

// The keys of a bill file, in order.
inline const QStringList &billKeys()
{
    static const QStringList list{u"DueDate"_s,
                                  u"Amount"_s,
                                  u"Name"_s,
                                  u"Notes"_s,
                                  u"RemindStartingDaysBefore"_s,
                                  u"RepeatReminder"_s,
                                  u"Period"_s,
                                  u"RemindSMS"_s,
                                  u"RemindEmail"_s,
                                  u"Received"_s,
                                  u"RemindMessageBox"_s,
                                  u"Paid"_s,
                                  u"icon"_s,
                                  u"Archived"_s,
                                  u"PaidOn"_s,
                                  u"LastNotified"_s};
    return list;
}

// The keys of a history file written through the history table, in order.
inline const QStringList &historyKeys()
{
    static const QStringList list{u"PaidOn"_s, u"DueDate"_s,  u"Amount"_s, u"Name"_s,
                                  u"Notes"_s,  u"Received"_s, u"Paid"_s};
    return list;
}

inline QString payeeName(int payee)
{
    return u"Payee "_s + QString::number(payee);
}

// Payee 1, 5, 9 ... are one-time bills; the others repeat monthly or bi-weekly.
inline int periodOf(int payee)
{
    return payee % 4 == 1 ? 0 : (payee % 2 == 0 ? 1 : 2);
}

// The folders below a test root, laid out as the program lays them out.
inline QString billsFolder(const QString &root)
{
    return root + u"/Duelark/"_s;
}
inline QString historyFolder(const QString &root)
{
    return billsFolder(root) + u"History/"_s;
}
inline QString logPath(const QString &root)
{
    return root + u"/driver.log"_s;
}

} // namespace Reliability
