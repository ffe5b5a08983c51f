#include "ui/editors/DbSpinBox.h"

#include "text/FieldText.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include <limits>

DbSpinBox::DbSpinBox(RecordTable &table, const QString &fieldName, QWidget *parent)
    : QSpinBox(parent)
    , m_link(table, fieldName, [this] { refresh(); })
{
    // Plain digits as in the bill files, never grouped.
    setLocale(QLocale::c());
    setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    // Runs after the box has read the text into its value.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_refreshing)
            userTextChanged(text);
    });
    refresh();
}

QValidator::State DbSpinBox::validate(QString &input, int &pos) const
{
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int DbSpinBox::valueFromText(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return value();
    return QSpinBox::valueFromText(text);
}

QString DbSpinBox::textFromValue(int value) const
{
    return m_empty ? QString() : FieldText::integerToText(value);
}

void DbSpinBox::stepBy(int steps)
{
    // Stepping from an empty box starts at zero.
    if (m_empty) {
        m_empty = false;
        const QSignalBlocker blocker(this);
        setValue(0);
    }
    QSpinBox::stepBy(steps);
    // At the end of the range the text may not change; write what is shown.
    if (!m_refreshing)
        userTextChanged(lineEdit()->text());
}

void DbSpinBox::userTextChanged(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        m_empty = true;
        const Field &field = m_link.field();
        if (m_link.hasRecord() && !field.IsNull())
            m_link.write([](Field &f) { f.Clear(); });
        return;
    }
    QString input = text;
    int pos = 0;
    if (QSpinBox::validate(input, pos) != QValidator::Acceptable)
        return; // a lone sign on the way to a number
    m_empty = false;
    const int number = QSpinBox::valueFromText(input);
    const Field &field = m_link.field();
    if (m_link.hasRecord() && !field.IsNull() && field.AsInteger() == number)
        return;
    m_link.write([number](Field &f) { f.SetAsInteger(number); });
}

void DbSpinBox::refresh()
{
    if (isEnabled() != m_link.active())
        setEnabled(m_link.active());
    const Field &field = m_link.field();
    const bool empty = !m_link.hasRecord() || field.IsNull();
    const int number = empty ? 0 : field.AsInteger();
    m_refreshing = true;
    {
        const QSignalBlocker blocker(this);
        m_empty = empty;
        setValue(number);
        const QString shown = textFromValue(number);
        // Keep the cursor when the text is already right (the user is typing it).
        if (lineEdit()->text() != shown)
            lineEdit()->setText(shown);
    }
    m_refreshing = false;
}
