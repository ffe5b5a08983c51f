#pragma once

#include "store/FolderListing.h"

#include <QString>
#include <QStringList>

// Finding the bill files of a bills or history folder; reading them is the rest
// of BillFileReader.
namespace BillFileReader {

// Names matching "*.duelark" (hidden ones included) in the order the folder lists them.
// With leftovers, also the names of temporary files that an interrupted save of a
// bill file left in the folder. With problems, a line for each such name that is
// not read: a folder, a link that points to nothing or to a file outside the folder
// (which a save would overwrite); and one for a folder that cannot be listed.
// The conflict copies a synchronisation program made are never among the names;
// with conflicts, they are listed there. With listed, every "*.duelark" name of the
// folder, whatever it names, with its inode number (see ReadFolder).
QStringList ListFolder(const QString &folder, QStringList *leftovers = nullptr,
                       QStringList *problems = nullptr, QStringList *conflicts = nullptr,
                       FolderListing *listed = nullptr);
// The conflict copies among the names ListFolder would look at, as it gives them
// with conflicts; a folder of thousands of bills is listed without reading every name.
QStringList ListConflicts(const QString &folder);
// Removes the leftovers ListFolder found; they hold nothing that is not elsewhere.
void RemoveLeftovers(const QString &folder, const QStringList &leftovers);
// Why a bill file name that is a link cannot be read, empty when it can: the link
// must point to a file in the folder, canonicalFolder, itself.
QString LinkProblem(const QString &path, const QString &canonicalFolder);

} // namespace BillFileReader
