#pragma once

#include "model/RecordTable.h"
#include "ui/views/RecordRowsModel.h"

#include <QAbstractListModel>

// The bill table as a list of cards, one row per bill in the table's order,
// with the texts a card shows and the words a screen reader says for it.
class BillListModel : public RecordRowsModel<QAbstractListModel> {
    Q_OBJECT
public:
    enum Role {
        DueDateTextRole = Qt::UserRole + 1, // short date, time of day only when it has one
        AmountTextRole,                     // money pattern
        PayeeRole,
        StatusMarkRole, // the computed field icon: "O", "M" or empty
        DueDateRole,    // the due date as a day number; 0 when empty
        PaidRole,       // Paid holds exactly "Y"
        CurrentRole,    // the table's current record
    };

    explicit BillListModel(RecordTable &table, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    // The table's current record moved to another row (-1: none).
    void currentRowChanged(int row);

protected:
    void currentRowMoved(int row) override;
};
