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

// The field's value as CSV text; false when it had a value that cannot be written.
bool fieldText(const Field &field, QString &text)
{
    text.clear();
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
        return true;
    }
}

} // namespace

QByteArray HistoryCsv::quoted(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') ||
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
    for (int row = 0; row < history.RecordCount(); ++row) {
        history.WithRow(row, [&] {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (!fieldText(*fields[i], text))
                    ++bad;
                csv += (i ? "," : "") + quoted(text);
            }
        });
        csv += "\r\n";
    }
    if (emptied)
        *emptied = bad;
    return csv;
}
