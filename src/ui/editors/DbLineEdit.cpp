#include "ui/editors/DbLineEdit.h"

#include <QSignalBlocker>

#include <algorithm>

DbLineEdit::DbLineEdit(RecordTable &table, const QString &fieldName, QWidget *parent)
    : QLineEdit(parent)
    , m_link(table, fieldName, [this] { refresh(); })
{
    if (m_link.field().Size() > 0)
        setMaxLength(m_link.field().Size());
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_link.write([&text](Field &field) { field.SetAsString(text); });
    });
    refresh();
}

void DbLineEdit::refresh()
{
    if (isEnabled() != m_link.active())
        setEnabled(m_link.active());
    const QString shown = m_link.hasRecord() ? m_link.field().DisplayText() : QString();
    // Typing stops at the field's width; a text that came longer is shown whole and
    // may be shortened. What the user's own typing wrote does not move the limit.
    if (m_link.field().Size() > 0 && !m_link.writing())
        setMaxLength(std::max<int>(m_link.field().Size(), int(shown.size())));
    // Leave an equal text alone so the cursor and selection stay where they are.
    if (text() != shown) {
        const QSignalBlocker blocker(this);
        setText(shown);
    }
}
