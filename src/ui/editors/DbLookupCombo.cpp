/*
 * Keeps a combo box in step with an integer field and with a lookup table. Changes on the field
 * side arrive through m_link and end in refresh, which only moves the selection. Changes on the
 * lookup side arrive through LookupWatch and end in reloadItems, which rebuilds the list and then
 * calls refresh. A user pick goes the other way, through userPicked into the field.
 */
#include "ui/editors/DbLookupCombo.h"

#include <QEvent>
#include <QSignalBlocker>

// Follows the lookup table so the list matches its rows.
class DbLookupCombo::LookupWatch : public DataLink {
public:
    explicit LookupWatch(DbLookupCombo &combo)
        : m_combo(combo)
    {
        m_combo.m_lookup.AddLink(this);
    }
    ~LookupWatch() override { m_combo.m_lookup.RemoveLink(this); }

    void rowInserted(int) override { m_combo.reloadItems(); }
    void rowRemoved(int) override { m_combo.reloadItems(); }
    void rowChanged(int) override { m_combo.reloadItems(); }
    void tableReset() override { m_combo.reloadItems(); }

private:
    DbLookupCombo &m_combo;
};

DbLookupCombo::DbLookupCombo(RecordTable &table, const QString &fieldName, RecordTable &lookup,
                             const QString &keyFieldName, const QString &labelFieldName,
                             QWidget *parent)
    : QComboBox(parent)
    , m_link(table, fieldName, [this] { refresh(); })
    , m_lookup(lookup)
    , m_keyField(lookup.FieldByName(keyFieldName))
    , m_labelField(lookup.FieldByName(labelFieldName))
{
    setEditable(false);
    // activated comes only from the user (list, arrow keys, wheel), never from setCurrentIndex.
    connect(this, &QComboBox::activated, this, &DbLookupCombo::userPicked);
    // The watch registers itself through m_lookup, so it is made only once the members it reaches
    // are set.
    m_watch = std::make_unique<LookupWatch>(*this);
    reloadItems();
}

// Defaulted here because unique_ptr needs the complete LookupWatch to delete it, and the header
// only declares that class.
DbLookupCombo::~DbLookupCombo() = default;

void DbLookupCombo::setLabelText(std::function<QString(const QString &)> labelText)
{
    m_labelText = std::move(labelText);
    reloadItems();
}

void DbLookupCombo::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    // The items come again in the new language; the field still picks the current one.
    if (event->type() == QEvent::LanguageChange && m_labelText)
        reloadItems();
}

void DbLookupCombo::reloadItems()
{
    // Clearing and refilling move the current index, so the box stays silent until refresh has
    // selected the field's row again.
    const QSignalBlocker blocker(this);
    clear();
    if (m_lookup.Active()) {
        for (int row = 0; row < m_lookup.RecordCount(); ++row) {
            m_lookup.WithRow(row, [this] {
                // This return leaves only the lambda: a row without a key is skipped and the loop
                // goes on.
                if (m_keyField.IsNull())
                    return;
                const QString label = m_labelField.AsString();
                addItem(m_labelText ? m_labelText(label) : label, m_keyField.AsInteger());
            });
        }
    }
    refresh();
}

void DbLookupCombo::refresh()
{
    if (isEnabled() != m_link.active())
        setEnabled(m_link.active());
    const Field &field = m_link.field();
    // A null field, no record and an id missing from the list all give -1, which shows no
    // selection.
    const int index = m_link.hasRecord() && !field.IsNull() ? findData(field.AsInteger()) : -1;
    if (currentIndex() != index) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
}

void DbLookupCombo::userPicked(int index)
{
    const QVariant id = itemData(index);
    if (!id.isValid())
        return;
    const int picked = id.toInt();
    const Field &field = m_link.field();
    // Picking the id already held writes nothing.
    if (m_link.hasRecord() && !field.IsNull() && field.AsInteger() == picked)
        return;
    if (!m_link.write([picked](Field &f) { f.SetAsInteger(picked); }))
        return;
    // Shows what was stored, also when the write landed on a freshly appended record.
    refresh();
}
