#include "schedule/ArchiveAndCreateNext.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "schedule/PeriodArithmetic.h"

#include <QHash>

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

    // Everything but the file name, as the bill stands now (an unsaved edit included).
    QHash<QString, QString> snapshot;
    for (const auto &field : f) {
        if (field->Index() != Filename && !field->IsNull())
            snapshot.insert(field->FieldName(), field->AsString());
    }
    const int period = f[Period]->AsInteger();

    f[Archived]->SetAsString(QStringLiteral("Y"));
    bills.Post();
    if (period == 0)
        return;

    bills.Append();
    for (const auto &field : f)
        field->SetAsString(snapshot.value(field->FieldName()));
    f[Received]->SetAsString(QStringLiteral("N"));
    f[Paid]->SetAsString(QStringLiteral("N"));
    f[Archived]->SetAsString(QStringLiteral("N"));
    f[Notes]->Clear();
    f[DueDate]->SetAsDateTime(AdvanceDate(f[DueDate]->AsDateTime(), quint8(f[Period]->AsInteger())));
    bills.Post();
}
