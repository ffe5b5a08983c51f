#pragma once

#include "book/BillOrder.h"
#include "book/BillUndo.h"
#include "book/FolderFollower.h"
#include "model/Bill.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "reminders/ReminderSelection.h"
#include "schedule/DueTotals.h"
#include "store/BillStore.h"
#include "store/HistoryStore.h"
#include "util/Clock.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The program's data while it runs: the four tables, the two folders, and the
// store and totals steps attached to the tables' events. The main window owns
// one and binds its controls to the tables. It asks the user nothing: what needs
// a decision is announced by a signal, and the window calls back with the answer.
class BillBook : public QObject, public FollowingTables {
    Q_OBJECT
    // Declared first: the table references below are bound to them.
    std::unique_ptr<RecordTable> m_bills;
    std::unique_ptr<RecordTable> m_history;
    std::unique_ptr<RecordTable> m_periodTypes;
    std::unique_ptr<RecordTable> m_reminderRepeatTypes;

public:
    explicit BillBook(QObject *parent = nullptr);
    ~BillBook() override;
    BillBook(const BillBook &) = delete;
    BillBook &operator=(const BillBook &) = delete;

    RecordTable &mtBills;
    RecordTable &mtHistory;
    RecordTable &mtPeriodTypes;
    RecordTable &mtReminderRepeatTypes;

    // Both end with a separator; set before the tables are opened.
    QString BillsFolder;
    QString HistoryFolder;

    // Opens the two lookup tables and then the bill table, which loads every
    // bill file and computes the totals. Bill files that cannot be read are left
    // out; they are reported afterwards as one AppError naming each.
    void OpenTables();
    // Starts reading the bill files of folder, the folder BillsFolder is about to be,
    // while the caller does other things; OpenTables takes over what was read.
    void ReadBillsAhead(const QString &folder) { m_billStore.ReadBillsAhead(folder); }
    // The listing of BillsFolder that OpenTables read the bills from, given once.
    std::optional<FolderListing> TakeBillsListing() { return m_billStore.TakeBillsListing(); }
    // Opens the history table once, which loads the history folder.
    void OpenHistory();

    // Recomputes the due totals. While the bill table's controls are frozen the
    // work waits until they are released, so a scan that posts many bills pays once.
    void CalculateTotals();
    const DueTotals &Totals() const { return m_totals; }

    // The reminder lines of the bills due to be announced today; each announced
    // bill is stamped and saved. Throws "Unable to write to <path>" when a stamp
    // could not be written.
    QStringList GetNotifications();
    // The same, with the bill each line stands for. Only the stamp's own key of each
    // file changes. A stamp that cannot be written leaves the bill as its file has
    // it, to be announced again by a later check; failure then says why.
    QList<Announcement> Announce(QString *failure = nullptr);

    // A pending bill whose amount, payee and notes are all empty.
    bool PendingBillIsBlank() const;
    // Posts a pending edit unless the bill is blank.
    void SaveChanges();
    // Posts a pending edit and appends a new bill; with a blank new bill pending
    // it adds nothing and returns false.
    bool AddNew();
    // How many days before its due date a bill added by AddNew starts reminding.
    void setNewBillRemindDays(qint32 days) { m_newBillRemindDays = days; }
    qint32 newBillRemindDays() const { return m_newBillRemindDays; }

    // The Save/Archive button: saves the bill being edited, or archives a paid one
    // and creates its next occurrence; an archive can be undone afterwards.
    void SaveOrArchive();
    // Deletes the current bill, its file going to the trash, from where an undo
    // brings it back. False when there is no bill to delete (the end of the table).
    // Where the trash cannot take the file, it is erased when orErase (the user
    // agreed that this delete cannot be undone); otherwise the bill and its file stay
    // and an AppError says why.
    bool DeleteCurrent(bool orErase = false);
    // Whether the current bill's file can go to the trash now, so that its delete can
    // be undone; why not in why.
    bool CanTrashCurrent(QString *why = nullptr) const { return m_billStore.CanTrashFile(why); }

    // Acting on one bill, named by its file, from outside the window (a desktop
    // notification). A pending edit is saved first, as before every other post.
    // Each gives the bill's payee, or nothing when the bill is no longer open.
    // Mark paid: ticks Paid with today's date and archives it, as the button does.
    std::optional<QString> MarkPaid(const QString &fileName);
    // Not announced before the given day; the current bill stays current. Only the
    // snooze's own key of the file changes; one that cannot be written leaves the bill
    // as its file has it and throws "Unable to write to <path>".
    std::optional<QString> Snooze(const QString &fileName, const QDate &until);
    // Makes the bill current.
    std::optional<QString> MakeCurrent(const QString &fileName);

    // Puts the bills back in the order loading gives them, by due date, once a post,
    // an undo or another program's change has put one out of place; see BillOrder.
    void KeepInOrder() { m_order.keep(); }

    // The last archive and the last delete of this run, to be taken back.
    const BillUndo &Undo() const { return m_undo; }
    // Takes back the newer of the two; see BillUndo::undo.
    BillUndo::Result UndoLast(std::optional<bool> deleteChangedNext = std::nullopt);

    // Bills whose last save failed: the window holds more than their files. A failed
    // save is never forgotten: the bill stays marked until a save of it succeeds.
    bool IsUnsaved(const QString &fileName) const { return m_billStore.IsUnsaved(fileName); }
    bool HasUnsaved() const { return m_billStore.HasUnsaved(); }
    // The reminder line of each, for telling the user which bills they are.
    QStringList UnsavedBills();
    // Saves a pending edit, then tries again to save every bill whose last save
    // failed; gives how many were saved now. Throws at the first that fails again.
    int SaveUnsaved();
    // Writes a file of each bill whose last save failed into folder, which is not a
    // data folder, so that what the window holds is kept somewhere. Throws "Unable to
    // write to <path>".
    void SaveUnsavedTo(const QString &folder);

    // Reads files of the bills or history folder again that another program added,
    // changed or removed, and recomputes the totals. A file that cannot be read is
    // named in the result. The bill being edited is left alone.
    QStringList ReloadBillFiles(const QStringList &names) override;
    QStringList ReloadHistoryFiles(const QStringList &names) override;
    // Follows what other programs change in the two folders.
    FolderFollower &Follower() { return m_follower; }
    // Forgets the bill files read ahead: the files changed since.
    void DropReadAhead() override { m_billStore.DropReadAhead(); }

    // A bill deleted elsewhere that was saved here is held, marked as not saved, until
    // the user says (see deletedElsewhere): kept, it is written again; otherwise it
    // leaves the open bills, what was typed into it with it.
    void KeepDeletedBill(const QString &fileName, bool keep);
    // The payee of a bill held so; nothing when it is not held (any more).
    std::optional<QString> HeldPayee(const QString &fileName) const;

Q_SIGNALS:
    void totalsChanged();
    // A bill left the open bills (deleted, archived, or let go): its file name.
    void billRemoved(const QString &fileName);
    // A bill was marked as not saved, or saved at last.
    void unsavedChanged();
    // Something about a bill that another program changed or removed.
    void notice(const QString &message);
    // A bill saved here was deleted elsewhere; answered through KeepDeletedBill.
    void deletedElsewhere(const QString &fileName, const QString &payee);

private:
    void mtBillsNewRecord(RecordTable &table);
    void mtBillsAfterOpen(RecordTable &table);
    void mtBillsBeforePost(RecordTable &table);
    void mtBillsAfterPost(RecordTable &table);
    void mtBillsBeforeDelete(RecordTable &table);
    void mtBillsAfterDelete(RecordTable &table);
    void mtBillsCalcFields(RecordTable &table);
    void mtBillsAfterEnableControls(RecordTable &table);
    void mtPeriodTypesAfterOpen(RecordTable &table);
    void mtReminderRepeatTypesAfterOpen(RecordTable &table);
    void mtHistoryAfterOpen(RecordTable &table);
    void mtHistoryAfterPost(RecordTable &table);

    // Posts each bill named again, which writes it; gives how many were open.
    int saveAgain(const QStringList &names);
    // Saves a pending edit and moves to the bill; false when it is not open.
    bool goTo(const QString &fileName);

    class PassDay;
    class TotalsHold;
    // Today, or the day fixed for the pass in progress.
    double today() const;

    BillStore m_billStore;
    HistoryStore m_historyStore;
    DueTotals m_totals{};
    bool m_totalsPending = false;
    int m_totalsHeld = 0; // while above 0 the totals wait, see TotalsHold
    std::optional<double> m_passDay;
    BillUndo m_undo;
    // The bill the last archiving post moved to the history, as it was.
    std::optional<Bill> m_archivedNow;
    QString m_removing;
    bool m_billsLoaded = false;
    qint32 m_newBillRemindDays = BillTables::kDefaultRemindDaysBefore;
    bool m_addingNew = false; // the append under way is the user's new bill
    FolderFollower m_follower;
    BillOrder m_order{*this, mtBills, [this] { return m_totalsHeld == 0; }};
};

// Fixes today for one pass over the bill table (loading, totals, reminders). The
// status mark of every bill fetched and the defaults of every bill loaded need
// the day, and asking the clock costs far more than the rest of their work.
class BillBook::PassDay {
public:
    explicit PassDay(BillBook &book)
        : m_book(book)
        , m_outer(!book.m_passDay)
    {
        if (m_outer)
            m_book.m_passDay = Clock::today();
    }
    ~PassDay()
    {
        if (m_outer)
            m_book.m_passDay.reset();
    }
    PassDay(const PassDay &) = delete;
    PassDay &operator=(const PassDay &) = delete;
    double today() const { return *m_book.m_passDay; }

private:
    BillBook &m_book;
    bool m_outer;
};

// An action that posts and removes several bills in a row (an archive posts the
// paid bill, takes it off and posts its next occurrence) adds the totals up once,
// at its end, instead of after every step.
class BillBook::TotalsHold {
public:
    explicit TotalsHold(BillBook &book)
        : m_book(book)
    {
        ++m_book.m_totalsHeld;
    }
    ~TotalsHold()
    {
        if (m_released)
            return;
        try {
            release();
        } catch (...) {
            // The action's own error is on its way out: it is the one to report.
        }
    }
    // Adds the totals up now if a step asked for it. A pass over the bills would end a
    // pending edit (a failed archive leaves the user's edit pending again), so then the
    // totals wait for its post.
    void release()
    {
        m_released = true;
        if (--m_book.m_totalsHeld == 0 && m_book.m_totalsPending && !m_book.mtBills.IsEditing())
            m_book.CalculateTotals();
    }
    TotalsHold(const TotalsHold &) = delete;
    TotalsHold &operator=(const TotalsHold &) = delete;

private:
    BillBook &m_book;
    bool m_released = false;
};

inline double BillBook::today() const
{
    return m_passDay ? *m_passDay : Clock::today();
}
