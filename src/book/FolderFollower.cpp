/*
 * Turns reports of changed files into reloads of the tables and settles conflict copies. Reported
 * names gather by folder in m_waiting until no question is open; then takeInWaiting passes them to
 * FilesChanged, which reloads ordinary files and leaves conflict copies to SettleConflicts. What
 * cannot be merged goes out through conflictsFound and comes back through ResolveConflicts. Both
 * paths end in followSettled. The sets m_asking and m_offered hold folder plus copy name and keep
 * a copy from being asked about twice.
 */
#include "book/FolderFollower.h"

#include "store/BillFileReader.h"
#include "store/FolderWatch.h"
#include "store/SyncConflictName.h"
#include "util/AppError.h"
#include "util/OpenQuestions.h"

FolderFollower::FolderFollower(const QString &billsFolder, const QString &historyFolder,
                               FollowingTables &tables, QObject *parent)
    : QObject(parent)
    , m_billsFolder(billsFolder)
    , m_historyFolder(historyFolder)
    , m_tables(tables)
    , m_watch(new FolderWatch(this))
{
    connect(m_watch, &FolderWatch::filesChanged, this, &FolderFollower::filesReported);
    connect(m_watch, &FolderWatch::folderLost, this, [this](const QString &folder) {
        Q_EMIT notice(tr("The folder %1 cannot be read. Changes made there are "
                         "followed again once it is back.")
                          .arg(folder));
    });
    connect(m_watch, &FolderWatch::folderBack, this, [this](const QString &folder) {
        Q_EMIT notice(tr("The folder %1 is back; its changes are followed again.").arg(folder));
    });
}

void FolderFollower::follow(bool on, const QHash<QString, FolderListing> &listed)
{
    m_watch->watch(on ? QStringList{m_billsFolder, m_historyFolder} : QStringList{}, listed);
    // A takeInWaiting still to come then finds nothing and does nothing.
    if (!on)
        m_waiting.clear();
}

void FolderFollower::filesReported(const QString &folder, const QStringList &names)
{
    Waiting &waiting = m_waiting[folder];
    for (const QString &name : names) {
        // The set answers the lookup quickly however long the list grows, while the list keeps the
        // order of the first reports.
        if (!waiting.seen.contains(name)) {
            waiting.seen.insert(name);
            waiting.names << name;
        }
    }
    // The first call takes the names of all batches so far; a further call finds m_waiting empty.
    OpenQuestions::whenNoneOpen(this, "files", [this] { takeInWaiting(); });
}

void FolderFollower::takeInWaiting()
{
    // Emptied before the work starts, so that names reported during a reload or a notice go into a
    // fresh hash and not into the one being walked.
    const QHash<QString, Waiting> waiting = std::exchange(m_waiting, {});
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        // Caught for each folder, so an AppError in one does not keep the other from being taken
        // in. The names of the failed folder are not put back.
        try {
            const QStringList problems = FilesChanged(it.key(), it.value().names);
            if (!problems.isEmpty())
                Q_EMIT notice(problems.join(u'\n'));
        } catch (const AppError &error) {
            Q_EMIT failed(error.message());
        }
    }
}

QStringList FolderFollower::FilesChanged(const QString &folder, const QStringList &names)
{
    QStringList files;
    bool conflicts = false;
    for (const QString &name : names) {
        // Only the fact that there is a conflict copy is kept, not its name, because
        // SettleConflicts lists both folders itself.
        if (SyncConflictName::isConflict(name))
            conflicts = true;
        else
            files << name;
    }
    QStringList problems;
    if (folder == m_billsFolder)
        problems = m_tables.ReloadBillFiles(files);
    else if (folder == m_historyFolder)
        problems = m_tables.ReloadHistoryFiles(files);
    if (conflicts)
        SettleConflicts(true);
    return problems;
}

QList<SyncConflict> FolderFollower::SettleConflicts(bool offer)
{
    QList<SyncConflict> toAsk;
    QStringList changedBills;
    QStringList changedHistory;
    for (const QString *folder : {&m_billsFolder, &m_historyFolder}) {
        if (folder->isEmpty())
            continue;
        QStringList copies = BillFileReader::ListConflicts(*folder);
        // Copies already asked about or awaiting an answer are left out before settling, so they
        // are neither merged nor counted a second time.
        copies.removeIf([&](const QString &copy) {
            return m_offered.contains(*folder + copy) || m_asking.contains(*folder + copy);
        });
        m_conflicts.seen += int(copies.size());
        int merged = 0;
        const QList<SyncConflict> left = SyncConflicts::settle(*folder, copies, &merged);
        m_conflicts.merged += merged;
        // A merged copy changed its file; the others are asked about.
        QStringList &changed = folder == &m_billsFolder ? changedBills : changedHistory;
        for (const QString &copy : copies) {
            if (const auto parsed = SyncConflictName::parse(copy))
                changed << parsed->originalName;
        }
        // With three copies found and one merged, a call without offer leaves seen at 3 - 2 = 1;
        // the later call that offers the other two brings it back to 3.
        if (offer)
            toAsk += left;
        else // counted again when they are asked about
            m_conflicts.seen -= int(left.size());
    }
    // Must come before conflictsFound: a slot connected directly may call ResolveConflicts at
    // once, which takes the paths out again.
    for (const SyncConflict &conflict : std::as_const(toAsk))
        m_asking.insert(conflict.folder + conflict.copyName);
    m_conflicts.offered += int(toAsk.size());
    followSettled(changedBills, changedHistory);
    if (!toAsk.isEmpty())
        Q_EMIT conflictsFound(toAsk);
    return toAsk;
}

void FolderFollower::ResolveConflicts(const QList<SyncConflict> &conflicts,
                                      const QList<SyncConflictChoice> &choices)
{
    QStringList failures;
    QStringList changedBills;
    QStringList changedHistory;
    for (qsizetype i = 0; i < conflicts.size(); ++i) {
        const SyncConflict &conflict = conflicts[i];
        m_asking.remove(conflict.folder + conflict.copyName);
        // A list of choices shorter than the conflicts leaves the rest undecided.
        const SyncConflictChoice choice =
            i < choices.size() ? choices[i] : SyncConflictChoice::Undecided;
        if (choice == SyncConflictChoice::Undecided)
            m_offered.insert(conflict.folder + conflict.copyName);
        QStringList &changed = conflict.folder == m_historyFolder ? changedHistory : changedBills;
        QString error;
        // An error is collected rather than thrown here, so the remaining conflicts are still
        // settled and the tables reloaded before the throw below.
        changed += SyncConflicts::apply(conflict, choice, &error);
        if (!error.isEmpty())
            failures << error;
    }
    followSettled(changedBills, changedHistory);
    if (!failures.isEmpty())
        throw AppError(failures.join(u'\n'));
}

void FolderFollower::followSettled(const QStringList &changedBills,
                                   const QStringList &changedHistory)
{
    // Bills read ahead of the merge would be loaded as they were before it.
    if (!changedBills.isEmpty())
        m_tables.DropReadAhead();
    m_tables.ReloadBillFiles(changedBills);
    m_tables.ReloadHistoryFiles(changedHistory);
}
