#pragma once

#include "model/RecordTable.h"
#include "ui/views/RecordRowsModel.h"

#include <QAbstractTableModel>

#include <vector>

// The history table as a read-only grid model: one row per archived bill, one
// column per visible field in field order, titled with the field's display
// label in the current language; a cell shows the field's display text, a
// flag's as Yes or No.
class HistoryTableModel : public RecordRowsModel<QAbstractTableModel> {
    Q_OBJECT
public:
    explicit HistoryTableModel(RecordTable &table, QObject *parent = nullptr);

    // The table field shown in a column.
    const Field &fieldOf(int column) const;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A one-letter flag column (Received, Paid), stored as Y or N.
    static bool isFlag(const Field &field);
    // What a flag cell shows for the stored letter: Yes or No in the current language.
    static QString flagWord(const QString &stored);
    // Tells the views the column titles changed, as after a language change.
    void retitle();

Q_SIGNALS:
    // The table's current record moved to another row (-1: none).
    void currentRowChanged(int row);

protected:
    void currentRowMoved(int row) override;

private:
    std::vector<int> m_fields; // field index of each column
};
