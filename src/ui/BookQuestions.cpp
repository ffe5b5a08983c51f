/*
 * Gathers what the book reports through two signals into lists and puts it to the user later. Each
 * slot adds to its own list and asks OpenQuestions::later for the matching question; the question
 * takes its entries off the list and hands the answer back to the book inside runGuarded.
 */
#include "ui/BookQuestions.h"

#include "book/BillBook.h"
#include "ui/HandlerGuard.h"
#include "ui/SyncConflictsBox.h"
#include "util/OpenQuestions.h"
#include "util/ShellServices.h"

#include <QWidget>

BookQuestions::BookQuestions(BillBook &book, QWidget &window)
    : QObject(&window)
    , m_book(book)
    , m_window(window)
{
    connect(&m_book.Follower(), &FolderFollower::conflictsFound, this,
            [this](const QList<SyncConflict> &conflicts) {
                m_conflicts += conflicts;
                OpenQuestions::later(this, "conflicts", [this] { askAboutConflicts(); });
            });
    connect(&m_book, &BillBook::deletedElsewhere, this, [this](const QString &fileName) {
        // A bill reported again while it still waits for its question is asked about once.
        if (!m_deleted.contains(fileName))
            m_deleted << fileName;
        OpenQuestions::later(this, "deleted", [this] { askAboutDeleted(); });
    });
}

void BookQuestions::askAboutConflicts()
{
    // The list is emptied before the box opens: conflicts reported meanwhile wait for the next
    // question, and the choices go back with the very list they were made for.
    const QList<SyncConflict> conflicts = std::exchange(m_conflicts, {});
    if (conflicts.isEmpty())
        return;
    const QList<SyncConflictChoice> choices = SyncConflictsBox::ask(conflicts, &m_window);
    runGuarded([&] { m_book.Follower().ResolveConflicts(conflicts, choices); });
}

void BookQuestions::askAboutDeleted()
{
    // Tested afresh each turn, so a name added while a box is open is asked about in this same
    // loop.
    while (!m_deleted.isEmpty()) {
        const QString fileName = m_deleted.takeFirst();
        const std::optional<QString> payee = m_book.HeldPayee(fileName);
        // With no payee held for the file name there is nothing to name in a question, so the
        // entry is dropped.
        if (!payee)
            continue;
        const int answer = AppMessageBox(tr("The bill \"%1\" was deleted on another machine or by "
                                            "another program.\n\nKeep it?")
                                             .arg(*payee),
                                         MB_YESNO | MB_ICONQUESTION);
        // Only a plain No lets it go: nothing typed is lost without being asked.
        runGuarded([&] { m_book.KeepDeletedBill(fileName, answer != IDNO); });
    }
}
