#include "ui/editors/DbCheckBox.h"

#include <QSignalBlocker>

DbCheckBox::DbCheckBox(RecordTable &table, const QString &fieldName, QWidget *parent)
    : QCheckBox(parent)
    , m_link(table, fieldName, [this] { refresh(); })
{
    // clicked comes only from the user (mouse or space), never from setChecked.
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        const QString flag = checked ? QStringLiteral("Y") : QStringLiteral("N");
        if (m_link.write([&flag](Field &field) { field.SetAsString(flag); }))
            Q_EMIT userToggled();
    });
    refresh();
}

void DbCheckBox::refresh()
{
    if (isEnabled() != m_link.active())
        setEnabled(m_link.active());
    const bool set = m_link.hasRecord() && m_link.field().IsFlagSet();
    if (isChecked() != set) {
        const QSignalBlocker blocker(this);
        setChecked(set);
    }
}
