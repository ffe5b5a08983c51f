/*
 * Times what a user does in the real main window, in child processes that the parent side starts.
 * measure() and history() give a child a temporary home, run this same program with a child name,
 * and read its figures by position from the output. There runChild() picks the child's routine,
 * which shows a ShownWindow, sends input through timed() and prints one line of numbers.
 * PaintCountingApp carries the shared paint count that timed() resets and waits on. Failures in a
 * child are thrown, end as a message on stderr and exit code 1, and so never pass for a figure.
 */
#include "WindowActions.h"

#include "Children.h"
#include "Probes.h"

#include "model/BillTables.h"
#include "store/SettingsStore.h"
#include "ui/TfmMain.h"
#include "ui/TrayPresence.h"
#include "util/AppInfo.h"
#include "util/ShellServices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace WindowActions {

namespace {

// Used on both sides: the parent passes these as argv[1] and runChild() compares against them.
const QString kActionsChild = u"--actions-child"_s;
const QString kHistoryChild = u"--history-child"_s;

// Counts the paint events the widgets receive, so a timing can wait for the
// window to be painted again.
class PaintCountingApp : public QApplication {
public:
    using QApplication::QApplication;

    // The count goes up only after delivery has returned, so a non-zero count means that some
    // widget has finished painting, not merely that a paint was asked for.
    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool paint = event->type() == QEvent::Paint;
        const bool result = QApplication::notify(receiver, event);
        if (paint)
            ++paints;
        return result;
    }

    int paints = 0;
};

// Lets the window finish whatever it has queued.
void settle()
{
    // Handling one event can queue others, so one pass is not enough; three let such follow-ups
    // run as well.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// From the input until the window has handled what the input queued and painted
// the result; the work of one frame.
template<typename F>
double timed(PaintCountingApp &app, const char *what, F &&input, bool mustPaint = true)
{
    // Whatever earlier steps left in the queue is handled before the clock starts, and the count
    // is reset after that, so a leftover paint can neither add to the time nor end the wait early.
    settle();
    app.paints = 0;
    // Under callgrind with --collect-atstart=no only the actions themselves are counted.
    CALLGRIND_TOGGLE_COLLECT;
    const qint64 start = Probes::nowNs();
    input();
    QCoreApplication::processEvents();
    // One pass may handle the input without painting, so up to a hundred more follow, ending at
    // the first paint. With mustPaint false the loop is skipped and the time ends after the single
    // pass above.
    for (int i = 0; mustPaint && app.paints == 0 && i < 100; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    const qint64 end = Probes::nowNs();
    CALLGRIND_TOGGLE_COLLECT;
    // Without this check an action that changed nothing on screen would be reported as a time that
    // merely measures the waiting.
    if (mustPaint && app.paints == 0)
        throw std::runtime_error(std::string("the window was not painted after ") + what);
    return double(end - start);
}

// Finds a control by object name and type. It throws instead of returning null, so callers use the
// result unchecked, and a renamed control stops the run with its name in the message.
template<typename T> T *part(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("the window has no ") + name);
    return found;
}

// Reads the record the table currently stands on, so the result changes once the window moves to
// another bill.
QString fieldText(RecordTable &table, int field)
{
    return table.Fields()[size_t(field)]->AsString();
}

// Counts only the files lying directly in the history folder; archive() compares the number before
// and after its click.
int historyFiles(const TfmMain &window)
{
    return int(QDir(window.HistoryFolder()).entryList({u"*.duelark"_s}, QDir::Files).size());
}

// The window of the program over the bills of the private home, shown and past
// its first idle moment.
struct ShownWindow {
    // Takes the application by reference because widgets need an existing QApplication; nothing
    // else is done with it here. Throws if the lock is taken or the window never appears.
    explicit ShownWindow(PaintCountingApp &app)
        : shell(IDYES)
    {
        if (!shell.running())
            throw std::runtime_error("another copy holds the single-instance lock");
        window = std::make_unique<TfmMain>(AppPlaces{settings, QString()});
        // Has to come before show() and the waiting below, as the first reminder check runs in
        // that time and its balloons should go to the shell's record.
        window->findChild<TrayPresence *>()->setBalloons(&shell.balloons);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("the window was not shown");
        // The first-idle step and the card sizing wait in the queue.
        for (int i = 0; i < 5; ++i) {
            settle();
            QTest::qWait(20);
        }
        (void)app;
    }
    // The window is destroyed first, while the settings it was built over and the shell around it
    // still exist.
    ~ShownWindow() { window.reset(); }

    Children::QuietShell shell;
    SettingsStore settings;
    std::unique_ptr<TfmMain> window;
};

double median(std::vector<double> samples)
{
    return Probes::median(std::move(samples));
}

// ---------------------------------------------------------------- each action; under
// callgrind --collect-atstart=no, the child's third argument names the one to count

// Puts the table on the next unpaid bill after the current card (from the top again
// past the last) for which wanted(row) holds, and lets the window follow.
template<typename F> void moveToNextBill(RecordTable &bills, F &&wanted)
{
    // With 5 bills and the current row 3, the rows tried are 4, 0, 1, 2 and at last 3 itself, so
    // the current bill is chosen only if no other fits. With no current row the search counts from
    // row 0; with no bills the loop is skipped and the throw below follows.
    const int count = bills.RecordCount();
    for (int i = 1; i <= count; ++i) {
        const int row = (std::max(0, bills.CurrentRow()) + i) % count;
        if (bills.TextAt(row, BillTables::Paid) != u"Y"_s && wanted(row)) {
            bills.MoveTo(row);
            settle();
            return;
        }
    }
    throw std::runtime_error("no such bill left");
}

double selectCard(PaintCountingApp &app, TfmMain &w, int row)
{
    auto *list = part<QAbstractItemView>(w, "grBillList");
    // Worked out ahead of the timing. The click goes to the viewport at this point, so the row has
    // to be in view.
    const QPoint point = list->visualRect(list->model()->index(row, 0)).center();
    return timed(app, "selecting another card",
                 [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point); });
}

double typeCharacter(PaintCountingApp &app, TfmMain &w)
{
    QWidget *payee = part<QWidget>(w, "edPayee");
    return timed(app, "typing", [&] { QTest::keyClick(payee, Qt::Key_X); });
}

double save(PaintCountingApp &app, TfmMain &w)
{
    // An unpaid bill: on a paid one the button archives.
    if (w.mtBills().Fields()[BillTables::Paid]->IsFlagSet())
        moveToNextBill(w.mtBills(), [](int) { return true; });
    // Typed outside the timing: it gives Save an edit to write, while the figure covers the click
    // alone.
    QTest::keyClick(part<QWidget>(w, "edPayee"), Qt::Key_Y);
    // Read from the table after the key, so it already holds the typed letter; finding this text
    // in the file proves that the edit itself was written.
    const QString payee = fieldText(w.mtBills(), BillTables::Name);
    const double ns = timed(app, "Save", [&] {
        QTest::mouseClick(part<QAbstractButton>(w, "btSave"), Qt::LeftButton);
    });
    QFile file(w.BillsFolder() + fieldText(w.mtBills(), BillTables::Filename));
    // The table must have left editing and the file on disk must hold the new name; a click that
    // saved nothing would otherwise count as a fast save.
    if (w.mtBills().IsEditing() || !file.open(QIODevice::ReadOnly) ||
        !QString::fromUtf8(file.readAll()).contains(u"Name="_s + payee))
        throw std::runtime_error("Save did not write the bill's file");
    return ns;
}

double addNew(PaintCountingApp &app, TfmMain &w)
{
    const int before = w.mtBills().RecordCount();
    const double ns = timed(app, "Add New", [&] {
        QTest::mouseClick(part<QAbstractButton>(w, "btAddNew"), Qt::LeftButton);
    });
    if (w.mtBills().RecordCount() != before + 1)
        throw std::runtime_error("Add New added no bill");
    // Ends the edit that the new bill opened, outside the timing, so the next action does not
    // start in the middle of it.
    w.mtBills().Cancel();
    return ns;
}

// The shell was created with IDYES, which answers the question the button asks; the count must
// then be lower by exactly one.
double deleteBill(PaintCountingApp &app, TfmMain &w)
{
    const int before = w.mtBills().RecordCount();
    const double ns = timed(app, "Delete", [&] {
        QTest::mouseClick(part<QAbstractButton>(w, "btDelete"), Qt::LeftButton);
    });
    if (w.mtBills().RecordCount() != before - 1)
        throw std::runtime_error("Delete removed no bill");
    return ns;
}

double archive(PaintCountingApp &app, TfmMain &w)
{
    RecordTable &bills = w.mtBills();
    // Period "1" is a monthly bill. It has to recur, because the check below expects a next
    // occurrence to take its place.
    moveToNextBill(bills,
                   [&bills](int row) { return bills.TextAt(row, BillTables::Period) == u"1"_s; });
    settle();
    // Ticking the box makes the bill paid, and on a paid bill btSave archives instead of saving.
    // This step stays outside the timing.
    part<QAbstractButton>(w, "ckPaid")->click();
    settle();
    const int filesBefore = historyFiles(w);
    const int billsBefore = bills.RecordCount();
    const double ns = timed(app, "Archive", [&] {
        QTest::mouseClick(part<QAbstractButton>(w, "btSave"), Qt::LeftButton);
    });
    // One bill leaves and its successor arrives, so the bill count stays the same while the
    // history gains one file.
    if (historyFiles(w) != filesBefore + 1 || bills.RecordCount() != billsBefore)
        throw std::runtime_error("Archive did not move the bill and add its next occurrence");
    return ns;
}

double hourlyCheck(PaintCountingApp &app, TfmMain &w)
{
    // The direct connection runs the slot inside the call, so its work falls within the timing.
    // Nothing needs repainting when nothing is announced, hence the false for mustPaint.
    return timed(
        app, "the hourly check",
        [&] { QMetaObject::invokeMethod(&w, "Timer1Timer", Qt::DirectConnection); }, false);
}

int actionsChild(int argc, char **argv)
{
    InitAppInfo();
    PaintCountingApp app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int reps = std::max(1, args.value(2).toInt());
    // Empty: every action; otherwise only the one named, for the profiler.
    const QString only = args.value(3);
    const auto wanted = [&only](const QString &name) { return only.isEmpty() || only == name; };
    ShownWindow shown(app);
    TfmMain &w = *shown.window;
    std::vector<double> select, type, saves, adds, deletes, archives, checks;
    for (int r = 0; r < reps; ++r) {
        // Alternates between rows 1 and 2, so that two clicks in a row never aim at the same card.
        if (wanted(u"select"_s))
            select.push_back(selectCard(app, w, 1 + r % 2));
        if (wanted(u"type"_s)) {
            type.push_back(typeCharacter(app, w));
            // Drops the typed letter, so that the next repetition again types into a bill not yet
            // edited.
            w.mtBills().Cancel();
        }
        if (wanted(u"save"_s))
            saves.push_back(save(app, w));
        if (wanted(u"addnew"_s))
            adds.push_back(addNew(app, w));
        if (wanted(u"delete"_s))
            deletes.push_back(deleteBill(app, w));
        if (wanted(u"archive"_s))
            archives.push_back(archive(app, w));
        if (wanted(u"check"_s))
            checks.push_back(hourlyCheck(app, w));
    }
    // Errors the window showed were collected by the shell instead of stopping the run; figures
    // taken alongside them are not printed.
    if (!shown.shell.errors.isEmpty()) {
        std::fprintf(stderr, "errors: %s\n",
                     shown.shell.errors.join(u"; "_s).toLocal8Bit().constData());
        return 1;
    }
    // measure() reads these eight numbers by position, so the order must match there. The record
    // count is taken after the repetitions, so bills deleted on the way are no longer in it.
    std::printf("%.0f %.0f %.0f %.0f %.0f %.0f %.0f %d\n", median(select), median(type),
                median(saves), median(adds), median(deletes), median(archives), median(checks),
                w.mtBills().RecordCount());
    return 0;
}

// ---------------------------------------------------------------- History page

// Notes the rows painted, passing the painting on to the grid's own delegate.
class RowCountingDelegate : public QStyledItemDelegate {
public:
    RowCountingDelegate(QAbstractItemDelegate *inner, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_inner(inner)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        rows.insert(index.row());
        m_inner->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_inner->sizeHint(option, index);
    }
    // A set, so a row counts once however many of its cells are painted; mutable because paint()
    // is const.
    mutable std::set<int> rows;

private:
    // Not owned. A view does not delete the delegate it is given, so the grid's own one outlives
    // its replacement.
    QAbstractItemDelegate *m_inner;
};

double openHistory(PaintCountingApp &app, TfmMain &w)
{
    QTabBar *tabs = part<QTabWidget>(w, "pcMain")->tabBar();
    return timed(app, "opening the History page",
                 [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); });
}

double scrollHistory(PaintCountingApp &app, QAbstractItemView &grid)
{
    return timed(app, "Page Down in the History grid",
                 [&] { QTest::keyClick(&grid, Qt::Key_PageDown); });
}

int historyChild(int argc, char **argv)
{
    InitAppInfo();
    PaintCountingApp app(argc, argv);
    const int scrolls = std::max(1, QCoreApplication::arguments().value(2).toInt());
    ShownWindow shown(app);
    TfmMain &w = *shown.window;
    auto *grid = part<QAbstractItemView>(w, "JvDBUltimGrid1");
    auto *counting = new RowCountingDelegate(grid->itemDelegate(), grid);
    // Installed before the page is first opened, so that the rows painted by the opening are
    // counted too.
    grid->setItemDelegate(counting);

    const double open = openHistory(app, w);
    int most = int(counting->rows.size());
    const int rowHeight = std::max(1, grid->sizeHintForRow(0));
    // Two more than fit whole, for rows cut off at the top and bottom edges: a viewport of 400
    // pixels with rows of 30 gives 13 + 2 = 15.
    const int visible = grid->viewport()->height() / rowHeight + 2;
    std::vector<double> samples;
    grid->setFocus();
    // From the top, a page at a time.
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    for (int r = 0; r < scrolls; ++r) {
        settle();
        // Cleared after settling, so the set holds only what this one Page Down paints.
        counting->rows.clear();
        samples.push_back(scrollHistory(app, *grid));
        most = std::max(most, int(counting->rows.size()));
    }
    std::printf("%.0f %.0f %d %d %d\n", open, median(samples), w.mtHistory().RecordCount(), visible,
                most);
    return 0;
}

} // namespace

Actions measure(const QString &billsFolder, int reps)
{
    QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("no temporary folder");
    // The home is removed when the function returns, by which time the child has ended. No action
    // is named, so the child takes them all.
    const QStringList out =
        Children::runChildProcess({kActionsChild, QString::number(reps)},
                                  Children::windowEnvironment(home.path(), billsFolder));
    if (out.size() < 8)
        throw std::runtime_error("actions child gave no figures");
    Actions a;
    a.selectCard = out.at(0).toDouble();
    a.typeCharacter = out.at(1).toDouble();
    a.save = out.at(2).toDouble();
    a.addNew = out.at(3).toDouble();
    a.deleteBill = out.at(4).toDouble();
    a.archive = out.at(5).toDouble();
    a.hourlyCheck = out.at(6).toDouble();
    a.bills = out.at(7).toInt();
    return a;
}

History history(const QString &historyFolder, int reps)
{
    std::vector<double> opens, scrolls;
    History h;
    // A page can be opened for the first time only once in a process, so each sample of the
    // opening needs a new child and a new home.
    for (int r = 0; r < reps; ++r) {
        QTemporaryDir home;
        if (!home.isValid())
            throw std::runtime_error("no temporary folder");
        const QStringList out = Children::runChildProcess(
            {kHistoryChild, QString::number(reps)},
            Children::windowEnvironment(home.path(), QString(), historyFolder));
        if (out.size() < 5)
            throw std::runtime_error("history child gave no figures");
        opens.push_back(out.at(0).toDouble());
        // Each child already reports the median of its own scrolls, so the final figure is a
        // median of medians.
        scrolls.push_back(out.at(1).toDouble());
        h.rows = out.at(2).toInt();
        h.rowsVisible = out.at(3).toInt();
        // The worst case over the runs, not a median: a single run that paints too many rows has
        // to show.
        h.rowsPaintedMost = std::max(h.rowsPaintedMost, out.at(4).toInt());
    }
    h.open = Probes::median(opens);
    h.scroll = Probes::median(scrolls);
    return h;
}

int runChild(int argc, char **argv)
{
    if (argc < 2)
        return -1;
    const QString name = QString::fromLocal8Bit(argv[1]);
    try {
        if (name == kActionsChild)
            return actionsChild(argc, argv);
        if (name == kHistoryChild)
            return historyChild(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // Tells the caller that the arguments are not meant for this side, so that it can carry on as
    // the parent.
    return -1;
}

} // namespace WindowActions
