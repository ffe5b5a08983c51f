/*
 * Turns rows of the bill table into the values a card and a screen reader need. Apart from
 * CurrentRole, data reads the row into a BillCard through readCard and picks the requested role
 * from it, so the roles of one row agree with each other. Nothing is cached here: when the unsaved
 * test or the language changes, the model only announces the affected roles for all rows, and
 * views ask again.
 */
#include "ui/views/BillListModel.h"

#include "model/BillCodec.h"
#include "model/BillTables.h"
#include "text/FieldText.h"
#include "ui/views/StatusMark.h"
#include "util/AppError.h"
#include "util/Clock.h"

namespace {

QString dueDateText(const Bill &bill)
{
    return bill.dueDate ? FieldText::dateTimeToText(*bill.dueDate) : QString();
}

QString amountText(const Bill &bill)
{
    return bill.amount ? FieldText::formatMoney(*bill.amount) : QString();
}

// The card of a row without its texts, which only some roles need.
BillCard readCard(RecordTable &table, int row,
                  const std::function<bool(const QString &)> &isUnsaved)
{
    BillCard card;
    // Both reads belong inside this call: currentBill is given no row, and neither is the icon
    // field, so WithRow is what ties them to the wanted record.
    table.WithRow(row, [&] {
        card.bill = BillCodec::currentBill(table);
        // Without a test set, no card counts as unsaved.
        card.unsaved = isUnsaved && isUnsaved(card.bill.fileName);
        card.mark = table.Fields()[BillTables::Icon]->AsString();
    });
    card.current = row == table.CurrentRow();
    return card;
}

// "Rent, due 1/15/2014, 1,200.00, Overdue since 1/15/2014": what a screen reader says
// for a card, its mark in the words of the mark's tooltip.
QString accessibleText(const BillCard &card)
{
    // Missing parts are left out rather than joined as empty text, so a bill with only a payee and
    // an amount reads "Rent, 1,200.00" without a stray comma.
    QStringList parts;
    if (!card.bill.payee.isEmpty())
        parts << card.bill.payee;
    if (const QString due = dueDateText(card.bill); !due.isEmpty())
        //: Part of what a screen reader says for a card; %1 is the due date
        parts << BillListModel::tr("due %1").arg(due);
    if (const QString amount = amountText(card.bill); !amount.isEmpty())
        parts << amount;
    const QString mark = BillListModel::markWords(card);
    if (!mark.isEmpty())
        parts << mark;
    if (card.unsaved)
        parts << BillListModel::unsavedText();
    return parts.join(QStringLiteral(", "));
}

} // namespace

BillListModel::BillListModel(RecordTable &table, QObject *parent)
    : RecordRowsModel(table, parent)
{
}

QVariant BillListModel::data(const QModelIndex &index, int role) const
{
    const int row = recordRow(index);
    if (row < 0)
        return QVariant();
    // Answered before the record is read, so asking which card is current costs no decoding and
    // can't fail on a bad record.
    if (role == CurrentRole)
        return row == table().CurrentRow();

    BillCard card;
    try {
        card = readCard(table(), row, m_unsaved);
    } catch (const AppError &) {
        // A record that can't be read gives an empty value, because an exception must not travel
        // through the Qt view code that calls this.
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case PayeeRole:
        return card.bill.payee;
    case DueDateTextRole:
        return dueDateText(card.bill);
    case AmountTextRole:
        return amountText(card.bill);
    case StatusMarkRole:
        return card.mark;
    case DueDateRole:
        return card.bill.dueDate.value_or(0);
    case PaidRole:
        return card.bill.paid.isSet();
    case UnsavedRole:
        return card.unsaved;
    case Qt::AccessibleTextRole:
        return accessibleText(card);
    case Qt::AccessibleDescriptionRole:
        return markWords(card);
    case CardRole:
        // The formatted texts are filled in only for this role, which spares the others the
        // formatting.
        card.dueDateText = dueDateText(card.bill);
        card.amountText = amountText(card.bill);
        return QVariant::fromValue(card);
    default:
        return QVariant();
    }
}

Qt::ItemFlags BillListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Leaving out the editable flag keeps views from starting an edit.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> BillListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(DueDateTextRole, "dueDateText");
    names.insert(AmountTextRole, "amountText");
    names.insert(PayeeRole, "payee");
    names.insert(StatusMarkRole, "statusMark");
    names.insert(DueDateRole, "dueDate");
    names.insert(PaidRole, "paid");
    names.insert(CurrentRole, "current");
    names.insert(UnsavedRole, "unsaved");
    names.insert(CardRole, "card");
    return names;
}

void BillListModel::currentRowMoved(int row)
{
    Q_EMIT currentRowChanged(row);
}

QString BillListModel::markWords(const BillCard &card)
{
    // The day is taken afresh on each call, so the same card can read differently after midnight
    // without its record changing.
    return statusMarkWords(card.mark, card.bill.dueDate, Clock::today());
}

QString BillListModel::unsavedText()
{
    //: Said on a card whose last save failed
    return tr("not saved");
}

void BillListModel::setUnsavedTest(std::function<bool(const QString &fileName)> test)
{
    m_unsaved = std::move(test);
    // A new test can change the answer for any bill, so every card is announced, not just those
    // known to be unsaved.
    unsavedChanged();
}

void BillListModel::wordsChanged()
{
    // An empty table has no first or last index to announce, hence the check.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {CardRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

void BillListModel::unsavedChanged()
{
    // The accessible description is not among these roles, since it holds only the words of the
    // mark, which the unsaved test does not touch.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {UnsavedRole, CardRole, Qt::AccessibleTextRole});
}
