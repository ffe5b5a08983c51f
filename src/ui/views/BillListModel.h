#pragma once

#include "model/RecordTable.h"
#include "ui/views/BillCard.h"
#include "ui/views/RecordRowsModel.h"

#include <QAbstractListModel>

#include <functional>

// The bill table as a list of cards, one row per bill in the table's order,
// with the texts a card shows and the words a screen reader says for it. A card
// is painted from CardRole, the whole card at once; the other roles give single
// values of it. Each call reads the bill's record once.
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
        UnsavedRole,    // the bill's last save failed: its file holds an older version
        CardRole,       // the whole card, a BillCard
    };

    explicit BillListModel(RecordTable &table, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Tells, by a bill's file name, whether its last save failed; unset: none did.
    void setUnsavedTest(std::function<bool(const QString &fileName)> test);
    // The set of bills not saved changed: their cards are drawn again.
    void unsavedChanged();
    // The words of the cards changed, as after a language change: they are said
    // and drawn again.
    void wordsChanged();
    // What a card says of such a bill.
    static QString unsavedText();
    // A card's mark in words, as of today ("Due in 2 days"); empty without a mark.
    static QString markWords(const BillCard &card);

Q_SIGNALS:
    // The table's current record moved to another row (-1: none).
    void currentRowChanged(int row);

protected:
    void currentRowMoved(int row) override;

private:
    std::function<bool(const QString &fileName)> m_unsaved;
};
