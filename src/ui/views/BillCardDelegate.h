#pragma once

#include "ui/views/BillCardLayout.h"

#include <QStyledItemDelegate>

// Paints one bill card of a BillListModel: the due date, the amount in bold at
// the right, the payee on up to two lines and the status mark under the amount.
// The due date and the amount turn red exactly when the card carries a mark
// (overdue or due soon), so the book's one rule and one day decide both.
// The current card lies on money green. The due date is never cut; where the
// amount or the payee is, the card's tooltip holds them whole. Over the mark or
// the red date the tooltip says the mark in words ("Due in 2 days").
class BillCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // What a card shows for a bill without a due date, and why it is red (in the
    // words of its mark).
    static QString noDueDateText();
    static QString noDueDateNote();

    explicit BillCardDelegate(QObject *parent = nullptr);

    // Height of every card; the list sets it from its own height.
    void setCardHeight(int height);
    int cardHeight() const { return m_cardHeight; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Where the due date and the amount of a card go.
    BillCardLayout::TopLine topLine(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const;
    // The whole payee and amount where the card cuts either, and the note on a missing
    // due date; empty when the card shows everything.
    QString toolTip(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The tooltip for a point of the card: the mark in words over the mark or the red
    // date, else toolTip().
    QString toolTipAt(const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QPoint &pos) const;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Cards are never edited in place.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    int m_cardHeight;
};
