/*
 * Maps grid columns to the table's visible fields and turns their values into cell text, alignment
 * and titles. The constructor fills m_fields once, and fieldOf looks every column up there, as
 * column numbers and field indices can differ. After a language change retitle makes the views ask
 * for titles and cells again.
 */
#include "ui/views/HistoryTableModel.h"

#include "model/BillTables.h"
#include "util/AppError.h"

HistoryTableModel::HistoryTableModel(RecordTable &table, QObject *parent)
    : RecordRowsModel(table, parent)
{
    // With fields 0, 1 and 2 and field 1 hidden, m_fields holds 0 and 2, so column 1 shows field
    // 2.
    for (const auto &field : table.Fields()) {
        if (field->Def().visible)
            m_fields.push_back(field->Index());
    }
}

// Type and size alone decide, so any string field of one character is shown as a word.
bool HistoryTableModel::isFlag(const Field &field)
{
    return field.DataType() == FieldKind::String && field.Size() == 1;
}

QString HistoryTableModel::flagWord(const QString &stored)
{
    // The files keep Y and N; a reader sees words.
    if (stored.isEmpty())
        return QString();
    // Only an exact Y counts as yes; any other text that is not empty reads as No.
    if (stored == u"Y")
        //: History grid cell: the bill was received / was paid
        return tr("Yes");
    //: History grid cell: the bill was not received / not paid
    return tr("No");
}

// The column must lie between 0 and columnCount() - 1; at throws std::out_of_range otherwise.
const Field &HistoryTableModel::fieldOf(int column) const
{
    return *table().Fields()[size_t(m_fields.at(size_t(column)))];
}

int HistoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant HistoryTableModel::data(const QModelIndex &index, int role) const
{
    const int row = recordRow(index);
    if (row < 0)
        return QVariant();
    const Field &field = fieldOf(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        try {
            const QString text = table().DisplayTextAt(row, field.Index());
            return isFlag(field) ? flagWord(text) : text;
        } catch (const AppError &) {
            // Views call this while painting, so a value that cannot be read leaves a blank cell
            // instead of an exception.
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        if (isFlag(field))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        // Amounts line up on the right, as in any ledger.
        if (field.DataType() == FieldKind::Float || field.DataType() == FieldKind::Integer)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return QVariant();
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return BillTables::shownText(fieldOf(section).DisplayLabel());
        return QVariant();
    }
    // The base class numbers the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

void HistoryTableModel::retitle()
{
    // Without columns or rows the last index would be -1, which is no valid range to announce.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The flag cells' words too.
    if (columnCount() > 0 && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

Qt::ItemFlags HistoryTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// The base class is a template and cannot declare Qt signals, so its hook is turned into one here.
void HistoryTableModel::currentRowMoved(int row)
{
    Q_EMIT currentRowChanged(row);
}
