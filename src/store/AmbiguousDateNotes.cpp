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
    const QString path = folder + name;
    const QString shownText = text.simplified();
    const QString readText = words.toString(readAs, format);
    const QString otherText = words.toString(other, format);
    const QString line =
        payee.trimmed().isEmpty()
            //: %1 file, %2 key, %3 value, %4 and %5 the two days it may mean
            ? tr("%1, key %2, value \"%3\": read as %4, not %5.")
                  .arg(path, field.FieldName(), shownText, readText, otherText)
            //: %1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean
            : tr("\"%1\" in %2, key %3, value \"%4\": read as %5, not %6.")
                  .arg(payee.simplified(), path, field.FieldName(), shownText, readText, otherText);
    m_notes.append({name, line});
}

QStringList AmbiguousDateNotes::lines() const
{
    QStringList lines;
    for (const auto &note : m_notes)
        lines << note.second;
    return lines;
}
