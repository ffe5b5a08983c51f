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
    enum Choice { Retry, SaveElsewhere, QuitWithout };
    while (book.HasUnsaved()) {
        const QStringList bills = book.UnsavedBills();
        const int choice = AppChoiceBox(
            bills.size() == 1
                ? QStringLiteral("This bill could not be saved. Its changes are only in this "
                                 "window and are lost when Duelark ends.")
                : QStringLiteral("These %1 bills could not be saved. Their changes are only in "
                                 "this window and are lost when Duelark ends.")
                      .arg(bills.size()),
            bills.join(u'\n'),
            {QStringLiteral("&Retry"), QStringLiteral("Save &Elsewhere..."),
             QStringLiteral("&Quit Without Saving")});
        switch (choice) {
        case Retry:
            runGuarded([&book] { book.SaveUnsaved(); });
            break;
        case SaveElsewhere: {
            const QString folder =
                ChooseFolder(QStringLiteral("Select a folder to save the bills in"), documents);
            if (folder.isEmpty())
                break;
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
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, context,
                     [&book, documents](QSessionManager &session) {
                         if (!book.HasUnsaved() || !session.allowsInteraction())
                             return;
                         const bool end = mayEndWithUnsaved(book, documents);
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
