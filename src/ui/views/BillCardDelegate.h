#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints one bill card of a BillListModel: the due date, the amount in bold at
// the right, the payee on up to two lines and the status mark under the amount.
// The due date and the amount turn red exactly when the card carries a mark
// (overdue or due soon), so the book's one rule and one day decide both.
// The current card lies on money green.
class BillCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr QColor moneyGreen{192, 220, 192};
    static constexpr QColor urgentColor{255, 0, 0};

    explicit BillCardDelegate(QObject *parent = nullptr);

    // Height of every card; the list sets it from its own height.
    void setCardHeight(int height);
    int cardHeight() const { return m_cardHeight; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Cards are never edited in place.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    int m_cardHeight;
};
