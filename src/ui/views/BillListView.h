#pragma once

#include "model/RecordTable.h"

#include <QListView>

class BillCardDelegate;
class BillFilterModel;
class BillListModel;

// The list of bill cards, bound to the bill table: one card per bill, the
// table's current bill is the current card. Picking a card makes its bill
// current; Down on the last card tries to move past it (the table's end flag is
// then set while it stays on the last bill), and Up or a click puts the table on
// a bill again. The list never edits, adds or removes a bill itself.
class BillListView : public QListView {
    Q_OBJECT
public:
    explicit BillListView(RecordTable &table, QWidget *parent = nullptr);

    BillListModel *billModel() const { return m_model; }
    // The cards shown: those that pass the search text and the chosen view. When
    // the current bill stops passing, the table stays on it (the editor keeps
    // showing it and its pending edit stays pending) and no card is current until
    // the user picks one or the bill passes again.
    BillFilterModel *filterModel() const { return m_filter; }
    void setSearchText(const QString &text);
    void setView(int view);
    BillCardDelegate *cardDelegate() const { return m_delegate; }

    // Sets the number of cards from the list's height now (whole card units,
    // 1 to 100). Until the next call a change of height stretches or shrinks the
    // cards instead of changing their number.
    void calculateRowHeight();
    // The number of cards the list's height is shared by.
    int cardCount() const;
    int cardHeight() const;

    // Where the cards of the shown rows first to last lie in the viewport, found
    // without laying out the list; empty when none is in sight.
    QRect areaOfCards(int first, int last) const;

    // Where a card lies, found from the scroll position: every card has the same
    // height and the list scrolls by whole cards. The list itself would lay out
    // every card first whenever rows came or went since it last did.
    QRect visualRect(const QModelIndex &index) const override;
    // Brings a card into sight by whole cards, from the scroll position alone where
    // it can, since asking the list where a card lies makes it lay out every card.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Typing letters does not jump between cards.
    void keyboardSearch(const QString &search) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    void followTable(int row);
    void applyCardSize();
    void showHint();
    template<typename F> void changeFilter(F &&change);
    template<typename F> void moveTable(F &&step);

    BillListModel *m_model;
    BillFilterModel *m_filter;
    BillCardDelegate *m_delegate;
    int m_cardCount = 0; // 0 until the first calculateRowHeight: follow the height
    QSize m_appliedSize;
    bool m_following = false;
};
