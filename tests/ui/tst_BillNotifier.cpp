#include "ui/FakeNotificationService.h"
#include "ui/desktop/BillNotifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<BillNotifier::Bill> bills(int count, int overdueFrom = 1000)
{
    QList<BillNotifier::Bill> list;
    for (int i = 0; i < count; ++i)
        list.append(
            {u"bill%1"_s.arg(i), u"12/%1/2013 10.00 Payee %1"_s.arg(i + 1), i >= overdueFrom});
    return list;
}

} // namespace

// The notices of a reminder check, and the actions they bring back.
class tst_BillNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneNoticePerBillUpToFive_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("notices");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one") << 1 << 1 << QString();
        QTest::newRow("five") << 5 << 5 << QString();
        QTest::newRow("six") << 6 << 5 << u"\u2026 and 2 more bills due"_s;
        QTest::newRow("sixteen") << 16 << 5 << u"\u2026 and 12 more bills due"_s;
    }
    void oneNoticePerBillUpToFive()
    {
        QFETCH(int, count);
        QFETCH(int, notices);
        QFETCH(QString, summary);
        FakeNotificationService service;
        BillNotifier notifier(&service);
        int fellBack = 0;
        notifier.announce(u"Duelark (1.0.0.1)"_s, bills(count, 2), [&] { ++fellBack; });
        QCOMPARE(fellBack, 0);
        QCOMPARE(service.shown.size(), notices);
        const auto &first = service.shown.first().notice;
        QCOMPARE(first.title, u"Duelark (1.0.0.1)"_s);
        QCOMPARE(first.body, u"12/1/2013 10.00 Payee 1"_s);
        QCOMPARE(first.iconName, u"org.duelark.Duelark"_s);
        QCOMPARE(first.actions, (QStringList{u"mark-paid"_s, u"Mark paid"_s, u"snooze"_s,
                                             u"Snooze"_s, u"open"_s, u"Open"_s}));
        QVERIFY(!first.critical);
        if (count > 2)
            QVERIFY(service.shown.at(2).notice.critical); // overdue
        if (!summary.isEmpty()) {
            const auto &last = service.shown.last().notice;
            QCOMPARE(last.body, summary);
            QCOMPARE(last.actions, (QStringList{u"open"_s, u"Open"_s}));
        }

        // The next check replaces each notice instead of adding one.
        notifier.announce(u"Duelark (1.0.0.1)"_s, bills(count, 2), [&] { ++fellBack; });
        QCOMPARE(service.open().size(), notices);
        for (int i = 0; i < notices; ++i)
            QCOMPARE(service.shown.at(notices + i).notice.replacesId, service.shown.at(i).id);
    }

    void severalSnoozeChoicesWhereTheServiceShowsThem()
    {
        FakeNotificationService service;
        service.can.manyActions = true;
        BillNotifier notifier(&service);
        notifier.announce(u"T"_s, bills(1), [] {});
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
        notifier.announce(u"T"_s, bills(3), [&] { ++fellBack; });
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
        notifier.announce(u"T"_s, bills(7), [] {});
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
        QCOMPARE(snoozed.at(0).at(1).toInt(), 7);
        QCOMPARE(snoozed.at(1).at(1).toInt(), 1);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).at(0).toString(), u"bill1"_s);
        QCOMPARE(opened.at(1).at(0).toString(), QString());

        // Withdrawn: closed, and its actions name nothing any more.
        notifier.withdraw(u"bill1"_s);
        QCOMPARE(service.closedIds, QList<uint>{second});
        QSignalSpy stale(&notifier, &BillNotifier::staleActionInvoked);
        service.invoke(second, u"mark-paid"_s);
        QCOMPARE(paid.size(), 1);
        QCOMPARE(stale.size(), 1);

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
