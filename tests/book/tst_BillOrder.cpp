/*
 * Checks that the bills table stays sorted by due date through saving, archiving, undoing,
 * reloading and moving away from an edit. One table-driven test loads the same three bills for
 * each row, performs one step, and compares the payees in row order and the current bill. It then
 * opens a second book over the same folders, so the order must also follow from the files. Other
 * tests cover the current bill after loading and a reload that arrives during an edit.
 */
#include "book/BillBook.h"
#include "book/BillBookFixture.h"
#include "model/BillTables.h"
#include "support/RegionalPresets.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTest>

using namespace BookTest;
using namespace TestSupport;

namespace {

// The file carries no date format of its own, so the date is read in the current regional format.
// With US English set by m_regional, 1/5/2013 is 5 January.
QByteArray billFile(const QString &due, const QString &payee, int period = 0)
{
    return (u"[main]\r\nDueDate="_s + due + u"\r\nName="_s + payee + u"\r\nAmount=5\r\nPeriod="_s +
            QString::number(period) + u"\r\n"_s)
        .toUtf8();
}

QStringList payees(RecordTable &bills)
{
    QStringList names;
    for (int row = 0; row < bills.RecordCount(); ++row)
        names << bills.TextAt(row, BillTables::Name);
    return names;
}

// Moving away from a record that is being edited posts the edit, which one of the steps below
// relies on. False means no such payee, and nothing was moved.
bool moveToPayee(RecordTable &bills, const QString &payee)
{
    const int row = int(payees(bills).indexOf(payee));
    if (row < 0)
        return false;
    bills.MoveTo(row);
    return true;
}

} // namespace

// The bills stay in the order of their due dates, as loading puts them, whatever
// changes them while the program runs.
class tst_BillOrder : public QObject {
    Q_OBJECT

    FixedClock m_clock{QDate(2013, 1, 2)};
    RegionalGuard m_regional{usEnglish()};

    // The data rows carry a step as an int, as their column is declared, and the test casts it
    // back.
    enum Step { DueDateSaved, NewBillSaved, Archived, ArchiveUndone, ChangedElsewhere, MovedAway };

private Q_SLOTS:
    void init()
    {
        // Runs before each test and each data row. The assignment also deletes the folder of the
        // run before.
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->filePath(u"data"_s)));
    }

    // Whatever order the folder lists its files in, the bill due first is current.
    void startsAtTheBillDueFirst()
    {
        Book b;
        const QStringList dates = {u"3/1/2013"_s, u"1/9/2013"_s, u"5/1/2013"_s,
                                   u"2/1/2013"_s, u"4/1/2013"_s, u"6/1/2013"_s};
        // The earliest date, 1/9, is at index 1 and goes into the second file, so neither the
        // first file nor the last one is the right answer by chance.
        for (int i = 0; i < dates.size(); ++i)
            b.addBill(hexName(i + 1), billFile(dates[i], u"Bill %1"_s.arg(i)));
        b.book.OpenTables();
        QCOMPARE(payees(b.bills).first(), u"Bill 1"_s);
        QCOMPARE(b.bills.CurrentRow(), 0);
        QVERIFY(!b.bills.Eof());
        QCOMPARE(field(b.bills, u"Name"_s), u"Bill 1"_s);
    }

    void cardsFollowTheDueDates_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("current");
        // Loaded: Power 1/5 (monthly), Rent 1/15, Phone 2/25.
        QTest::newRow("a due date changed and saved")
            << int(DueDateSaved) << QStringList{u"Rent"_s, u"Power"_s, u"Phone"_s} << u"Power"_s;
        // 10 January falls between Power on 5 January and Rent on 15 January.
        QTest::newRow("a new bill saved")
            << int(NewBillSaved) << QStringList{u"Power"_s, u"Water"_s, u"Rent"_s, u"Phone"_s}
            << u"Water"_s;
        // Power is monthly, so its next occurrence is 5 February, between Rent on 15 January and
        // Phone on 25 February.
        QTest::newRow("an archive's next occurrence")
            << int(Archived) << QStringList{u"Rent"_s, u"Power"_s, u"Phone"_s} << u"Power"_s;
        QTest::newRow("an archive undone")
            << int(ArchiveUndone) << QStringList{u"Power"_s, u"Rent"_s, u"Phone"_s} << u"Power"_s;
        // Phone moves to 3 January and so to the top; Rent was current before the reload and must
        // still be, though its row has changed.
        QTest::newRow("a due date changed by another program")
            << int(ChangedElsewhere) << QStringList{u"Phone"_s, u"Power"_s, u"Rent"_s} << u"Rent"_s;
        QTest::newRow("an edit posted by moving to another bill")
            << int(MovedAway) << QStringList{u"Rent"_s, u"Power"_s, u"Phone"_s} << u"Phone"_s;
    }
    void cardsFollowTheDueDates()
    {
        QFETCH(int, step);
        QFETCH(QStringList, order);
        QFETCH(QString, current);
        Book b;
        // The files are numbered against the order of their due dates, so an order taken from the
        // file names would show in the first comparison.
        b.addBill(hexName(1), billFile(u"2/25/2013"_s, u"Phone"_s));
        b.addBill(hexName(2), billFile(u"1/15/2013"_s, u"Rent"_s));
        b.addBill(hexName(3), billFile(u"1/5/2013"_s, u"Power"_s, 1));
        b.book.OpenTables();
        QCOMPARE(payees(b.bills), (QStringList{u"Power"_s, u"Rent"_s, u"Phone"_s}));

        switch (Step(step)) {
        case DueDateSaved:
            QVERIFY(moveToPayee(b.bills, u"Power"_s));
            b.bills.Edit();
            setField(b.bills, u"DueDate"_s, u"1/20/2013"_s);
            b.book.SaveChanges();
            break;
        case NewBillSaved:
            QVERIFY(b.book.AddNew());
            setField(b.bills, u"DueDate"_s, u"1/10/2013"_s);
            setField(b.bills, u"Name"_s, u"Water"_s);
            b.book.SaveChanges();
            break;
        case Archived:
        case ArchiveUndone:
            QVERIFY(moveToPayee(b.bills, u"Power"_s));
            b.bills.Edit();
            setField(b.bills, u"Paid"_s, u"Y"_s);
            b.book.SaveOrArchive();
            // After archiving, the current record is the next occurrence and not the bill that was
            // paid: one month on from 1/5.
            QCOMPARE(field(b.bills, u"DueDate"_s), u"2/5/2013"_s);
            if (step == ArchiveUndone) {
                // Another bill current, so that the undo is what brings Power back.
                QVERIFY(moveToPayee(b.bills, u"Phone"_s));
                QVERIFY(b.book.UndoLast().done);
            }
            break;
        case ChangedElsewhere:
            QVERIFY(moveToPayee(b.bills, u"Rent"_s));
            b.addBill(hexName(1), billFile(u"1/3/2013"_s, u"Phone"_s));
            // An empty result means the reload had nothing to report.
            QVERIFY(b.book.ReloadBillFiles({hexName(1)}).isEmpty());
            break;
        case MovedAway:
            QVERIFY(moveToPayee(b.bills, u"Power"_s));
            b.bills.Edit();
            setField(b.bills, u"DueDate"_s, u"1/20/2013"_s);
            QVERIFY(moveToPayee(b.bills, u"Phone"_s));
            // The move is still counting rows when the post is done: the order follows.
            QCoreApplication::processEvents();
            break;
        }
        QCOMPARE(payees(b.bills), order);
        QVERIFY(!b.bills.IsEditing());
        // Sorting the rows again must not leave the table past its end or still in an edit.
        QVERIFY(!b.bills.Eof());
        QCOMPARE(field(b.bills, u"Name"_s), current);
        // The files hold what the table does: a next start gives the same order.
        auto next = b.nextStart();
        next->OpenTables();
        QCOMPARE(payees(next->mtBills), order);
    }

    // A bill being typed stays where it is until it is saved: the card does not jump
    // away from the user, and the edit stays pending.
    void anEditWaitsForItsSave()
    {
        Book b;
        b.addBill(hexName(1), billFile(u"1/5/2013"_s, u"Power"_s));
        b.addBill(hexName(2), billFile(u"1/15/2013"_s, u"Rent"_s));
        b.book.OpenTables();
        // Power is current after loading as the bill due first, so this edit is on its record.
        b.bills.Edit();
        setField(b.bills, u"DueDate"_s, u"1/20/2013"_s);
        b.addBill(hexName(2), billFile(u"1/3/2013"_s, u"Rent"_s));
        // The file now says 3 January, which would put Rent ahead of Power. Running the event loop
        // next gives an order that was put off the chance to show too early.
        b.book.ReloadBillFiles({hexName(2)});
        QCoreApplication::processEvents();
        QVERIFY(b.bills.IsEditing());
        QCOMPARE(payees(b.bills), (QStringList{u"Power"_s, u"Rent"_s}));
        b.book.SaveChanges();
        // Saving brings in both changes at once: Rent on 3 January, then Power on 20 January, with
        // Power still current.
        QCOMPARE(payees(b.bills), (QStringList{u"Rent"_s, u"Power"_s}));
        QCOMPARE(field(b.bills, u"Name"_s), u"Power"_s);
    }

private:
    // Held as a member so that the folder outlives init() and lasts for the whole test.
    std::unique_ptr<QTemporaryDir> m_data;
};

QTEST_GUILESS_MAIN(tst_BillOrder)
#include "tst_BillOrder.moc"
