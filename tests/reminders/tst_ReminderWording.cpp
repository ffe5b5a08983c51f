/*
 * Takes a bill from its file to the two texts of its notice. Each data row is written as a
 * one-bill book, loaded with OpenTables and put through SelectAnnouncements for 10 January 2013;
 * the announcement found is then worded and compared whole, under fixed regional settings because
 * dates and amounts appear as formatted text.
 */
#include "book/BillBookFixture.h"
#include "reminders/ReminderSelection.h"
#include "reminders/ReminderWording.h"
#include "support/RegionalPresets.h"
#include "util/DateValue.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace BookTest;

// What a reminder's notice says of the bill a check announced: its summary names the
// bill and where it stands on the check's day, its body the amount and due date.
class tst_ReminderWording : public QObject {
    Q_OBJECT

    TestSupport::FixedClock m_clock{QDate(2013, 1, 10)};
    TestSupport::RegionalGuard m_regional{TestSupport::usEnglish()};

private Q_SLOTS:
    // Due dates must lie inside the 10 days of notice that the test writes into the file, or
    // nothing is announced and there is no text to compare. 19 January, 9 days ahead, is the
    // farthest that qualifies.
    void noticeOfAnAnnouncedBill_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");

        // The check runs on 10 January 2013.
        QTest::newRow("today") << u"Rent"_s << u"1/10/2013"_s << u"1234.5"_s
                               << u"Rent is due today"_s << u"1,234.50 due on 1/10/2013"_s;
        QTest::newRow("today, later in the day")
            << u"Rent"_s << u"1/10/2013 11:30:00 PM"_s << u"5"_s << u"Rent is due today"_s
            << u"5.00 due on 1/10/2013 11:30:00 PM"_s;
        QTest::newRow("tomorrow") << u"Rent"_s << u"1/11/2013"_s << u"1234.5"_s
                                  << u"Rent is due tomorrow"_s << u"1,234.50 due on 1/11/2013"_s;
        QTest::newRow("in 2 days") << u"Power"_s << u"1/12/2013"_s << u"80"_s
                                   << u"Power is due in 2 days"_s << u"80.00 due on 1/12/2013"_s;
        QTest::newRow("in 9 days") << u"Power"_s << u"1/19/2013"_s << u"80"_s
                                   << u"Power is due in 9 days"_s << u"80.00 due on 1/19/2013"_s;
        QTest::newRow("yesterday") << u"Phone"_s << u"1/9/2013"_s << u"25"_s
                                   << u"Phone is 1 day overdue"_s << u"25.00 was due on 1/9/2013"_s;
        // Calendar days count, not hours: 11 PM on 9 January is one hour before the check's day
        // begins, yet it is a full day overdue.
        QTest::newRow("yesterday, late in the day")
            << u"Phone"_s << u"1/9/2013 11:00:00 PM"_s << u"25"_s << u"Phone is 1 day overdue"_s
            << u"25.00 was due on 1/9/2013 11:00:00 PM"_s;
        QTest::newRow("3 days late")
            << u"Phone"_s << u"1/7/2013"_s << u"25"_s << u"Phone is 3 days overdue"_s
            << u"25.00 was due on 1/7/2013"_s;
        QTest::newRow("a week late")
            << u"Phone"_s << u"1/3/2013"_s << u"25"_s << u"Phone is 7 days overdue"_s
            << u"25.00 was due on 1/3/2013"_s;
        // 2 December is 39 days back and is given as a date, while the 7 days of the row above are
        // still counted.
        QTest::newRow("longer: since a date")
            << u"Insurance"_s << u"12/2/2012"_s << u"410"_s
            << u"Insurance has been overdue since 12/2/2012"_s << u"410.00 was due on 12/2/2012"_s;
        QTest::newRow("no due date") << u"Gas"_s << QString() << u"12"_s << u"Gas has no due date"_s
                                     << u"12.00, counted as overdue"_s;
        // An empty payee is worded as "A bill" and an empty amount as 0.00, so neither leaves a
        // gap in the sentence.
        QTest::newRow("no payee, no amount")
            << QString() << u"1/11/2013"_s << QString() << u"A bill is due tomorrow"_s
            << u"0.00 due on 1/11/2013"_s;
    }
    void noticeOfAnAnnouncedBill()
    {
        QFETCH(QString, name);
        QFETCH(QString, due);
        QFETCH(QString, amount);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        Book b;
        b.addBill(hexName(1),
                  (u"[main]\r\nName="_s + name + u"\r\nRegional.ShortDate=M/d/yyyy\r\nDueDate="_s +
                   due + u"\r\nAmount="_s + amount + u"\r\nRemindStartingDaysBefore=10\r\n"_s)
                      .toUtf8());
        b.book.OpenTables();
        const QList<Announcement> found =
            SelectAnnouncements(b.bills, DateValue::fromDate(QDate(2013, 1, 10)));
        // Guards the calls to first() below, which need a list that is not empty; a mismatch ends
        // the test here.
        QCOMPARE(found.size(), 1);
        QCOMPARE(ReminderWording::summary(found.first()), summary);
        QCOMPARE(ReminderWording::body(found.first()), body);
    }
};

QTEST_GUILESS_MAIN(tst_ReminderWording)
#include "tst_ReminderWording.moc"
