/*
 * Carries single-key edits of bills towards their files and takes back in the table those that did
 * not get there. The old texts are noted before a post, the current values become key changes, and
 * after a failed write the old texts wait under the bill's file name until undoUnwritten puts them
 * back. The first error message waits there too.
 */
#include "store/OwnNotes.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/DataFolderGate.h"
#include "store/RecordFile.h"

void OwnNotes::rememberBefore(RecordTable &bills)
{
    m_before.clear();
    for (const QString &key : std::as_const(m_keys)) {
        if (const Field *field = bills.FindField(key))
            m_before.append({field->Index(), bills.TextBeforeEdit(field->Index())});
    }
}

QList<IniKeyChange> OwnNotes::changes(const RecordTable &bills,
                                      const RegionalSettings &settings) const
{
    QList<IniKeyChange> changes;
    for (const QString &key : std::as_const(m_keys)) {
        const Field *field = bills.FindField(key);
        if (!field)
            continue;
        // A null field with tag 2 loses its line; a null field with another tag keeps its key with
        // an empty text.
        if (field->IsNull() && field->Tag() == 2)
            changes.append({field->FieldName(), std::nullopt});
        else
            changes.append({field->FieldName(), RecordFile::textIn(*field, settings)});
    }
    return changes;
}

void OwnNotes::unwritten(const QString &name, const QString &path, const KeyTexts &before)
{
    // The earliest values count when one bill's notes failed twice in a pass.
    if (!m_unwritten.contains(name))
        m_unwritten.insert(name, before);
    failed(DataFolderGate::UnableToWrite(path));
}

void OwnNotes::failed(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
}

QString OwnNotes::undoUnwritten(RecordTable &bills)
{
    // Taken out as it is read, so a second call does not undo the same notes again.
    const QHash<QString, KeyTexts> unwritten = std::exchange(m_unwritten, {});
    if (unwritten.isEmpty())
        return std::exchange(m_error, QString());
    FrozenCursor cursor(bills);
    SuspendedPostSteps inMemory(bills);
    for (auto it = unwritten.cbegin(); it != unwritten.cend(); ++it) {
        const int row = bills.FindRow(BillTables::Filename, it.key());
        // A bill no longer in the table has nothing to put back.
        if (row < 0)
            continue;
        bills.MoveTo(row);
        bills.Edit();
        for (const auto &[index, text] : it.value())
            bills.Fields()[size_t(index)]->SetAsString(text);
        bills.Post();
    }
    return std::exchange(m_error, QString());
}
