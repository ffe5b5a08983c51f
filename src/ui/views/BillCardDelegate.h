#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// The colour rule of a card: the due date and the amount turn red when the bill
// is not paid and falls due in less than 4 days (overdue included).
bool cardIsUrgent(double dueDate, bool paid, double today);

// Paints one bill card of a BillListModel: the due date, the amount in bold at
// the right, the payee on up to two lines and the status mark under the amount.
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
