#pragma once

#include <QString>

namespace BillFileReader {

// One line of the message about files that could not be read: the payee when
// known, the full path, the key and value that failed when there is one, the
// reason, and that the file was left as it is.
QString Problem(const QString &path, const QString &payee, const QString &reason,
                const QString &key = {}, const QString &value = {});

} // namespace BillFileReader
