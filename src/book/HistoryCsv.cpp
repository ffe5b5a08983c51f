#include "book/HistoryCsv.h"

#include "model/RecordTable.h"
#include "text/FieldText.h"
#include "util/DateValue.h"

#include <cmath>

namespace {

bool dateInRange(double value)
{
    return std::isfinite(value) && value >= DateValue::minimum() &&
           value < DateValue::maximum() + 1;
}

// A spreadsheet takes a cell that starts with one of these for a formula (a tab or a
// carriage return may hide one behind it), however the cell is quoted.
bool readsAsFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\r';
}

// The field's value as CSV text; false when it had a value that cannot be written.
// Only text a user typed (a payee, notes) can start like a formula: amounts and dates
// are written here from numbers, so "-12.5" stays a number for the spreadsheet. Such
// text gets a leading "'", which shows it as text, and its quotes.
bool fieldText(const Field &field, QString &text, bool &asText)
{
    text.clear();
    asText = false;
    if (field.IsNull())
        return true;
    switch (field.DataType()) {
    case FieldKind::Date:
    case FieldKind::DateTime: {
        const double value = field.AsDateTime();
        if (!dateInRange(value))
            return false;
        text = DateValue::hasTimeOfDay(value)
                   ? DateValue::toDateTime(value).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                   : DateValue::toDate(value).toString(Qt::ISODate);
        return true;
    }
    case FieldKind::Float: {
        const double value = field.AsFloat();
        if (!std::isfinite(value))
            return false;
        text = FieldText::floatToText(value, RegionalSettings::invariant());
        return true;
    }
    default:
        text = field.AsString();
        asText = readsAsFormula(text);
        if (asText)
            text.prepend(u'\'');
        return true;
    }
}

} // namespace

QByteArray HistoryCsv::quoted(const QString &value, bool always)
{
    QByteArray bytes = value.toUtf8();
    if (always || bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') ||
        bytes.contains('\n')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

QByteArray HistoryCsv::build(RecordTable &history, int *emptied)
{
    int bad = 0;
    QByteArray csv;
    const auto &fields = history.Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        csv += (i ? "," : "") + quoted(fields[i]->FieldName());
    csv += "\r\n";
    QString text;
    bool asText = false;
    for (int row = 0; row < history.RecordCount(); ++row) {
        history.WithRow(row, [&] {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (!fieldText(*fields[i], text, asText))
                    ++bad;
                csv += (i ? "," : "") + quoted(text, asText);
            }
        });
        csv += "\r\n";
    }
    if (emptied)
        *emptied = bad;
    return csv;
}
