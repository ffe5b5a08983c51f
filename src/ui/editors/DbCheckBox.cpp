#include "ui/editors/DbCheckBox.h"

#include <QSignalBlocker>

DbCheckBox::DbCheckBox(RecordTable &table, const QString &fieldName, QWidget *parent)
    : QCheckBox(parent)
    , m_link(table, fieldName, [this] { refresh(); })
{
    // Every change of the tick counts, however it came (mouse, keyboard, an
    // accessibility action, the program); only refresh shows the field silently.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        const QString flag = checked ? QStringLiteral("Y") : QStringLiteral("N");
        if (m_link.write([&flag](Field &field) { field.SetAsString(flag); }))
            Q_EMIT userToggled();
        else
            refresh();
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
