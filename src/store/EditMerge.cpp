#include "store/EditMerge.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "store/DataFolderGate.h"
#include "store/SyncConflictName.h"

#include <QCoreApplication>
#include <QFileInfo>

void EditMerge::mergeChangedFile(RecordTable &bills, RecordTable &disk, const QString &folder,
                                 const QString &name, const QByteArray &fileBytes,
                                 const BillFileReader::RecordLoader &loader)
{
    QStringList problems;
    if (!BillFileReader::ReadFile(disk, folder, name, BillTables::Filename, loader, problems))
        return;
    bool conflict = false;
    for (const auto &field : bills.Fields()) {
        const int i = field->Index();
        if (field->Tag() != 0 || field->Def().calculated)
            continue;
        const QString before = bills.TextBeforeEdit(i);
        const QString mine = field->AsString();
        const QString theirs = disk.Fields()[size_t(i)]->AsString();
        if (theirs == before || theirs == mine)
            continue;
        if (i == BillTables::LastNotified) {
            // Announced on both machines: the later day holds for both.
            if (disk.Fields()[size_t(i)]->AsDateTime() > field->AsDateTime())
                field->SetAsString(theirs);
        } else if (mine == before) {
            field->SetAsString(theirs);
        } else {
            conflict = true;
        }
    }
    disk.Delete();
    if (conflict) {
        // The other machine's version stays beside the bill for the user to settle,
        // under a name no earlier copy has.
        for (int n = 1; n <= 100; ++n) {
            const QString device =
                n == 1 ? QStringLiteral("DUELARK") : QStringLiteral("DUELARK%1").arg(n);
            if (DataFolderGate::WriteNew(folder, SyncConflictName::make(name, device), fileBytes) !=
                DataFolderGate::NewFile::Taken)
                break;
        }
    }
}

bool EditMerge::fileDiffersFromEdit(RecordTable &bills, RecordTable &disk, const QString &folder,
                                    const QString &name, const BillFileReader::RecordLoader &loader)
{
    // The notice is for another machine's change, not for this program's own last save.
    QStringList problems;
    if (!BillFileReader::ReadFile(disk, folder, name, BillTables::Filename, loader, problems))
        return true;
    bool differs = false;
    for (const auto &field : bills.Fields()) {
        if (field->Tag() == 0 && !field->Def().calculated &&
            disk.Fields()[size_t(field->Index())]->AsString() !=
                bills.TextBeforeEdit(field->Index()))
            differs = true;
    }
    disk.Delete();
    return differs;
}

EditMerge::Fate EditMerge::fateOfVanished(RecordTable &bills, const QString &billsFolder,
                                          const QString &historyFolder, const QString &name)
{
    // Without its folder the bill was not deleted: the save puts the folder back, or
    // says why it cannot.
    if (!QFileInfo(billsFolder).isDir())
        return Fate::Write;
    if (QFileInfo::exists(historyFolder + name))
        return Fate::ArchivedElsewhere;
    // Archiving it is the user's own word on it: its record goes to the history.
    return bills.Fields()[BillTables::Archived]->IsFlagSet() ? Fate::Write : Fate::Hold;
}

QString EditMerge::changedElsewhere(RecordTable &bills, RecordTable &disk,
                                    const QString &billsFolder, const QString &historyFolder,
                                    const QString &name, const BillFileReader::RecordLoader &loader)
{
    if (!QFileInfo::exists(billsFolder + name))
        return QFileInfo::exists(historyFolder + name)
                   ? QCoreApplication::translate(
                         "EditMerge", "This bill was archived on another machine. It is on the "
                                      "History page and will not be saved here again.")
                   : QCoreApplication::translate(
                         "EditMerge", "This bill was deleted elsewhere. Saving it asks whether to "
                                      "keep it.");
    if (fileDiffersFromEdit(bills, disk, billsFolder, name, loader))
        return QCoreApplication::translate(
            "EditMerge", "This bill was changed elsewhere. What you typed here is kept, and "
                         "saving it merges the two.");
    return QString();
}
