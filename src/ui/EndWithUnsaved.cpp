/*
 * Keeps asking what to do with unsaved bills until none is left, they are saved elsewhere, or the
 * user quits or stays. The session handler puts the same question when the desktop session ends
 * and turns a refusal into a cancelled log-out.
 */
#include "ui/EndWithUnsaved.h"

#include "book/BillBook.h"
#include "ui/HandlerGuard.h"
#include "util/DataFolders.h"
#include "util/ShellServices.h"

#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

bool mayEndWithUnsaved(BillBook &book, const QString &documents)
{
    // The values stand in the order of the button captions passed to AppChoiceBox below; reorder
    // both together.
    enum Choice { Retry, SaveElsewhere, QuitWithout };
    // With nothing unsaved no box appears and the answer is true. After a retry the condition is
    // read again, so the next box lists only the bills that are still unsaved.
    while (book.HasUnsaved()) {
        const QStringList bills = book.UnsavedBills();
        const int count = int(bills.size());
        const int choice = AppChoiceBox(
            count == 1
                ? QCoreApplication::translate("EndWithUnsaved",
                                              "This bill could not be saved. Its changes are only "
                                              "in this window and are lost when Duelark ends.")
                : QCoreApplication::translate("EndWithUnsaved",
                                              "These %n bills could not be saved. Their changes "
                                              "are only in this window and are lost when Duelark "
                                              "ends.",
                                              nullptr, count),
            bills.join(u'\n'),
            {QCoreApplication::translate("EndWithUnsaved", "&Retry"),
             QCoreApplication::translate("EndWithUnsaved", "Save &Elsewhere..."),
             QCoreApplication::translate("EndWithUnsaved", "&Quit Without Saving")});
        switch (choice) {
        case Retry:
            // The result is not needed: a reported error or a bill still unsaved both lead back to
            // the loop's condition.
            runGuarded([&book] { book.SaveUnsaved(); });
            break;
        case SaveElsewhere: {
            const QString folder =
                ChooseFolder(QCoreApplication::translate("EndWithUnsaved",
                                                         "Select a folder to save the bills in"),
                             documents);
            // No folder chosen returns to the question; it does not count as leave to end.
            if (folder.isEmpty())
                break;
            // A save that raises nothing ends the loop. One that raises has been reported by
            // runGuarded, and the question comes again.
            if (runGuarded([&] { book.SaveUnsavedTo(IncludeTrailingPathDelimiter(folder)); }))
                return true;
            break;
        }
        case QuitWithout:
            return true;
        default: // Cancel: the program goes on, with the bills still in the window.
            return false;
        }
    }
    return true;
}

void askBeforeTheSessionEnds(BillBook &book, const QString &documents, QObject *context)
{
#if QT_CONFIG(sessionmanager)
    // The documents path is copied into the handler but the book is held by reference, so the book
    // must live as long as the context, whose destruction ends the connection.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, context,
                     [&book, documents](QSessionManager &session) {
                         if (!book.HasUnsaved() || !session.allowsInteraction())
                             return;
                         const bool end = mayEndWithUnsaved(book, documents);
                         // The interaction granted by allowsInteraction is given back once the box
                         // is closed, whatever the answer was.
                         session.release();
                         if (!end)
                             session.cancel();
                     });
#else
    (void)book;
    (void)documents;
    (void)context;
#endif
}
