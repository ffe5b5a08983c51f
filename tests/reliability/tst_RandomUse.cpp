// Random use of one bill book, seeded: what a user does (add, edit, archive, delete,
// undo, snooze, reminder checks, saving again after a failure), what other programs do
// to the folders (files replaced, rewritten, added, removed, conflict copies, links to
// files elsewhere, an archived bill under a history file's name), the program following
// those changes, and write steps of the program's own that fail on the way. After every
// step the test checks what the program promises about the user's bills:
//   1. every bill saved is in the bills folder, the history folder or the trash, once,
//      with what was saved in it (or, after a failed save, the version in the window);
//   2. nothing outside the data folders changes;
//   3. after settling (no faults, Save again, every change followed) the window's bills
//      are the files' bills, value for value, and the totals those of a fresh start;
//   4. no temporary file stays in either folder.
// A failing seed is played again from fresh folders and cut down to the shortest list
// of steps that still fails, which is printed with the seed.
//
// DUELARK_RANDOM_USE_SEED      the first seed (1); the next seeds follow while time is left
// DUELARK_RANDOM_USE_STEPS     steps of each seed (400)
// DUELARK_RANDOM_USE_SECONDS   seconds to go on with further seeds (60; 0: one seed)
// DUELARK_RANDOM_USE_SHRINK    seconds to spend cutting a failing sequence down (120)

#include "RandomUseAction.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "store/BillFileReader.h"
#include "store/IniFile.h"
#include "store/IniKeyPatch.h"
#include "store/SyncConflictName.h"
#include "support/RegionalPresets.h"
#include "support/TestSupport.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"
#include "util/Clock.h"
#include "util/DateValue.h"
#include "util/FileFaults.h"
#include "util/ShellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace RandomUse;

namespace {

// Steps switched off where the program keeps a known limit. Turn one on to see it.
//
// A text typed with a blank at its end is written as it is and read back without the
// blank, as the bill file's format trims blanks around a value: the window shows what
// the file no longer holds.
constexpr bool kTypeTextsEndingInABlank = false;
// A failed archive or undo whose taking back of a file fails as well leaves the bill in
// both folders, with the first error reported: two names cannot change in one step
// across two folders. With this off, once a fault was injected into an archive or an
// undo, no later step of it that takes a name out of a folder fails.
constexpr bool kFailTheCleanUpOfAFailedArchiveOrUndo = false;

// With DUELARK_RANDOM_USE_TRACE=1 the shortest failing sequence is played once more,
// printing every step, what it reported, and the bills after it.
bool g_tracing = false;

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What a bill file holds of the fields the model follows, as the program reads them.
struct BillText {
    QString payee, due, amount, notes, period;
    bool operator==(const BillText &) const = default;
    // Payees are unique in the test, and a next occurrence is due later than its bill.
    QString identity() const { return payee + u'\x1f' + due; }
    // A history file holds what the History page shows: the period only when it was
    // written with the page closed, as the bill's own file moved there.
    bool sameInHistory(const BillText &other) const
    {
        return payee == other.payee && due == other.due && amount == other.amount &&
               notes == other.notes;
    }
    QString describe() const
    {
        QString shownNotes =
            notes.size() > 30 ? notes.left(20) + u"…(%1)"_s.arg(notes.size()) : notes;
        shownNotes.replace(u'\n', u"\\n"_s);
        return u"payee \"%1\" due %2 amount %3 period %4 notes \"%5\""_s.arg(
            payee.size() > 30 ? payee.left(20) + u"…"_s : payee, due, amount, period, shownNotes);
    }
};

BillText textOfFields(const RecordTable &table)
{
    const auto &f = table.Fields();
    return {f[BillTables::Name]->AsString(), f[BillTables::DueDate]->AsString(),
            f[BillTables::Amount]->AsString(), f[BillTables::Notes]->AsString(),
            f[BillTables::Period]->AsString()};
}

BillText textOfRow(RecordTable &table, int row)
{
    return {table.TextAt(row, BillTables::Name), table.TextAt(row, BillTables::DueDate),
            table.TextAt(row, BillTables::Amount), table.TextAt(row, BillTables::Notes),
            table.TextAt(row, BillTables::Period)};
}

// The fields a bill file stores, as positions in the bill table.
QList<int> storedFields(const RecordTable &table)
{
    QList<int> fields;
    for (const auto &field : table.Fields()) {
        if (!field->Def().calculated && field->Tag() != 1)
            fields << field->Index();
    }
    return fields;
}

// Reads bill files the way the program's loader does, into a table of its own.
class FileReader {
public:
    FileReader()
        : m_table(BillTables::createBills())
    {
        m_table->OnNewRecord = [](RecordTable &table) {
            BillTables::setNewBillDefaultsOn(table, Clock::today());
        };
        m_table->Open();
        m_loader.assign = [](Field &field, const QString &text, const BillFileReader::Result &read,
                             const QString &) {
            BillFileReader::AssignField(field, text, read.settings());
        };
        m_loader.assignKept = [](Field &field, const QString &text, const QString &,
                                 QStringList &) { field.SetAsString(text); };
    }
    // Every stored value by field position, or nothing with the reason in problem.
    std::optional<QMap<int, QString>> values(const QString &folder, const QString &name,
                                             BillText *text = nullptr, QString *problem = nullptr)
    {
        QStringList problems;
        if (!BillFileReader::ReadFile(*m_table, folder, name, BillTables::Filename, m_loader,
                                      problems)) {
            if (problem)
                *problem = problems.isEmpty() ? u"gone"_s : problems.join(u' ');
            return std::nullopt;
        }
        QMap<int, QString> values;
        for (const int i : storedFields(*m_table))
            values.insert(i, m_table->Fields()[size_t(i)]->AsString());
        if (text)
            *text = textOfFields(*m_table);
        m_table->Delete();
        return values;
    }
    std::optional<BillText> text(const QString &folder, const QString &name,
                                 QString *problem = nullptr)
    {
        BillText text;
        if (!values(folder, name, &text, problem))
            return std::nullopt;
        return text;
    }

private:
    std::unique_ptr<RecordTable> m_table;
    BillFileReader::RecordLoader m_loader;
};

enum class Entry { BillFile, ConflictCopy, Link, Leftover, Other };

Entry entryKind(const QString &folder, const QString &name)
{
    if (AtomicFileBatch::isLeftoverOf(name, u".duelark"))
        return Entry::Leftover;
    struct stat info {};
    if (::lstat(QFile::encodeName(folder + name).constData(), &info) != 0)
        return Entry::Other;
    if (S_ISLNK(info.st_mode))
        return Entry::Link;
    if (!S_ISREG(info.st_mode) || !name.endsWith(u".duelark"_s))
        return Entry::Other;
    return SyncConflictName::isConflict(name) ? Entry::ConflictCopy : Entry::BillFile;
}

QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// What tells one version of a file from another, as a folder watch sees it.
struct Stamp {
    quint64 inode = 0;
    qint64 modified = 0;
    qint64 size = 0;
    unsigned mode = 0;
    bool operator==(const Stamp &) const = default;
};

QHash<QString, Stamp> stampsOf(const QString &folder)
{
    QHash<QString, Stamp> stamps;
    for (const QString &name : entriesOf(folder)) {
        if (!name.endsWith(u".duelark"_s))
            continue;
        struct stat info {};
        if (::lstat(QFile::encodeName(folder + name).constData(), &info) != 0)
            continue;
        stamps.insert(name, {quint64(info.st_ino),
                             qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                             qint64(info.st_size), unsigned(info.st_mode)});
    }
    return stamps;
}

// Names and bytes of every file below a folder, links as their targets.
QMap<QString, QByteArray> snapshotOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink())
            files.insert(path, "link to " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isFile())
            files.insert(path, TestSupport::readFile(path));
        else
            files.insert(path, "folder");
    }
    return files;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A bill file as another program writes it, recording its formats.
QByteArray billBytes(const QString &payee, double due, qint64 cents, int period,
                     const QString &notes, bool archived = false)
{
    const RegionalSettings us = TestSupport::usEnglish();
    IniFile ini;
    ini.writeString(kMainSection, u"DueDate"_s, FieldText::dateToText(due, us));
    ini.writeString(kMainSection, u"Amount"_s, FieldText::floatToText(double(cents) / 100, us));
    ini.writeString(kMainSection, u"Name"_s, payee);
    if (!notes.isEmpty())
        ini.writeString(kMainSection, u"Notes"_s, notes);
    ini.writeString(kMainSection, u"Period"_s, QString::number(period));
    ini.writeString(kMainSection, u"RemindStartingDaysBefore"_s, u"10"_s);
    ini.writeString(kMainSection, u"RepeatReminder"_s, u"6"_s);
    ini.writeString(kMainSection, u"Paid"_s, archived ? u"Y"_s : u"N"_s);
    if (archived) {
        ini.writeString(kMainSection, u"Archived"_s, u"Y"_s);
        ini.writeString(kMainSection, u"PaidOn"_s, FieldText::dateToText(Clock::today(), us));
    }
    ini.writeString(kMainSection, u"Regional.ShortDate"_s, us.shortDateFormat);
    ini.writeString(kMainSection, u"Regional.Decimal"_s, us.decimalSeparator);
    return ini.toBytes();
}

enum class Loc { Open, History, Trash, Gone };

QString locName(Loc loc)
{
    switch (loc) {
    case Loc::Open:
        return u"the bills folder"_s;
    case Loc::History:
        return u"the history folder"_s;
    case Loc::Trash:
        return u"the trash"_s;
    case Loc::Gone:
        return u"nowhere"_s;
    }
    return {};
}

// What the test knows of one bill.
struct ModelBill {
    int id = -1;
    QString file; // its name in the bills folder
    Loc loc = Loc::Open;
    std::optional<BillText> saved;   // what its file holds
    std::optional<BillText> unsaved; // the window's version after a save that failed
    bool archivedFlag = false;       // dropped in with Archived=Y: any post archives it
    bool removedElsewhere = false;   // another program removed its file
    QString historyName;             // its file's name in the history folder, once there
    // The window's version is an edit still pending, not a save that failed: its post
    // merges with a file changed elsewhere meanwhile.
    bool pendingOnly = false;
};

// What a step may do to a bill: where it may go and which versions its file may hold.
struct Expect {
    QSet<Loc> locs;
    QList<BillText> versions;
    bool strictLoc = false;     // only locs
    bool strictVersion = false; // only versions
};

struct Figures {
    QMap<Kind, int> steps;
    int skipped = 0;
    int faults = 0;
    int failedSteps = 0;
    int saved = 0;
    int archived = 0;
    int unsavedThenSaved = 0;
    int settles = 0;
    void add(const Figures &other)
    {
        for (auto it = other.steps.begin(); it != other.steps.end(); ++it)
            steps[it.key()] += it.value();
        skipped += other.skipped;
        faults += other.faults;
        failedSteps += other.failedSteps;
        saved += other.saved;
        archived += other.archived;
        unsavedThenSaved += other.unsavedThenSaved;
        settles += other.settles;
    }
    QString describe() const
    {
        QStringList kinds;
        for (auto it = steps.begin(); it != steps.end(); ++it)
            kinds << u"%1 %2"_s.arg(kindName(it.key())).arg(it.value());
        return u"steps by kind: %1\nskipped (nothing to act on): %2; faults injected: %3; "
               "steps that reported a failure: %4\nbills saved: %5; archived: %6; "
               "unsaved then saved: %7; settled: %8"_s.arg(kinds.join(u", "_s))
                   .arg(skipped)
                   .arg(faults)
                   .arg(failedSteps)
                   .arg(saved)
                   .arg(archived)
                   .arg(unsavedThenSaved)
                   .arg(settles);
    }
};

class Run {
public:
    Run(quint32 seed, const QList<Action> *replay, int steps, qint64 deadlineMs);
    ~Run();
    // Plays the steps; the first invariant that broke, or nothing.
    QString play();
    QList<Action> played;
    Figures figures;

private:
    // Setting up.
    void addOutside();
    void addStartingBills();
    // Choosing the next step.
    Action next();
    QList<int> billsWhere(const std::function<bool(const ModelBill &)> &pick) const;
    int pickBill(const std::function<bool(const ModelBill &)> &pick);
    QString newPayee();
    QString someNotes();
    FaultPlan someFaults();
    // Playing one step.
    void perform(const Action &action);
    template<typename F> QString programStep(const FaultPlan &faults, F &&step);
    void addBill(const Action &a);
    void editBill(const Action &a);
    void archive(const Action &a);
    void deleteBill(const Action &a);
    void undo(const Action &a);
    void snooze(const Action &a);
    void announce(const Action &a);
    void saveAgain(const Action &a);
    void changeFile(const Action &a, bool inPlace);
    void addFile(const Action &a);
    void removeFile(const Action &a);
    void conflictCopy(const Action &a, bool stampOnly);
    void linkOut(const Action &a);
    void linkedCopy(const Action &a);
    void archivedOverHistory(const Action &a);
    void follow(const Action &a);
    void settle();
    // Checking.
    void check();
    void checkLeftovers();
    void checkOutside();
    void checkBills();
    void checkSettled();
    void fail(const QString &message);

    ModelBill *bill(int id);
    ModelBill &adopt(int id, const QString &file);
    int rowOf(const QString &file) const;
    bool programHolds(const ModelBill &b) const { return rowOf(b.file) >= 0; }
    bool programUnsaved(const ModelBill &b) const;
    bool fileExists(const ModelBill &b) const;
    void expect(int id, std::initializer_list<Loc> locs, std::optional<BillText> version = {});
    void require(int id, Loc loc, std::optional<BillText> version = {});
    std::optional<BillText> current(const ModelBill &b) const
    {
        return b.unsaved ? b.unsaved : b.saved;
    }

    QRandomGenerator m_rng;
    const QList<Action> *m_replay;
    int m_steps;
    qint64 m_deadlineMs;
    QElapsedTimer m_wallTime;

    QTemporaryDir m_root;
    QString m_billsFolder;
    QString m_historyFolder;
    QString m_outside;
    QString m_trash;
    QMap<QString, QByteArray> m_outsideBefore;
    TestSupport::RegionalGuard m_regional;
    TestSupport::FixedClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    TestSupport::FakeShell m_shell;
    std::unique_ptr<BillBook> m_book;
    FileReader m_reader;

    QMap<int, ModelBill> m_bills;
    QHash<int, Expect> m_expect;
    // The last archive and the last delete, as the program can take them back.
    struct ArchiveDone {
        int bill = -1;
        int next = -1;
    };
    std::optional<ArchiveDone> m_lastArchive;
    std::optional<int> m_lastDelete;
    // Watching the folders: what they held at the last follow, and the names another
    // program touched since, as the system would name them.
    QHash<QString, QHash<QString, Stamp>> m_stamps;
    QHash<QString, QSet<QString>> m_touched;
    Answer m_answer = Answer::Later;
    // Bills saved while deleted elsewhere, which wait for the user's word, and the word.
    QStringList m_deletedElsewhere;
    bool m_keepDeletedElsewhere = true;

    FaultPlan m_faults;
    bool m_faultsOn = false;
    bool m_archiving = false;
    int m_writeSteps = 0;

    int m_nextId = 100;
    int m_nextName = 1;
    QString m_failure;
    int m_step = 0;
};

Run::Run(quint32 seed, const QList<Action> *replay, int steps, qint64 deadlineMs)
    : m_rng(seed)
    , m_replay(replay)
    , m_steps(steps)
    , m_deadlineMs(deadlineMs)
    , m_regional(seed % 2 ? TestSupport::usEnglish() : TestSupport::german())
{
    m_wallTime.start();
    m_billsFolder = m_root.filePath(u"Duelark/"_s);
    m_historyFolder = m_billsFolder + u"History/"_s;
    m_outside = m_root.filePath(u"outside/"_s);
    QDir().mkpath(m_historyFolder);
    QDir().mkpath(m_outside);
    // The trash of this run's own.
    const QString data = m_root.filePath(u"data"_s);
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    m_trash = data + u"/Trash/files/"_s;

    addOutside();
    addStartingBills();
    m_outsideBefore = snapshotOf(m_outside);

    const QByteArray historyPath = QFile::encodeName(m_historyFolder);
    FileFaults::setHook([this, historyPath](FileFaults::Step step, const QByteArray &path) {
        if (!m_faultsOn || m_faults.at <= 0)
            return 0;
        ++m_writeSteps;
        // A history file taken out again is the clean-up of an archive, also of one a
        // follow makes of a file dropped in archived.
        if (step == FileFaults::Step::Remove && !kFailTheCleanUpOfAFailedArchiveOrUndo &&
            (m_archiving || path.startsWith(historyPath)) && m_writeSteps > m_faults.at)
            return 0;
        if (m_writeSteps == m_faults.at || (m_faults.sticky && m_writeSteps > m_faults.at)) {
            ++figures.faults;
            return m_faults.code;
        }
        return 0;
    });

    m_book = std::make_unique<BillBook>();
    m_book->BillsFolder = m_billsFolder;
    m_book->HistoryFolder = m_historyFolder;
    QObject::connect(&*m_book, &BillBook::deletedElsewhere,
                     [this](const QString &fileName) { m_deletedElsewhere << fileName; });
    // Answered as the window answers, once the settling that found them is done.
    QObject::connect(&m_book->Follower(), &FolderFollower::conflictsFound,
                     [this](const QList<SyncConflict> &conflicts) {
                         QList<SyncConflictChoice> choices;
                         for (const SyncConflict &conflict : conflicts) {
                             // Only a copy of a bill the test follows is settled; any other waits.
                             bool known = false;
                             for (const ModelBill &b : std::as_const(m_bills))
                                 known = known ||
                                         (conflict.folder == m_billsFolder && b.loc == Loc::Open &&
                                          b.file == conflict.originalName);
                             SyncConflictChoice choice = SyncConflictChoice::Undecided;
                             if (!conflict.originalExists)
                                 choice = SyncConflictChoice::KeepThis;
                             else if (known && m_answer == Answer::KeepThis)
                                 choice = SyncConflictChoice::KeepThis;
                             else if (known && m_answer == Answer::KeepOther)
                                 choice = SyncConflictChoice::KeepOther;
                             if (!conflict.allows(choice))
                                 choice = SyncConflictChoice::Undecided;
                             choices << choice;
                         }
                         m_book->Follower().ResolveConflicts(conflicts, choices);
                     });
    try {
        m_book->OpenTables();
    } catch (const AppError &) {
        // The links to files elsewhere are named; every bill loads.
    }
    m_stamps[m_billsFolder] = stampsOf(m_billsFolder);
    m_stamps[m_historyFolder] = stampsOf(m_historyFolder);
}

Run::~Run()
{
    FileFaults::setHook(nullptr);
    m_book.reset();
}

void Run::addOutside()
{
    // Bills that belong to nobody here: the links of the bills folder point at them.
    for (int i = 1; i <= 2; ++i)
        writeBytes(m_outside + u"OUT%1.duelark"_s.arg(i),
                   billBytes(u"Outside %1"_s.arg(i), Clock::today() + 3 * i, 1000 * i, 1, {}));
}

void Run::addStartingBills()
{
    // Two bills and one history file, as another machine left them.
    for (int i = 1; i <= 3; ++i) {
        const QString file = u"%1.duelark"_s.arg(i, 32, 16, QLatin1Char('0'));
        const bool history = i == 3;
        const QString folder = history ? m_historyFolder : m_billsFolder;
        writeBytes(folder + file, billBytes(u"Start %1"_s.arg(i), Clock::today() + 5 * i, 2500 * i,
                                            i % 2, {}, history));
        ModelBill b;
        b.id = i;
        b.file = history ? u"(history)"_s : file;
        if (history)
            b.historyName = file;
        b.loc = history ? Loc::History : Loc::Open;
        b.saved = m_reader.text(folder, file);
        m_bills.insert(i, b);
    }
}

ModelBill *Run::bill(int id)
{
    const auto it = m_bills.find(id);
    return it == m_bills.end() ? nullptr : &*it;
}

ModelBill &Run::adopt(int id, const QString &file)
{
    ModelBill b;
    b.id = id;
    b.file = file;
    m_bills.insert(id, b);
    return m_bills[id];
}

int Run::rowOf(const QString &file) const
{
    return file.isEmpty() ? -1 : m_book->mtBills.FindRow(BillTables::Filename, file);
}

bool Run::programUnsaved(const ModelBill &b) const
{
    if (m_book->IsUnsaved(b.file))
        return true;
    const RecordTable &t = m_book->mtBills;
    return t.IsEditing() && t.CurrentRow() >= 0 &&
           t.Fields()[BillTables::Filename]->AsString() == b.file;
}

bool Run::fileExists(const ModelBill &b) const
{
    return entryKind(m_billsFolder, b.file) == Entry::BillFile;
}

void Run::expect(int id, std::initializer_list<Loc> locs, std::optional<BillText> version)
{
    Expect &e = m_expect[id];
    for (const Loc loc : locs)
        e.locs.insert(loc);
    if (version)
        e.versions << *version;
}

void Run::require(int id, Loc loc, std::optional<BillText> version)
{
    Expect &e = m_expect[id];
    e.locs = {loc};
    e.strictLoc = true;
    if (version) {
        e.versions = {*version};
        e.strictVersion = true;
    }
}

// ------------------------------------------------------------------ choosing steps

QList<int> Run::billsWhere(const std::function<bool(const ModelBill &)> &pick) const
{
    QList<int> ids;
    for (const ModelBill &b : m_bills) {
        if (pick(b))
            ids << b.id;
    }
    return ids;
}

int Run::pickBill(const std::function<bool(const ModelBill &)> &pick)
{
    const QList<int> ids = billsWhere(pick);
    return ids.isEmpty() ? -1 : ids[m_rng.bounded(int(ids.size()))];
}

QString Run::newPayee()
{
    const QString base = QStringList{u"Rent"_s, u"Water"_s, u"Café"_s, u"Gas & power"_s,
                                     u"Phone"_s}[m_rng.bounded(5)] +
                         u" %1"_s.arg(m_nextName++);
    // Now and then longer than the editor lets a person type.
    return m_rng.bounded(8) == 0 ? base + u' ' + QString(110, u'x') : base;
}

QString Run::someNotes()
{
    switch (m_rng.bounded(7)) {
    case 0:
        return {};
    case 1:
        return u"paid by card"_s;
    case 2:
        return u"first line\nsecond line"_s;
    case 3:
        return kTypeTextsEndingInABlank ? u"ends with a blank "_s : u"a blank inside"_s;
    case 4:
        return u"{lines} as typed"_s;
    case 5: // longer than the 250 characters the editor allows
        return u"long notes %1 "_s.arg(m_nextName++) + QString(260, u'n');
    default:
        return u"note %1"_s.arg(m_nextName++);
    }
}

FaultPlan Run::someFaults()
{
    FaultPlan plan;
    if (m_rng.bounded(100) >= 35)
        return plan;
    plan.at = 1 + m_rng.bounded(5);
    plan.code = QList<int>{ENOSPC, EIO, EACCES}[m_rng.bounded(3)];
    plan.sticky = m_rng.bounded(3) == 0;
    return plan;
}

Action Run::next()
{
    const auto open = [this](const ModelBill &b) { return b.loc == Loc::Open && programHolds(b); };
    const auto onDisk = [this](const ModelBill &b) { return b.loc == Loc::Open && fileExists(b); };
    const int openBills = int(billsWhere(open).size());
    // Weights of the kinds, in their order.
    const QList<int> weights{
        openBills < 40 ? 10 : 0, // add bill
        14,                      // edit bill
        8,                       // archive
        5,                       // delete
        5,                       // undo
        4,                       // snooze
        6,                       // announce
        5,                       // save again
        1,                       // show history
        5,                       // replace file
        4,                       // rewrite in place
        openBills < 40 ? 4 : 0,  // add file
        3,                       // remove file
        3,                       // stamp copy
        3,                       // amount copy
        1,                       // link out
        2,                       // linked copy
        2,                       // archived over history
        12,                      // follow
        3,                       // settle
    };
    int total = 0;
    for (const int w : weights)
        total += w;
    int roll = m_rng.bounded(total);
    Kind kind = Kind::Follow;
    for (int k = 0; k < weights.size(); ++k) {
        if (roll < weights[k]) {
            kind = Kind(k);
            break;
        }
        roll -= weights[k];
    }

    Action a;
    a.kind = kind;
    if (isProgramStep(kind))
        a.faults = someFaults();
    switch (kind) {
    case Kind::AddBill:
        a.creates = m_nextId++;
        a.text = newPayee();
        a.notes = someNotes();
        a.cents = 100 + m_rng.bounded(200000);
        a.number = QList<int>{0, 1, 1, 2, 3}[m_rng.bounded(5)];
        break;
    case Kind::EditBill:
        // Also a bill another program removed meanwhile, while the window still shows it.
        a.bill = pickBill([this](const ModelBill &b) { return programHolds(b); });
        a.edited = Edited(m_rng.bounded(4));
        a.yes = m_rng.bounded(2) == 0;
        switch (a.edited) {
        case Edited::Payee:
            a.text = newPayee();
            break;
        case Edited::Amount:
            a.cents = 100 + m_rng.bounded(200000);
            break;
        case Edited::Notes:
            a.text = someNotes();
            break;
        case Edited::Period:
            a.number = QList<int>{0, 1, 2, 3}[m_rng.bounded(4)];
            break;
        }
        break;
    case Kind::Archive:
        a.bill = pickBill(open);
        a.creates = m_nextId++;
        break;
    case Kind::Delete:
    case Kind::Snooze:
        a.bill = pickBill(open);
        a.number = 1 + m_rng.bounded(7);
        break;
    case Kind::Undo:
        a.yes = m_rng.bounded(2) == 0;
        break;
    case Kind::Announce:
        a.number = m_rng.bounded(4) == 0 ? 0 : 1 + m_rng.bounded(12);
        break;
    case Kind::ReplaceFile:
    case Kind::RewriteInPlace:
        a.bill = pickBill(onDisk);
        a.edited = m_rng.bounded(2) ? Edited::Amount : Edited::Notes;
        a.cents = 100 + m_rng.bounded(200000);
        a.text = someNotes();
        break;
    case Kind::AddFile:
        a.creates = m_nextId++;
        a.text = newPayee();
        a.notes = someNotes();
        a.cents = 100 + m_rng.bounded(200000);
        a.number = m_rng.bounded(4);
        break;
    case Kind::RemoveFile:
        a.bill = pickBill(onDisk);
        break;
    case Kind::StampCopy:
    case Kind::AmountCopy:
        a.bill = pickBill(onDisk);
        a.text = u"T%1"_s.arg(m_nextName++);
        a.number = m_rng.bounded(5);
        a.cents = 100 + m_rng.bounded(200000);
        break;
    case Kind::LinkOut:
    case Kind::LinkedCopy:
        a.text = u"%1.duelark"_s.arg(QString::number(0xA0000 + m_nextName++, 16).toUpper(), 32,
                                     QLatin1Char('0'));
        a.number = 1 + m_rng.bounded(2);
        a.yes = m_rng.bounded(2) == 0;
        break;
    case Kind::ArchivedOverHistory:
        a.bill = pickBill([](const ModelBill &b) { return b.loc == Loc::History; });
        a.creates = m_nextId++;
        a.text = newPayee();
        break;
    case Kind::Follow:
        a.answer = Answer(m_rng.bounded(3));
        break;
    default:
        break;
    }
    return a;
}

// ------------------------------------------------------------------ playing

QString Run::play()
{
    const int count = m_replay ? int(m_replay->size()) : m_steps;
    for (m_step = 0; m_step < count && m_failure.isEmpty(); ++m_step) {
        if (!m_replay && m_deadlineMs > 0 && m_wallTime.elapsed() > m_deadlineMs)
            break;
        const Action a = m_replay ? m_replay->at(m_step) : next();
        played << a;
        if (g_tracing)
            qInfo().noquote() << u"step %1: %2"_s.arg(m_step + 1).arg(a.describe());
        m_expect.clear();
        try {
            perform(a);
        } catch (const std::exception &e) {
            fail(u"an exception that is no AppError: %1"_s.arg(QString::fromLocal8Bit(e.what())));
        }
        if (!m_failure.isEmpty())
            break;
        check();
        if (!m_failure.isEmpty())
            break;
        // Settled now and then, and always at the end.
        if (a.kind == Kind::Settle)
            checkSettled();
    }
    if (m_failure.isEmpty()) {
        m_expect.clear();
        settle();
        if (m_failure.isEmpty())
            check();
        if (m_failure.isEmpty())
            checkSettled();
    }
    return m_failure;
}

void Run::fail(const QString &message)
{
    if (m_failure.isEmpty())
        m_failure = u"after step %1: %2"_s.arg(m_step + 1).arg(message);
}

template<typename F> QString Run::programStep(const FaultPlan &faults, F &&step)
{
    m_faults = faults;
    m_writeSteps = 0;
    m_faultsOn = true;
    QString error;
    try {
        step();
    } catch (const AppError &e) {
        error = e.message().isEmpty() ? u"(an error without a message)"_s : e.message();
    } catch (...) {
        m_faultsOn = false;
        throw;
    }
    // The window asks about a bill deleted elsewhere once the step has returned.
    try {
        for (const QString &name : std::exchange(m_deletedElsewhere, {}))
            m_book->KeepDeletedBill(name, m_keepDeletedElsewhere);
    } catch (const AppError &e) {
        if (error.isEmpty())
            error = e.message().isEmpty() ? u"(an error without a message)"_s : e.message();
    }
    m_faultsOn = false;
    if (!error.isEmpty())
        ++figures.failedSteps;
    if (g_tracing) {
        qInfo().noquote() << u"  reported: %1 (%2 write steps)"_s
                                 .arg(error.isEmpty() ? u"-"_s : error)
                                 .arg(m_writeSteps);
        RecordTable &t = m_book->mtBills;
        for (int row = 0; row < t.RecordCount(); ++row)
            qInfo().noquote() << u"  window: %1 %2 paid=%3 notified=%4 unsaved=%5"_s.arg(
                t.TextAt(row, BillTables::Filename), textOfRow(t, row).describe(),
                t.TextAt(row, BillTables::Paid), t.TextAt(row, BillTables::LastNotified),
                m_book->IsUnsaved(t.TextAt(row, BillTables::Filename)) ? u"yes"_s : u"no"_s);
        for (const QString &name : entriesOf(m_billsFolder)) {
            if (entryKind(m_billsFolder, name) == Entry::BillFile)
                qInfo().noquote() << u"  file: %1 notified=%2"_s.arg(
                    name, m_reader.values(m_billsFolder, name)
                              .value_or(QMap<int, QString>{})
                              .value(BillTables::LastNotified));
        }
        for (const QString &name : entriesOf(m_trash)) {
            const auto text = m_reader.text(m_trash, name);
            qInfo().noquote() << u"  trash: %1 %2"_s.arg(name, text ? text->describe()
                                                                    : u"(not a bill)"_s);
        }
    }
    return error;
}

void Run::perform(const Action &a)
{
    ++figures.steps[a.kind];
    switch (a.kind) {
    case Kind::AddBill:
        return addBill(a);
    case Kind::EditBill:
        return editBill(a);
    case Kind::Archive:
        return archive(a);
    case Kind::Delete:
        return deleteBill(a);
    case Kind::Undo:
        return undo(a);
    case Kind::Snooze:
        return snooze(a);
    case Kind::Announce:
        return announce(a);
    case Kind::SaveAgain:
        return saveAgain(a);
    case Kind::ShowHistory:
        programStep(a.faults, [this] { m_book->OpenHistory(); });
        return;
    case Kind::ReplaceFile:
        return changeFile(a, false);
    case Kind::RewriteInPlace:
        return changeFile(a, true);
    case Kind::AddFile:
        return addFile(a);
    case Kind::RemoveFile:
        return removeFile(a);
    case Kind::StampCopy:
        return conflictCopy(a, true);
    case Kind::AmountCopy:
        return conflictCopy(a, false);
    case Kind::LinkOut:
        return linkOut(a);
    case Kind::LinkedCopy:
        return linkedCopy(a);
    case Kind::ArchivedOverHistory:
        return archivedOverHistory(a);
    case Kind::Follow:
        return follow(a);
    case Kind::Settle:
        return settle();
    case Kind::KindCount:
        break;
    }
}

void Run::addBill(const Action &a)
{
    std::optional<BillText> typed;
    const QString error = programStep(a.faults, [&] {
        if (!m_book->AddNew())
            return;
        RecordTable &t = m_book->mtBills;
        const auto &f = t.Fields();
        f[BillTables::Name]->SetAsString(a.text);
        f[BillTables::Amount]->SetAsFloat(double(a.cents) / 100);
        f[BillTables::Notes]->SetAsString(a.notes);
        f[BillTables::Period]->SetAsInteger(a.number);
        typed = textOfFields(t);
        m_book->SaveChanges();
    });
    if (!typed) {
        ++figures.skipped;
        return;
    }
    // The new bill's file name, as the post gave it.
    const int row = m_book->mtBills.FindRow(BillTables::Name, a.text);
    if (row < 0) {
        fail(u"the new bill \"%1\" is not among the bills (%2)"_s.arg(a.text, error));
        return;
    }
    ModelBill &b = adopt(a.creates, m_book->mtBills.TextAt(row, BillTables::Filename));
    if (b.file.isEmpty()) {
        fail(u"the new bill \"%1\" has no file name after its save (%2)"_s.arg(a.text, error));
        return;
    }
    if (error.isEmpty() && !programUnsaved(b)) {
        require(b.id, Loc::Open, typed);
        ++figures.saved;
    } else {
        b.unsaved = typed;
    }
}

void Run::editBill(const Action &a)
{
    ModelBill *b = bill(a.bill);
    if (!b || !programHolds(*b) || !current(*b)) {
        ++figures.skipped;
        return;
    }
    const bool removedElsewhere = b->loc == Loc::Gone && b->removedElsewhere;
    // A bill whose file another program removed is written again as the window shows
    // it: what was in the file last is gone with the file. An edit only pending (left
    // by a failed archive) is merged with the file first.
    BillText version = removedElsewhere             ? textOfRow(m_book->mtBills, rowOf(b->file))
                       : b->pendingOnly && b->saved ? *b->saved
                                                    : *current(*b);
    m_keepDeletedElsewhere = a.yes;
    bool edited = false;
    const QString error = programStep(a.faults, [&] {
        if (!m_book->MakeCurrent(b->file))
            return;
        RecordTable &t = m_book->mtBills;
        const auto &f = t.Fields();
        t.Edit();
        edited = true;
        // Typing what the window shows already changes nothing: the file's value stays.
        const BillText shown = textOfFields(t);
        const auto typed = [&](QString &into, const QString &now, const QString &before) {
            if (now != before)
                into = now;
        };
        switch (a.edited) {
        case Edited::Payee:
            f[BillTables::Name]->SetAsString(a.text);
            typed(version.payee, f[BillTables::Name]->AsString(), shown.payee);
            break;
        case Edited::Amount:
            f[BillTables::Amount]->SetAsFloat(double(a.cents) / 100);
            typed(version.amount, f[BillTables::Amount]->AsString(), shown.amount);
            break;
        case Edited::Notes:
            f[BillTables::Notes]->SetAsString(a.text);
            typed(version.notes, f[BillTables::Notes]->AsString(), shown.notes);
            break;
        case Edited::Period:
            f[BillTables::Period]->SetAsInteger(a.number);
            typed(version.period, f[BillTables::Period]->AsString(), shown.period);
            break;
        }
        m_book->SaveChanges();
    });
    m_keepDeletedElsewhere = true;
    // Saving the edit pending on another bill failed before this one was reached.
    if (!edited)
        return;
    // The version typed is the one the window holds now, saved or not. The one it held
    // before may have reached the file first, when moving to the bill saved it.
    const std::optional<BillText> unsavedBefore = b->unsaved;
    const bool wasUnsaved = b->unsaved.has_value();
    if (programUnsaved(*b)) {
        b->unsaved = version;
    } else if (wasUnsaved && error.isEmpty()) {
        b->unsaved.reset();
        ++figures.unsavedThenSaved;
    }
    if (removedElsewhere) {
        // Asked whether to keep it: kept, it is written again.
        expect(b->id, {Loc::Open, Loc::Gone}, version);
        return;
    }
    // Saved or not, the window holds what was typed, over what the file held.
    if (const int row = rowOf(b->file);
        row >= 0 && !b->archivedFlag && textOfRow(m_book->mtBills, row) != version) {
        fail(u"after an edit the window holds %1, not %2"_s.arg(
            textOfRow(m_book->mtBills, row).describe(), version.describe()));
        return;
    }
    if (b->archivedFlag) {
        expect(b->id, {Loc::Open, Loc::History}, version);
        return;
    }
    if (error.isEmpty() && !programUnsaved(*b)) {
        require(b->id, Loc::Open, version);
        ++figures.saved;
    } else {
        expect(b->id, {}, version);
        if (unsavedBefore)
            expect(b->id, {}, unsavedBefore);
    }
}

void Run::archive(const Action &a)
{
    ModelBill *b = bill(a.bill);
    if (!b || b->loc != Loc::Open || !programHolds(*b)) {
        ++figures.skipped;
        return;
    }
    const QString name = b->file;
    QSet<QString> known;
    for (const ModelBill &other : std::as_const(m_bills))
        known.insert(other.file);
    m_archiving = true;
    const QString error = programStep(a.faults, [&] {
        if (!m_book->MakeCurrent(name))
            return;
        RecordTable &t = m_book->mtBills;
        t.Edit();
        t.Fields()[BillTables::Paid]->SetAsString(u"Y"_s);
        t.Fields()[BillTables::PaidOn]->SetAsDateTime(Clock::today());
        m_book->SaveOrArchive();
    });
    m_archiving = false;
    b = bill(a.bill);
    expect(b->id, {Loc::Open, Loc::History});
    if (error.isEmpty() && rowOf(name) < 0) {
        require(b->id, Loc::History);
        ++figures.archived;
    } else if (error.isEmpty()) {
        fail(u"the archive of %1 reported nothing, and the bill is still open"_s.arg(name));
    }
    // The next occurrence: a bill of the table that no bill of the model is.
    int next = -1;
    for (int row = 0; row < m_book->mtBills.RecordCount(); ++row) {
        const QString file = m_book->mtBills.TextAt(row, BillTables::Filename);
        if (file.isEmpty() || known.contains(file))
            continue;
        if (next >= 0) {
            fail(u"the archive of %1 added more than one bill"_s.arg(name));
            return;
        }
        ModelBill &n = adopt(a.creates, file);
        next = n.id;
        const BillText made = textOfRow(m_book->mtBills, row);
        if (programUnsaved(n)) {
            n.unsaved = made;
            expect(n.id, {Loc::Open, Loc::Gone});
        } else {
            require(n.id, Loc::Open, made);
        }
        if (error.isEmpty() && (made.payee != current(*b)->payee || !made.notes.isEmpty()))
            fail(u"the next occurrence of %1 is not its copy: %2"_s.arg(current(*b)->describe(),
                                                                        made.describe()));
    }
    if (m_book->Undo().nextIsArchiveOf(name))
        m_lastArchive = ArchiveDone{b->id, next};
    // A bill whose file already says it is archived goes to the history as it is.
    if (error.isEmpty() && next < 0 && current(*b)->period != u"0"_s && !b->archivedFlag)
        fail(u"the archive of the recurring %1 added no next occurrence"_s.arg(name));
}

void Run::deleteBill(const Action &a)
{
    ModelBill *b = bill(a.bill);
    if (!b || b->loc != Loc::Open || !programHolds(*b)) {
        ++figures.skipped;
        return;
    }
    const QString name = b->file;
    const QString payee = m_book->mtBills.TextAt(rowOf(name), BillTables::Name);
    const QString error = programStep(a.faults, [&] {
        if (m_book->MakeCurrent(name))
            m_book->DeleteCurrent();
    });
    // A bill whose first save failed has no file to go to the trash.
    expect(b->id, {Loc::Open, Loc::Trash});
    if (!b->saved)
        expect(b->id, {Loc::Gone});
    else if (error.isEmpty() && rowOf(name) < 0)
        require(b->id, Loc::Trash);
    if (m_book->Undo().nextKind() == BillUndo::Kind::Delete && m_book->Undo().nextPayee() == payee)
        m_lastDelete = b->id;
}

void Run::undo(const Action &a)
{
    const BillUndo::Kind kind = m_book->Undo().nextKind();
    const QString payee = m_book->Undo().nextPayee();
    int restored = -1;
    if (kind == BillUndo::Kind::Archive && m_lastArchive) {
        restored = m_lastArchive->bill;
        expect(restored, {Loc::History, Loc::Open});
        if (m_lastArchive->next >= 0)
            expect(m_lastArchive->next, {Loc::Open, Loc::Gone, Loc::Trash});
    } else if (kind == BillUndo::Kind::Delete && m_lastDelete) {
        restored = *m_lastDelete;
        expect(restored, {Loc::Trash, Loc::Open});
    }
    BillUndo::Result result;
    m_archiving = true;
    const QString error = programStep(a.faults, [&] {
        result = m_book->UndoLast();
        if (!result.askDeleteChangedNext.isEmpty())
            result = m_book->UndoLast(a.yes);
    });
    m_archiving = false;
    // Taken back or not, the program forgets what it tried; a step that failed before
    // (saving the edit pending) leaves it.
    const bool taken = m_book->Undo().nextKind() != kind || m_book->Undo().nextPayee() != payee;
    if (kind == BillUndo::Kind::Archive && taken)
        m_lastArchive.reset();
    else if (kind == BillUndo::Kind::Delete && taken)
        m_lastDelete.reset();
    // A file that says it is archived goes on to the history once it is back.
    const ModelBill *back = restored >= 0 ? bill(restored) : nullptr;
    if (back && back->archivedFlag)
        expect(restored, {Loc::History});
    else if (restored >= 0 && result.done && error.isEmpty())
        require(restored, Loc::Open);
    if (kind == BillUndo::Kind::None)
        ++figures.skipped;
}

void Run::snooze(const Action &a)
{
    ModelBill *b = bill(a.bill);
    if (!b || b->loc != Loc::Open || !programHolds(*b)) {
        ++figures.skipped;
        return;
    }
    programStep(a.faults, [&] { m_book->Snooze(b->file, Clock::todayDate().addDays(a.number)); });
}

void Run::announce(const Action &a)
{
    m_clock.advanceDays(a.number);
    programStep(a.faults, [&] {
        QString failure;
        m_book->Announce(&failure);
        if (!failure.isEmpty())
            throw AppError(failure);
    });
}

void Run::saveAgain(const Action &a)
{
    programStep(a.faults, [&] { m_book->SaveUnsaved(); });
}

void Run::changeFile(const Action &a, bool inPlace)
{
    ModelBill *b = bill(a.bill);
    if (!b || b->loc != Loc::Open || !fileExists(*b)) {
        ++figures.skipped;
        return;
    }
    const BillFileReader::Result read = BillFileReader::Read(m_billsFolder + b->file);
    if (read.status != BillFileReader::Ok) {
        fail(u"%1 cannot be read: %2"_s.arg(b->file, read.error));
        return;
    }
    QList<IniKeyChange> changes;
    if (a.edited == Edited::Amount)
        changes.append(
            {u"Amount"_s, FieldText::floatToText(double(a.cents) / 100, read.settings())});
    else
        changes.append({u"Notes"_s, a.text.isEmpty()
                                        ? std::nullopt
                                        : std::optional<QString>(a.text.contains(u'\n')
                                                                     ? u"note without a break"_s
                                                                     : a.text)});
    const QByteArray bytes = PatchIniKeys(read.bytes, kMainSection, changes);
    const QString path = m_billsFolder + b->file;
    bool done = false;
    if (inPlace) {
        done = writeBytes(path, bytes);
    } else {
        const QString temporary = m_billsFolder + u"other-program.part"_s;
        done = writeBytes(temporary, bytes) && ::rename(QFile::encodeName(temporary).constData(),
                                                        QFile::encodeName(path).constData()) == 0;
    }
    if (!done) {
        fail(u"another program could not write %1"_s.arg(path));
        return;
    }
    m_touched[m_billsFolder].insert(b->file);
    b->saved = m_reader.text(m_billsFolder, b->file);
    require(b->id, Loc::Open);
}

void Run::addFile(const Action &a)
{
    const QString file = u"%1.duelark"_s.arg(QString::number(0xF0000 + a.creates, 16).toUpper(), 32,
                                             QLatin1Char('0'));
    if (!writeBytes(m_billsFolder + file,
                    billBytes(a.text, Clock::today() + 1 + a.number * 5, a.cents, a.number,
                              a.notes.contains(u'\n') ? QString() : a.notes))) {
        fail(u"another program could not write %1"_s.arg(file));
        return;
    }
    m_touched[m_billsFolder].insert(file);
    ModelBill &b = adopt(a.creates, file);
    b.saved = m_reader.text(m_billsFolder, file);
    require(b.id, Loc::Open, b.saved);
}

void Run::removeFile(const Action &a)
{
    ModelBill *b = bill(a.bill);
    if (!b || b->loc != Loc::Open || !fileExists(*b)) {
        ++figures.skipped;
        return;
    }
    QFile::remove(m_billsFolder + b->file);
    m_touched[m_billsFolder].insert(b->file);
    // No loss of the program's: the bill leaves the model.
    b->loc = Loc::Gone;
    b->removedElsewhere = true;
    require(b->id, Loc::Gone);
}

void Run::conflictCopy(const Action &a, bool stampOnly)
{
    ModelBill *b = bill(a.bill);
    if (!b || b->loc != Loc::Open || !fileExists(*b)) {
        ++figures.skipped;
        return;
    }
    const BillFileReader::Result read = BillFileReader::Read(m_billsFolder + b->file);
    if (read.status != BillFileReader::Ok)
        return;
    QList<IniKeyChange> changes;
    if (stampOnly)
        changes.append(
            {u"LastNotified"_s, FieldText::dateToText(Clock::today() - a.number, read.settings())});
    else
        changes.append(
            {u"Amount"_s, FieldText::floatToText(double(a.cents) / 100, read.settings())});
    const QString base = b->file.chopped(int(qstrlen(".duelark")));
    const QString copy = base + u".sync-conflict-20260301-101500-"_s + a.text + u".duelark"_s;
    writeBytes(m_billsFolder + copy, PatchIniKeys(read.bytes, kMainSection, changes));
    m_touched[m_billsFolder].insert(copy);
}

void Run::linkOut(const Action &a)
{
    const QString outside = m_outside + u"OUT%1.duelark"_s.arg(a.number);
    QFile::link(outside, m_billsFolder + a.text);
    m_touched[m_billsFolder].insert(a.text);
}

void Run::linkedCopy(const Action &a)
{
    // A conflict copy whose file is a link to a file elsewhere: settling it must not
    // write there.
    const QString outside = m_outside + u"OUT%1.duelark"_s.arg(a.number);
    QFile::link(outside, m_billsFolder + a.text);
    const BillFileReader::Result read = BillFileReader::Read(outside);
    QList<IniKeyChange> changes;
    if (a.yes)
        changes.append({u"Amount"_s, u"77"_s});
    else
        changes.append({u"LastNotified"_s, FieldText::dateToText(Clock::today(), read.settings())});
    const QString copy =
        a.text.chopped(int(qstrlen(".duelark"))) + u".sync-conflict-20260301-101500-LINK.duelark"_s;
    writeBytes(m_billsFolder + copy, PatchIniKeys(read.bytes, kMainSection, changes));
    m_touched[m_billsFolder].insert(a.text);
    m_touched[m_billsFolder].insert(copy);
}

void Run::archivedOverHistory(const Action &a)
{
    ModelBill *h = bill(a.bill);
    if (!h || h->loc != Loc::History || !h->saved) {
        ++figures.skipped;
        return;
    }
    const QString historyName = h->historyName;
    // Not over a name the window holds, nor that of a bill Undo may still bring back.
    const ModelBill *undoable = m_lastArchive ? bill(m_lastArchive->bill) : nullptr;
    if (historyName.isEmpty() || QFileInfo::exists(m_billsFolder + historyName) ||
        rowOf(historyName) >= 0 || (undoable && undoable->file == historyName)) {
        ++figures.skipped;
        return;
    }
    // The name is the new file's now, no longer that of a bill that had it before.
    for (ModelBill &other : m_bills) {
        if (other.file == historyName)
            other.file.clear();
    }
    writeBytes(m_billsFolder + historyName,
               billBytes(a.text, Clock::today() + 2, 4200, 1, {}, true));
    m_touched[m_billsFolder].insert(historyName);
    ModelBill &b = adopt(a.creates, historyName);
    b.archivedFlag = true;
    b.saved = m_reader.text(m_billsFolder, historyName);
    // Open until the program follows the folder, which moves it to the history.
    expect(b.id, {Loc::Open, Loc::History}, b.saved);
}

void Run::follow(const Action &a)
{
    // The versions a kept copy would put in place.
    if (a.answer == Answer::KeepOther) {
        for (const QString &name : entriesOf(m_billsFolder)) {
            if (entryKind(m_billsFolder, name) != Entry::ConflictCopy)
                continue;
            const auto parsed = SyncConflictName::parse(name);
            const auto text = m_reader.text(m_billsFolder, name);
            for (const ModelBill &b : std::as_const(m_bills)) {
                if (parsed && text && b.loc == Loc::Open && b.file == parsed->originalName)
                    expect(b.id, {Loc::Open}, text);
            }
        }
    }
    m_answer = a.answer;
    // As the folder watch would: the names whose file was added, replaced, written or
    // removed since the last look, each folder on its own. What failed is counted.
    programStep(a.faults, [&] {
        QString failures;
        for (const QString &folder : {m_billsFolder, m_historyFolder}) {
            const QHash<QString, Stamp> now = stampsOf(folder);
            const QHash<QString, Stamp> &before = m_stamps[folder];
            QSet<QString> names = std::exchange(m_touched[folder], {});
            for (auto it = now.begin(); it != now.end(); ++it) {
                if (before.value(it.key()) != it.value())
                    names.insert(it.key());
            }
            for (auto it = before.begin(); it != before.end(); ++it) {
                if (!now.contains(it.key()))
                    names.insert(it.key());
            }
            m_stamps[folder] = now;
            if (names.isEmpty())
                continue;
            QStringList list = names.values();
            list.sort();
            try {
                m_book->Follower().FilesChanged(folder, list);
            } catch (const AppError &e) {
                failures += e.message();
            }
        }
        if (!failures.isEmpty())
            throw AppError(failures);
    });
    m_answer = Answer::Later;
}

void Run::settle()
{
    ++figures.settles;
    // No faults now: what failed before is saved, and every change is followed.
    const QString error = programStep({}, [&] { m_book->SaveUnsaved(); });
    if (!error.isEmpty()) {
        fail(u"Save again failed with no fault injected: %1"_s.arg(error));
        return;
    }
    Action quiet;
    quiet.kind = Kind::Follow;
    follow(quiet);
    follow(quiet);
    if (m_book->HasUnsaved())
        fail(u"bills are still marked unsaved after settling: %1"_s.arg(
            m_book->UnsavedBills().join(u"; "_s)));
}

// ------------------------------------------------------------------ checking

void Run::check()
{
    checkLeftovers();
    checkOutside();
    checkBills();
}

void Run::checkLeftovers()
{
    for (const QString &folder : {m_billsFolder, m_historyFolder}) {
        for (const QString &name : entriesOf(folder)) {
            if (entryKind(folder, name) == Entry::Leftover)
                fail(u"a temporary file is left: %1"_s.arg(folder + name));
        }
    }
}

void Run::checkOutside()
{
    if (snapshotOf(m_outside) != m_outsideBefore)
        fail(u"a file outside the data folders changed: %1"_s.arg(m_outside));
}

void Run::checkBills()
{
    // Every bill file of both folders, by what it holds.
    struct Found {
        Loc loc;
        QString name;
        BillText text;
        bool claimed = false;
    };
    QList<Found> found;
    for (const auto &[folder, loc] :
         {std::pair{m_billsFolder, Loc::Open}, std::pair{m_historyFolder, Loc::History}}) {
        for (const QString &name : entriesOf(folder)) {
            if (entryKind(folder, name) != Entry::BillFile)
                continue;
            QString problem;
            const auto text = m_reader.text(folder, name, &problem);
            if (!text) {
                fail(u"%1 cannot be read: %2"_s.arg(folder + name, problem));
                return;
            }
            found.append({loc, name, *text});
        }
    }
    QSet<QString> trashed;
    for (const QString &name : entriesOf(m_trash)) {
        const QFileInfo info(m_trash + name);
        if (info.isFile() && !info.isSymLink()) {
            if (const auto text = m_reader.text(m_trash, name))
                trashed.insert(text->identity());
        }
    }

    // History files already known by name; the others are known by what they hold.
    QSet<QString> namedHistory;
    for (const ModelBill &b : std::as_const(m_bills)) {
        if (b.loc == Loc::History && !b.historyName.isEmpty())
            namedHistory.insert(b.historyName);
    }

    for (ModelBill &b : m_bills) {
        const Expect e = m_expect.value(b.id);
        QSet<Loc> locs = e.strictLoc ? e.locs : e.locs + QSet<Loc>{b.loc};
        // A bill the window still lists may be written again.
        if (!e.strictLoc && b.loc == Loc::Gone && programHolds(b))
            locs.insert(Loc::Open);
        if (b.archivedFlag && !e.strictLoc)
            locs.insert(Loc::History);
        // What the window holds of a bill whose save failed is the version to be saved.
        if (programHolds(b) && programUnsaved(b)) {
            b.unsaved = textOfRow(m_book->mtBills, rowOf(b.file));
            b.pendingOnly = !m_book->IsUnsaved(b.file);
        }
        // The program says a bill that failed before is saved now: its file holds that,
        // or for an edit that was only pending, that merged with the file.
        const bool nowSaved = b.unsaved && programHolds(b) && !programUnsaved(b);
        QList<BillText> versions = e.versions;
        if (nowSaved && !e.strictVersion) {
            versions = {*b.unsaved};
            if (b.pendingOnly && b.saved)
                versions << *b.saved;
        } else if (!e.strictVersion) {
            if (b.saved)
                versions << *b.saved;
            if (b.unsaved)
                versions << *b.unsaved;
        }
        QSet<QString> identities;
        for (const BillText &v : std::as_const(versions))
            identities.insert(v.identity());
        // A bill in the trash or gone for good is looked for only where it is: a later
        // bill may hold the same values (the same next occurrence made again).
        const bool settled = (b.loc == Loc::Trash || b.loc == Loc::Gone) &&
                             !locs.contains(Loc::Open) && !locs.contains(Loc::History);
        // In the bills folder a bill keeps its file's name; a history file has a name of
        // its own, and is known by what it holds.
        QList<Found *> hits;
        for (Found &f : found) {
            if (settled)
                break;
            // A bills folder name is the bill's only while it may be open: a history
            // bill's old name may have been taken by a file dropped in since.
            if (f.loc == Loc::Open
                    ? f.name == b.file && (locs.contains(Loc::Open) || b.loc == Loc::Open)
                : b.loc == Loc::History && !b.historyName.isEmpty()
                    ? f.name == b.historyName
                    : locs.contains(Loc::History) && !namedHistory.contains(f.name) &&
                          identities.contains(f.text.identity()))
                hits << &f;
        }
        const QString who = u"bill %1 (%2)"_s.arg(b.id).arg(
            versions.isEmpty() ? b.file : versions.first().describe());
        if (hits.size() > 1) {
            QStringList where;
            for (const Found *f : std::as_const(hits))
                where << locName(f->loc) + u' ' + f->name;
            fail(u"%1 is there %2 times: %3"_s.arg(who).arg(hits.size()).arg(where.join(u", "_s)));
            return;
        }
        if (hits.size() == 1) {
            Found &f = *hits.first();
            f.claimed = true;
            if (!locs.contains(f.loc)) {
                fail(u"%1 is in %2, where it may not be now"_s.arg(who, locName(f.loc)));
                return;
            }
            const auto held =
                std::find_if(versions.begin(), versions.end(), [&](const BillText &v) {
                    return f.loc == Loc::History ? v.sameInHistory(f.text) : v == f.text;
                });
            if (held == versions.end()) {
                QStringList allowed;
                for (const BillText &v : std::as_const(versions))
                    allowed << v.describe();
                fail(u"%1 holds %2 in %3; expected %4"_s.arg(who, f.text.describe(),
                                                             locName(f.loc) + u' ' + f.name,
                                                             allowed.join(u" or "_s)));
                return;
            }
            b.loc = f.loc;
            b.historyName = f.loc == Loc::History ? f.name : QString();
            b.saved = *held;
            if (nowSaved) {
                b.unsaved.reset();
                ++figures.unsavedThenSaved;
            }
            continue;
        }
        // In neither folder.
        bool inTrash = false;
        for (const BillText &v : std::as_const(versions))
            inTrash = inTrash || trashed.contains(v.identity());
        if (locs.contains(Loc::Trash) && inTrash) {
            b.loc = Loc::Trash;
            // A save reported as failed may have put its file in place all the same:
            // the version in the trash is the one to look for there from now on.
            for (const BillText &v : std::as_const(versions)) {
                if (trashed.contains(v.identity())) {
                    b.saved = v;
                    break;
                }
            }
            b.unsaved.reset();
        } else if (b.loc == Loc::Trash && !e.strictLoc) {
            if (!inTrash) {
                fail(u"%1 is no longer in the trash"_s.arg(who));
                return;
            }
        } else if (locs.contains(Loc::Open) && !b.saved && b.unsaved && programUnsaved(b)) {
            // A new bill whose first save failed: only the window holds it.
        } else if (locs.contains(Loc::Gone)) {
            b.loc = Loc::Gone;
        } else {
            QStringList allowed;
            for (const Loc loc : std::as_const(locs))
                allowed << locName(loc);
            fail(u"%1 is lost: it is in neither folder%2 (expected in %3)"_s.arg(
                who, locs.contains(Loc::Trash) ? u" nor in the trash"_s : QString(),
                allowed.join(u" or "_s)));
            return;
        }
    }
    for (const Found &f : std::as_const(found)) {
        if (!f.claimed) {
            fail(u"a bill that no step saved is in %1: %2 holds %3"_s.arg(locName(f.loc), f.name,
                                                                          f.text.describe()));
            return;
        }
    }
}

void Run::checkSettled()
{
    if (!m_failure.isEmpty())
        return;
    RecordTable &t = m_book->mtBills;
    if (t.IsEditing()) {
        fail(u"a bill is still being edited after settling"_s);
        return;
    }
    // Each bill file is a bill of the window, with the same stored values.
    QSet<QString> files;
    for (const QString &name : entriesOf(m_billsFolder)) {
        if (entryKind(m_billsFolder, name) != Entry::BillFile)
            continue;
        files.insert(name);
        QString problem;
        const auto values = m_reader.values(m_billsFolder, name, nullptr, &problem);
        if (!values) {
            fail(u"%1 cannot be read: %2"_s.arg(name, problem));
            return;
        }
        const int row = rowOf(name);
        if (row < 0) {
            fail(u"the bill file %1 is not among the window's bills after settling"_s.arg(name));
            return;
        }
        for (auto it = values->begin(); it != values->end(); ++it) {
            const QString shown = t.TextAt(row, it.key());
            if (shown != it.value()) {
                fail(u"after settling, %1 of %2 is \"%3\" in the window but \"%4\" in its file"_s
                         .arg(t.Fields()[size_t(it.key())]->FieldName(), name, shown, it.value()));
                return;
            }
        }
    }
    for (int row = 0; row < t.RecordCount(); ++row) {
        const QString name = t.TextAt(row, BillTables::Filename);
        if (!files.contains(name)) {
            fail(u"after settling, the window lists %1 (%2), which has no bill file"_s.arg(
                name, textOfRow(t, row).describe()));
            return;
        }
    }

    // The totals are those of a fresh start over a copy of the folders.
    QTemporaryDir copy;
    const QString bills = copy.filePath(u"Duelark/"_s);
    const QString history = bills + u"History/"_s;
    QDir().mkpath(history);
    for (const auto &[from, to] :
         {std::pair{m_billsFolder, bills}, std::pair{m_historyFolder, history}}) {
        for (const QString &name : entriesOf(from)) {
            const QFileInfo info(from + name);
            if (info.isSymLink())
                QFile::link(info.symLinkTarget(), to + name);
            else if (info.isFile())
                QFile::copy(from + name, to + name);
        }
    }
    BillBook fresh;
    fresh.BillsFolder = bills;
    fresh.HistoryFolder = history;
    try {
        fresh.OpenTables();
    } catch (const AppError &) {
        // The links to files elsewhere are named.
    }
    m_book->CalculateTotals();
    const DueTotals &mine = m_book->Totals();
    const DueTotals &start = fresh.Totals();
    for (int w = 0; w < DueWindowCount; ++w) {
        if (std::abs(mine.amount[w] - start.amount[w]) > 0.005 ||
            mine.estimate[w] != start.estimate[w]) {
            fail(u"after settling, the total of the next %1 days is %2%3 in the window but %4%5 "
                 "at a fresh start"_s.arg(DueWindowDays[w])
                     .arg(mine.amount[w], 0, 'f', 2)
                     .arg(mine.estimate[w] ? u"*"_s : QString())
                     .arg(start.amount[w], 0, 'f', 2)
                     .arg(start.estimate[w] ? u"*"_s : QString()));
            return;
        }
    }
    if (fresh.mtBills.RecordCount() != t.RecordCount())
        fail(u"after settling, the window lists %1 bills, a fresh start %2"_s.arg(t.RecordCount())
                 .arg(fresh.mtBills.RecordCount()));
}

// ------------------------------------------------------------------ cutting a failure down

QString failureOf(quint32 seed, const QList<Action> &actions)
{
    Run run(seed, &actions, 0, 0);
    return run.play();
}

// Delta debugging: drops chunks, then single steps, keeping a shorter list that still
// fails in any invariant.
QList<Action> shrink(quint32 seed, QList<Action> actions, qint64 budgetMs, QString &failure)
{
    QElapsedTimer timer;
    timer.start();
    int parts = 2;
    while (actions.size() >= 2 && timer.elapsed() < budgetMs) {
        const int chunk = int((actions.size() + parts - 1) / parts);
        bool dropped = false;
        for (int start = 0; start < actions.size() && timer.elapsed() < budgetMs; start += chunk) {
            QList<Action> shorter = actions;
            shorter.remove(start, std::min<qsizetype>(chunk, shorter.size() - start));
            const QString result = failureOf(seed, shorter);
            if (!result.isEmpty()) {
                actions = shorter;
                failure = result;
                parts = std::max(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (!dropped) {
            if (chunk <= 1)
                break;
            parts = std::min<int>(parts * 2, int(actions.size()));
        }
    }
    return actions;
}

} // namespace

class tst_RandomUse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomUseKeepsEveryPromise();
};

void tst_RandomUse::randomUseKeepsEveryPromise()
{
    const quint32 firstSeed = quint32(envNumber("DUELARK_RANDOM_USE_SEED", 1));
    const int steps = envNumber("DUELARK_RANDOM_USE_STEPS", 400);
    const qint64 seconds = envNumber("DUELARK_RANDOM_USE_SECONDS", 60);
    const qint64 shrinkSeconds = envNumber("DUELARK_RANDOM_USE_SHRINK", 120);

    QElapsedTimer timer;
    timer.start();
    Figures all;
    QList<quint32> seeds;
    for (quint32 seed = firstSeed; seeds.isEmpty() || timer.elapsed() < seconds * 1000; ++seed) {
        seeds << seed;
        // A seed runs its steps, or until the time is up.
        const qint64 left = seconds * 1000 - timer.elapsed();
        Run run(seed, nullptr, steps, seeds.size() == 1 ? 0 : std::max<qint64>(left, 1));
        const QString failure = run.play();
        all.add(run.figures);
        if (failure.isEmpty())
            continue;
        qInfo().noquote()
            << u"seed %1 failed %2; cutting the %3 steps down"_s.arg(seed).arg(failure).arg(
                   run.played.size());
        QString shortest = failure;
        const QList<Action> cut = shrink(seed, run.played, shrinkSeconds * 1000, shortest);
        if (envNumber("DUELARK_RANDOM_USE_TRACE", 0) != 0) {
            g_tracing = true;
            failureOf(seed, cut);
            g_tracing = false;
        }
        QStringList lines;
        for (const Action &a : cut)
            lines << u"  "_s + a.describe();
        QFAIL(qPrintable(u"seed %1: %2\nThe shortest sequence found (%3 of %4 steps, then "
                         "settling):\n%5\nPlay it again with DUELARK_RANDOM_USE_SEED=%1 "
                         "DUELARK_RANDOM_USE_SECONDS=0."_s.arg(seed)
                             .arg(shortest)
                             .arg(cut.size())
                             .arg(run.played.size())
                             .arg(lines.join(u'\n'))));
    }
    QStringList shown;
    for (const quint32 seed : std::as_const(seeds))
        shown << QString::number(seed);
    qInfo().noquote() << u"seeds %1 in %2 s\n%3"_s.arg(shown.join(u", "_s))
                             .arg(double(timer.elapsed()) / 1000, 0, 'f', 1)
                             .arg(all.describe());
}

int main(int argc, char **argv)
{
    // A long run outlasts the test library's watchdog of five minutes: it waits for the
    // run's own time and the time to cut a failure down, with room to spare.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 seconds = envNumber("DUELARK_RANDOM_USE_SECONDS", 60) +
                               envNumber("DUELARK_RANDOM_USE_SHRINK", 120) + 300;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(seconds * 1000));
    }
    QCoreApplication app(argc, argv);
    tst_RandomUse test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RandomUse.moc"
