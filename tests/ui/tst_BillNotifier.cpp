/*
 * Runs BillNotifier against a fake service and checks both directions: the notices it sends for a
 * list of bills, and the signals it emits when an action on one of them is invoked. The fake
 * answers at once, so everything can be compared right after announce() without waiting. The
 * callback given to announce() is the fallback for a desktop that cannot show such notices, and
 * the tests count its calls.
 */
#include "support/TestSupport.h"
#include "ui/FakeNotificationService.h"
#include "ui/desktop/BillNotifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ids and amounts count from 0 and the texts from 1: the first bill is "bill0", "Payee 1", 10.0.
// Bills from index overdueFrom on are overdue, and the default lies beyond any count used here, so
// none are.
QList<BillNotifier::Bill> bills(int count, int overdueFrom = 1000)
{
    QList<BillNotifier::Bill> list;
    for (int i = 0; i < count; ++i)
        list.append({u"bill%1"_s.arg(i), u"Payee %1 is due tomorrow"_s.arg(i + 1),
                     u"10.00 due on 12/%1/2013"_s.arg(i + 1), 10.0 + i, i >= overdueFrom});
    return list;
}

} // namespace

// The notices of a reminder check, and the actions they bring back.
class tst_BillNotifier : public QObject {
    Q_OBJECT

    // The summary's sum comes in "." decimals.
    TestSupport::RegionalGuard m_regional{RegionalSettings::invariant()};

private Q_SLOTS:
    void oneNoticePerBillUpToFive_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("notices");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("summaryBody");
        QTest::addColumn<int>("overdueFrom");
        // Up to five bills each get a notice. From six on, four bills do and the fifth notice sums
        // up the rest.
        QTest::newRow("one") << 1 << 1 << QString() << QString() << 2;
        QTest::newRow("five") << 5 << 5 << QString() << QString() << 2;
        // The rest: bills 4 and 5, 14.00 + 15.00.
        QTest::newRow("six") << 6 << 5 << u"2 more bills due"_s << u"29.00 in all"_s << 100;
        QTest::newRow("six, the rest overdue")
            << 6 << 5 << u"2 more bills due"_s << u"29.00 in all, 2 of them overdue"_s << 2;
        // The rest are bills 4 to 15 with 14.00 to 25.00, twelve amounts that add up to 234.00.
        // Only bill 15 is overdue.
        QTest::newRow("sixteen, one of the rest overdue")
            << 16 << 5 << u"12 more bills due"_s << u"234.00 in all, 1 of them overdue"_s << 15;
    }
    void oneNoticePerBillUpToFive()
    {
        QFETCH(int, count);
        QFETCH(int, notices);
        QFETCH(QString, summary);
        QFETCH(QString, summaryBody);
        QFETCH(int, overdueFrom);
        FakeNotificationService service;
        BillNotifier notifier(&service);
        int fellBack = 0;
        notifier.announce(bills(count, overdueFrom), [&] { ++fellBack; });
        QCOMPARE(fellBack, 0);
        QCOMPARE(service.shown.size(), notices);
        const auto &first = service.shown.first().notice;
        QCOMPARE(first.title, u"Payee 1 is due tomorrow"_s);
        QCOMPARE(first.body, u"10.00 due on 12/1/2013"_s);
        QCOMPARE(first.iconName, u"org.duelark.Duelark"_s);
        // The list is flat: each key is followed by its label.
        QCOMPARE(first.actions, (QStringList{u"mark-paid"_s, u"Mark paid"_s, u"snooze"_s,
                                             u"Snooze"_s, u"open"_s, u"Open"_s}));
        QVERIFY(!first.critical);
        // Bill 2 is the first overdue one in these rows. The row with a single bill has no such
        // notice to look at.
        if (count > 2 && overdueFrom == 2)
            QVERIFY(service.shown.at(2).notice.critical); // overdue
        if (!summary.isEmpty()) {
            const auto &last = service.shown.last().notice;
            QCOMPARE(last.title, summary);
            QCOMPARE(last.body, summaryBody);
            QCOMPARE(last.actions, (QStringList{u"open"_s, u"Open"_s}));
            // The summary is critical as soon as one of the bills it covers is overdue.
            QCOMPARE(last.critical, overdueFrom < count);
        }

        // The next check replaces each notice instead of adding one.
        notifier.announce(bills(count, overdueFrom), [&] { ++fellBack; });
        // The log now holds both rounds, the second starting at index notices, yet the number of
        // different ids has not grown.
        QCOMPARE(service.open().size(), notices);
        for (int i = 0; i < notices; ++i)
            QCOMPARE(service.shown.at(notices + i).notice.replacesId, service.shown.at(i).id);
    }

    void severalSnoozeChoicesWhereTheServiceShowsThem()
    {
        FakeNotificationService service;
        service.can.manyActions = true;
        BillNotifier notifier(&service);
        notifier.announce(bills(1), [] {});
        // A service that can show many actions gets three snooze choices, and the plain "snooze"
        // key is then labelled with its length.
        QCOMPARE(service.shown.first().notice.actions,
                 (QStringList{u"mark-paid"_s, u"Mark paid"_s, u"snooze"_s,
                              u"Snooze until tomorrow"_s, u"snooze-3-days"_s, u"Snooze 3 days"_s,
                              u"snooze-week"_s, u"Snooze a week"_s, u"open"_s, u"Open"_s}));
    }

    void withoutActionsTheBalloonIsShown_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("actions");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("no service") << false << false << false;
        QTest::newRow("no actions") << true << false << false;
        QTest::newRow("notices refused") << true << true << true;
    }
    void withoutActionsTheBalloonIsShown()
    {
        QFETCH(bool, reachable);
        QFETCH(bool, actions);
        QFETCH(bool, refuse);
        FakeNotificationService service;
        service.can = {reachable, actions, false};
        service.refuseNotify = refuse;
        BillNotifier notifier(&service);
        int fellBack = 0;
        notifier.announce(bills(3), [&] { ++fellBack; });
        // Three bills but a single fallback: even when the service refuses the notices, the
        // balloon must not come up once per bill.
        QCOMPARE(fellBack, 1);
        QCOMPARE(service.open().size(), 0);
    }

    void actionsNameTheirBill()
    {
        FakeNotificationService service;
        service.can.manyActions = true;
        BillNotifier notifier(&service);
        QSignalSpy paid(&notifier, &BillNotifier::markPaidRequested);
        QSignalSpy snoozed(&notifier, &BillNotifier::snoozeRequested);
        QSignalSpy opened(&notifier, &BillNotifier::openRequested);
        QSignalSpy undone(&notifier, &BillNotifier::undoRequested);
        // Seven bills make four single notices and a summary, so index 1 is "bill1" and index 4
        // the summary.
        notifier.announce(bills(7), [] {});
        const uint second = service.shown.at(1).id;
        const uint summary = service.shown.at(4).id;

        service.invoke(second, u"mark-paid"_s);
        service.invoke(second, u"snooze-week"_s);
        service.invoke(second, u"snooze"_s);
        service.invoke(second, u"open"_s);
        service.invoke(summary, u"open"_s);
        service.invoke(999, u"open"_s); // another program's notice
        QCOMPARE(paid.size(), 1);
        QCOMPARE(paid.at(0).at(0).toString(), u"bill1"_s);
        QCOMPARE(snoozed.size(), 2);
        // The second argument is the number of days: 7 for "snooze-week", which was invoked first,
        // and 1 for the plain "snooze".
        QCOMPARE(snoozed.at(0).at(1).toInt(), 7);
        QCOMPARE(snoozed.at(1).at(1).toInt(), 1);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).at(0).toString(), u"bill1"_s);
        // The summary stands for several bills, so its open request carries an empty id.
        QCOMPARE(opened.at(1).at(0).toString(), QString());

        // Withdrawn: closed, and its actions name nothing any more.
        notifier.withdraw(u"bill1"_s);
        QCOMPARE(service.closedIds, QList<uint>{second});
        // Created only now, so that it counts the invocation below and not the one with id 999
        // above.
        QSignalSpy stale(&notifier, &BillNotifier::staleActionInvoked);
        service.invoke(second, u"mark-paid"_s);
        QCOMPARE(paid.size(), 1);
        QCOMPARE(stale.size(), 1);

        // The undo names its bill although the bill's own notice was withdrawn before.
        notifier.tellArchived(u"T"_s, u"bill1"_s, u"Rent"_s);
        QCOMPARE(service.shown.last().notice.body, u"Rent archived"_s);
        QCOMPARE(service.shown.last().notice.actions, (QStringList{u"undo"_s, u"Undo"_s}));
        service.invoke(service.shown.last().id, u"undo"_s);
        QCOMPARE(undone.size(), 1);
        QCOMPARE(undone.at(0).at(0).toString(), u"bill1"_s);
    }
};

QTEST_MAIN(tst_BillNotifier)
#include "tst_BillNotifier.moc"
