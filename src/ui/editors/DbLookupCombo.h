#pragma once

#include "ui/editors/FieldLink.h"

#include <QComboBox>

#include <functional>
#include <memory>

// Drop-down list bound to an id field: lists the labels of a lookup table in its
// row order, shows the label of the row whose id the field holds (nothing when no
// row has it) and stores the id of the row the user picks.
class DbLookupCombo : public QComboBox {
    Q_OBJECT
public:
    DbLookupCombo(RecordTable &table, const QString &fieldName, RecordTable &lookup,
                  const QString &keyFieldName, const QString &labelFieldName,
                  QWidget *parent = nullptr);
    ~DbLookupCombo() override;

    FieldLink &link() { return m_link; }
    // Turns a stored label into the text shown, such as its translation; the list
    // shows the stored labels until one is set, and again after a language change.
    void setLabelText(std::function<QString(const QString &label)> labelText);

protected:
    void changeEvent(QEvent *event) override;

private:
    class LookupWatch;

    void reloadItems();
    void refresh();
    void userPicked(int index);

    FieldLink m_link;
    RecordTable &m_lookup;
    Field &m_keyField;
    Field &m_labelField;
    std::unique_ptr<LookupWatch> m_watch;
    std::function<QString(const QString &)> m_labelText;
};
