#include "store/BillFileProblem.h"

#include "text/FieldText.h"

#include <QCoreApplication>

namespace BillFileReader {

QString Problem(const QString &path, const QString &payee, const QString &reason,
                const QString &key, const QString &value)
{
    // A payee of several lines must not break the message into lines of its own.
    const QString shownPayee = payee.simplified();
    const QString shownValue = FieldText::cutToWidth(value.simplified(), 100);
    if (!payee.trimmed().isEmpty()) {
        if (!key.isEmpty())
            //: %1 payee, %2 file, %3 key, %4 value, %5 reason
            return QCoreApplication::translate(
                       "BillFileProblem", "\"%1\" in %2, key %3, value \"%4\": %5. Left as it is.")
                .arg(shownPayee, path, key, shownValue, reason);
        //: %1 payee, %2 file, %3 reason
        return QCoreApplication::translate("BillFileProblem", "\"%1\" in %2: %3. Left as it is.")
            .arg(shownPayee, path, reason);
    }
    if (!key.isEmpty())
        //: %1 file, %2 key, %3 value, %4 reason
        return QCoreApplication::translate("BillFileProblem",
                                           "%1, key %2, value \"%3\": %4. Left as it is.")
            .arg(path, key, shownValue, reason);
    //: %1 file, %2 reason
    return QCoreApplication::translate("BillFileProblem", "%1: %2. Left as it is.")
        .arg(path, reason);
}

} // namespace BillFileReader
