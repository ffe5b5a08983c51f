#pragma once

#include "store/BillFileReader.h"

#include <QByteArray>
#include <QString>

class RecordTable;

// The bill being edited, held against its file when another program changed the file
// since this program last read or wrote it. disk is a table of one record at most that
// the file is read into; loader reads it without taking it for the bill's version.
namespace EditMerge {

// What the post of the bill does with its file.
enum class Fate {
    Write,
    // Deleted elsewhere: held in the window, unwritten, until the user says whether to
    // keep it, so that nothing typed is lost without being asked.
    Hold,
    // Archived elsewhere: the bill leaves the open bills without being written.
    ArchivedElsewhere,
};
// The fate of the bill being edited, whose file named name is gone.
Fate fateOfVanished(RecordTable &bills, const QString &billsFolder, const QString &historyFolder,
                    const QString &name);

// What to tell the user of the bill being edited, whose file another program added,
// changed or removed meanwhile; empty when the file holds what the bill held.
QString changedElsewhere(RecordTable &bills, RecordTable &disk, const QString &billsFolder,
                         const QString &historyFolder, const QString &name,
                         const BillFileReader::RecordLoader &loader);

// Merges the file into the edit field by field. A field only the file changed is taken
// from it; where both changed one, the user's value wins and the file's version,
// fileBytes, is kept beside the bill as a conflict copy. Of a day each announced the
// bill, the later one holds. A file that cannot be read is left out of it.
void mergeChangedFile(RecordTable &bills, RecordTable &disk, const QString &folder,
                      const QString &name, const QByteArray &fileBytes,
                      const BillFileReader::RecordLoader &loader);

// Whether the file holds other values than the bill held when its edit began; true
// when it cannot be read.
bool fileDiffersFromEdit(RecordTable &bills, RecordTable &disk, const QString &folder,
                         const QString &name, const BillFileReader::RecordLoader &loader);

} // namespace EditMerge
