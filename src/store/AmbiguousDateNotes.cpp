#include "store/AmbiguousDateNotes.h"

#include "model/RecordTable.h"
#include "text/DateTexts.h"
#include "text/FieldText.h"
#include "util/DateValue.h"

#include <QLocale>

void AmbiguousDateNotes::start()
{
    m_notes.clear();
    m_noting = true;
}

void AmbiguousDateNotes::forget(const QString &name)
{
    m_notes.removeIf([&name](const auto &note) { return note.first == name; });
}

void AmbiguousDateNotes::note(const Field &field, const QString &text,
                              const BillFileReader::Result &read, const QString &folder,
                              const QString &name)
{
    if ((field.DataType() != FieldKind::Date && field.DataType() != FieldKind::DateTime) ||
        field.IsNull())
        return;
    // Written exactly as the current format writes that day, it most likely was.
    const double value = field.AsDateTime();
    if (text == (field.DataType() == FieldKind::Date
                     ? FieldText::dateToText(value, read.settings())
                     : FieldText::dateTimeToText(value, read.settings())))
        return;
    const QDate readAs = DateValue::toDate(value);
    const QDate other = DateTexts::otherReading(text, readAs, read.settings());
    if (!other.isValid())
        return;
    // Month names in words, which no regional format reads two ways.
    const QLocale words = QLocale::c();
    const QString format = QStringLiteral("d MMMM yyyy");
    const QString payee = read.ini.readString(kMainSection, QStringLiteral("Name"), QString());
    QString line;
    if (!payee.trimmed().isEmpty())
        line = u'"' + payee.simplified() + QStringLiteral("\" in ");
    line += QStringLiteral("%1, key %2, value \"%3\": read as %4, not %5.")
                .arg(folder + name, field.FieldName(), text.simplified(),
                     words.toString(readAs, format), words.toString(other, format));
    m_notes.append({name, line});
}

QStringList AmbiguousDateNotes::lines() const
{
    QStringList lines;
    for (const auto &note : m_notes)
        lines << note.second;
    return lines;
}
