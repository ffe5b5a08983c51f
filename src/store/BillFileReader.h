#pragma once

#include "store/IniFile.h"

#include <QString>
#include <QStringList>

// Finding and reading the files of a bills or history folder.
namespace BillFileReader {

// Files larger than this are not bill files; they are reported instead of read.
constexpr qint64 kMaxFileSize = 1024 * 1024;

enum Status { Ok, Vanished, Unreadable };

struct Result {
    Status status = Ok;
    IniFile ini;
    QString error;
};

// Names matching "*.duelark" (hidden ones included) in the order the folder lists them.
// With leftovers, also the names of temporary files that an interrupted save of a
// bill file left in the folder.
QStringList ListFolder(const QString &folder, QStringList *leftovers = nullptr);
// Removes the leftovers ListFolder found; they hold nothing that is not elsewhere.
void RemoveLeftovers(const QString &folder, const QStringList &leftovers);

// Reads a bill file. A file that is gone gives Vanished; one that is not a regular
// file, cannot be opened, is too large, or holds bytes that are not text gives
// Unreadable with the reason, and is never opened for writing.
Result Read(const QString &path);

} // namespace BillFileReader
