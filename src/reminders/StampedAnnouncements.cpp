#include "reminders/StampedAnnouncements.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "store/BillStore.h"
#include "util/AppError.h"
#include "util/AtomicFileBatch.h"

QList<Announcement> StampAnnouncements(RecordTable &bills, BillStore &store, double today,
                                       QString &error)
{
    QList<Announcement> announced;
    {
        OwnNotes::KeysOnly stamp(store.Notes(),
                                 {bills.Fields()[BillTables::LastNotified]->FieldName()});
        AtomicFileBatch::Hold together(store.Writes());
        try {
            announced = SelectAnnouncements(bills, today);
        } catch (const AppError &e) {
            if (error.isEmpty())
                error = e.message();
        }
        // Also after a failure: the stamps written so far are put in place, or named as
        // not written, so that each bill shows what its file holds.
        try {
            store.placeKeptFiles();
        } catch (const AppError &e) {
            if (error.isEmpty())
                error = e.message();
        }
    }
    const QString unwritten = store.UndoUnwrittenNotes();
    if (error.isEmpty())
        error = unwritten;
    return announced;
}
