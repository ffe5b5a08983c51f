#include "schedule/ArchiveAndCreateNext.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "schedule/PeriodArithmetic.h"

#include <QHash>
#include <QVariant>

#include <vector>

namespace {

// The stored values of the record being edited, each by its kind, so that an edit
// that was set aside can be made again exactly (a due date keeps its fraction).
class EditedValues {
public:
    explicit EditedValues(const RecordTable &table)
    {
        for (const auto &field : table.Fields()) {
            QVariant value;
            if (!field->IsNull()) {
                switch (field->DataType()) {
                case FieldKind::String:
                    value = field->AsString();
                    break;
                case FieldKind::Integer:
                    value = field->AsInteger();
                    break;
                case FieldKind::Float:
                case FieldKind::Date:
                case FieldKind::DateTime:
                    value = field->AsFloat();
                    break;
                }
            }
            m_values.push_back(value);
        }
    }

    void restore(RecordTable &table) const
    {
        for (const auto &field : table.Fields()) {
            if (field->Def().calculated)
                continue;
            const QVariant &value = m_values[size_t(field->Index())];
            if (!value.isValid())
                field->Clear();
            else if (value.typeId() == QMetaType::QString)
                field->SetAsString(value.toString());
            else if (value.typeId() == QMetaType::Int)
                field->SetAsInteger(value.toInt());
            else
                field->SetAsFloat(value.toDouble());
        }
    }

private:
    std::vector<QVariant> m_values;
};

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

    // Everything but the file name, as the bill stands now (an unsaved edit included).
    QHash<QString, QString> snapshot;
    for (const auto &field : f) {
        if (field->Index() != Filename && !field->IsNull())
            snapshot.insert(field->FieldName(), field->AsString());
    }
    const int period = f[Period]->AsInteger();
    if (period == 0) {
        f[Archived]->SetAsString(QStringLiteral("Y"));
        bills.Post();
        return;
    }

    // The next occurrence is stored before the paid bill leaves the bills folder, so
    // that a crash in between leaves the bill open twice, never not at all. The edit
    // is set aside meanwhile and made again for the archive.
    const EditedValues edited(bills);
    const bool wasNew = bills.GetState() == RecordTable::State::Insert;
    const Bookmark paidBill = bills.GetBookmark();
    auto reopenPaidBill = [&] {
        if (wasNew) {
            bills.Append();
        } else {
            bills.GotoBookmark(paidBill);
            bills.Edit();
        }
        edited.restore(bills);
    };
    bills.Cancel();

    bills.Append();
    const Bookmark next = bills.GetBookmark();
    bool archiving = false;
    try {
        for (const auto &field : f)
            field->SetAsString(snapshot.value(field->FieldName()));
        f[Received]->SetAsString(QStringLiteral("N"));
        f[Paid]->SetAsString(QStringLiteral("N"));
        f[Archived]->SetAsString(QStringLiteral("N"));
        f[Notes]->Clear();
        f[DueDate]->SetAsDateTime(
            AdvanceDate(f[DueDate]->AsDateTime(), quint8(f[Period]->AsInteger())));
        bills.Post();

        reopenPaidBill();
        f[Archived]->SetAsString(QStringLiteral("Y"));
        archiving = true;
        bills.Post();
    } catch (...) {
        // A bill that is still open gets no next occurrence: take it back, file and all.
        try {
            const Bookmark failed = bills.GetBookmark();
            if (bills.IsEditing())
                bills.Cancel();
            if (bills.GotoBookmark(next))
                bills.Delete();
            if (archiving)
                bills.GotoBookmark(failed);
            else
                reopenPaidBill(); // the user's edit, as it was before the click
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    bills.GotoBookmark(next);
}
