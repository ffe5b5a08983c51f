/*
 * Drives the data-bound editors with simulated keys and clicks and compares three things: the text
 * in the box, the value in the field and the state of the table. init() builds fresh tables with
 * two bills, then a window with one editor per field; cleanup() takes them down in reverse. A
 * change flows from a box to its field, at once for text, flags, picks and whole numbers, but on
 * Enter, leaving or posting for dates and amounts. In the other direction the boxes follow record
 * moves, posts, cancels and field changes. Tests that type need showWindow() first, and leave()
 * moves the focus to a plain line edit to commit what was typed.
 */
#include "model/BillTables.h"
#include "support/TestSupport.h"
#include "ui/editors/CalculatorExpression.h"
#include "ui/editors/CalculatorPopup.h"
#include "ui/editors/DbCheckBox.h"
#include "ui/editors/DbDateEdit.h"
#include "ui/editors/DbLineEdit.h"
#include "ui/editors/DbLookupCombo.h"
#include "ui/editors/DbMemo.h"
#include "ui/editors/DbNumberEdit.h"
#include "ui/editors/DbSpinBox.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// Whole days as a double; a fraction added to it is the time of day, so + 0.5 means noon.
double day(int y, int m, int d)
{
    return DateValue::fromDate(QDate(y, m, d));
}

} // namespace

// The bill editor's controls over a bill table with two bills:
//   row 0: due 5/10/2024, 12.50, "Power", notes "first", 10 days, every day, once,
//          received "Y", paid "N", never notified
//   row 1: due 6/1/2024 12:00, 1234.50, "Water", no notes, -3 days, every month,
//          once a year, received "y", paid "Y", notified 5/20/2024
class TestEditors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void lineEditWritesUserEditsOnly();
    void memoKeepsToFieldWidthAndCursor();
    void editorsFollowTheCurrentRecord();
    void editorsFollowPostCancelAndFieldChanges();
    void closedTableDisablesAndEmptyTableAppends();
    void checkBoxShowsFlag_data();
    void checkBoxShowsFlag();
    void checkBoxWritesFlag();
    void lookupComboShowsLabel_data();
    void lookupComboShowsLabel();
    void lookupComboStoresPickedId();
    void dateEditTyping_data();
    void dateEditTyping();
    void dateEditCalendarKeepsTimeOfDay();
    void dateEditPendingTextCommittedByPost();
    void dateEditReadsUsualForms_data();
    void dateEditReadsUsualForms();
    void unreadableTextIsNeverPostedNorLost();
    void emptyDateCanCarryANote();
    void numberEditReadsRegionalText_data();
    void numberEditReadsRegionalText();
    void calculatorEvaluates_data();
    void calculatorEvaluates();
    void calculatorPopupPutsResultIntoBox();
    void spinBoxTakesAnyWholeNumber_data();
    void spinBoxTakesAnyWholeNumber();
    void spinBoxShowsEmptyField();

private:
    // Stores a value as the program would, without going through an editor, and leaves that row
    // current and posted.
    void setField(int row, const QString &name, const QVariant &value);
    // Reads the field of the current record, so the result depends on the last move. The tests
    // keep the reference and read it again after the value has changed.
    Field &field(const QString &name) { return m_bills->FieldByName(name); }
    void showWindow();
    // Moves the focus away from the editors, as the user leaving a box does.
    void leave() { m_other->setFocus(Qt::TabFocusReason); }

    std::unique_ptr<RegionalGuard> m_regional;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<FakeShell> m_shell;
    // The editors hold references to this table, and the combos to the two lookup tables below as
    // well, so the tables have to outlive m_window.
    std::unique_ptr<RecordTable> m_bills;
    std::unique_ptr<RecordTable> m_periods;
    std::unique_ptr<RecordTable> m_repeats;
    std::unique_ptr<QWidget> m_window;
    // Plain pointers to widgets that m_window owns. They dangle after cleanup() until the next
    // init() sets them again.
    QLineEdit *m_other = nullptr;
    DbCheckBox *m_received = nullptr;
    DbDateEdit *m_dueDate = nullptr;
    DbLineEdit *m_payee = nullptr;
    DbNumberEdit *m_amount = nullptr;
    DbLookupCombo *m_period = nullptr;
    DbLookupCombo *m_remind = nullptr;
    DbSpinBox *m_daysBefore = nullptr;
    DbDateEdit *m_notifiedOn = nullptr;
    DbCheckBox *m_paid = nullptr;
    DbMemo *m_notes = nullptr;
};

void TestEditors::init()
{
    m_regional = std::make_unique<RegionalGuard>(usEnglish());
    // Fixes the present day at May 1, 2024. Expected values rest on it, such as the year 2024
    // given to "Dec 31" and the new bill's default due date 5/21/2024.
    m_clock = std::make_unique<FixedClock>(QDate(2024, 5, 1));
    // Collects error messages instead of showing them; tests look at its errors list to prove that
    // the user was not interrupted.
    m_shell = std::make_unique<FakeShell>();
    // The lookup tables are opened and filled before the combos are built over them, so that the
    // lists are complete from the start.
    m_periods = BillTables::createPeriodTypes();
    m_periods->Open();
    BillTables::fillLookup(*m_periods, BillTables::periodRows());
    m_repeats = BillTables::createReminderRepeatTypes();
    m_repeats->Open();
    BillTables::fillLookup(*m_repeats, BillTables::reminderRepeatRows());

    m_bills = BillTables::createBills();
    // Appending a record fills in defaults through this handler. addBill below therefore sets all
    // ten fields, or a default would show up as test data.
    m_bills->OnNewRecord = BillTables::setNewBillDefaults;
    m_bills->Open();
    const auto addBill = [this](double due, double amount, const QString &name,
                                const QString &notes, int daysBefore, int repeat, int period,
                                const QString &received, const QString &paid, double notified) {
        m_bills->Append();
        field(u"DueDate"_s).SetAsDateTime(due);
        field(u"Amount"_s).SetAsFloat(amount);
        field(u"Name"_s).SetAsString(name);
        field(u"Notes"_s).SetAsString(notes);
        field(u"RemindStartingDaysBefore"_s).SetAsInteger(daysBefore);
        field(u"RepeatReminder"_s).SetAsInteger(repeat);
        field(u"Period"_s).SetAsInteger(period);
        field(u"Received"_s).SetAsString(received);
        field(u"Paid"_s).SetAsString(paid);
        // Zero stands for never notified. The field has to be cleared explicitly, because 0 stored
        // as a date would be a value and not null.
        if (notified > 0)
            field(u"LastNotified"_s).SetAsDateTime(notified);
        else
            field(u"LastNotified"_s).Clear();
        m_bills->Post();
    };
    // The ids 6 and 0 are "Every day" and "Once"; the second bill has 1 for "Every month" and 5
    // for "Once a year". Its lower-case "y" and its noon time are there on purpose, for the tests
    // of flags and of the time of day.
    addBill(day(2024, 5, 10), 12.5, u"Power"_s, u"first"_s, 10, 6, 0, u"Y"_s, u"N"_s, 0);
    addBill(day(2024, 6, 1) + 0.5, 1234.5, u"Water"_s, QString(), -3, 1, 5, u"y"_s, u"Y"_s,
            day(2024, 5, 20));
    // The appends leave the second bill current, while the tests expect to start on row 0.
    m_bills->MoveTo(0);

    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    RecordTable &bills = *m_bills;
    m_received = new DbCheckBox(bills, u"Received"_s);
    m_received->setText(u"Received"_s);
    m_dueDate = new DbDateEdit(bills, u"DueDate"_s);
    m_payee = new DbLineEdit(bills, u"Name"_s);
    m_amount = new DbNumberEdit(bills, u"Amount"_s);
    // The arguments after the field name are the lookup table, its id column and the column whose
    // text is shown. The bill stores the id and never the text.
    m_period = new DbLookupCombo(bills, u"Period"_s, *m_periods, u"id"_s, u"Period"_s);
    m_remind = new DbLookupCombo(bills, u"RepeatReminder"_s, *m_repeats, u"id"_s, u"RepeatEvery"_s);
    m_daysBefore = new DbSpinBox(bills, u"RemindStartingDaysBefore"_s);
    m_notifiedOn = new DbDateEdit(bills, u"LastNotified"_s);
    m_paid = new DbCheckBox(bills, u"Paid"_s);
    m_paid->setText(u"Paid"_s);
    m_notes = new DbMemo(bills, u"Notes"_s);
    // A plain line edit bound to no field; it gives leave() a place to put the focus.
    m_other = new QLineEdit;
    // The list needs its type spelled out, since a braced list of different pointer types has no
    // common type to deduce. Adding the widgets to the layout makes m_window their parent and
    // owner.
    for (QWidget *w : std::initializer_list<QWidget *>{m_received, m_dueDate, m_payee, m_amount,
                                                       m_period, m_remind, m_daysBefore,
                                                       m_notifiedOn, m_paid, m_notes, m_other})
        layout->addWidget(w);
}

void TestEditors::cleanup()
{
    // The window goes first, because its editors still refer to the tables. The rest follows in
    // reverse order of creation, and the regional settings are released last.
    m_window.reset();
    m_bills.reset();
    m_repeats.reset();
    m_periods.reset();
    m_shell.reset();
    m_clock.reset();
    m_regional.reset();
}

void TestEditors::showWindow()
{
    // Simulated typing and focus changes need an active window, so tests call this before they set
    // the focus or send keys.
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestEditors::setField(int row, const QString &name, const QVariant &value)
{
    m_bills->MoveTo(row);
    m_bills->Edit();
    // An invalid QVariant clears the field to null. One that holds an empty QString is still valid
    // and goes to the text branch at the end.
    if (!value.isValid())
        field(name).Clear();
    else if (value.typeId() == QMetaType::Int)
        field(name).SetAsInteger(value.toInt());
    else if (value.typeId() == QMetaType::Double)
        field(name).SetAsFloat(value.toDouble());
    else
        field(name).SetAsString(value.toString());
    // Posting brings the table back to Browse, so a later check for Edit shows that the user's
    // action started the edit.
    m_bills->Post();
}

void TestEditors::lineEditWritesUserEditsOnly()
{
    showWindow();
    // The limit comes from the width of the bound field; the test sets none itself.
    QCOMPARE(m_payee->maxLength(), 100);
    QCOMPARE(m_payee->text(), u"Power"_s);

    // A change from the program is no edit.
    m_payee->setText(u"Gas"_s);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QCOMPARE(field(u"Name"_s).AsString(), u"Power"_s);

    m_payee->setFocus();
    // Puts the cursor at the end without selecting, so that the key adds to the text. The first
    // key then writes the whole box, including the "Gas" that the program had set: "Gas" + "!"
    // gives "Gas!" with the cursor at 4.
    m_payee->end(false);
    QTest::keyClicks(m_payee, u"!"_s);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(field(u"Name"_s).AsString(), u"Gas!"_s);
    QCOMPARE(m_payee->cursorPosition(), 4);
}

void TestEditors::memoKeepsToFieldWidthAndCursor()
{
    showWindow();
    QCOMPARE(m_notes->toPlainText(), u"first"_s);
    // One character short of the 250 that the field holds, so exactly one more can be typed.
    setField(0, u"Notes"_s, QString(249, u'a'));
    QCOMPARE(m_notes->toPlainText().size(), 249);

    m_notes->setFocus();
    QTextCursor cursor = m_notes->textCursor();
    // The cursor is placed in the middle on purpose: text cut at the end, or a cursor thrown to
    // the end by a refresh, would go unnoticed if typing happened there.
    cursor.setPosition(100);
    m_notes->setTextCursor(cursor);
    QTest::keyClicks(m_notes, u"XYZ"_s);

    // Only the first typed character fits; the cursor stays right after it.
    const QString stored = field(u"Notes"_s).AsString();
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(stored.size(), 250);
    // X lands at index 100, between two of the old letters, and Y and Z are refused. Nothing is
    // pushed out at the end, and the cursor stands at 101.
    QCOMPARE(stored.mid(99, 3), u"aXa"_s);
    QCOMPARE(m_notes->toPlainText(), stored);
    QCOMPARE(m_notes->textCursor().position(), 101);

    // Line breaks are text like any other.
    setField(0, u"Notes"_s, QString());
    m_notes->setFocus();
    QTest::keyClicks(m_notes, u"one"_s);
    QTest::keyClick(m_notes, Qt::Key_Return);
    QTest::keyClicks(m_notes, u"two"_s);
    QCOMPARE(field(u"Notes"_s).AsString(), u"one\ntwo"_s);
    // "one", the line break and "two" make 3 + 1 + 3 = 7 characters; a break counts as one, both
    // in the field and for the cursor.
    QCOMPARE(m_notes->textCursor().position(), 7);
}

void TestEditors::editorsFollowTheCurrentRecord()
{
    // A move alone has to refresh all boxes; no window is shown and no focus is set in this test.
    m_bills->MoveTo(1);
    QCOMPARE(m_payee->text(), u"Water"_s);
    QCOMPARE(m_notes->toPlainText(), QString());
    // The second bill stores a lower-case "y" as received, which does not count as ticked.
    QCOMPARE(m_received->isChecked(), false);
    QCOMPARE(m_paid->isChecked(), true);
    // The time is shown because the value has a fraction. The notification date further down is a
    // whole day and shows the date alone.
    QCOMPARE(m_dueDate->text(), u"6/1/2024 12:00:00 PM"_s);
    QCOMPARE(m_amount->text(), u"1,234.50"_s);
    QCOMPARE(m_period->currentText(), u"Once a year"_s);
    QCOMPARE(m_remind->currentText(), u"Every month"_s);
    QCOMPARE(m_daysBefore->text(), u"-3"_s);
    QCOMPARE(m_notifiedOn->text(), u"5/20/2024"_s);

    m_bills->First();
    QCOMPARE(m_payee->text(), u"Power"_s);
    QCOMPARE(m_notes->toPlainText(), u"first"_s);
    QCOMPARE(m_received->isChecked(), true);
    QCOMPARE(m_paid->isChecked(), false);
    QCOMPARE(m_dueDate->text(), u"5/10/2024"_s);
    QCOMPARE(m_amount->text(), u"12.50"_s);
    QCOMPARE(m_period->currentText(), u"Once"_s);
    QCOMPARE(m_remind->currentText(), u"Every day"_s);
    QCOMPARE(m_daysBefore->text(), u"10"_s);
    // A null date leaves the box empty instead of showing day zero.
    QCOMPARE(m_notifiedOn->text(), QString());

    // Showing a record is never an edit.
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QVERIFY(m_shell->errors.isEmpty());
}

void TestEditors::editorsFollowPostCancelAndFieldChanges()
{
    showWindow();
    m_payee->setFocus();
    m_payee->end(false);
    QTest::keyClicks(m_payee, u" Co"_s);
    QCOMPARE(field(u"Name"_s).AsString(), u"Power Co"_s);

    // A change of the program's own shows at once in the bound box.
    field(u"Amount"_s).SetAsFloat(7);
    field(u"Paid"_s).SetAsString(u"Y"_s);
    QCOMPARE(m_amount->text(), u"7.00"_s);
    QVERIFY(m_paid->isChecked());

    // The typed name and the two values set by the program belong to the same open edit, so one
    // cancel takes back all three and the boxes follow.
    m_bills->Cancel();
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QCOMPARE(m_payee->text(), u"Power"_s);
    QCOMPARE(m_amount->text(), u"12.50"_s);
    QVERIFY(!m_paid->isChecked());

    // The name box still has the focus and its cursor at the end, so typing can go on right after
    // the cancel and starts a new edit.
    QTest::keyClicks(m_payee, u"!"_s);
    m_bills->Post();
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QCOMPARE(field(u"Name"_s).AsString(), u"Power!"_s);
    QCOMPARE(m_payee->text(), u"Power!"_s);
}

void TestEditors::closedTableDisablesAndEmptyTableAppends()
{
    showWindow();
    // All ten bound editors. m_other is left out, since it is bound to no table and stays enabled.
    const QList<QWidget *> editors = {m_received, m_dueDate,    m_payee,      m_amount, m_period,
                                      m_remind,   m_daysBefore, m_notifiedOn, m_paid,   m_notes};
    m_bills->Close();
    for (QWidget *editor : editors)
        QVERIFY2(!editor->isEnabled(), editor->metaObject()->className());
    QCOMPARE(m_payee->text(), QString());
    QCOMPARE(m_amount->text(), QString());
    // No entry is selected, which differs from index 0: that would be the valid choice "Once".
    QCOMPARE(m_period->currentIndex(), -1);
    QCOMPARE(m_daysBefore->text(), QString());
    QVERIFY(!m_received->isChecked());

    // An open empty table shows empty boxes that take input: typing adds a bill.
    m_bills->Open();
    for (QWidget *editor : editors)
        QVERIFY2(editor->isEnabled(), editor->metaObject()->className());
    QCOMPARE(m_dueDate->text(), QString());
    m_payee->setFocus();
    QTest::keyClicks(m_payee, u"Rent"_s);
    // The table is empty after it is opened again, so the record that the first key inserts is the
    // only one, and it counts before it is posted.
    QCOMPARE(m_bills->RecordCount(), 1);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Insert);
    QCOMPARE(field(u"Name"_s).AsString(), u"Rent"_s);
    QCOMPARE(m_payee->text(), u"Rent"_s);
    // The other boxes show the new bill's defaults.
    QCOMPARE(m_period->currentText(), u"Monthly"_s);
    QCOMPARE(m_daysBefore->text(), u"10"_s);
    // Twenty days after the fixed May 1, 2024. The default has to reach the boxes although the
    // record was started by typing into another one.
    QCOMPARE(m_dueDate->text(), u"5/21/2024"_s);
}

void TestEditors::checkBoxShowsFlag_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Y is ticked") << QVariant(u"Y"_s) << true;
    QTest::newRow("N is not") << QVariant(u"N"_s) << false;
    // The comparison is with a capital "Y" exactly; other values, and null, show unticked.
    QTest::newRow("lower-case y is not") << QVariant(u"y"_s) << false;
    QTest::newRow("empty is not") << QVariant() << false;
}

void TestEditors::checkBoxShowsFlag()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, checked);
    // The spy is attached before the value changes, so a signal sent while the box merely follows
    // the field would be counted and fail the test.
    QSignalSpy toggles(m_received, &DbCheckBox::userToggled);
    setField(1, u"Received"_s, stored);
    QCOMPARE(m_received->isChecked(), checked);
    QCOMPARE(toggles.count(), 0);
}

void TestEditors::checkBoxWritesFlag()
{
    showWindow();
    QSignalSpy toggles(m_paid, &DbCheckBox::userToggled);
    QString flagAtSignal;
    // Runs during the signal and notes what the field holds at that moment. This proves that the
    // flag is written before listeners are told, so that they may read the field.
    connect(m_paid, &DbCheckBox::userToggled, this,
            [&] { flagAtSignal = field(u"Paid"_s).AsString(); });

    // A check box takes clicks on its mark and label alone, not on the empty space to the right.
    // The default click position, the middle of a box stretched to the window's width, could miss.
    const QPoint onBox(6, m_paid->height() / 2);
    QTest::mouseClick(m_paid, Qt::LeftButton, {}, onBox);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(field(u"Paid"_s).AsString(), u"Y"_s);
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(flagAtSignal, u"Y"_s);

    m_paid->setFocus();
    // The space bar has to go the same way as the mouse: the flag is stored first, then one signal
    // follows.
    QTest::keyClick(m_paid, Qt::Key_Space);
    QCOMPARE(field(u"Paid"_s).AsString(), u"N"_s);
    QCOMPARE(toggles.count(), 2);
    QCOMPARE(flagAtSignal, u"N"_s);

    // A "y" shows unticked; ticking it stores a proper "Y".
    setField(1, u"Received"_s, u"y"_s);
    QVERIFY(!m_received->isChecked());
    QTest::mouseClick(m_received, Qt::LeftButton, {}, onBox);
    QCOMPARE(field(u"Received"_s).AsString(), u"Y"_s);
}

void TestEditors::lookupComboShowsLabel_data()
{
    QTest::addColumn<QVariant>("period");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::newRow("id 0") << QVariant(0) << 0 << u"Once"_s;
    QTest::newRow("id 1") << QVariant(1) << 1 << u"Monthly"_s;
    QTest::newRow("id 5") << QVariant(5) << 5 << u"Once a year"_s;
    // An id that the lookup does not know leaves the combo without a selection, the same as null,
    // instead of falling back to the first entry.
    QTest::newRow("id without a row") << QVariant(99) << -1 << QString();
    QTest::newRow("empty") << QVariant() << -1 << QString();
}

void TestEditors::lookupComboShowsLabel()
{
    QFETCH(QVariant, period);
    QFETCH(int, index);
    QFETCH(QString, label);
    QCOMPARE(m_period->count(), 6);
    setField(0, u"Period"_s, period);
    QCOMPARE(m_period->currentIndex(), index);
    QCOMPARE(m_period->currentText(), label);
}

void TestEditors::lookupComboStoresPickedId()
{
    showWindow();
    // The list keeps the lookup's row order, not the order of the ids.
    const QStringList labels = {u"Every day"_s, u"Every week"_s, u"Every month"_s};
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(m_remind->itemText(i), labels.at(i));
    // The first bill stores id 6 while its entry has index 0, so a mix-up of id and index would
    // show here.
    QCOMPARE(m_remind->currentIndex(), 0);

    m_remind->setFocus();
    QTest::keyClick(m_remind, Qt::Key_Down);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    // The keys go down the list while the stored ids run 6, 7, 1. The id has to be taken from the
    // picked row and not worked out from the position.
    QCOMPARE(field(u"RepeatReminder"_s).AsInteger(), 7);
    QTest::keyClick(m_remind, Qt::Key_Down);
    QCOMPARE(field(u"RepeatReminder"_s).AsInteger(), 1);
    QCOMPARE(m_remind->currentText(), u"Every month"_s);

    // A pick over an id without a row stores the picked row's id.
    setField(0, u"Period"_s, 42);
    QCOMPARE(m_period->currentIndex(), -1);
    m_period->setFocus();
    // From no selection the Down key goes to the first entry, index 0, whose id is 0 as well.
    QTest::keyClick(m_period, Qt::Key_Down);
    QCOMPARE(m_period->currentIndex(), 0);
    QCOMPARE(field(u"Period"_s).AsInteger(), 0);
    QVERIFY(m_shell->errors.isEmpty());
}

void TestEditors::dateEditTyping_data()
{
    // "stored" is the value before typing, "expected" the field afterwards and "shown" the text
    // left in the box. An invalid QVariant means null in both value columns.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("shown");

    const QVariant none;
    const QVariant may20(day(2024, 5, 20));
    QTest::newRow("empty date shows empty") << none << QString() << false << none << QString();
    QTest::newRow("typed date written on Enter")
        << none << u"5/3/2024"_s << true << QVariant(day(2024, 5, 3)) << u"5/3/2024"_s;
    QTest::newRow("typed date written on leaving")
        << may20 << u"12/31/2025"_s << false << QVariant(day(2025, 12, 31)) << u"12/31/2025"_s;
    // Text that reads as no date stays as typed for correction; the field keeps its value.
    QTest::newRow("invalid text stays on leaving")
        << may20 << u"13/45/2024"_s << false << may20 << u"13/45/2024"_s;
    QTest::newRow("text that is no date stays") << may20 << u"soon"_s << true << may20 << u"soon"_s;
    QTest::newRow("clearing empties the field") << may20 << u""_s << true << none << QString();
}

void TestEditors::dateEditTyping()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, typed);
    QFETCH(bool, pressEnter);
    QFETCH(QVariant, expected);
    QFETCH(QString, shown);

    showWindow();
    setField(0, u"LastNotified"_s, stored);
    // Whether the row should alter the field at all. Null and a date count as different, so
    // clearing a stored date is a change too.
    const bool changes = stored != expected;
    m_notifiedOn->setFocus();
    // A null QString means that nothing is typed and the box is merely entered and left. An empty
    // one that is not null clears the selected text with Backspace.
    if (!typed.isNull()) {
        m_notifiedOn->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(m_notifiedOn, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_notifiedOn, typed);
    }
    // Typing alone writes nothing.
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    if (pressEnter)
        QTest::keyClick(m_notifiedOn, Qt::Key_Return);
    // Leaving follows in all rows, also after Enter, so a second commit of the same text must not
    // alter the result.
    leave();

    QCOMPARE(m_notifiedOn->text(), shown);
    const Field &notified = field(u"LastNotified"_s);
    QCOMPARE(notified.IsNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(notified.AsDateTime(), expected.toDouble());
    // Unreadable text marks the box and starts an edit, so that no post or move
    // to another bill can pass it by.
    const bool kept = !changes && !typed.isEmpty() && shown == typed;
    QCOMPARE(m_notifiedOn->isMarkedInvalid(), kept);
    QCOMPARE(m_notifiedOn->toolTip().startsWith(u"Type a date such as"_s), kept);
    // Edit is expected for a written date as well as for unreadable text; a row that does neither
    // has to stay in Browse.
    QCOMPARE(m_bills->GetState(),
             changes || kept ? RecordTable::State::Edit : RecordTable::State::Browse);
}

void TestEditors::dateEditReadsUsualForms_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected"); // invalid: kept as typed and marked
    QTest::addColumn<QString>("shown");

    QTest::newRow("de regional") << true << u"31.12.2027"_s << QDate(2027, 12, 31)
                                 << u"31.12.2027"_s;
    // Without a year the fixed clock's 2024 is used: "5.1." is January 5, 2024 in German order,
    // shown in full with leading zeros.
    QTest::newRow("de day and month with the trailing dot")
        << true << u"5.1."_s << QDate(2024, 1, 5) << u"05.01.2024"_s;
    QTest::newRow("de year first")
        << true << u"2027-12-31"_s << QDate(2027, 12, 31) << u"31.12.2027"_s;
    QTest::newRow("de month name")
        << true << u"31 Dezember 2027"_s << QDate(2027, 12, 31) << u"31.12.2027"_s;
    // The form is right but February has no 31st day. The text must be refused and not rolled over
    // into March.
    QTest::newRow("de no such day") << true << u"31.02.2027"_s << QDate() << u"31.02.2027"_s;
    QTest::newRow("de letters") << true << u"abc"_s << QDate() << u"abc"_s;
    QTest::newRow("us regional") << false << u"12/31/2027"_s << QDate(2027, 12, 31)
                                 << u"12/31/2027"_s;
    // In US order the month would be 31, which cannot be, so the text is read with the day first
    // and then shown in US form as 12/31/2027.
    QTest::newRow("us day first when only that reads")
        << false << u"31.12.2027"_s << QDate(2027, 12, 31) << u"12/31/2027"_s;
    QTest::newRow("us month name, no year")
        << false << u"Dec 31"_s << QDate(2024, 12, 31) << u"12/31/2024"_s;
    QTest::newRow("us no such month") << false << u"13/45/2024"_s << QDate() << u"13/45/2024"_s;
}

void TestEditors::dateEditReadsUsualForms()
{
    QFETCH(bool, german);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    QFETCH(QString, shown);

    // A second guard on top of the one from init(). It is local, so it ends with this function and
    // before cleanup() releases the outer one.
    std::unique_ptr<RegionalGuard> regional;
    if (german)
        regional = std::make_unique<RegionalGuard>(TestSupport::german());
    showWindow();
    m_notifiedOn->setFocus();
    m_notifiedOn->selectAll();
    // The box was built under US settings, so the German rows also show that the format is looked
    // up when text is read and shown, not kept from construction.
    QTest::keyClicks(m_notifiedOn, typed);
    leave();

    QCOMPARE(m_notifiedOn->text(), shown);
    QCOMPARE(m_notifiedOn->isMarkedInvalid(), !expected.isValid());
    const Field &notified = field(u"LastNotified"_s);
    QCOMPARE(notified.IsNull(), !expected.isValid()); // row 0 was never notified
    if (expected.isValid())
        QCOMPARE(notified.AsDateTime(), DateValue::fromDate(expected));
    QVERIFY(m_shell->errors.isEmpty());
}

void TestEditors::unreadableTextIsNeverPostedNorLost()
{
    showWindow();
    m_amount->setFocus();
    m_amount->selectAll();
    QTest::keyClicks(m_amount, u"12,3x"_s);
    // The warning mark shows on the unreadable box only.
    const auto markShown = [](QLineEdit *box) {
        const auto buttons = box->findChildren<QToolButton *>();
        return std::any_of(buttons.begin(), buttons.end(), [](QToolButton *button) {
            return button->isVisible() && button->defaultAction() &&
                   button->defaultAction()->text().isEmpty();
        });
    };
    // Half-typed text is not judged: the mark appears when the box is left, not while typing.
    QVERIFY(!markShown(m_amount));
    leave();
    QVERIFY(m_amount->isMarkedInvalid());
    QVERIFY(markShown(m_amount));
    QVERIFY(!markShown(m_dueDate));
    // The field itself is unchanged. The edit is opened so that a later post or move has something
    // to commit and meets the box.
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);

    // Neither a post nor a move to another bill goes past the box, and the text stays.
    QVERIFY_THROWS_EXCEPTION(AppError, m_bills->Post());
    QVERIFY_THROWS_EXCEPTION(AppError, m_bills->MoveTo(1));
    // The refused move leaves the same bill current, and the field keeps 12.5 while the box still
    // holds the user's text.
    QCOMPARE(m_bills->CurrentRow(), 0);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    QCOMPARE(m_amount->text(), u"12,3x"_s);
    QCOMPARE(field(u"Amount"_s).AsFloat(), 12.5);

    // A cancelled edit of the same bill (the hourly reminder does that) keeps it too.
    m_bills->Cancel();
    QCOMPARE(m_amount->text(), u"12,3x"_s);
    QVERIFY(m_amount->isMarkedInvalid());

    // Corrected, it is written; Esc instead brings back the stored value.
    m_amount->setFocus();
    // Removes the "x" and leaves "12,3". Two groups cannot be read from a comma with one digit
    // behind it, so it is taken as a decimal comma and 12.3 is stored.
    QTest::keyClick(m_amount, Qt::Key_Backspace);
    QTest::keyClick(m_amount, Qt::Key_Return);
    QVERIFY(!m_amount->isMarkedInvalid());
    QCOMPARE(field(u"Amount"_s).AsFloat(), 12.3);
    m_bills->Post();
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);

    m_amount->selectAll();
    QTest::keyClicks(m_amount, u"?"_s);
    QTest::keyClick(m_amount, Qt::Key_Return);
    QVERIFY(m_amount->isMarkedInvalid());
    QTest::keyClick(m_amount, Qt::Key_Escape);
    QVERIFY(!m_amount->isMarkedInvalid());
    // While the box has the focus the amount is shown plainly as 12.3; the form with two decimals
    // returns when it is left.
    QCOMPARE(m_amount->text(), u"12.3"_s);
    QVERIFY(m_shell->errors.isEmpty());
}

void TestEditors::emptyDateCanCarryANote()
{
    m_dueDate->setEmptyNote(u"No due date counts as overdue"_s);
    // The first bill has a due date, so setting the note alone marks nothing.
    QVERIFY(!m_dueDate->isMarkedEmpty());
    setField(0, u"DueDate"_s, QVariant());
    QVERIFY(m_dueDate->isMarkedEmpty());
    QCOMPARE(m_dueDate->toolTip(), u"No due date counts as overdue"_s);
    setField(0, u"DueDate"_s, day(2024, 5, 3));
    QVERIFY(!m_dueDate->isMarkedEmpty());
    // The tooltip has to go together with the mark, or a filled date would still carry the note.
    QCOMPARE(m_dueDate->toolTip(), QString());
}

void TestEditors::dateEditCalendarKeepsTimeOfDay()
{
    showWindow();
    // The second bill is used because its due date has a time of day, noon, which the calendar
    // cannot show and could lose.
    m_bills->MoveTo(1);
    m_dueDate->setFocus();
    QTest::keyClick(m_dueDate, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(m_dueDate->popupVisible());
    QCalendarWidget *calendar = m_dueDate->calendar();
    QCOMPARE(calendar->selectedDate(), QDate(2024, 6, 1));

    // Esc closes the calendar and changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_dueDate->popupVisible());
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);

    QTest::keyClick(m_dueDate, Qt::Key_F4);
    QVERIFY(m_dueDate->popupVisible());
    QWidget *days = QApplication::focusWidget();
    // The calendar's inner day view takes the focus, not the calendar itself, so the arrow keys
    // below have to be sent to that widget.
    QVERIFY(days && calendar->isAncestorOf(days));
    // One day to the right and one week down: June 1 becomes June 2, then June 9.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Down);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 6, 9));
    QTest::keyClick(days, Qt::Key_Return);

    QVERIFY(!m_dueDate->popupVisible());
    // Return takes the new day and keeps the old fraction, so noon on June 1 becomes noon on June
    // 9.
    QCOMPARE(field(u"DueDate"_s).AsDateTime(), day(2024, 6, 9) + 0.5);
    QCOMPARE(m_dueDate->text(), u"6/9/2024 12:00:00 PM"_s);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);

    // The calendar starts on a typed day, and opening it writes nothing yet.
    m_notifiedOn->setFocus();
    m_notifiedOn->selectAll();
    QTest::keyClicks(m_notifiedOn, u"5/25/2024"_s);
    QTest::keyClick(m_notifiedOn, Qt::Key_F4);
    // The typed May 25 is not committed yet, but the calendar opens on it, while the field keeps
    // May 20 until a day is accepted.
    QCOMPARE(m_notifiedOn->calendar()->selectedDate(), QDate(2024, 5, 25));
    QCOMPARE(field(u"LastNotified"_s).AsDateTime(), day(2024, 5, 20));
    // A whole date stays whole.
    days = QApplication::focusWidget();
    QTest::keyClick(days, Qt::Key_Left);
    QTest::keyClick(days, Qt::Key_Return);
    // Left from May 25 gives May 24. The stored value had no fraction, so none is added.
    QCOMPARE(field(u"LastNotified"_s).AsDateTime(), day(2024, 5, 24));
    QCOMPARE(m_notifiedOn->text(), u"5/24/2024"_s);
}

void TestEditors::dateEditPendingTextCommittedByPost()
{
    showWindow();
    m_payee->setFocus();
    // This key opens the edit that the date and amount below become part of.
    QTest::keyClicks(m_payee, u"!"_s);
    m_notifiedOn->setFocus();
    QTest::keyClicks(m_notifiedOn, u"5/4/2024"_s);
    // Leaving the date box commits the date; the amount typed next is still pending when the
    // record is posted.
    m_amount->setFocus();
    m_amount->selectAll();
    QTest::keyClicks(m_amount, u"99"_s);
    // Proves that 99 exists in the box alone at this point, so that the value found after the post
    // must have come from the post itself.
    QCOMPARE(field(u"Amount"_s).AsFloat(), 12.5);

    // A post takes what is still typed in the boxes, as when another card is picked.
    m_bills->Post();
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);
    QCOMPARE(field(u"LastNotified"_s).AsDateTime(), day(2024, 5, 4));
    QCOMPARE(field(u"Amount"_s).AsFloat(), 99.0);
}

void TestEditors::numberEditReadsRegionalText_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("shown");

    // The amount of the first bill, which must survive text that is no number.
    const QVariant unchanged(12.5);
    QTest::newRow("us grouping") << false << u"1,234.5"_s << QVariant(1234.5) << u"1,234.50"_s;
    QTest::newRow("us plain") << false << u"1234.5"_s << QVariant(1234.5) << u"1,234.50"_s;
    // Three digits after the comma make a valid group, so this is minus one thousand and not minus
    // one.
    QTest::newRow("us negative") << false << u"-1,000"_s << QVariant(-1000.0) << u"-1,000.00"_s;
    // A comma that cannot group can only be a decimal comma.
    QTest::newRow("us misplaced grouping") << false << u"12,34"_s << QVariant(12.34) << u"12.34"_s;
    QTest::newRow("us not a number") << false << u"12x"_s << unchanged << u"12x"_s;
    QTest::newRow("german decimal comma")
        << true << u"1234,5"_s << QVariant(1234.5) << u"1.234,50"_s;
    QTest::newRow("german grouping") << true << u"1.234,5"_s << QVariant(1234.5) << u"1.234,50"_s;
    // Two digits after the point cannot be a German thousands group, so the point is read as a
    // decimal point: 84.37, shown as "84,37".
    QTest::newRow("german with a decimal point")
        << true << u"84.37"_s << QVariant(84.37) << u"84,37"_s;
    QTest::newRow("us with a decimal comma")
        << false << u"84,37"_s << QVariant(84.37) << u"84.37"_s;
    // Both separators appear. The point comes last, so it is the decimal sign and the comma
    // groups, although German uses them the other way round.
    QTest::newRow("german the other way round")
        << true << u"1,234.5"_s << QVariant(1234.5) << u"1.234,50"_s;
    QTest::newRow("german letters") << true << u"abc"_s << unchanged << u"abc"_s;
    QTest::newRow("german point that cannot group is a decimal point")
        << true << u"1.5"_s << QVariant(1.5) << u"1,50"_s;
    QTest::newRow("empty box empties the field") << false << QString() << QVariant() << QString();
}

void TestEditors::numberEditReadsRegionalText()
{
    QFETCH(bool, german);
    QFETCH(QString, typed);
    QFETCH(QVariant, expected);
    QFETCH(QString, shown);

    std::unique_ptr<RegionalGuard> regional;
    if (german)
        regional = std::make_unique<RegionalGuard>(TestSupport::german());
    showWindow();
    m_amount->setFocus();
    m_amount->selectAll();
    // Sending no keys would leave the selected amount in place, so an empty entry is made with
    // Delete.
    if (typed.isEmpty())
        QTest::keyClick(m_amount, Qt::Key_Delete);
    else
        QTest::keyClicks(m_amount, typed);
    leave();

    const Field &amount = field(u"Amount"_s);
    QCOMPARE(amount.IsNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(amount.AsFloat(), expected.toDouble());
    QCOMPARE(m_amount->text(), shown);
    // Text left as typed means unreadable here, because all readable rows are reformatted, for
    // instance "1.5" to "1,50". A new row with text already in its final form, such as "12.50",
    // would wrongly be expected to carry the mark.
    const bool kept = !typed.isEmpty() && shown == typed;
    QCOMPARE(m_amount->isMarkedInvalid(), kept);
    QVERIFY(m_shell->errors.isEmpty());
}

void TestEditors::calculatorEvaluates_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    const QString point = u"."_s;
    QTest::newRow("precedence and parentheses") << u"2+3*(4-1)"_s << point << true << 11.0;
    // Worked from the left: 10 - 4 - 3 is 3 and 12 / 3 / 2 is 2, together 5. Grouping from the
    // right would give 9 and 8 instead.
    QTest::newRow("left to right") << u"10-4-3 + 12/3/2"_s << point << true << 5.0;
    QTest::newRow("unary minus") << u"-(2+3)*2"_s << point << true << -10.0;
    QTest::newRow("sign after an operator") << u"2*-3"_s << point << true << -6.0;
    // The division, multiplication and minus signs that the calculator's keys produce: 8 / 2 * 3 -
    // 1 = 11.
    QTest::newRow("keys of the calculator") << u"8\u00F72\u00D73\u22121"_s << point << true << 11.0;
    // With a decimal comma set, the point is still accepted as well: 1.5 + 1.25 = 2.75.
    QTest::newRow("regional decimal comma") << u"1,5+1.25"_s << u","_s << true << 2.75;
    QTest::newRow("division by zero") << u"1/0"_s << point << false << 0.0;
    QTest::newRow("division by a zero sum") << u"5/(2-2)"_s << point << false << 0.0;
    QTest::newRow("missing operand") << u"1+"_s << point << false << 0.0;
    QTest::newRow("unbalanced parenthesis") << u"(1"_s << point << false << 0.0;
    QTest::newRow("comma without regional comma") << u"1,5"_s << point << false << 0.0;
    QTest::newRow("empty") << QString() << point << false << 0.0;
    // Balanced and equal to 1, yet it has to be refused with an error. A parser that calls itself
    // for each parenthesis without a limit would run out of stack here.
    QTest::newRow("deep nesting") << QString(100000, u'(') + u"1"_s + QString(100000, u')') << point
                                  << false << 0.0;
}

void TestEditors::calculatorEvaluates()
{
    QFETCH(QString, expression);
    QFETCH(QString, decimal);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto result = CalculatorExpression::evaluate(expression, decimal);
    QCOMPARE(result.ok, ok);
    // The value counts on success alone; a failure has to come with a message, since the popup
    // shows one to the user.
    if (ok)
        QCOMPARE(result.value, value);
    else
        QVERIFY(!result.error.isEmpty());
}

void TestEditors::calculatorPopupPutsResultIntoBox()
{
    showWindow();
    QVERIFY(m_amount->dropDownButton());
    QCOMPARE(m_amount->dropDownButton()->accessibleName(), u"Open calculator"_s);
    m_amount->setFocus();
    QTest::keyClick(m_amount, Qt::Key_F4);
    QVERIFY(m_amount->popupVisible());
    // The same popup object is used again after it has closed and reopened, so this pointer stays
    // good to the end of the test.
    CalculatorPopup *calculator = m_amount->calculator();
    QCOMPARE(calculator->display()->text(), u"12.5"_s);
    QCOMPARE(QApplication::focusWidget(), calculator->display());

    QTest::keyClicks(calculator->display(), u"1/0"_s);
    QTest::keyClick(calculator->display(), Qt::Key_Return);
    // An error keeps the popup open and shows the message in the display; the field and the table
    // state stay untouched.
    QVERIFY(m_amount->popupVisible());
    QCOMPARE(calculator->display()->text(), u"Division by zero"_s);
    QCOMPARE(field(u"Amount"_s).AsFloat(), 12.5);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);

    // The keys replace the error and build the expression.
    for (const QString &key :
         {u"C"_s, u"2"_s, u"Plus"_s, u"3"_s, u"Multiply"_s, u"Open parenthesis"_s, u"4"_s,
          u"Minus"_s, u"1"_s, u"Close parenthesis"_s}) {
        // Keys are looked up by their spoken names. The one entry written as "C" in the list is
        // found under "Clear".
        QToolButton *button = calculator->key(key == u"C"_s ? u"Clear"_s : key);
        QVERIFY2(button, qPrintable(key));
        button->click();
    }
    // The keys insert the typographic multiplication and minus signs, which the evaluation has to
    // understand: 2 + 3 * (4 - 1) = 11.
    QCOMPARE(calculator->display()->text(), u"2+3\u00D7(4\u22121)"_s);
    calculator->key(u"Equals"_s)->click();

    QVERIFY(!m_amount->popupVisible());
    // Equals writes the result to the field straight away, without waiting for the box to be left.
    QCOMPARE(field(u"Amount"_s).AsFloat(), 11.0);
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    leave();
    QCOMPARE(m_amount->text(), u"11.00"_s);

    // Esc closes it without a change.
    m_amount->setFocus();
    QTest::keyClick(m_amount, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(m_amount->popupVisible());
    QTest::keyClicks(calculator->display(), u"5"_s);
    QTest::keyClick(calculator->display(), Qt::Key_Escape);
    QVERIFY(!m_amount->popupVisible());
    QCOMPARE(field(u"Amount"_s).AsFloat(), 11.0);
}

void TestEditors::spinBoxTakesAnyWholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("negative") << u"-42"_s << QVariant(-42);
    // The limits of a signed 32-bit integer have to pass unclipped, so the box may not set a
    // narrower range of its own.
    QTest::newRow("largest") << u"2147483647"_s << QVariant(std::numeric_limits<qint32>::max());
    QTest::newRow("smallest") << u"-2147483648"_s << QVariant(std::numeric_limits<qint32>::min());
    // An empty box means null, not zero.
    QTest::newRow("emptied") << QString() << QVariant();
}

void TestEditors::spinBoxTakesAnyWholeNumber()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, expected);
    showWindow();
    m_daysBefore->setFocus();
    m_daysBefore->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(m_daysBefore, Qt::Key_Delete);
    else
        QTest::keyClicks(m_daysBefore, typed);
    // Unlike the date and amount boxes, this one starts the edit while typing, before it is left.
    QCOMPARE(m_bills->GetState(), RecordTable::State::Edit);
    leave();

    const Field &days = field(u"RemindStartingDaysBefore"_s);
    QCOMPARE(days.IsNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(days.AsInteger(), expected.toInt());
    // The text stays exactly as typed, without group separators even in the ten-digit numbers.
    QCOMPARE(m_daysBefore->text(), typed);
}

void TestEditors::spinBoxShowsEmptyField()
{
    showWindow();
    setField(0, u"RemindStartingDaysBefore"_s, QVariant());
    QCOMPARE(m_daysBefore->text(), QString());
    QVERIFY(m_daysBefore->isEmpty());
    // Leaving an empty box keeps it empty and writes nothing.
    m_daysBefore->setFocus();
    // Passing through with Tab must not turn null into 0 or open an edit.
    leave();
    QCOMPARE(m_daysBefore->text(), QString());
    QCOMPARE(m_bills->GetState(), RecordTable::State::Browse);

    // The arrow keys start from zero.
    m_daysBefore->setFocus();
    QTest::keyClick(m_daysBefore, Qt::Key_Up);
    QCOMPARE(m_daysBefore->text(), u"1"_s);
    // An empty box counts as 0 for the step, so Up gives 1. The field follows at once, and two
    // steps down then go through 0 to -1.
    QCOMPARE(field(u"RemindStartingDaysBefore"_s).AsInteger(), 1);
    QTest::keyClick(m_daysBefore, Qt::Key_Down);
    QTest::keyClick(m_daysBefore, Qt::Key_Down);
    QCOMPARE(field(u"RemindStartingDaysBefore"_s).AsInteger(), -1);
}

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
