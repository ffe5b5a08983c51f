// Field is declared with its table, whose records hold its values.
#include "model/RecordTable.h"

#include "text/FieldText.h"
#include "util/AppError.h"

#include <cmath>

namespace {

// Interned flag texts: most text fields of a bill are "Y", "N" or empty, and
// sharing them keeps thousands of records small.
QString interned(const QString &text)
{
    static const QString yes = QStringLiteral("Y");
    static const QString no = QStringLiteral("N");
    if (text.size() == 1) {
        if (text.at(0) == u'Y')
            return yes;
        if (text.at(0) == u'N')
            return no;
    }
    return text;
}

// A stored value as a number: an empty one is 0, and a text is read by fromText.
template<typename Value, typename FromText> double numberOf(const Value &v, FromText fromText)
{
    if (const auto *d = std::get_if<double>(&v))
        return *d;
    if (const auto *i = std::get_if<qint32>(&v))
        return *i;
    if (const auto *s = std::get_if<QString>(&v))
        return fromText(*s);
    return 0;
}

} // namespace

Field::Field(RecordTable *table, int index, FieldDef def)
    : m_table(table)
    , m_index(index)
    , m_def(std::move(def))
{
}

bool Field::IsNull() const
{
    return std::holds_alternative<std::monostate>(m_table->valueOf(m_index));
}

void Field::Clear()
{
    m_table->setValue(*this, std::monostate());
}

QString Field::AsString() const
{
    const auto &v = m_table->valueOf(m_index);
    if (const auto *s = std::get_if<QString>(&v))
        return *s;
    if (const auto *i = std::get_if<qint32>(&v))
        return FieldText::integerToText(*i);
    if (const auto *d = std::get_if<double>(&v)) {
        switch (m_def.kind) {
        case FieldKind::Date:
            return FieldText::dateToText(*d);
        case FieldKind::DateTime:
            return FieldText::dateTimeToText(*d);
        default:
            return FieldText::floatToText(*d);
        }
    }
    return QString();
}

void Field::SetAsString(const QString &text)
{
    if (text.isEmpty()) {
        Clear();
        return;
    }
    switch (m_def.kind) {
    case FieldKind::String:
        // A flag keeps its one character. A longer text is kept whole: the width is
        // what an editor lets a person type, and a text that came longer from a file
        // is the user's and stays as it is.
        m_table->setValue(*this, interned(m_def.size == 1 ? FieldText::cutToWidth(text, 1) : text));
        break;
    case FieldKind::Integer:
        m_table->setValue(*this, FieldText::textToInteger(text, m_def.name));
        break;
    case FieldKind::Float:
        m_table->setValue(*this, FieldText::textToFloat(text, m_def.name));
        break;
    case FieldKind::Date:
        m_table->setValue(*this, FieldText::textToDate(text));
        break;
    case FieldKind::DateTime:
        m_table->setValue(*this, FieldText::textToDateTime(text));
        break;
    }
}

qint32 Field::AsInteger() const
{
    const auto &v = m_table->valueOf(m_index);
    if (const auto *i = std::get_if<qint32>(&v))
        return *i;
    if (const auto *d = std::get_if<double>(&v))
        return qint32(std::llround(*d));
    if (const auto *s = std::get_if<QString>(&v))
        return FieldText::textToInteger(*s, m_def.name);
    return 0;
}

void Field::SetAsInteger(qint32 value)
{
    switch (m_def.kind) {
    case FieldKind::Integer:
        m_table->setValue(*this, value);
        break;
    case FieldKind::String:
        SetAsString(FieldText::integerToText(value));
        break;
    default:
        m_table->setValue(*this, double(value));
        break;
    }
}

double Field::AsFloat() const
{
    return numberOf(m_table->valueOf(m_index),
                    [this](const QString &s) { return FieldText::textToFloat(s, m_def.name); });
}

void Field::SetAsFloat(double value)
{
    switch (m_def.kind) {
    case FieldKind::Integer:
        m_table->setValue(*this, qint32(std::llround(value)));
        break;
    case FieldKind::String:
        SetAsString(FieldText::floatToText(value));
        break;
    case FieldKind::Date:
        // A date field holds whole days, however it is given its value.
        m_table->setValue(*this, std::floor(value));
        break;
    default:
        m_table->setValue(*this, value);
        break;
    }
}

double Field::AsDateTime() const
{
    return numberOf(m_table->valueOf(m_index),
                    [](const QString &s) { return FieldText::textToDateTime(s); });
}

void Field::SetAsDateTime(double value)
{
    SetAsFloat(value);
}

QString Field::DisplayText() const
{
    if (m_def.money && !IsNull())
        return FieldText::formatMoney(AsFloat());
    return AsString();
}

bool Field::IsFlagSet() const
{
    const auto *s = std::get_if<QString>(&m_table->valueOf(m_index));
    return s && s->size() == 1 && s->at(0) == u'Y';
}
