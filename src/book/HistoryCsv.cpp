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

// One CSV line being written. A cell that had a value that cannot be written is
// left empty and counted. Only text a user typed (a payee, notes) can start like a
// formula: amounts and dates are written here from numbers, so "-12.5" stays a number
// for the spreadsheet. Such text gets a leading "'", which shows it as text, and its
// quotes. The cells follow the table's fields, each written as its kind asks.
class CsvLine {
public:
    CsvLine(QByteArray &csv, int &emptied)
        : m_csv(csv)
        , m_emptied(emptied)
    {
    }
    ~CsvLine() { m_csv += "\r\n"; }

    void heading(const QString &name) { cell(name); }
    void value(const Field &field)
    {
        std::optional<double> number;
        if (field.DataType() != FieldKind::String && !field.IsNull())
            number = field.AsFloat();
        switch (field.DataType()) {
        case FieldKind::String:
            return text(field.AsString());
        case FieldKind::Integer:
            return cell(number ? QString::number(field.AsInteger()) : QString());
        case FieldKind::Float:
            return amount(number);
        case FieldKind::Date:
        case FieldKind::DateTime:
            return date(number);
        }
    }

private:
    void date(const std::optional<double> &value)
    {
        if (!value)
            return cell(QString());
        if (!dateInRange(*value))
            return emptied();
        cell(DateValue::hasTimeOfDay(*value)
                 ? DateValue::toDateTime(*value).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                 : DateValue::toDate(*value).toString(Qt::ISODate));
    }
    void amount(const std::optional<double> &value)
    {
        if (!value)
            return cell(QString());
        if (!std::isfinite(*value))
            return emptied();
        cell(FieldText::floatToText(*value, RegionalSettings::invariant()));
    }
    void text(const QString &value)
    {
        if (readsAsFormula(value))
            cell(u'\'' + value, true);
        else
            cell(value);
    }
    void emptied()
    {
        ++m_emptied;
        cell(QString());
    }
    void cell(const QString &text, bool asText = false)
    {
        m_csv += (m_first ? "" : ",") + HistoryCsv::quoted(text, asText);
        m_first = false;
    }

    QByteArray &m_csv;
    int &m_emptied;
    bool m_first = true;
};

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
    {
        CsvLine header(csv, bad);
        for (const auto &field : fields)
            header.heading(field->FieldName());
    }
    for (int row = 0; row < history.RecordCount(); ++row) {
        history.WithRow(row, [&] {
            CsvLine line(csv, bad);
            for (const auto &field : fields)
                line.value(*field);
        });
    }
    if (emptied)
        *emptied = bad;
    return csv;
}
