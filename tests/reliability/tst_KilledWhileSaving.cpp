// The program killed (SIGKILL) at random moments while it edits, adds and archives
// bills and runs reminder checks, which save every bill they announce: after every kill each file
// of the bills and history folders must hold a whole bill, with the text it had before the step
// under way or the text that step writes, and every bill must still be somewhere; a repeating bill
// must always have an open bill. Archiving writes the next occurrence first, then the history file,
// and removes the paid bill's file last, so a kill in between may leave the paid
// bill open beside its next occurrence or in both folders: that loses nothing and
// is counted, not failed.
//
// DUELARK_RELIABILITY_SEED repeats a run; DUELARK_RELIABILITY_KILLS and
// DUELARK_RELIABILITY_SECONDS bound it (500 kills, 60 s by default, whichever ends first).

#include "ReliabilityValues.h"

#include "store/IniFile.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace Reliability;

namespace {

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The parts of a bill file that tell one saved state from another.
struct Content {
    int payee = 0;
    QString amount;
    QString notes;
    bool operator==(const Content &) const = default;
};

QString describe(const Content &c)
{
    return u"Payee %1, Amount %2, Notes %3 chars"_s.arg(c.payee).arg(c.amount).arg(c.notes.size());
}

// Reads and checks one file; a fault is added to the list and nothing returned.
std::optional<Content> readBillFile(const QString &path, bool inHistory, QStringList &faults)
{
    auto fault = [&](const QString &what) {
        faults << path + u": "_s + what;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fault(u"cannot be read: "_s + file.errorString());
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith("\r\n"))
        return fault(u"does not end with a whole line"_s);
    QStringList lines = QString::fromUtf8(bytes).split(u"\r\n"_s);
    lines.removeLast();
    if (lines.value(0) != u"[main]"_s)
        return fault(u"does not start with [main]"_s);
    QStringList keys;
    for (const QString &line : lines.mid(1)) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            return fault(u"holds a bare line break"_s);
        keys << line.section(u'=', 0, 0);
    }
    // The regional formats a file records are not fields; a file from before them has none.
    keys.removeIf([](const QString &key) { return key.startsWith(u"Regional."_s); });
    // A history file is written from the bill, or through the history table once
    // the History page has been shown; a bill archived again over its own history
    // file (after a kill left it in both folders) merges into that file's keys.
    const bool fromHistoryTable = inHistory && keys == historyKeys();
    auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    const bool merged = inHistory && sorted(keys) == sorted(billKeys());
    if (keys != billKeys() && !fromHistoryTable && !merged)
        return fault(u"keys are "_s + keys.join(u','));
    const IniFile ini = IniFile::fromBytes(bytes);
    auto value = [&](const QString &key) { return ini.readString(u"main"_s, key, QString()); };

    static const QRegularExpression payeePattern(u"^Payee (\\d+)$"_s);
    const auto payee = payeePattern.match(value(u"Name"_s));
    if (!payee.hasMatch())
        return fault(u"Name is "_s + value(u"Name"_s));
    Content content{payee.captured(1).toInt(), value(u"Amount"_s), value(u"Notes"_s)};
    if (!amounts().contains(content.amount))
        return fault(u"Amount is "_s + content.amount);
    if (!notes().contains(content.notes))
        return fault(u"Notes are not one the program wrote: "_s + content.notes.left(40));
    if (!fromHistoryTable && value(u"Period"_s) != QString::number(periodOf(content.payee)))
        return fault(u"Period is "_s + value(u"Period"_s));
    if (!QDate::fromString(value(u"DueDate"_s), u"M/d/yyyy"_s).isValid())
        return fault(u"DueDate is "_s + value(u"DueDate"_s));
    // Stamped by the reminder checks, a week apart in the driver's time.
    const QString lastNotified = value(u"LastNotified"_s);
    if (!lastNotified.isEmpty() && !QDate::fromString(lastNotified, u"M/d/yyyy"_s).isValid())
        return fault(u"LastNotified is "_s + lastNotified);
    const QHash<QString, QStringList> allowed{
        {u"RemindStartingDaysBefore"_s, {u"10"_s}},
        {u"RepeatReminder"_s, {u"6"_s}},
        {u"RemindSMS"_s, {QString()}},
        {u"RemindEmail"_s, {QString()}},
        {u"Received"_s, {u"N"_s}},
        {u"RemindMessageBox"_s, {QString()}},
        {u"Paid"_s, {inHistory ? u"Y"_s : u"N"_s}},
        {u"icon"_s, {QString(), u"M"_s, u"O"_s}},
        {u"Archived"_s, inHistory ? QStringList{u"Y"_s} : QStringList{QString(), u"N"_s}},
        {u"PaidOn"_s,
         inHistory ? QStringList{u"1/10/2013"_s} : QStringList{QString(), u"1/10/2013"_s}},
    };
    for (auto it = allowed.begin(); it != allowed.end(); ++it) {
        if (fromHistoryTable && !historyKeys().contains(it.key()))
            continue;
        if (!it.value().contains(value(it.key())))
            return fault(it.key() + u" is "_s + value(it.key()));
    }
    return content;
}

// Every bill the run has stored, by file name, and where it must be.
struct Entry {
    Content content;
    bool open = false;     // in the bills folder
    bool archived = false; // in the history folder
    Content archivedContent;
    // A bill left in both folders and archived again: a history file is never replaced,
    // so the new history copy comes under a name of its own, holding this.
    std::optional<Content> archivedAgain;
};

// The step the driver had begun and not yet reported done when it was killed.
struct InFlight {
    enum Kind { None, Add, Edit, Archive, Scan } kind = None;
    QString file;
    Content next; // Add, Edit: the content being written
};

struct Figures {
    int kills = 0;
    int killsDuringAStep = 0;
    int killsDuringAScan = 0;
    int stepsDone = 0;
    qint64 filesChecked = 0;
    int newTextFound = 0;
    int successorsBeforeArchive = 0;
    int duplicates = 0;
    int leftovers = 0;
    int runsWithHistoryShown = 0;
};

class Run {
public:
    QString root;
    QHash<QString, Entry> model;
    qint64 logOffset = 0;
    Figures figures;

    // Bill files of a folder with their contents; faults for every file that is not whole.
    QHash<QString, Content> scan(const QString &folder, bool inHistory, QStringList &faults)
    {
        QHash<QString, Content> found;
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!name.endsWith(u".duelark"_s)) {
                // A temporary file of an interrupted save; never read as a bill.
                ++figures.leftovers;
                qInfo("left over: %s", qPrintable(dir.filePath(name)));
                QFile::remove(dir.filePath(name));
                continue;
            }
            ++figures.filesChecked;
            if (auto content = readBillFile(dir.filePath(name), inHistory, faults))
                found.insert(name, *content);
        }
        return found;
    }

    void loadFixture(const QString &fixture)
    {
        QDir().mkpath(historyFolder(root));
        for (const auto &[from, to] : {std::pair{fixture + u"/bills"_s, billsFolder(root)},
                                       std::pair{fixture + u"/history"_s, historyFolder(root)}}) {
            for (const QString &name : QDir(from).entryList(QDir::Files))
                QVERIFY(QFile::copy(from + u'/' + name, to + name));
        }
        QStringList faults;
        const auto bills = scan(billsFolder(root), false, faults);
        const auto history = scan(historyFolder(root), true, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (auto it = bills.begin(); it != bills.end(); ++it)
            model[it.key()] = Entry{it.value(), true, false, {}, {}};
        for (auto it = history.begin(); it != history.end(); ++it)
            model[it.key()] = Entry{it.value(), false, true, it.value(), {}};
    }

    // Applies what the driver reported done; returns the step it was killed in.
    InFlight readLog(QStringList &faults)
    {
        QFile file(logPath(root));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        file.seek(logOffset);
        const QByteArray bytes = file.readAll();
        logOffset += bytes.size();
        InFlight inFlight;
        for (const QString &line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList w = line.split(u' ');
            const QString &what = w.value(0);
            if (what == u"start"_s && w.value(2) == u"history"_s) {
                ++figures.runsWithHistoryShown;
            } else if (what == u"problem"_s || what == u"error"_s) {
                faults << u"driver: "_s + line;
            } else if (what == u"begin"_s && w.value(1) == u"add"_s) {
                const int payee = w.value(2).toInt();
                inFlight = {InFlight::Add,
                            QString(),
                            {payee, amounts().value(w.value(3).toInt()), QString()}};
            } else if (what == u"begin"_s && w.value(1) == u"edit"_s) {
                Content next = model.value(w.value(2)).content;
                next.amount = amounts().value(w.value(3).toInt());
                next.notes = notes().value(w.value(4).toInt());
                inFlight = {InFlight::Edit, w.value(2), next};
            } else if (what == u"begin"_s && w.value(1) == u"archive"_s) {
                inFlight = {InFlight::Archive, w.value(2), {}};
            } else if (what == u"begin"_s && w.value(1) == u"scan"_s) {
                inFlight = {InFlight::Scan, QString(), {}};
            } else if (what == u"done"_s) {
                ++figures.stepsDone;
                if (w.value(1) == u"add"_s) {
                    model[w.value(3)] = Entry{inFlight.next, true, false, {}, {}};
                } else if (w.value(1) == u"edit"_s) {
                    model[w.value(2)].content = inFlight.next;
                } else if (w.value(1) == u"archive"_s) {
                    Entry &paid = model[w.value(2)];
                    paid.open = false;
                    if (paid.archived)
                        paid.archivedAgain = paid.content;
                    else
                        paid.archivedContent = paid.content;
                    paid.archived = true;
                    if (w.value(3) != u"-"_s)
                        model[w.value(3)] =
                            Entry{{paid.content.payee, paid.content.amount, QString()},
                                  true,
                                  false,
                                  {},
                                  {}};
                }
                inFlight = {};
            }
        }
        return inFlight;
    }

    // Checks both folders against what was stored and the step under way; then takes
    // the outcome of that step into the model.
    void check(const InFlight &inFlight, QStringList &faults)
    {
        auto bills = scan(billsFolder(root), false, faults);
        auto history = scan(historyFolder(root), true, faults);
        if (inFlight.kind != InFlight::None)
            ++figures.killsDuringAStep;
        if (inFlight.kind == InFlight::Scan)
            ++figures.killsDuringAScan;

        for (auto it = model.begin(); it != model.end(); ++it) {
            const QString &name = it.key();
            Entry &e = it.value();
            const bool archiving = inFlight.kind == InFlight::Archive && inFlight.file == name;
            if (e.open) {
                if (bills.contains(name)) {
                    const Content found = bills.take(name);
                    if (inFlight.kind == InFlight::Edit && inFlight.file == name &&
                        found == inFlight.next && found != e.content) {
                        ++figures.newTextFound;
                        e.content = found;
                    } else if (found != e.content) {
                        faults << u"%1 holds %2, neither its old nor its new text (%3)"_s.arg(
                            name, describe(found), describe(e.content));
                    }
                    if (history.contains(name) && !e.archived) {
                        if (!archiving)
                            faults << name + u" is in both folders without an archive under way"_s;
                        ++figures.duplicates;
                        e.archived = true;
                        e.archivedContent = e.content;
                    }
                } else if (archiving && history.contains(name)) {
                    e.open = false;
                    // Archived again, the history file of its name keeps what it held.
                    if (!e.archived)
                        e.archivedContent = e.content;
                    e.archived = true;
                } else {
                    faults << u"LOST: %1 (%2) is in neither folder"_s.arg(name,
                                                                          describe(e.content));
                    e.open = false;
                }
            }
            if (e.archived) {
                if (!history.contains(name)) {
                    faults << u"LOST: archived %1 (%2) is missing from the history"_s.arg(
                        name, describe(e.content));
                    e.archived = false;
                    continue;
                }
                const Content found = history.take(name);
                // A bill a kill had left in both folders, archived again and killed
                // once its new history file was in place, holds the text it was
                // archived with there, and is still open beside it.
                if (archiving && found != e.archivedContent && found == e.content)
                    e.archivedContent = found;
                if (found != e.archivedContent)
                    faults << u"history file %1 holds %2, not %3"_s.arg(
                        name, describe(found), describe(e.archivedContent));
            }
        }

        // Files no completed step reported: only the step under way may have written them.
        for (auto it = bills.begin(); it != bills.end(); ++it) {
            const Content &found = it.value();
            bool expected = false;
            if (inFlight.kind == InFlight::Add && found == inFlight.next) {
                expected = true;
            } else if (inFlight.kind == InFlight::Archive) {
                const Entry paid = model.value(inFlight.file);
                expected = periodOf(paid.content.payee) != 0 && found.payee == paid.content.payee &&
                           found.amount == paid.content.amount && found.notes.isEmpty();
                if (expected) {
                    ++figures.successorsBeforeArchive;
                    if (paid.open)
                        ++figures.duplicates; // the paid bill is still open beside its successor
                }
            }
            if (!expected)
                faults << u"%1 (%2) appeared without a step that writes it"_s.arg(it.key(),
                                                                                  describe(found));
            model[it.key()] = Entry{found, true, false, {}, {}};
        }
        // A history file under a name of its own: the copy of a bill that was left in both
        // folders and archived again, by a step done or the step under way.
        for (auto it = history.begin(); it != history.end(); ++it) {
            bool expected = false;
            for (auto e = model.begin(); e != model.end() && !expected; ++e) {
                const bool archivingAgain = inFlight.kind == InFlight::Archive &&
                                            inFlight.file == e.key() && e->archived &&
                                            it.value() == e->content;
                if (archivingAgain || (e->archivedAgain && *e->archivedAgain == it.value())) {
                    expected = true;
                    e->archivedAgain.reset();
                }
            }
            if (expected)
                model[it.key()] = Entry{it.value(), false, true, it.value(), {}};
            else
                faults << u"history file %1 (%2) appeared without an archive"_s.arg(
                    it.key(), describe(it.value()));
        }

        // A repeating bill lives on as an open bill, whatever was archived.
        QHash<int, int> openByPayee;
        for (const Entry &e : std::as_const(model)) {
            if (periodOf(e.content.payee) != 0)
                openByPayee[e.content.payee] += e.open ? 1 : 0;
        }
        for (auto it = openByPayee.begin(); it != openByPayee.end(); ++it) {
            if (it.value() == 0)
                faults << u"LOST: repeating %1 has no open bill"_s.arg(payeeName(it.key()));
        }
    }
};

} // namespace

class tst_KilledWhileSaving : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyBillSurvivesEveryKill();
};

void tst_KilledWhileSaving::everyBillSurvivesEveryKill()
{
    const quint32 seed = quint32(
        envNumber("DUELARK_RELIABILITY_SEED", int(QRandomGenerator::system()->generate() >> 1)));
    const int maxKills = envNumber("DUELARK_RELIABILITY_KILLS", 500);
    const int seconds = envNumber("DUELARK_RELIABILITY_SECONDS", 60);
    qInfo("seed %u (repeat with DUELARK_RELIABILITY_SEED=%u)", seed, seed);
    QRandomGenerator random(seed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Run run;
    run.root = dir.path();
    run.loadFixture(QStringLiteral(DUELARK_RELIABILITY_FIXTURE));
    if (QTest::currentTestFailed())
        return;

    QElapsedTimer elapsed;
    elapsed.start();
    while (run.figures.kills < maxKills && elapsed.elapsed() < seconds * 1000) {
        QProcess driver;
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(DUELARK_RELIABILITY_DRIVER),
                     {u"loop"_s, run.root, QString::number(random.generate())});
        QVERIFY2(driver.waitForStarted(), qPrintable(driver.errorString()));
        // Mostly while it saves and archives; one kill in ten during start-up and loading.
        if (random.bounded(10) != 0) {
            QElapsedTimer waited;
            waited.start();
            const qint64 logSize = QFileInfo(logPath(run.root)).size();
            while (QFileInfo(logPath(run.root)).size() == logSize && waited.elapsed() < 10000 &&
                   driver.state() == QProcess::Running)
                QThread::usleep(200);
            QThread::usleep(random.bounded(40000));
        } else {
            QThread::usleep(random.bounded(30000));
        }
        QVERIFY2(driver.state() == QProcess::Running,
                 qPrintable(u"the driver ended by itself with %1 (seed %2)"_s.arg(driver.exitCode())
                                .arg(seed)));
        driver.kill();
        QVERIFY(driver.waitForFinished(10000));
        ++run.figures.kills;

        QStringList faults;
        const InFlight inFlight = run.readLog(faults);
        run.check(inFlight, faults);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(u"after kill %1 (seed %2):\n"_s.arg(run.figures.kills).arg(seed) +
                            faults.join(u'\n')));
    }

    const Figures &f = run.figures;
    qInfo("%d kills in %.1f s (%d during a step, %d of them during a reminder check), "
          "%d steps done, %lld files checked, "
          "%d edits found written, %d next occurrences written before their archive, "
          "%d bills left in both places, %d temporary files left, %d runs with the history shown",
          f.kills, elapsed.elapsed() / 1000.0, f.killsDuringAStep, f.killsDuringAScan, f.stepsDone,
          f.filesChecked, f.newTextFound, f.successorsBeforeArchive, f.duplicates, f.leftovers,
          f.runsWithHistoryShown);
    QVERIFY(f.kills > 0);
    QVERIFY2(f.stepsDone > f.kills, "the driver hardly ever got to work before it was killed");
}

QTEST_GUILESS_MAIN(tst_KilledWhileSaving)
#include "tst_KilledWhileSaving.moc"
