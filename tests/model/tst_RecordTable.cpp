/*
 * Checks how a RecordTable behaves as records are added, edited, moved through, sorted, copied and
 * deleted. Many tests are table-driven: a slot ending in _data supplies rows, and the slot of the
 * same name runs once per row. The rows often hold a short script, which run() splits and step()
 * turns into table calls on a small table from tableWith(). Handlers and a RecordingLink write
 * what the table reports into one list, compared entry by entry, so the order counts as much as
 * the content. Handlers and links are attached after the table is filled, so filling leaves no
 * entries.
 */
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "support/TestSupport.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The size matters for text fields here; the other kinds leave it at 0. A computed field has to
// name its size too, because the flag comes after it.
FieldDef def(const QString &name, FieldKind kind, int size = 0, bool calculated = false)
{
    FieldDef d;
    d.name = name;
    d.kind = kind;
    d.size = size;
    d.calculated = calculated;
    return d;
}

// A small table with one field of every kind and one computed field.
std::unique_ptr<RecordTable> makeTable()
{
    // The field order is part of the contract with the tests: AppendRecord takes its values by
    // position, so {"a", 1, 5.0, day} fills Name, Seq, Amount and Day and leaves the rest empty.
    return std::make_unique<RecordTable>(u"mtTest"_s,
                                         std::vector<FieldDef>{
                                             def(u"Name"_s, FieldKind::String, 10),
                                             def(u"Seq"_s, FieldKind::Integer),
                                             def(u"Amount"_s, FieldKind::Float),
                                             def(u"Day"_s, FieldKind::Date),
                                             def(u"When"_s, FieldKind::DateTime),
                                             def(u"Flag"_s, FieldKind::String, 1),
                                             def(u"Calc"_s, FieldKind::String, 20, true),
                                         });
}

// Opens the table with records named a, b, c... numbered 1, 2, 3...; the last one is current.
std::unique_ptr<RecordTable> tableWith(int rows)
{
    // With 0 rows this gives an open, empty table.
    auto table = makeTable();
    table->Open();
    // Row i gets Seq i + 1, so rows count from 0 and Seq from 1: with two rows, b is at row 1 and
    // has Seq 2.
    for (int i = 0; i < rows; ++i)
        table->AppendRecord({QString(QChar(u'a' + i)), i + 1});
    return table;
}

// Reads the current record, so inside a handler it shows which record the table stands on at that
// moment.
QString name(const RecordTable &table)
{
    return table.FieldByName(u"Name"_s).AsString();
}

QString stateName(const RecordTable &table)
{
    // There is no default case, so a compiler can warn when a state is added to the enum and not
    // handled here.
    switch (table.GetState()) {
    case RecordTable::State::Inactive:
        return u"inactive"_s;
    case RecordTable::State::Browse:
        return u"browse"_s;
    case RecordTable::State::Edit:
        return u"edit"_s;
    case RecordTable::State::Insert:
        return u"insert"_s;
    }
    return QString();
}

// Runs one step of a script such as "first", "goto 2", "set Name=x" or "sort Name".
void step(RecordTable &table, const QString &op, Bookmark &mark)
{
    // The verb ends at the first space and the rest is the argument: "set Name=x" gives "set" and
    // "Name=x".
    const QString verb = op.section(u' ', 0, 0);
    const QString arg = op.section(u' ', 1);
    // For "set" the argument is split at its first "=", so a value may itself hold "=" but no ";",
    // at which the script is split. "goto" takes a row counted from 0. A verb that matches none of
    // the branches is reported as a test failure.
    if (verb == u"append")
        table.Append();
    else if (verb == u"edit")
        table.Edit();
    else if (verb == u"post")
        table.Post();
    else if (verb == u"cancel")
        table.Cancel();
    else if (verb == u"delete")
        table.Delete();
    else if (verb == u"first")
        table.First();
    else if (verb == u"next")
        table.Next();
    else if (verb == u"prior")
        table.Prior();
    else if (verb == u"last")
        table.Last();
    else if (verb == u"goto")
        table.MoveTo(arg.toInt());
    else if (verb == u"mark")
        mark = table.GetBookmark();
    else if (verb == u"gotomark")
        table.GotoBookmark(mark);
    else if (verb == u"set")
        table.FieldByName(arg.section(u'=', 0, 0)).SetAsString(arg.section(u'=', 1));
    else if (verb == u"sort")
        table.SortOnFields(arg);
    else if (verb == u"disable")
        table.DisableControls();
    else if (verb == u"enable")
        table.EnableControls();
    else if (verb == u"close")
        table.Close();
    else if (verb == u"open")
        table.Open();
    else
        QTest::qFail(qPrintable(u"unknown step "_s + op), __FILE__, __LINE__);
}

void run(RecordTable &table, const QString &script)
{
    // One bookmark serves the whole script, so "gotomark" finds what an earlier "mark" of the same
    // run stored.
    Bookmark mark;
    // The blanks after the semicolons must be trimmed before a step runs: " post" would otherwise
    // split at its leading space and give an empty verb.
    const QStringList ops = script.split(u';', Qt::SkipEmptyParts);
    for (const QString &op : ops)
        step(table, op.trimmed(), mark);
}

// The Seq numbers of all records in table order, e.g. "2,5,3".
QString seqOrder(RecordTable &table)
{
    // Reading by row with TextAt leaves the current record where it is, so a test can still check
    // the position afterwards.
    const int seq = table.FieldByName(u"Seq"_s).Index();
    QStringList out;
    for (int row = 0; row < table.RecordCount(); ++row)
        out << table.TextAt(row, seq);
    return out.join(u',');
}

// Writes every notice of a table into a list, in the order they come.
class RecordingLink : public DataLink {
public:
    // The link keeps a reference to the list, not a copy; the list has to outlive the link.
    explicit RecordingLink(QStringList &log)
        : m_log(log)
    {
    }
    void dataChanged(const Field *field) override
    {
        // A null field stands for the whole record and is written as "*"; otherwise the name tells
        // which field changed.
        m_log << u"data:"_s + (field ? field->FieldName() : u"*"_s);
    }
    void dataSetScrolled() override { m_log << u"scrolled"_s; }
    void stateChanged() override { m_log << u"state"_s; }
    void updateRecord() override { m_log << u"update"_s; }
    // Both halves of an insertion or removal are logged with the row, so a test sees that the
    // announcement comes before the change and names the same row.
    void rowAboutToBeInserted(int row) override { m_log << u"inserting:%1"_s.arg(row); }
    void rowInserted(int row) override { m_log << u"inserted:%1"_s.arg(row); }
    void rowAboutToBeRemoved(int row) override { m_log << u"removing:%1"_s.arg(row); }
    void rowRemoved(int row) override { m_log << u"removed:%1"_s.arg(row); }
    void rowChanged(int row) override { m_log << u"row:%1"_s.arg(row); }
    void tableReset() override { m_log << u"reset"_s; }

private:
    QStringList &m_log;
};

// Installs handlers that write to the list, which they capture by reference. They only read the
// table, so logging does not alter the record under test.
void logEvents(RecordTable &table, QStringList &log)
{
    table.OnNewRecord = [&log](RecordTable &) { log << u"OnNewRecord"_s; };
    // The state in the entry tells a post of a new record ("insert") from a post of a changed one
    // ("edit").
    table.BeforePost = [&log](RecordTable &t) { log << u"BeforePost:"_s + stateName(t); };
    table.AfterPost = [&log](RecordTable &t) {
        // Both values are filled in by one arg() call, so a percent sign in the name would not be
        // taken for a placeholder.
        log << u"AfterPost:%1:%2"_s.arg(stateName(t), name(t));
    };
    table.BeforeDelete = [&log](RecordTable &t) { log << u"BeforeDelete:"_s + name(t); };
    // By now the deleted record is gone, so the name logged is that of the record that took its
    // place as the current one.
    table.AfterDelete = [&log](RecordTable &t) { log << u"AfterDelete:"_s + name(t); };
    table.AfterOpen = [&log](RecordTable &t) { log << u"AfterOpen:%1"_s.arg(t.RecordCount()); };
    table.OnCalcFields = [&log](RecordTable &t) { log << u"calc:"_s + name(t); };
}

} // namespace

// Qt Test calls the private slots by itself: init and cleanup surround each test and each data
// row, and a slot ending in _data is called for its rows rather than run as a test.
class tst_RecordTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Today is fixed at 20 December 2013, so dates derived from it, such as the default due date
    // of a bill, have one expected value.
    void init() { m_clock = std::make_unique<TestSupport::FixedClock>(QDate(2013, 12, 20)); }
    // Releasing the clock here keeps two from overlapping: the assignment in init would create the
    // new one before it destroyed the old.
    void cleanup() { m_clock.reset(); }

    void eventOrder_data();
    void eventOrder();
    void beforePostMaySetFields();
    void eofAcrossOperations_data();
    void eofAcrossOperations();
    void newRecordDefaultsAreNoUserChange();
    void jumpToPendingRecordKeepsIt();
    void sortOnFields_data();
    void sortOnFields();
    void bookmarks();
    void computedFieldsRecomputedOnFetch_data();
    void computedFieldsRecomputedOnFetch();
    void computedFieldsFollowEditsWhileFrozen();
    void textCutToWidth_data();
    void textCutToWidth();
    void flagSetOnlyByY_data();
    void flagSetOnlyByY();
    void copyFieldsBetweenBillsAndHistory();
    void copyFieldsAcrossWidthsAndKinds();
    void dataLinkNotices_data();
    void dataLinkNotices();
    void notNotifiedWhileControlsDisabled_data();
    void notNotifiedWhileControlsDisabled();
    void deleteOnEmptyTableFails();
    void failedAppendLeavesNoPendingRecord();
    void nullsAndConversions();

private:
    std::unique_ptr<TestSupport::FixedClock> m_clock;
    // As a member it holds for all tests of the object. Expected texts such as "12/31/2013" and
    // "2.5" depend on these settings.
    TestSupport::RegionalGuard m_regional{RegionalSettings::invariant()};
};

// The last column counts a record that is still pending, so a script that ends in an append
// expects one more than was posted.
void tst_RecordTable::eventOrder_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("records");

    // Two records a and b; b is current.
    QTest::newRow("append, set, post")
        << u"append; set Name=c; post"_s
        << QStringList{u"OnNewRecord"_s,       u"calc:"_s,  u"calc:c"_s,
                       u"BeforePost:insert"_s, u"calc:c"_s, u"AfterPost:browse:c"_s}
        << 3;
    // Dropping the first new record makes b current again, hence "calc:b" between the two appends.
    // Two records and one pending make 3.
    QTest::newRow("append twice drops the unchanged record")
        << u"append; append"_s
        << QStringList{u"OnNewRecord"_s, u"calc:"_s, u"calc:b"_s, u"OnNewRecord"_s, u"calc:"_s}
        << 3;
    // The change makes the difference to the row before: the first new record is posted with its
    // full set of events, giving a, b, c and one pending.
    QTest::newRow("append after a change posts the first")
        << u"append; set Name=c; append"_s
        << QStringList{u"OnNewRecord"_s,       u"calc:"_s,  u"calc:c"_s,
                       u"BeforePost:insert"_s, u"calc:c"_s, u"AfterPost:browse:c"_s,
                       u"OnNewRecord"_s,       u"calc:"_s}
        << 4;
    // The post is complete, AfterPost included, before b is fetched. Edit itself adds no entry.
    QTest::newRow("moving posts a changed record")
        << u"first; edit; set Name=x; next"_s << QStringList{u"calc:a"_s,
                                                             u"calc:x"_s,
                                                             u"BeforePost:edit"_s,
                                                             u"calc:x"_s,
                                                             u"AfterPost:browse:x"_s,
                                                             u"calc:b"_s}
        << 2;
    // The post fetches the record again before AfterPost.
    QTest::newRow("post fetches before after-post")
        << u"edit; set Name=y; post"_s
        << QStringList{u"calc:y"_s, u"BeforePost:edit"_s, u"calc:y"_s, u"AfterPost:browse:y"_s}
        << 2;
    // The second "calc:a" comes from giving up the edit, which fetches a again before the move to
    // b. No post events appear.
    QTest::newRow("moving drops an unchanged edit")
        << u"first; edit; next"_s << QStringList{u"calc:a"_s, u"calc:a"_s, u"calc:b"_s} << 2;
    // BeforeDelete still sees a. The fetch of b comes before AfterDelete, so that handler already
    // finds b as the current record.
    QTest::newRow("delete makes the next record current")
        << u"first; delete"_s
        << QStringList{u"calc:a"_s, u"BeforeDelete:a"_s, u"calc:b"_s, u"AfterDelete:b"_s} << 1;
    QTest::newRow("delete of the last record makes the previous current")
        << u"delete"_s << QStringList{u"BeforeDelete:b"_s, u"calc:a"_s, u"AfterDelete:a"_s} << 1;
    // The record was never posted, so neither delete event is raised and the two stored records
    // remain.
    QTest::newRow("delete of a pending new record cancels it")
        << u"append; delete"_s << QStringList{u"OnNewRecord"_s, u"calc:"_s, u"calc:b"_s} << 2;
    // Closing drops the records, so the count seen after opening is 0, and with no record there is
    // nothing to compute.
    QTest::newRow("after-open sees an open empty table")
        << u"close; open"_s << QStringList{u"AfterOpen:0"_s} << 0;
    // Posting first lets the sort use the new name z. The list ends with AfterPost, as the sort
    // itself fetches no record.
    QTest::newRow("sort posts a pending edit")
        << u"first; edit; set Name=z; sort Name"_s
        << QStringList{u"calc:a"_s, u"calc:z"_s, u"BeforePost:edit"_s, u"calc:z"_s,
                       u"AfterPost:browse:z"_s}
        << 2;
    // "calc:b" shows that the old name is back when the computed fields are worked out again; no
    // post event is raised.
    QTest::newRow("cancel of an edit fetches the record again")
        << u"edit; set Name=q; cancel"_s << QStringList{u"calc:q"_s, u"calc:b"_s} << 2;
}

void tst_RecordTable::eventOrder()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QFETCH(int, records);

    auto table = tableWith(2);
    QStringList log;
    // Comes after tableWith so that the two records put in there are not logged.
    logEvents(*table, log);
    run(*table, script);
    QCOMPARE(log, expected);
    QCOMPARE(table->RecordCount(), records);
}

void tst_RecordTable::beforePostMaySetFields()
{
    auto table = tableWith(1);
    table->BeforePost = [](RecordTable &t) {
        // A failing QVERIFY leaves only this lambda; the test function goes on, though the failure
        // is recorded.
        QVERIFY(t.IsEditing());
        // The table is still editing at this point, so the value set here must go into the same
        // post.
        t.FieldByName(u"Flag"_s).SetAsString(u"Y"_s);
    };
    table->Append();
    table->FieldByName(u"Name"_s).SetAsString(u"new"_s);
    table->Post();
    QCOMPARE(table->GetState(), RecordTable::State::Browse);
    QCOMPARE(table->FieldByName(u"Flag"_s).AsString(), u"Y"_s);
    // Reads the new record by its row, 1, after the one record already there, in addition to the
    // read through the field.
    QCOMPARE(table->TextAt(1, table->FieldByName(u"Flag"_s).Index()), u"Y"_s);
}

// The trace has one letter more than the script has steps, because the first shows the table
// before any step.
void tst_RecordTable::eofAcrossOperations_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("script");
    // EOF before the script and after each step: T set, F clear.
    QTest::addColumn<QString>("eof");

    QTest::newRow("empty table") << 0 << u"first; next"_s << u"TTT"_s;
    // A pending append counts as EOF: F before, T after the append, T after the change, F once
    // posted.
    QTest::newRow("pending append until post") << 2 << u"append; set Name=c; post"_s << u"FTTF"_s;
    QTest::newRow("pending append until cancel") << 2 << u"append; cancel"_s << u"FTF"_s;
    QTest::newRow("append and cancel on empty table") << 0 << u"append; cancel"_s << u"TTT"_s;
    // From a, the first next reaches b and is not yet EOF; the second finds no further record and
    // sets it, and the third leaves it set.
    QTest::newRow("move past the last record") << 2 << u"first; next; next; next"_s << u"FFFTT"_s;
    // The table starts on its last record, b, so a single next is enough to reach EOF.
    QTest::newRow("move backward clears") << 2 << u"next; prior"_s << u"FTF"_s;
    QTest::newRow("first clears") << 2 << u"next; first"_s << u"FTF"_s;
    QTest::newRow("last puts the table on a record") << 2 << u"next; last"_s << u"FTF"_s;
    QTest::newRow("jump to another record") << 2 << u"next; goto 0"_s << u"FTF"_s;
    // Row 1 is already current, yet the jump still clears EOF. No record changes, only the flag.
    QTest::newRow("jump to the current record") << 2 << u"next; goto 1"_s << u"FTF"_s;
    QTest::newRow("bookmark jump") << 2 << u"mark; next; gotomark"_s << u"FFTF"_s;
    // Passing the end leaves b current, so it can still be edited. Edit and set keep the T; only
    // the post clears it.
    QTest::newRow("edit keeps, post clears")
        << 2 << u"next; edit; set Name=q; post"_s << u"FTTTF"_s;
    QTest::newRow("edit keeps, cancel clears") << 2 << u"next; edit; cancel"_s << u"FTTF"_s;
    QTest::newRow("delete that leaves records") << 2 << u"next; delete"_s << u"FTF"_s;
    QTest::newRow("delete of the only record") << 1 << u"delete"_s << u"FT"_s;
    QTest::newRow("moving away from an unchanged append") << 2 << u"append; first"_s << u"FTF"_s;
    // Unlike the move to first above, this stays at EOF: with the unchanged new record dropped,
    // the table is back on b, and next goes past the end from there.
    QTest::newRow("moving forward from an unchanged append") << 2 << u"append; next"_s << u"FTT"_s;
    QTest::newRow("sort keeps the record") << 2 << u"first; sort Name"_s << u"FFF"_s;
}

void tst_RecordTable::eofAcrossOperations()
{
    QFETCH(int, records);
    QFETCH(QString, script);
    QFETCH(QString, eof);

    auto table = tableWith(records);
    QString trace = table->Eof() ? u"T"_s : u"F"_s;
    // Declared outside the loop so that a mark survives until a later step. The loop stands in for
    // run(), which could not look at EOF between steps.
    Bookmark mark;
    const QStringList ops = script.split(u';', Qt::SkipEmptyParts);
    for (const QString &op : ops) {
        step(*table, op.trimmed(), mark);
        trace += table->Eof() ? u'T' : u'F';
    }
    QCOMPARE(trace, eof);
}

void tst_RecordTable::newRecordDefaultsAreNoUserChange()
{
    auto bills = BillTables::createBills();
    // The handler fills fields of the new record, and the test shows that this does not count as a
    // change by the user.
    bills->OnNewRecord = [](RecordTable &t) { BillTables::setNewBillDefaults(t); };
    bills->Open();
    bills->AppendRecord({QVariant(), 12.5, u"Rent"_s});
    QCOMPARE(bills->RecordCount(), 1);

    bills->Append();
    QVERIFY(!bills->Modified());
    // The fixed date of 20 December 2013 plus 20 days gives 9 January 2014.
    QCOMPARE(bills->Fields()[BillTables::DueDate]->AsDateTime(),
             DateValue::fromDate(QDate(2014, 1, 9)));
    QCOMPARE(bills->Fields()[BillTables::Period]->AsInteger(), 1);
    // Moving off the untouched new bill drops it, so the count is back at 1 and Rent is current.
    bills->First();
    QCOMPARE(bills->RecordCount(), 1);
    QCOMPARE(bills->Fields()[BillTables::Name]->AsString(), u"Rent"_s);

    // A change of a default is a user change: moving posts it.
    bills->Append();
    // Period was 1 by default. Setting it to 0 marks the record as modified, so the next move
    // posts it instead of dropping it.
    bills->Fields()[BillTables::Period]->SetAsInteger(0);
    QVERIFY(bills->Modified());
    bills->First();
    QCOMPARE(bills->RecordCount(), 2);
    // The first bill is current now, so the posted one is read by its row.
    QCOMPARE(bills->TextAt(1, BillTables::Period), u"0"_s);
}

void tst_RecordTable::jumpToPendingRecordKeepsIt()
{
    // A view that selects the row of a freshly appended record jumps to the current record.
    auto table = tableWith(2);
    table->Append();
    // Rows 0 and 1 are a and b, so row 2 is the pending record. Handled as an ordinary move, this
    // would drop the unchanged record and leave 2 records in browse state.
    table->MoveTo(2);
    QCOMPARE(table->RecordCount(), 3);
    QCOMPARE(table->GetState(), RecordTable::State::Insert);
    QVERIFY(table->Eof());
    // A jump by bookmark must follow the same rule as a jump by row.
    QVERIFY(table->GotoBookmark(table->GetBookmark()));
    QCOMPARE(table->GetState(), RecordTable::State::Insert);
    QCOMPARE(table->RecordCount(), 3);

    // A pending edit stays pending too.
    table->Cancel();
    table->Edit();
    table->FieldByName(u"Name"_s).SetAsString(u"q"_s);
    // If the jump counted as leaving the record, the changed edit would be posted and the state
    // would be browse.
    table->MoveTo(table->CurrentRow());
    QCOMPARE(table->GetState(), RecordTable::State::Edit);
}

// The middle column is the Seq of the record made current before the sort; it must be current
// afterwards too.
void tst_RecordTable::sortOnFields_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("currentSeq");
    QTest::addColumn<QString>("order");

    // Records 1..6, see sortOnFields.
    QTest::newRow("text: empty first, case ignored, ties in append order")
        << u"sort Name"_s << 6 << u"2,5,3,6,1,4"_s;
    // Record 3 has no amount, 4 and 5 have 2.0, and 1, 2 and 6 have 5.0.
    QTest::newRow("float: empty first, ties in append order")
        << u"sort Amount"_s << 1 << u"3,4,5,1,2,6"_s;
    QTest::newRow("date") << u"sort Day"_s << 4 << u"2,5,4,3,6,1"_s;
    QTest::newRow("integer") << u"sort Seq"_s << 3 << u"1,2,3,4,5,6"_s;
    // The name sort leaves 2,5,3,6,1,4. A sort that kept that order among ties would then give
    // 3,5,4,2,6,1 instead of the order expected here.
    QTest::newRow("second sort: ties in append order, not the previous order")
        << u"sort Name; sort Amount"_s << 5 << u"3,4,5,1,2,6"_s;
    QTest::newRow("field name without regard to case") << u"sort amount"_s << 2 << u"3,4,5,1,2,6"_s;
}

void tst_RecordTable::sortOnFields()
{
    QFETCH(QString, script);
    QFETCH(int, currentSeq);
    QFETCH(QString, order);

    auto table = makeTable();
    table->Open();
    // A null QVariant leaves its field empty, which the sort must tell apart from a real value.
    const QVariant none;
    const auto day = [](int y, int m, int d) { return DateValue::fromDate(QDate(y, m, d)); };
    table->AppendRecord({u"b"_s, 1, 5.0, day(2014, 1, 3)});
    table->AppendRecord({none, 2, 5.0, none});
    table->AppendRecord({u"a"_s, 3, none, day(2014, 1, 1)});
    table->AppendRecord({u"B"_s, 4, 2.0, day(2013, 12, 31)});
    table->AppendRecord({none, 5, 2.0, none});
    table->AppendRecord({u"a"_s, 6, 5.0, day(2014, 1, 2)});
    // Before the sort the records lie in append order, so the record with Seq n is at row n - 1.
    table->MoveTo(currentSeq - 1);

    run(*table, script);
    QCOMPARE(seqOrder(*table), order);
    QCOMPARE(table->FieldByName(u"Seq"_s).AsInteger(), currentSeq);
    QVERIFY(!table->Eof());
}

void tst_RecordTable::bookmarks()
{
    auto table = tableWith(5); // a..e, Seq 1..5
    table->MoveTo(3);
    Bookmark d = table->GetBookmark();
    QVERIFY(d.isValid());

    table->MoveTo(0);
    table->Edit();
    table->FieldByName(u"Name"_s).SetAsString(u"z"_s);
    // The change of a to z is still pending; the sort posts it first. Record d moves from row 3 to
    // row 2, so the bookmark has to follow the record and not the row.
    table->SortOnFields(u"Name"_s); // b c d e z
    QVERIFY(table->GotoBookmark(d));
    QCOMPARE(name(*table), u"d"_s);

    // Removing other records, before and after it, keeps it.
    table->First();
    table->Delete();
    table->Last();
    table->Delete();
    QCOMPARE(seqOrder(*table), u"3,4,5"_s);
    QVERIFY(table->GotoBookmark(d));
    QCOMPARE(name(*table), u"d"_s);

    // A bookmark of a removed record leads nowhere; the current record stays.
    table->Delete();
    QCOMPARE(name(*table), u"e"_s);
    QVERIFY(!table->BookmarkValid(d));
    QVERIFY(!table->GotoBookmark(d));
    QCOMPARE(name(*table), u"e"_s);

    Bookmark c = table->GetBookmark();
    // Freeing clears the caller's bookmark only; the record e stays in the table, but this
    // bookmark no longer leads to it.
    table->FreeBookmark(c);
    QVERIFY(!c.isValid());
    QVERIFY(!table->GotoBookmark(c));

    // A record appended later gets a bookmark of its own, even after removals.
    table->Append();
    table->FieldByName(u"Name"_s).SetAsString(u"n"_s);
    table->Post();
    const Bookmark n = table->GetBookmark();
    table->First();
    QVERIFY(table->GotoBookmark(n));
    QCOMPARE(name(*table), u"n"_s);
    QVERIFY(!table->GotoBookmark(d));
}

// The scripts start with the second bill, Rent, in edit state and with a wrong value "X" in Icon.
void tst_RecordTable::computedFieldsRecomputedOnFetch_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("icon");

    // The bill is unpaid, so the computation gives "M" until Paid becomes "Y".
    QTest::newRow("post") << u"post"_s << u"M"_s;
    QTest::newRow("cancel") << u"cancel"_s << u"M"_s;
    QTest::newRow("move away and back") << u"first; last"_s << u"M"_s;
    // With Paid set the handler writes nothing, so Icon is empty only if the table clears computed
    // fields before it calls the handler.
    QTest::newRow("paid: cleared, not left over") << u"set Paid=Y; post"_s << QString();
}

void tst_RecordTable::computedFieldsRecomputedOnFetch()
{
    QFETCH(QString, script);
    QFETCH(QString, icon);

    auto bills = BillTables::createBills();
    int calcs = 0;
    bills->OnCalcFields = [&calcs](RecordTable &t) {
        ++calcs;
        // Writes Icon for unpaid bills only and has no branch that clears it, so the clearing is
        // left to the table.
        if (!t.Fields()[BillTables::Paid]->IsFlagSet())
            t.Fields()[BillTables::Icon]->SetAsString(u"M"_s);
    };
    bills->Open();
    bills->AppendRecord({QVariant(), 1.0, u"Gas"_s});
    bills->AppendRecord({QVariant(), 2.0, u"Rent"_s});
    QCOMPARE(bills->Fields()[BillTables::Icon]->AsString(), u"M"_s);

    bills->Edit();
    // Both values are put into computed fields by hand and can be read back for now; the next
    // fetch must discard them.
    bills->Fields()[BillTables::RemindSMS]->SetAsString(u"555"_s);
    bills->Fields()[BillTables::Icon]->SetAsString(u"X"_s);
    QCOMPARE(bills->Fields()[BillTables::RemindSMS]->AsString(), u"555"_s);
    // Counting starts again here, so the check below covers only what the script causes.
    calcs = 0;
    run(*bills, script);
    QVERIFY(calcs > 0);
    // The handler never sets this field, so it has to be empty after the fetch, even when the
    // script was a post.
    QVERIFY(bills->Fields()[BillTables::RemindSMS]->IsNull());
    QCOMPARE(bills->Fields()[BillTables::Icon]->AsString(), icon);
    QCOMPARE(bills->Fields()[BillTables::Name]->AsString(), u"Rent"_s);
}

// While the controls are frozen the computed fields of a record being edited may
// wait, but whoever reads them sees them computed from the record as it is now.
void tst_RecordTable::computedFieldsFollowEditsWhileFrozen()
{
    auto bills = BillTables::createBills();
    bills->OnCalcFields = [](RecordTable &t) {
        if (!t.Fields()[BillTables::Paid]->IsFlagSet())
            t.Fields()[BillTables::Icon]->SetAsString(u"M"_s);
    };
    bills->Open();
    bills->AppendRecord({QVariant(), 1.0, u"Gas"_s});
    // These references are taken once and read after each change: a Field shows the value of the
    // current record, not a copy from the time it was fetched.
    const Field &icon = *bills->Fields()[BillTables::Icon];
    Field &paid = *bills->Fields()[BillTables::Paid];

    bills->DisableControls();
    bills->Edit();
    paid.SetAsString(u"Y"_s);
    // Reading by row must bring the computed field up to date as well: Paid is Y, so there is no
    // icon.
    QVERIFY(bills->IsNullAt(0, BillTables::Icon));
    paid.SetAsString(u"N"_s);
    QCOMPARE(icon.AsString(), u"M"_s);
    paid.SetAsString(u"Y"_s);
    QVERIFY(icon.IsNull());
    // Nothing reads the icon between this change and the post, so the post must not keep the empty
    // value computed for Y.
    paid.SetAsString(u"N"_s);
    bills->Post();
    QCOMPARE(icon.AsString(), u"M"_s);

    bills->Edit();
    paid.SetAsString(u"Y"_s);
    // Cancel brings back Paid = N, so the icon must be computed from the restored record and not
    // from the abandoned Y.
    bills->Cancel();
    QCOMPARE(icon.AsString(), u"M"_s);
    bills->EnableControls();
    QCOMPARE(bills->TextAt(0, BillTables::Icon), u"M"_s);
}

void tst_RecordTable::textCutToWidth_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    // A text longer than its width came from a file and is the user's: it is kept whole
    // (the editors stop typing at the width). A flag keeps its one character.
    const QString grin = u"\U0001F600"_s; // one character, two UTF-16 units
    const QString a99 = QString(99, u'a');
    QTest::newRow("payee of 120 kept whole")
        << int(BillTables::Name) << QString(120, u'p') << QString(120, u'p');
    QTest::newRow("exactly the width")
        << int(BillTables::Name) << QString(100, u'p') << QString(100, u'p');
    // This is 99 letters and two pairs, 103 UTF-16 units in all. Cutting at the width of 100 units
    // would also split the first pair.
    QTest::newRow("pairs beyond the width kept whole")
        << int(BillTables::Name) << a99 + grin + grin << a99 + grin + grin;
    QTest::newRow("notes of 300 kept whole")
        << int(BillTables::Notes) << QString(300, u'n') << QString(300, u'n');
    QTest::newRow("flag keeps one character") << int(BillTables::Paid) << u"No"_s << u"N"_s;
    // The text has three units, and only the first fits the flag.
    QTest::newRow("flag cut before a pair") << int(BillTables::Paid) << u"Y"_s + grin << u"Y"_s;
}

void tst_RecordTable::textCutToWidth()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, stored);

    auto bills = BillTables::createBills();
    bills->Open();
    bills->Append();
    bills->Fields()[size_t(field)]->SetAsString(value);
    // Compared before and after the post, so the text must be right both in the pending record and
    // in the stored one.
    QCOMPARE(bills->Fields()[size_t(field)]->AsString(), stored);
    bills->Post();
    QCOMPARE(bills->TextAt(0, field), stored);
}

void tst_RecordTable::flagSetOnlyByY_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("set");

    QTest::newRow("Y") << u"Paid"_s << u"Y"_s << true;
    QTest::newRow("lower-case y") << u"Paid"_s << u"y"_s << false;
    QTest::newRow("N") << u"Paid"_s << u"N"_s << false;
    QTest::newRow("empty") << u"Paid"_s << QString() << false;
    QTest::newRow("blank") << u"Paid"_s << u" "_s << false;
    // Notes keeps the whole word, so the test must compare the full text and not just its first
    // letter. In a flag field one character wide the same word would be cut to "Y".
    QTest::newRow("the word Yes in a wide field") << u"Notes"_s << u"Yes"_s << false;
    QTest::newRow("Y and a blank in a wide field") << u"Notes"_s << u"Y "_s << false;
    QTest::newRow("Y in a wide field") << u"Notes"_s << u"Y"_s << true;
}

void tst_RecordTable::flagSetOnlyByY()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, set);

    auto bills = BillTables::createBills();
    bills->Open();
    bills->Append();
    bills->FieldByName(field).SetAsString(value);
    bills->Post();
    QCOMPARE(bills->FieldByName(field).IsFlagSet(), set);
}

void tst_RecordTable::copyFieldsBetweenBillsAndHistory()
{
    auto bills = BillTables::createBills();
    bills->OnNewRecord = [](RecordTable &t) { BillTables::setNewBillDefaults(t); };
    bills->Open();
    bills->Append();
    const auto &b = bills->Fields();
    // Dates are counted in days, so 0.5 puts the due date at noon.
    b[BillTables::DueDate]->SetAsDateTime(DateValue::fromDate(QDate(2013, 12, 31)) + 0.5);
    b[BillTables::Amount]->SetAsFloat(-1234.5);
    b[BillTables::Name]->SetAsString(u"Électricité"_s);
    b[BillTables::Notes]->SetAsString(u"line 1\nline 2"_s);
    b[BillTables::RemindEmail]->SetAsString(u"x@example.org"_s);
    b[BillTables::Filename]->SetAsString(u"0123456789ABCDEF0123456789ABCDEF.duelark"_s);
    b[BillTables::Paid]->SetAsString(u"Y"_s);
    b[BillTables::Archived]->SetAsString(u"Y"_s);
    b[BillTables::PaidOn]->SetAsDateTime(DateValue::fromDate(QDate(2013, 12, 20)));
    bills->Post();

    auto history = BillTables::createHistory();
    history->Open();
    history->Append();
    // The eight shared fields are those checked one by one below; the bill's RemindEmail and
    // Archived are not among them.
    QCOMPARE(history->CopyFields(*bills), 8);
    history->Post();
    const auto &h = history->Fields();
    QCOMPARE(h[BillTables::HPaidOn]->AsDateTime(), DateValue::fromDate(QDate(2013, 12, 20)));
    QCOMPARE(h[BillTables::HDueDate]->AsDateTime(), b[BillTables::DueDate]->AsDateTime());
    QCOMPARE(h[BillTables::HAmount]->AsFloat(), -1234.5);
    QCOMPARE(h[BillTables::HName]->AsString(), u"Électricité"_s);
    QCOMPARE(h[BillTables::HNotes]->AsString(), u"line 1\nline 2"_s);
    QCOMPARE(h[BillTables::HFilename]->AsString(), b[BillTables::Filename]->AsString());
    // The test never sets this field, and the history table has no handler for new records, so the
    // N can only be copied from the defaults of the bill.
    QCOMPARE(h[BillTables::HReceived]->AsString(), u"N"_s);
    QCOMPARE(h[BillTables::HPaid]->AsString(), u"Y"_s);

    // Back into a new bill: the shared fields are copied, empty ones made empty, the rest kept.
    history->Edit();
    h[BillTables::HNotes]->Clear();
    history->Post();
    // From here on b shows the new bill, as the fields follow the current record; the first one is
    // already posted.
    bills->Append();
    b[BillTables::Notes]->SetAsString(u"to be cleared"_s);
    // The emptied Notes counts as copied too: an empty source field overwrites the text set just
    // above.
    QCOMPARE(bills->CopyFields(*history), 8);
    QVERIFY(b[BillTables::Notes]->IsNull());
    QCOMPARE(b[BillTables::Name]->AsString(), u"Électricité"_s);
    // Period and the reminder days keep the defaults of the new bill, since the history has
    // nothing to copy into them.
    QCOMPARE(b[BillTables::Period]->AsInteger(), 1);
    QCOMPARE(b[BillTables::RemindStartingDaysBefore]->AsInteger(), 10);
    // The first bill had both of these set, so finding them empty shows that nothing is carried
    // over from the earlier record.
    QVERIFY(b[BillTables::Archived]->IsNull());
    QVERIFY(b[BillTables::RemindEmail]->IsNull());
}

void tst_RecordTable::copyFieldsAcrossWidthsAndKinds()
{
    auto source = makeTable();
    source->Open();
    source->Append();
    source->FieldByName(u"Name"_s).SetAsString(u"Electric"_s);
    source->FieldByName(u"Seq"_s).SetAsInteger(7);
    source->FieldByName(u"When"_s).SetAsDateTime(DateValue::fromDate(QDate(2013, 12, 31)) + 0.75);
    source->FieldByName(u"Amount"_s).SetAsFloat(2.5);
    source->Post();

    // Same names, other widths and kinds.
    RecordTable target(u"mtTarget"_s,
                       {def(u"name"_s, FieldKind::String, 3), def(u"When"_s, FieldKind::Date),
                        def(u"Seq"_s, FieldKind::Float), def(u"Amount"_s, FieldKind::String, 10)});
    target.Open();
    target.Append();
    try {
        QCOMPARE(target.CopyFields(*source), 4);
    } catch (const AppError &e) {
        // Turns a failed conversion into a test failure that shows the message of the error.
        QFAIL(qPrintable(e.message()));
    }
    target.Post();
    // A text longer than the target's width is kept whole, as every text is.
    QCOMPARE(target.FieldByName(u"Name"_s).AsString(), u"Electric"_s);
    // The target holds whole days, so the 0.75 of the source is dropped.
    QCOMPARE(target.FieldByName(u"When"_s).AsDateTime(), DateValue::fromDate(QDate(2013, 12, 31)));
    QCOMPARE(target.FieldByName(u"Seq"_s).AsFloat(), 7.0);
    QCOMPARE(target.FieldByName(u"Amount"_s).AsString(), u"2.5"_s);
}

void tst_RecordTable::dataLinkNotices_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // Two records a and b; b (row 1) is current; a new record gets Seq 9 and Flag N.
    QTest::newRow("move to another record")
        << u"first"_s << QStringList{u"data:*"_s, u"scrolled"_s};
    QTest::newRow("jump to the current record") << u"goto 1"_s << QStringList{};
    QTest::newRow("field change") << u"edit; set Name=x"_s
                                  << QStringList{u"state"_s, u"data:Name"_s, u"row:1"_s};
    // "update" comes before the state changes, so a link can still hand over its input while the
    // record is being edited.
    QTest::newRow("post") << u"edit; set Name=x; post"_s
                          << QStringList{u"state"_s, u"data:Name"_s, u"row:1"_s, u"update"_s,
                                         u"state"_s, u"row:1"_s,     u"data:*"_s};
    QTest::newRow("append announces the row before any field of it")
        << u"append"_s
        << QStringList{u"inserting:2"_s, u"inserted:2"_s, u"state"_s, u"data:*"_s, u"scrolled"_s};
    // The cancel mirrors the append: row 2 is announced and removed, and b becomes current again,
    // which counts as a scroll.
    QTest::newRow("append and cancel")
        << u"append; cancel"_s
        << QStringList{u"inserting:2"_s, u"inserted:2"_s, u"state"_s, u"data:*"_s, u"scrolled"_s,
                       u"removing:2"_s,  u"removed:2"_s,  u"state"_s, u"data:*"_s, u"scrolled"_s};
    // "update" is sent although nothing has changed yet, since a link may hold input not handed
    // over. The first "data:*" belongs to the cancelled edit, the second to the move.
    QTest::newRow("moving off an unchanged edit hands over input first")
        << u"edit; first"_s << QStringList{u"state"_s,  u"update"_s, u"state"_s,   u"row:1"_s,
                                           u"data:*"_s, u"data:*"_s, u"scrolled"_s};
    QTest::newRow("delete") << u"delete"_s
                            << QStringList{u"removing:1"_s, u"removed:1"_s, u"data:*"_s,
                                           u"scrolled"_s};
    // The rows may all have moved, hence the reset, but the same record stays current, so there is
    // no scroll notice.
    QTest::newRow("sort") << u"sort Name"_s << QStringList{u"reset"_s, u"data:*"_s};
    QTest::newRow("close and open")
        << u"close; open"_s << QStringList{u"reset"_s, u"state"_s, u"reset"_s, u"state"_s};
}

void tst_RecordTable::dataLinkNotices()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);

    auto table = tableWith(2);
    // The defaults set here cause no notices of their own: the append rows above expect no
    // "data:Seq" or "data:Flag", just one "data:*".
    table->OnNewRecord = [](RecordTable &t) {
        t.FieldByName(u"Seq"_s).SetAsInteger(9);
        t.FieldByName(u"Flag"_s).SetAsString(u"N"_s);
    };
    QStringList log;
    RecordingLink link(log);
    table->AddLink(&link);
    run(*table, script);
    QCOMPARE(log, expected);
    table->RemoveLink(&link);
}

void tst_RecordTable::notNotifiedWhileControlsDisabled_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // One refresh at the end; a scroll notice only when another record is current by then.
    const QStringList scrolled{u"state"_s, u"data:*"_s, u"scrolled"_s, u"AfterEnableControls"_s};
    const QStringList sameRecord{u"state"_s, u"data:*"_s, u"AfterEnableControls"_s};
    QTest::newRow("nested: the inner enable keeps them disabled")
        << u"disable; disable; first; enable"_s << QStringList{};
    QTest::newRow("moving: one refresh without a reset")
        << u"disable; disable; first; enable; enable"_s << scrolled;
    // The record at the final enable counts, not the moves in between.
    QTest::newRow("moving away and back is no scroll")
        << u"disable; first; last; enable"_s << sameRecord;
    QTest::newRow("rows added: reset")
        << u"disable; append; set Name=c; post; enable"_s << QStringList{u"reset"_s} + scrolled;
    QTest::newRow("rows removed: reset")
        << u"disable; delete; enable"_s << QStringList{u"reset"_s} + scrolled;
    QTest::newRow("rows sorted: reset")
        << u"disable; sort Name; enable"_s << QStringList{u"reset"_s} + sameRecord;
    // The next posts row 0 and the post stores row 1. The table ends on b, where it began, so
    // there is no scroll notice, and edits alone need no reset.
    QTest::newRow("rows edited: each changed row")
        << u"disable; first; edit; set Name=x; next; edit; set Name=y; post; enable"_s
        << QStringList{u"row:0"_s, u"row:1"_s} + sameRecord;
    QTest::newRow("unmatched enable is ignored") << u"enable"_s << QStringList{};
}

void tst_RecordTable::notNotifiedWhileControlsDisabled()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);

    auto table = tableWith(2);
    QStringList log;
    RecordingLink link(log);
    table->AddLink(&link);
    // Writes to the same list as the link, so the test also checks that this event comes after the
    // notices.
    table->AfterEnableControls = [&log](RecordTable &) { log << u"AfterEnableControls"_s; };
    run(*table, script);
    QCOMPARE(log, expected);
    table->RemoveLink(&link);
}

void tst_RecordTable::deleteOnEmptyTableFails()
{
    auto table = tableWith(0);
    int deletes = 0;
    table->BeforeDelete = [&deletes](RecordTable &) { ++deletes; };
    try {
        table->Delete();
        QFAIL("no error");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), u"Cannot perform this operation on an empty dataset"_s);
    }
    // The check for an empty table must come before the event, or handlers would run with no
    // record to delete.
    QCOMPARE(deletes, 0);
    QVERIFY(table->Eof());
}

void tst_RecordTable::failedAppendLeavesNoPendingRecord()
{
    auto table = tableWith(1);
    // Name is already filled when "twelve" is refused for the integer Seq, so a half-filled record
    // has to be taken back.
    QVERIFY_THROWS_EXCEPTION(AppError, table->AppendRecord({u"x"_s, u"twelve"_s}));
    QCOMPARE(table->GetState(), RecordTable::State::Browse);
    QCOMPARE(table->RecordCount(), 1);
    QCOMPARE(name(*table), u"a"_s);

    // Here the failure comes from the handler, before any value is set; the outcome must be the
    // same.
    table->OnNewRecord = [](RecordTable &) { throw AppError(u"no defaults"_s); };
    QVERIFY_THROWS_EXCEPTION(AppError, table->Append());
    QCOMPARE(table->GetState(), RecordTable::State::Browse);
    QCOMPARE(table->RecordCount(), 1);
    // A new record left pending would show as EOF.
    QVERIFY(!table->Eof());
}

void tst_RecordTable::nullsAndConversions()
{
    auto table = tableWith(0);
    table->Append();
    const Field &seq = table->FieldByName(u"Seq"_s);
    const Field &when = table->FieldByName(u"When"_s);
    QVERIFY(seq.IsNull());
    // A null reads as the zero value of the type asked for, so only IsNull tells it from a real 0.
    QCOMPARE(seq.AsInteger(), 0);
    QCOMPARE(when.AsDateTime(), 0.0);
    QCOMPARE(when.AsString(), QString());
    // Setting an empty text makes the field null; the two are not kept apart.
    table->FieldByName(u"Name"_s).SetAsString(QString());
    QVERIFY(table->FieldByName(u"Name"_s).IsNull());
    try {
        // A fraction is refused, not rounded or cut, and the message names both value and field.
        table->FieldByName(u"Seq"_s).SetAsString(u"1.5"_s);
        QFAIL("no error");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), u"'1.5' is not a valid integer value for field 'Seq'"_s);
    }
    // A date field holds whole days, whichever way it is set.
    const double dec31 = DateValue::fromDate(QDate(2013, 12, 31));
    Field &dayField = table->FieldByName(u"Day"_s);
    dayField.SetAsDateTime(dec31 + 0.5);
    QCOMPARE(dayField.AsString(), u"12/31/2013"_s);
    QCOMPARE(dayField.AsDateTime(), dec31);
    dayField.SetAsFloat(dec31 + 0.75);
    QCOMPARE(dayField.AsFloat(), dec31);
    // This value takes a third way into the date field, as a plain number in a list, and must lose
    // its fraction as well. dayField now reads the new record.
    table->AppendRecord({u"d"_s, 4, 1.5, dec31 + 0.25});
    QCOMPARE(dayField.AsFloat(), dec31);
    table->Append();
    table->FieldByName(u"When"_s).SetAsString(u"12/31/2013 13:30:00"_s);
    QCOMPARE(when.AsString(), u"12/31/2013 13:30:00"_s);
    table->Post();
    // After the post the table is in browse state, where setting a field is an error; Edit or
    // Append has to come first.
    QVERIFY_THROWS_EXCEPTION(AppError, table->FieldByName(u"Name"_s).SetAsString(u"x"_s));
}

// The tests need no windows, so a main without a GUI application is enough. The moc output is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_RecordTable)
#include "tst_RecordTable.moc"
