#include "schedule/ArchiveAndCreateNext.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "schedule/PeriodArithmetic.h"

#include <QHash>

#include <utility>

namespace {

// Ends the edit in memory only: the bound controls hand over what they still hold
// and the record is stored in the table, but no file is written or named.
void postInMemory(RecordTable &bills)
{
    SuspendedPostSteps suspended(bills);
    bills.Post();
}

} // namespace

void SaveOrArchive(RecordTable &bills)
{
    using namespace BillTables;
    if (!bills.IsEditing())
        return;
    const auto &f = bills.Fields();
    if (!f[Paid]->IsFlagSet() || f[Archived]->IsFlagSet()) {
        bills.Post();
        return;
    }
    if (f[Period]->AsInteger() == 0) {
        const QString archivedBefore = f[Archived]->AsString();
        f[Archived]->SetAsString(QStringLiteral("Y"));
        try {
            bills.Post();
        } catch (...) {
            // Not archived: the edit is pending again as before the click.
            try {
                if (bills.CurrentRow() >= 0 && !bills.IsEditing() &&
                    bills.Fields()[Archived]->IsFlagSet()) {
                    bills.Edit();
                    f[Archived]->SetAsString(archivedBefore);
                }
            } catch (...) {
                // The first error is the one to report.
            }
            throw;
        }
        return;
    }

    // The next occurrence is stored before the paid bill leaves the bills folder, so
    // that a crash in between leaves the bill open twice, never not at all. Until its
    // archive the paid bill's file stays as it was.
    postInMemory(bills);
    const Bookmark paidBill = bills.GetBookmark();

    // Everything but the file name, as the bill stands now (an unsaved edit included).
    QHash<QString, QString> snapshot;
    for (const auto &field : f) {
        if (field->Index() != Filename && !field->IsNull())
            snapshot.insert(field->FieldName(), field->AsString());
    }

    bills.Append();
    const Bookmark next = bills.GetBookmark();
    try {
        for (const auto &field : f)
            field->SetAsString(snapshot.value(field->FieldName()));
        f[Received]->SetAsString(QStringLiteral("N"));
        f[Paid]->SetAsString(QStringLiteral("N"));
        f[Archived]->SetAsString(QStringLiteral("N"));
        f[Notes]->Clear();
        // A snooze put off this occurrence's reminders, not the next one's.
        f[SnoozedUntil]->Clear();
        f[DueDate]->SetAsDateTime(
            AdvanceDate(f[DueDate]->AsDateTime(), quint8(f[Period]->AsInteger())));
        bills.Post();

        bills.GotoBookmark(paidBill);
        bills.Edit();
        f[Archived]->SetAsString(QStringLiteral("Y"));
        bills.Post();
    } catch (...) {
        // A bill that is still open gets no next occurrence: take it back, file and all.
        // Where its file cannot be removed it stays, so that the list shows what the
        // folder holds. The first error is the one to report.
        try {
            if (bills.IsEditing())
                bills.Cancel();
            if (bills.GotoBookmark(next))
                bills.Delete();
        } catch (...) {
        }
        // The user's edit, pending again as before the click, so that it is saved; a
        // failed archive leaves the bill as open as it was.
        try {
            if (bills.GotoBookmark(paidBill)) {
                bills.Edit();
                f[Paid]->SetAsString(QStringLiteral("Y"));
                f[Archived]->SetAsString(snapshot.value(f[Archived]->FieldName()));
            }
        } catch (...) {
        }
        throw;
    }
    bills.GotoBookmark(next);
}
