#include "model/BillTables.h"
#include "store/SettingsStore.h"
#include "support/TestSupport.h"
#include "ui/BillsPage.h"
#include "ui/FakeNotificationService.h"
#include "ui/ReminderPresenter.h"
#include "ui/TfmMain.h"
#include "ui/TrayPresence.h"
#include "ui/views/BillListView.h"
#include "util/AppInfo.h"
#include "util/Clock.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Home {
    QString bills() const { return dir.path() + u"/Duelark/"_s; }
    QString settings() const { return dir.path() + u"/duelark.ini"_s; }
    QStringList billFiles() const
    {
        return QDir(bills()).entryList({u"*.duelark"_s}, QDir::Files, QDir::Name);
    }
    QTemporaryDir dir;
};

template<typename T> T *part(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("the window has no %s", qPrintable(name));
    return found;
}

QStringList cardPayees(BillListView &list)
{
    QStringList payees;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        payees << list.model()->index(row, 0).data().toString();
    return payees;
}

} // namespace

// The window as someone who works it by keyboard alone meets it: where a key puts
// the focus, what Enter, Escape and Delete do in the editor, how the pages change,
// and the cards that stay in date order with the current one in sight.
class tst_KeyboardFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<Home> home;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<FakeShell> shell;
    std::unique_ptr<RegionalGuard> regional;
    std::unique_ptr<FixedClock> clock;
    FakeNotificationService noService{{}};

    void addBill(const QString &due, const QString &name)
    {
        writeFile(home->bills() +
                      QStringLiteral("%1.duelark").arg(name.toUpper().leftJustified(32, u'0')),
                  (u"[main]\r\nDueDate="_s + due + u"\r\nName="_s + name +
                   u"\r\nAmount=10\r\nRemindStartingDaysBefore=0\r\n"_s)
                      .toUtf8());
    }
    std::unique_ptr<TfmMain> showWindow()
    {
        settings = std::make_unique<SettingsStore>(home->settings());
        auto window = std::make_unique<TfmMain>(AppPlaces{*settings, home->dir.path()});
        window->findChild<ReminderPresenter *>()->setNotificationService(&noService);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        QApplication::processEvents();
        return window;
    }
    static QWidget *focused() { return QApplication::focusWidget(); }
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    }

private Q_SLOTS:
    void initTestCase() { InitAppInfo(); }
    void init()
    {
        home = std::make_unique<Home>();
        shell = std::make_unique<FakeShell>();
        regional = std::make_unique<RegionalGuard>(RegionalSettings::invariant());
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2013, 12, 20), QTime(9, 0)));
    }
    void cleanup()
    {
        clock.reset();
        regional.reset();
        shell.reset();
        settings.reset();
        home.reset();
    }

    // Ctrl+N from either page: a new bill, and the keyboard in its Payee box.
    void addNewPutsTheKeyboardInPayee_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("from the Bills page") << 0;
        QTest::newRow("from the History page") << 1;
    }
    void addNewPutsTheKeyboardInPayee()
    {
        QFETCH(int, page);
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = showWindow();
        part<QTabWidget>(*w, u"pcMain"_s)->setCurrentIndex(page);
        part<BillListView>(*w, u"grBillList"_s)->setFocus();
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w->mtBills().GetState(), RecordTable::State::Insert);
        QCOMPARE(part<QTabWidget>(*w, u"pcMain"_s)->currentIndex(), 0);
        QCOMPARE(focused(), part<QWidget>(*w, u"edPayee"_s));
        QTest::keyClicks(focused(), u"Rent"_s);
        QCOMPARE(w->mtBills().Fields()[BillTables::Name]->AsString(), u"Rent"_s);
    }

    // Enter in a one-line box saves the bill as Ctrl+S does; in the notes it starts a
    // new line.
    void enterInAOneLineBoxSaves_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("saves");
        QTest::newRow("payee") << u"edPayee"_s << true;
        QTest::newRow("amount") << u"edAmount"_s << true;
        QTest::newRow("due date") << u"edDueDate"_s << true;
        QTest::newRow("days before") << u"edDaysBeforeDueDate"_s << true;
        QTest::newRow("period") << u"cbBillPeriod"_s << true;
        QTest::newRow("notes") << u"meNotes"_s << false;
    }
    void enterInAOneLineBoxSaves()
    {
        QFETCH(QString, box);
        QFETCH(bool, saves);
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = showWindow();
        // Typed into the amount and left pending there: the save takes it too.
        auto *amount = part<QLineEdit>(*w, u"edAmount"_s);
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, u"25"_s);
        QWidget *target = part<QWidget>(*w, box);
        if (box != u"edAmount"_s) {
            // Leaving the amount hands it to the bill, as any move of the focus does.
            target->setFocus();
            QApplication::processEvents();
        }
        QCOMPARE(focused()->window(), w.get());
        press(Qt::Key_Return);
        const QString file = QString::fromUtf8(readFile(home->bills() + home->billFiles().first()));
        QCOMPARE(file.contains(u"Amount=25"_s), saves);
        QCOMPARE(w->mtBills().IsEditing(), !saves);
        QVERIFY(shell->boxes.isEmpty());
        QVERIFY(shell->errors.isEmpty());
        press(Qt::Key_Enter);
        QCOMPARE(w->mtBills().IsEditing(), !saves);
    }

    // Escape in the editor abandons the whole edit that is not saved: a new bill
    // leaves the list, a changed one is as its file has it. What was typed is asked
    // about first; nothing typed, nothing is asked.
    void escapeAbandonsTheEdit_data()
    {
        QTest::addColumn<bool>("newBill");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("new bill, a payee typed, Yes") << true << u"Rent"_s << int(IDYES) << true;
        QTest::newRow("new bill, a payee typed, No") << true << u"Rent"_s << int(IDNO) << false;
        QTest::newRow("a bill changed, Yes") << false << u"Gas"_s << int(IDYES) << true;
        QTest::newRow("a bill changed, No") << false << u"Gas"_s << int(IDNO) << false;
    }
    void escapeAbandonsTheEdit()
    {
        QFETCH(bool, newBill);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, abandoned);
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = showWindow();
        const QStringList filesBefore = home->billFiles();
        const QByteArray before = readFile(home->bills() + filesBefore.first());
        RecordTable &bills = w->mtBills();
        if (newBill)
            QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        auto *payee = part<QLineEdit>(*w, u"edPayee"_s);
        payee->setFocus();
        payee->selectAll();
        QTest::keyClicks(payee, typed);
        // Text typed into the amount and not handed over yet goes too.
        auto *amount = part<QLineEdit>(*w, u"edAmount"_s);
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, u"77"_s);
        shell->answers = {answer};
        press(Qt::Key_Escape);

        QCOMPARE(shell->boxes.size(), 1);
        QCOMPARE(bills.IsEditing(), !abandoned);
        QCOMPARE(bills.RecordCount(), newBill && !abandoned ? 2 : 1);
        if (abandoned) {
            QCOMPARE(bills.Fields()[BillTables::Name]->AsString(), u"Water"_s);
            QCOMPARE(payee->text(), u"Water"_s);
            QVERIFY(amount->text().startsWith(u"10"_s));
            QCOMPARE(bills.Fields()[BillTables::Amount]->AsFloat(), 10.0);
        } else {
            QCOMPARE(payee->text(), typed);
            QCOMPARE(amount->text(), u"77"_s);
        }
        QCOMPARE(home->billFiles(), filesBefore);
        QCOMPARE(readFile(home->bills() + filesBefore.first()), before);
    }

    void escapeWithNothingTypedAsksNothing()
    {
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = showWindow();
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w->mtBills().RecordCount(), 2);
        press(Qt::Key_Escape);
        QVERIFY(shell->boxes.isEmpty());
        QCOMPARE(w->mtBills().RecordCount(), 1);
        QVERIFY(!w->mtBills().IsEditing());
        // Nothing left to abandon: Escape does nothing more, and asks nothing.
        press(Qt::Key_Escape);
        QVERIFY(shell->boxes.isEmpty());
        QCOMPARE(w->mtBills().RecordCount(), 1);
    }

    // Delete on a new bill that was never saved takes it off the list; there is no file
    // to delete, move to the trash or ask about the trash for.
    void deleteRemovesANewBill_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("blank: nothing asked") << QString() << 0 << true;
        QTest::newRow("typed, Yes") << u"Rent"_s << int(IDYES) << true;
        QTest::newRow("typed, No") << u"Rent"_s << int(IDNO) << false;
    }
    void deleteRemovesANewBill()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, removed);
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = showWindow();
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(focused(), typed);
        auto *list = part<BillListView>(*w, u"grBillList"_s);
        list->setFocus();
        shell->answers = {answer};
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(shell->boxes.size(), typed.isEmpty() ? 0 : 1);
        if (!typed.isEmpty())
            QCOMPARE(shell->boxes[0].text, u"Delete record?"_s);
        QCOMPARE(w->mtBills().RecordCount(), removed ? 1 : 2);
        QCOMPARE(w->mtBills().IsEditing(), !removed);
        QCOMPARE(cardPayees(*list).size(), removed ? 1 : 2);
        QCOMPARE(home->billFiles().size(), 1);
        QVERIFY(shell->errors.isEmpty());
    }

    // The four page keys work wherever the keyboard is, the History grid included.
    void pageKeysWorkFromAnywhere_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("page");
        const char *const places[][2] = {{"grBillList", "0"}, {"edPayee", "0"},
                                         {"edAmount", "0"},   {"cbBillPeriod", "0"},
                                         {"meNotes", "0"},    {"JvDBUltimGrid1", "1"}};
        for (const auto &place : places)
            QTest::newRow(place[0])
                << QString::fromLatin1(place[0]) << QByteArray(place[1]).toInt();
    }
    void pageKeysWorkFromAnywhere()
    {
        QFETCH(QString, from);
        QFETCH(int, page);
        addBill(u"12/30/2013"_s, u"Water"_s);
        auto w = showWindow();
        auto *pages = part<QTabWidget>(*w, u"pcMain"_s);
        const std::pair<int, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::ControlModifier},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_PageUp, Qt::ControlModifier}};
        for (const auto &[key, modifiers] : keys) {
            pages->setCurrentIndex(page);
            QWidget *start = part<QWidget>(*w, from);
            start->setFocus();
            QApplication::processEvents();
            QCOMPARE(focused(), start);
            press(key, modifiers);
            QCOMPARE(pages->currentIndex(), 1 - page);
            // The keyboard went along to the page now shown.
            QVERIFY(focused() && pages->currentWidget()->isAncestorOf(focused()));
            press(key, modifiers);
            QCOMPARE(pages->currentIndex(), page);
        }
        // Nothing was typed anywhere on the way.
        QVERIFY(!w->mtBills().IsEditing());
    }

    // A saved due date moves the card to its place among the others; the bill stays
    // current and its card in sight.
    void aMovedCardStaysCurrentAndInSight()
    {
        // Every other day from the first of January: no two bills share a due date.
        const auto dueOf = [](int bill) {
            return QDate(2014, 1, 1).addDays(2 * (bill - 1)).toString(u"MM/dd/yyyy"_s);
        };
        for (int bill = 1; bill <= 28; ++bill)
            addBill(dueOf(bill), u"Bill %1"_s.arg(bill, 2, 10, QChar(u'0')));
        auto w = showWindow();
        auto *list = part<BillListView>(*w, u"grBillList"_s);
        QCOMPARE(cardPayees(*list).first(), u"Bill 01"_s);
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(w->mtBills().Fields()[BillTables::Name]->AsString(), u"Bill 01"_s);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));

        // A day after Bill 20: its place is the twentieth, out of sight from the top.
        auto *due = part<QLineEdit>(*w, u"edDueDate"_s);
        due->setFocus();
        due->selectAll();
        QTest::keyClicks(due, QDate(2014, 1, 1).addDays(2 * 19 + 1).toString(u"MM/dd/yyyy"_s));
        press(Qt::Key_Return);
        QVERIFY(!w->mtBills().IsEditing());
        QApplication::processEvents();
        const QStringList payees = cardPayees(*list);
        QCOMPARE(payees.indexOf(u"Bill 01"_s), 19);
        QCOMPARE(payees.indexOf(u"Bill 20"_s), 18);
        QCOMPARE(list->currentIndex().row(), 19);
        QCOMPARE(w->mtBills().Fields()[BillTables::Name]->AsString(), u"Bill 01"_s);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    }
};

QTEST_MAIN(tst_KeyboardFlow)
#include "tst_KeyboardFlow.moc"
