#pragma once

#include "store/SyncConflicts.h"

#include <QList>
#include <QObject>
#include <QStringList>

class BillBook;
class QWidget;

// Asks the user what the book found needs a decision about: conflict copies that a
// synchronisation program left, a bill saved here that was deleted elsewhere. The
// book goes on without the answer; the question comes once the handler that found it
// has returned and no other question is open, and the answer goes back to the book.
class BookQuestions : public QObject {
    Q_OBJECT
public:
    BookQuestions(BillBook &book, QWidget &window);

private:
    void askAboutConflicts();
    void askAboutDeleted();

    BillBook &m_book;
    QWidget &m_window;
    QList<SyncConflict> m_conflicts;
    QStringList m_deleted; // file names, in the order found
};
