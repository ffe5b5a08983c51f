// duelark-bench: how loading, totals, reminders, start-up and memory grow with
// the number of bills, each set beside the floor it is held against.

#include "BenchData.h"
#include "Children.h"
#include "Probes.h"
#include "WindowActions.h"

#include "book/BillBook.h"
#include "util/Clock.h"
#include "util/FileSizeSignal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

#include <sys/vfs.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Which figures to take; all by default.
struct Parts {
    // These defaults hold when --only is absent; with it, main() sets each flag by whether its
    // name is in the list. A new part needs a flag here, a name there and in usage(), and a block
    // in measure() or measureWindow().
    bool read = true;
    bool totals = true;
    bool reminders = true;
    bool startUp = true;
    bool memory = true;
    bool search = true;
    bool window = true;
    bool history = true;
};

// Nanoseconds, bytes; 0 where a figure was not taken.
struct Figures {
    // Divides the per-bill rows, so it must not be 0 there; main() refuses sizes below 1. In the
    // record for the start with no bills it stays 0 and is not used.
    int n = 0;
    double readFloor = 0;
    double readBills = 0;
    // For one pass over all N bills; printTable() does the division per bill.
    double totals = 0;
    double oneChange = 0;        // one file replaced elsewhere, followed
    double oneChangeFinding = 0; // of which finding the changed file
    double oneChangeRead = 0;    // of which finding it and reading the file
    double oneChangeTotals = 0;  // of which the totals pass
    double oneRead = 0;          // a plain read of one file just replaced, on its own
    // Taken with the files of the set in which every bill is due, as GetNotifications saves all of
    // them.
    double writeFloor = 0;
    double notifications = 0;
    // At most three samples stand behind this figure and the next two, whatever --reps says.
    double saveFile = 0;
    double renameNoSync = 0;
    double renameOneSync = 0;
    // From a folder with a tenth of the bills due; in the record for the start with no bills, from
    // an empty one.
    double startUp = 0;
    // A part of startUp, not an addition to it.
    double startUpBuilt = 0;
    // This and the resident size below come from the last run and are not medians.
    int startUpAnnounced = 0;
    qint64 startUpKb = 0;
    double startUpNoneDue = 0;
    double startUpNoneDueAfterBuilt = 0; // from the window built to first idle
    double announcedWriteFloor = 0;      // plain writes of the files announced at start-up
    // In bytes, from a single child process; it can come out at 0 or below, which is printed as a
    // dash.
    double memoryPerBill = 0;
    double searchKeystroke = 0;
    double searchFirst = 0;
};

// One buffered stream shared by the printing functions, created on first use; main() flushes it
// once the tables are complete.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void progress(const QString &text)
{
    // Goes to stderr, so that a table redirected from stdout holds no progress lines.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Keeps about three digits: 123456789 ns gives "123 ms", 2340000 ns gives "2.34 ms", and 85000 ns,
// being under 0.1 ms, gives "85.0 µs". Zero stands for a figure not taken and becomes a dash, and
// so does a negative difference.
QString ms(double ns)
{
    if (ns <= 0)
        return u"-"_s;
    const double v = ns / 1e6;
    if (v >= 100)
        return QString::number(v, 'f', 0) + u" ms"_s;
    if (v >= 10)
        return QString::number(v, 'f', 1) + u" ms"_s;
    if (v >= 0.1)
        return QString::number(v, 'f', 2) + u" ms"_s;
    return QString::number(ns / 1e3, 'f', 1) + u" µs"_s;
}

// 30 ms against a floor of 12 ms gives "2.50×". If either side was not taken there is a dash
// instead of a division by zero.
QString ratio(double value, double floor)
{
    if (value <= 0 || floor <= 0)
        return u"-"_s;
    return QString::number(value / floor, 'f', 2) + u"×"_s;
}

// A value whose floor was not taken is still shown, as in "12.0 ms (-)"; only a missing value
// makes the whole cell a dash.
QString withRatio(double value, double floor)
{
    if (value <= 0)
        return u"-"_s;
    return ms(value) + u" ("_s + ratio(value, floor) + u")"_s;
}

// 2 out of 400 gives "0.50%".
QString percent(double value, double whole)
{
    if (value <= 0 || whole <= 0)
        return u"-"_s;
    return QString::number(100 * value / whole, 'f', 2) + u"%"_s;
}

// Returns what follows the first colon on the first line that starts with the key: "MemTotal:
// 16318480 kB" gives "16318480 kB". An unreadable file or an absent key gives an empty string,
// which callers have to expect.
QString valueOf(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Read in one go, because files under /proc report a size of 0 and so cannot be measured out
    // beforehand.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(key))
            return text.section(u':', 1).trimmed();
    }
    return QString();
}

QString fileSystemOf(const QString &path)
{
    struct statfs info {};
    if (statfs(QFile::encodeName(path).constData(), &info) != 0)
        return u"?"_s;
    // The type of f_type differs between architectures; made unsigned, a large value such as
    // 0x9123683E cannot turn negative and miss its case. A type not listed is shown as its
    // hexadecimal number.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:
        return u"ext4"_s;
    case 0x01021994:
        return u"tmpfs"_s;
    case 0x9123683E:
        return u"btrfs"_s;
    case 0x58465342:
        return u"xfs"_s;
    case 0x794c7630:
        return u"overlayfs"_s;
    default:
        return u"0x"_s + QString::number(static_cast<unsigned long>(info.f_type), 16);
    }
}

// Other work on the machine slows every figure; the table says how busy it was.
QString loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"?"_s;
    // Keeps the first three fields, the averages over 1, 5 and 15 minutes, and drops the process
    // counts after them.
    return QString::fromUtf8(file.readAll()).section(u' ', 0, 2);
}

QString machine(const QString &dataPath)
{
    QString model = valueOf(u"/proc/cpuinfo"_s, u"model name"_s);
    if (model.isEmpty())
        model = QSysInfo::currentCpuArchitecture();
    // Given in kB, so the division by 1024 × 1024 yields whole GiB, rounded down: 16318480 kB
    // prints as 15.
    const qint64 memoryKb =
        valueOf(u"/proc/meminfo"_s, u"MemTotal"_s).section(u' ', 0, 0).toLongLong();
    return u"%1, %2 cores, %3 GiB; data on %4 (%5); kernel %6; load average %7"_s.arg(model)
        .arg(QThread::idealThreadCount())
        .arg(memoryKb / (1024 * 1024))
        .arg(dataPath, fileSystemOf(dataPath), QSysInfo::kernelVersion())
        .arg(loadAverage());
}

// The plain-write floor of the files the first reminder check saves: the bills of
// the folder that lie inside their reminder window, which the bench's files put in
// every tenth name.
double announcedWriteFloor(const QString &folder, int reps)
{
    const Probes::Files files = Probes::loadFiles(folder);
    Probes::Files announced;
    // Takes the files at 0, 10, 20 and so on, so a remainder adds one more: 25 files give 3. The
    // step has to agree with the share of due bills that BenchData::Mix::TenthDue makes.
    for (size_t i = 0; i < files.size(); i += 10)
        announced.push_back(files[i]);
    std::vector<double> floors;
    // This first write is not counted; it spares the samples the cost of the first touch.
    Probes::writeFloor(announced);
    for (int r = 0; r < reps; ++r)
        floors.push_back(Probes::writeFloor(announced));
    return Probes::median(floors);
}

// Takes the figures of one size. Its folders carry n in their names, so sizes do not mix under the
// shared root, and a part that is switched off leaves its figures at 0. Throws when a step did not
// cover every bill, since the time would then stand for less work than its floor.
Figures measure(int n, int reps, const QString &root, const QString &warmFolder, double today,
                const Parts &parts)
{
    using namespace Probes;
    Figures f;
    f.n = n;
    const QString tenth = root + u"/tenth-%1/"_s.arg(n);
    const QString all = root + u"/all-%1/"_s.arg(n);
    const QString none = root + u"/none-%1/"_s.arg(n);
    const QString scratch = root + u"/write-%1/"_s.arg(n);
    for (const QString &folder : {tenth, all, none})
        QDir().mkpath(folder);
    BenchData::makeBills(tenth, n, BenchData::Mix::TenthDue, today);
    BenchData::makeBills(all, n, BenchData::Mix::AllDue, today);
    BenchData::makeBills(none, n, BenchData::Mix::NoneDue, today);
    // The write probes work on this copy, so the bills that GetNotifications reads later are not
    // the files they rewrite.
    BenchData::copyFolder(all, scratch);

    if (parts.read) {
        progress(u"N=%1: reading"_s.arg(n));
        int count = 0;
        readFloor(tenth);
        readBills(tenth, &count); // warms the caches
        // A load that skipped bills would look fast against a floor that reads them all.
        if (count != n)
            throw std::runtime_error("ReadBills did not load every bill");
        std::vector<double> floors, loads;
        // Floor and load are taken in turn, so a slow spell of the machine falls on both sides of
        // the ratio.
        for (int r = 0; r < reps; ++r) {
            floors.push_back(readFloor(tenth));
            loads.push_back(readBills(tenth));
        }
        f.readFloor = median(floors);
        f.readBills = median(loads);
    }

    if (parts.totals) {
        progress(u"N=%1: totals"_s.arg(n));
        BillBook book;
        pointAt(book, tenth);
        book.OpenTables();
        f.totals = calculateTotals(book, reps);
        progress(u"N=%1: following a change"_s.arg(n));
        // At least nine changes are followed: --reps 5 still gives nine, --reps 20 gives twenty.
        const ChangeFollowed followed = followOneChange(book, tenth, std::max(reps, 9));
        f.oneChange = followed.whole;
        f.oneChangeFinding = followed.finding;
        f.oneChangeRead = followed.foundAndRead;
        f.oneChangeTotals = followed.totals;
        f.oneRead = followed.oneRead;
    }

    if (parts.search) {
        progress(u"N=%1: search"_s.arg(n));
        BillBook book;
        pointAt(book, tenth);
        book.OpenTables();
        f.searchKeystroke = searchKeystroke(book, reps, &f.searchFirst);
    }

    if (parts.reminders) {
        progress(u"N=%1: reminders"_s.arg(n));
        // Loaded ahead of the timing, so that reading is not part of the write figures.
        const Files files = loadFiles(scratch);
        std::vector<double> floors, saves, renames, batches;
        // An uncounted first round, as for the reading.
        writeFloor(files);
        for (int r = 0; r < reps; ++r)
            floors.push_back(writeFloor(files));
        // Syncing writes can be slow; three samples tell enough.
        for (int r = 0; r < std::min(reps, 3); ++r) {
            saves.push_back(writeSaveFile(files));
            renames.push_back(writeRenameNoSync(files));
            batches.push_back(writeRenameOneSync(files));
        }
        f.writeFloor = median(floors);
        f.saveFile = median(saves);
        f.renameNoSync = median(renames);
        f.renameOneSync = median(batches);

        BillBook book;
        pointAt(book, all);
        book.OpenTables();
        std::vector<double> samples;
        for (int r = 0; r < reps; ++r) {
            int announced = 0;
            // A day later each time, so that every bill is due to be announced again.
            samples.push_back(getNotifications(book, today + r, &announced));
            // The floor covers n files, so the comparison holds only if n bills were announced and
            // saved.
            if (announced != n)
                throw std::runtime_error("GetNotifications did not announce every bill");
        }
        f.notifications = median(samples);
    }

    if (parts.startUp) {
        progress(u"N=%1: start-up"_s.arg(n));
        std::vector<double> samples, built, noneDue, noneDueAfterBuilt;
        // Each round starts one window with a tenth due and one with none due, so both medians are
        // drawn from the same stretch of time.
        for (int r = 0; r < reps; ++r) {
            const Children::StartUp s = Children::startUp(tenth);
            if (s.bills != n)
                throw std::runtime_error("the window did not load every bill");
            samples.push_back(s.ns);
            built.push_back(s.builtNs);
            f.startUpAnnounced = s.announced;
            f.startUpKb = s.residentKb;
            const Children::StartUp quiet = Children::startUp(none);
            noneDue.push_back(quiet.ns);
            // Subtracted within one run, before the median. The corresponding row for a tenth due
            // subtracts two medians instead, so the two are not formed in quite the same way.
            noneDueAfterBuilt.push_back(quiet.ns - quiet.builtNs);
        }
        f.startUp = median(samples);
        f.startUpBuilt = median(built);
        f.announcedWriteFloor = announcedWriteFloor(tenth, reps);
        f.startUpNoneDue = median(noneDue);
        f.startUpNoneDueAfterBuilt = median(noneDueAfterBuilt);
    }

    if (parts.memory) {
        progress(u"N=%1: memory"_s.arg(n));
        const Children::Memory m = Children::memory(tenth, warmFolder);
        // Growth in kB turned into bytes per bill: 10240 kB more for 10000 bills gives about 1049
        // B. The test for 0 keeps the division valid.
        f.memoryPerBill = m.bills > 0 ? double(m.afterKb - m.beforeKb) * 1024.0 / m.bills : 0;
    }
    return f;
}

// Prints one column per size in the order given, then judges the last size against its targets.
// The empty record holds the start with no bills, the base of the start-up ratios; if start-up was
// not taken it is all zeros and those cells become dashes.
void printTable(const std::vector<Figures> &figures, const Figures &empty, int reps)
{
    constexpr int labelWidth = 52;
    constexpr int cellWidth = 20;
    const QLocale english(QLocale::English);
    // Writes one line by calling the cell function for each size in turn. Justifying pads but does
    // not cut, so a label longer than labelWidth pushes its line to the right.
    const auto row = [&](const QString &label,
                         const std::function<QString(const Figures &)> &cell) {
        out() << label.leftJustified(labelWidth);
        for (const Figures &f : figures)
            out() << cell(f).rightJustified(cellWidth);
        out() << '\n';
    };
    const auto perBill = [](double bytes) {
        return bytes > 0 ? QString::number(bytes, 'f', 0) + u" B"_s : u"-"_s;
    };

    row(u"figure (ratio to its floor)"_s,
        [&](const Figures &f) { return u"N="_s + english.toString(f.n); });
    row(u"1 read floor: plain reads of the N files"_s,
        [](const Figures &f) { return ms(f.readFloor); });
    row(u"2 ReadBills into mtBills, with sort and totals"_s,
        [](const Figures &f) { return withRatio(f.readBills, f.readFloor); });
    // The bracket holds a share and not a ratio: this pass is a part of row 2, so the smaller the
    // better.
    row(u"3 CalculateTotals, one pass (share of 2)"_s, [](const Figures &f) {
        return f.totals > 0 ? ms(f.totals) + u" ("_s + percent(f.totals, f.readBills) + u")"_s
                            : u"-"_s;
    });
    row(u"    per bill"_s, [](const Figures &f) {
        return f.totals > 0 ? QString::number(f.totals / f.n, 'f', 0) + u" ns"_s : u"-"_s;
    });
    row(u"  one file replaced elsewhere: a plain read of it alone"_s,
        [](const Figures &f) { return f.oneRead > 0 ? ms(f.oneRead) : u"-"_s; });
    row(u"  the same file's change followed (to that read)"_s, [](const Figures &f) {
        return f.oneChange > 0 && f.oneRead > 0 ? withRatio(f.oneChange, f.oneRead) : u"-"_s;
    });
    row(u"    of which finding the changed file"_s,
        [](const Figures &f) { return f.oneChange > 0 ? ms(f.oneChangeFinding) : u"-"_s; });
    row(u"    of which finding it and reading the file"_s, [](const Figures &f) {
        return f.oneChange > 0 && f.oneRead > 0 ? withRatio(f.oneChangeRead, f.oneRead) : u"-"_s;
    });
    row(u"    of which the totals pass"_s,
        [](const Figures &f) { return f.oneChange > 0 ? ms(f.oneChangeTotals) : u"-"_s; });
    row(u"4 write floor: plain writes of the N files"_s,
        [](const Figures &f) { return ms(f.writeFloor); });
    row(u"  GetNotifications, all N announced and saved"_s,
        [](const Figures &f) { return withRatio(f.notifications, f.writeFloor); });
    row(u"    reference: QSaveFile (temp, fdatasync, rename)"_s,
        [](const Figures &f) { return withRatio(f.saveFile, f.writeFloor); });
    row(u"    reference: temp file and rename, no sync"_s,
        [](const Figures &f) { return withRatio(f.renameNoSync, f.writeFloor); });
    row(u"    reference: temp files, one syncfs, renames"_s,
        [](const Figures &f) { return withRatio(f.renameOneSync, f.writeFloor); });
    // Written without row(), as there is a single value here and not one for each size.
    out() << u"5 start-up to first idle, 0 bills"_s.leftJustified(labelWidth)
          << ms(empty.startUp).rightJustified(cellWidth) << '\n';
    row(u"  start-up, N bills, a tenth announced and saved"_s,
        [&](const Figures &f) { return withRatio(f.startUp, empty.startUp); });
    row(u"    of which until the window is built"_s,
        [](const Figures &f) { return ms(f.startUpBuilt); });
    // The difference of two medians, which need not come from the same run.
    row(u"    from the window built to first idle"_s,
        [](const Figures &f) { return f.startUp > 0 ? ms(f.startUp - f.startUpBuilt) : u"-"_s; });
    out() << u"      the same with 0 bills"_s.leftJustified(labelWidth)
          << (empty.startUp > 0 ? ms(empty.startUp - empty.startUpBuilt) : u"-"_s)
                 .rightJustified(cellWidth)
          << '\n';
    // The ratio is to the start with no bills: 200 ms plus 20 ms of reading shows as "220 ms
    // (1.10×)". It needs both the read and the start-up part.
    row(u"    least possible: start-up with 0 bills + floor 1"_s, [&](const Figures &f) {
        return f.readFloor > 0 && empty.startUp > 0
                   ? withRatio(empty.startUp + f.readFloor, empty.startUp)
                   : u"-"_s;
    });
    row(u"    least possible + plain writes of the announced"_s, [&](const Figures &f) {
        return f.readFloor > 0 && empty.startUp > 0 && f.announcedWriteFloor > 0
                   ? withRatio(empty.startUp + f.readFloor + f.announcedWriteFloor, empty.startUp)
                   : u"-"_s;
    });
    row(u"    bills announced at first idle"_s, [](const Figures &f) {
        return f.startUp > 0 ? QString::number(f.startUpAnnounced) : u"-"_s;
    });
    row(u"  start-up, N bills, none in its reminder window"_s,
        [&](const Figures &f) { return withRatio(f.startUpNoneDue, empty.startUp); });
    // What the window itself adds for N bills once they are loaded: building, laying out
    // and painting the visible cards, the first reminder check with nothing to announce.
    row(u"    from the window built to first idle (to 0 bills)"_s, [&](const Figures &f) {
        return f.startUpNoneDue > 0 && empty.startUp > 0
                   ? withRatio(f.startUpNoneDueAfterBuilt, empty.startUp - empty.startUpBuilt)
                   : u"-"_s;
    });
    row(u"6 resident memory per bill, bill book loaded"_s,
        [&](const Figures &f) { return perBill(f.memoryPerBill); });
    // Only the growth over the window with no bills is shared out, so the fixed cost of the
    // program does not count against the bills.
    row(u"    whole window at first idle, per bill"_s, [&](const Figures &f) {
        return f.startUpKb > 0 && empty.startUpKb > 0
                   ? perBill(double(f.startUpKb - empty.startUpKb) * 1024.0 / f.n)
                   : u"-"_s;
    });
    row(u"7 search: one keystroke re-filters the cards"_s,
        [](const Figures &f) { return ms(f.searchKeystroke); });
    row(u"    the first after a change to the bills"_s,
        [](const Figures &f) { return ms(f.searchFirst); });
    out() << u"Medians of %1 runs; start-up and memory in child processes; memory from VmRSS.\n"_s
                 .arg(reps);

    // The last size given, which is the largest in the default list. There has to be one, and
    // main() sees to that by refusing an empty list.
    const Figures &big = figures.back();
    const Figures *smaller = figures.size() > 1 ? &figures[figures.size() - 2] : nullptr;
    const auto verdict = [](bool met) { return met ? u"met"_s : u"MISSED"_s; };
    // A figure not taken is 0 and would pass a test such as 0 <= 0, so taken decides first whether
    // there is a verdict or only a dash.
    const auto target = [&](const QString &text, const QString &value, bool taken, bool met) {
        out() << u"  "_s << text.leftJustified(50) << value.rightJustified(10) << u"  "_s
              << (taken ? verdict(met) : u"-"_s) << '\n';
    };
    out() << u"\nTargets at N=%1:\n"_s.arg(english.toString(big.n));
    target(u"ReadBills within 3× the read floor"_s, ratio(big.readBills, big.readFloor),
           big.readBills > 0, big.readBills <= 3 * big.readFloor);
    target(u"CalculateTotals under 1% of ReadBills"_s, percent(big.totals, big.readBills),
           big.totals > 0 && big.readBills > 0, big.totals < 0.01 * big.readBills);
    // Compares the cost per bill at the last two sizes: 50000 ns for 1000 bills is 50 ns each,
    // 600000 ns for 10000 is 60 ns, a growth of 1.20×, which meets the limit of 1.5. With one size
    // or no totals the line is left out.
    if (smaller && smaller->totals > 0 && big.totals > 0) {
        const double growth = (big.totals / big.n) / (smaller->totals / smaller->n);
        target(u"CalculateTotals linear: per bill at %1 vs %2"_s.arg(english.toString(big.n),
                                                                     english.toString(smaller->n)),
               QString::number(growth, 'f', 2) + u"×"_s, true, growth < 1.5);
    }
    // The watch's share: finding the changed file and reading it, not the pass over
    // every bill that any change of a bill costs.
    const double foundAndRead = big.oneChangeRead;
    target(u"one changed file found and read within 10× its read"_s,
           ratio(foundAndRead, big.oneRead), big.oneChange > 0 && big.oneRead > 0,
           foundAndRead <= 10 * big.oneRead);
    // With the pass over every bill that follows any change of one, the window still
    // takes the change within a frame.
    target(u"  with the totals pass after it, within 16 ms"_s, ms(big.oneChange), big.oneChange > 0,
           big.oneChange <= 16e6);
    target(u"GetNotifications within 3× the write floor"_s,
           ratio(big.notifications, big.writeFloor), big.notifications > 0,
           big.notifications <= 3 * big.writeFloor);
    // Least possible: starting with no bills, plus reading the N files at all, plus
    // writing the announced ones, each measured in this run.
    const double leastNoneDue = empty.startUp + big.readFloor;
    const double leastTenthDue = leastNoneDue + big.announcedWriteFloor;
    const bool leastTaken = empty.startUp > 0 && big.readFloor > 0;
    target(u"start-up, none due, within 1.5× least possible"_s,
           ratio(big.startUpNoneDue, leastNoneDue), leastTaken && big.startUpNoneDue > 0,
           big.startUpNoneDue <= 1.5 * leastNoneDue);
    target(u"start-up, a tenth due, within 1.5× least possible"_s,
           ratio(big.startUp, leastTenthDue),
           leastTaken && big.startUp > 0 && big.announcedWriteFloor > 0,
           big.startUp <= 1.5 * leastTenthDue);
    // The limit is 2×, against the same stretch of a start with no bills; loading the bills falls
    // before it and does not count.
    target(u"  the window alone, built to first idle, none due"_s,
           ratio(big.startUpNoneDueAfterBuilt, empty.startUp - empty.startUpBuilt),
           big.startUpNoneDue > 0,
           big.startUpNoneDueAfterBuilt <= 2 * (empty.startUp - empty.startUpBuilt));
    target(u"a search keystroke re-filters within 16 ms"_s, ms(big.searchKeystroke),
           big.searchKeystroke > 0, big.searchKeystroke <= 16e6);
    target(u"under 2 KB resident memory per bill"_s, perBill(big.memoryPerBill),
           big.memoryPerBill > 0, big.memoryPerBill < 2048);
}

// The window's own figures, taken at the largest N only.
struct WindowFigures {
    int n = 0;
    WindowActions::Actions actions;
    WindowActions::History history;
    // Plain reads of the same archived files, the base against which the opening of the page is
    // judged.
    double historyReadFloor = 0;
};

// Works on the largest folder names made by measure() under the same root, and leaves the figures
// of a part not asked for at 0, which printWindow() takes as a sign to skip it.
WindowFigures measureWindow(int n, int reps, const QString &root, double today, const Parts &parts)
{
    WindowFigures f;
    f.n = n;
    if (parts.window) {
        progress(u"N=%1: actions through the window"_s.arg(n));
        const QString none = root + u"/none-%1/"_s.arg(n);
        // measure() makes this folder for its own size, so it is used again when present instead
        // of writing n files a second time.
        if (!QDir(none).exists()) {
            QDir().mkpath(none);
            BenchData::makeBills(none, n, BenchData::Mix::NoneDue, today);
        }
        // Single actions vary more than whole start-ups: more samples for each median.
        f.actions = WindowActions::measure(none, std::max(15, 3 * reps));
    }
    if (parts.history) {
        progress(u"N=%1: History page"_s.arg(n));
        const QString archived = root + u"/history-%1/"_s.arg(n);
        QDir().mkpath(archived);
        BenchData::makeBills(archived, n, BenchData::Mix::Archived, today);
        std::vector<double> floors;
        // Uncounted, to have the files in the cache before the floor is sampled.
        Probes::readFloor(archived);
        for (int r = 0; r < reps; ++r)
            floors.push_back(Probes::readFloor(archived));
        f.historyReadFloor = Probes::median(floors);
        f.history = WindowActions::history(archived, reps);
    }
    return f;
}

void printWindow(const WindowFigures &f, int reps)
{
    // A count of 0 means the part was not run, so with neither part taken no heading appears
    // either.
    if (f.actions.bills == 0 && f.history.rows == 0)
        return;
    const QLocale english(QLocale::English);
    const auto verdict = [](bool met) { return met ? u"met"_s : u"MISSED"_s; };
    const auto line = [](const QString &text, const QString &value, const QString &target,
                         const QString &result) {
        out() << u"  "_s << text.leftJustified(50) << value.rightJustified(16)
              << target.rightJustified(16) << u"  "_s << result << '\n';
    };
    constexpr double frame = 16e6;
    if (f.actions.bills > 0) {
        out() << u"\nThrough the main window at N=%1, offscreen, real input events; from the "
                 u"event\nuntil the window is painted again, medians of %2:\n"_s
                     .arg(english.toString(f.n))
                     .arg(std::max(15, 3 * reps));
        // Limits are in nanoseconds and printed through ms(), so a frame shows as "within 16.0
        // ms". A time of 0 was not taken and gets a dash instead of "met".
        const auto action = [&](const QString &text, double ns, double limit) {
            line(text, ms(ns), u"within "_s + ms(limit), ns > 0 ? verdict(ns <= limit) : u"-"_s);
        };
        action(u"select another card"_s, f.actions.selectCard, frame);
        action(u"type one character in the payee box"_s, f.actions.typeCharacter, frame);
        action(u"Save one edited bill (file written)"_s, f.actions.save, frame);
        action(u"Add New"_s, f.actions.addNew, frame);
        action(u"Delete one bill (answered Yes)"_s, f.actions.deleteBill, frame);
        action(u"Archive one paid monthly bill"_s, f.actions.archive, frame);
        action(u"hourly check, nothing to announce"_s, f.actions.hourlyCheck, 5e6);
    }
    if (f.history.rows > 0) {
        out() << u"\nHistory page with %1 archived bills, opened for the first time "
                 u"(medians of %2 starts):\n"_s.arg(english.toString(f.history.rows))
                     .arg(reps);
        // A floor has no target of its own, so the last two columns stay empty.
        line(u"read floor: plain reads of the history files"_s, ms(f.historyReadFloor), QString(),
             QString());
        line(u"from the click on its tab until painted"_s,
             withRatio(f.history.open, f.historyReadFloor), u"within 2.00×"_s,
             verdict(f.history.open <= 2 * f.historyReadFloor));
        line(u"Page Down in the grid until painted"_s, ms(f.history.scroll), QString(), QString());
        // The grid should paint only the rows it has room for, however many it holds; a single run
        // above that number is a miss.
        line(u"most rows painted at once (rows with room)"_s,
             u"%1 (%2)"_s.arg(f.history.rowsPaintedMost).arg(f.history.rowsVisible),
             u"only visible"_s, verdict(f.history.rowsPaintedMost <= f.history.rowsVisible));
    }
}

std::vector<int> parseSizes(const QString &text)
{
    std::vector<int> sizes;
    // Empty parts are dropped, so "100,,1000" gives two sizes. Text that is no number becomes 0,
    // which main() then refuses.
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts))
        sizes.push_back(part.toInt());
    return sizes;
}

// Gives a folder typed by the user the same form, with a slash at the end, as the paths that
// measure() builds.
QString withSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// For profiling one step by hand: the bench's bill files in a folder of one's choice.
int makeBills(const QStringList &args)
{
    // main() has checked that at least four arguments are there, so at(2) and at(3) exist. The mix
    // is optional, and a word not listed below counts as "tenth".
    const QString folder = withSeparator(args.at(2));
    const int n = args.at(3).toInt();
    const QString mix = args.value(4, u"tenth"_s);
    QDir().mkpath(folder);
    BenchData::makeBills(folder, n,
                         mix == u"all"_s        ? BenchData::Mix::AllDue
                         : mix == u"none"_s     ? BenchData::Mix::NoneDue
                         : mix == u"archived"_s ? BenchData::Mix::Archived
                                                : BenchData::Mix::TenthDue,
                         Clock::today());
    return 0;
}

// Returns the exit code for wrong arguments, so that callers can return its result directly.
int usage()
{
    std::fputs(
        "usage: duelark-bench [--sizes 100,1000,10000] [--reps 5] [--dir FOLDER]\n"
        "                     [--only read,totals,reminders,startup,memory,search,window,history]\n"
        "       duelark-bench --make-bills FOLDER N [tenth|all|none|archived]\n"
        "Makes its own bill files in a temporary folder and prints the figures;\n"
        "--make-bills only writes N such bill files into FOLDER, for profiling.\n",
        stderr);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Placed ahead of the child dispatch, so it takes effect in the children as well as in the
    // parent.
    IgnoreFileSizeSignal();
    // Decided before any application object exists, because a child creates its own kind and a
    // process can hold only one. Both functions answer -1 for arguments that are not theirs, and
    // only then does the program go on as the parent.
    int child = Children::runChild(argc, argv);
    if (child < 0)
        child = WindowActions::runChild(argc, argv);
    if (child >= 0)
        return child;

    // One set of regional formats for the files and every process that reads them.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Recognised only as the first argument; with too few values after it the option loop below
    // does not know it and shows the usage.
    if (args.size() >= 4 && args.at(1) == u"--make-bills"_s)
        return makeBills(args);
    std::vector<int> sizes = {100, 1000, 10000};
    int reps = 5;
    QString base = QDir::tempPath();
    Parts parts;
    for (int i = 1; i < args.size(); ++i) {
        // An option that stands last without its value matches no branch and ends in usage().
        const bool hasValue = i + 1 < args.size();
        if (args.at(i) == u"--sizes"_s && hasValue) {
            sizes = parseSizes(args.at(++i));
        } else if (args.at(i) == u"--reps"_s && hasValue) {
            // Never below 1, even for text that is no number, so every median has at least one
            // sample.
            reps = std::max(1, args.at(++i).toInt());
        } else if (args.at(i) == u"--dir"_s && hasValue) {
            base = args.at(++i);
        } else if (args.at(i) == u"--only"_s && hasValue) {
            // Unknown names are ignored. Ratios whose floor belongs to a part not listed show a
            // dash: with totals alone, the share of ReadBills cannot be given.
            const QStringList names = args.at(++i).split(u',');
            parts.read = names.contains(u"read"_s);
            parts.totals = names.contains(u"totals"_s);
            parts.reminders = names.contains(u"reminders"_s);
            parts.startUp = names.contains(u"startup"_s);
            parts.memory = names.contains(u"memory"_s);
            parts.search = names.contains(u"search"_s);
            parts.window = names.contains(u"window"_s);
            parts.history = names.contains(u"history"_s);
        } else {
            return usage();
        }
    }
    // Guards the later code, which takes the last size without asking and divides by n.
    if (sizes.empty() || std::any_of(sizes.begin(), sizes.end(), [](int n) { return n < 1; }))
        return usage();

    try {
        // Removed with all the bill files when the block is left, also by an exception, as the
        // object lives inside the try.
        QTemporaryDir root(base + u"/duelark-bench-XXXXXX"_s);
        if (!root.isValid())
            throw std::runtime_error("no temporary folder");
        // Taken once for the whole run, so that bills made after midnight still have the same due
        // dates as those made before.
        const double today = Clock::today();
        const QString warm = root.path() + u"/warm/"_s;
        QDir().mkpath(warm);
        BenchData::makeBills(warm, 10, BenchData::Mix::TenthDue, today);
        const QString taken = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm"_s);
        // Read before the measuring starts, so the load average shows what else was running and
        // not the bench's own work.
        const QString where = machine(root.path());

        Figures empty;
        if (parts.startUp) {
            progress(u"start-up with no bills"_s);
            std::vector<double> samples, built;
            for (int r = 0; r < reps; ++r) {
                // An empty folder name stands for no bills; these runs are the base of all
                // start-up ratios.
                const Children::StartUp s = Children::startUp(QString());
                samples.push_back(s.ns);
                built.push_back(s.builtNs);
                empty.startUpKb = s.residentKb;
            }
            empty.startUp = Probes::median(samples);
            empty.startUpBuilt = Probes::median(built);
        }
        std::vector<Figures> figures;
        for (const int n : sizes)
            figures.push_back(measure(n, reps, root.path(), warm, today, parts));
        const WindowFigures window = measureWindow(sizes.back(), reps, root.path(), today, parts);

        // Printed only after everything has been measured, so a run that fails leaves its message
        // on stderr and no half table on stdout.
        out() << u"duelark-bench, "_s << taken << '\n' << where << "\n\n";
        printTable(figures, empty, reps);
        printWindow(window, reps);
        out().flush();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "duelark-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
