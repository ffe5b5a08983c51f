#include "store/BillFileProblem.h"

#include "text/FieldText.h"

namespace BillFileReader {

QString Problem(const QString &path, const QString &payee, const QString &reason,
                const QString &key, const QString &value)
{
    QString line;
    // A payee of several lines must not break the message into lines of its own.
    if (!payee.trimmed().isEmpty())
        line = u'"' + payee.simplified() + QStringLiteral("\" in ");
    line += path;
    if (!key.isEmpty())
        line += QStringLiteral(", key %1, value \"%2\"")
                    .arg(key, FieldText::cutToWidth(value.simplified(), 100));
    return line + QStringLiteral(": ") + reason + QStringLiteral(". Left as it is.");
}

} // namespace BillFileReader
