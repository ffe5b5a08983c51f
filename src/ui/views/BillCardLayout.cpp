/*
 * Pure geometry for the bill cards: how many fit a list, how high each is, and where its texts go.
 * cardRects gives the fixed places, and topLine then divides the top line by the measured text
 * widths.
 */
#include "ui/views/BillCardLayout.h"

#include <algorithm>

namespace BillCardLayout {

int cardCount(int listHeight)
{
    return std::clamp(listHeight / cardUnit, 1, maxCards);
}

int cardHeight(int listHeight)
{
    // A list 200 high holds 200 / 65 = 3 cards of 66 pixels, with 2 left over.
    return std::max(1, listHeight / cardCount(listHeight));
}

CardRects cardRects(const QRect &card)
{
    const double scale = card.height() < cardUnit ? double(card.height()) / cardUnit : 1.0;
    const auto y = [&](int designY) { return card.top() + int(designY * scale); };
    const auto h = [&](int designHeight) { return std::max(1, int(designHeight * scale)); };
    // Design right edge of the amount and the mark: 161 of 168.
    const int right = card.left() + std::min(card.width(), maxTextWidth) - (designWidth - 161);
    const auto span = [](int left, int rightEdge) { return std::max(0, rightEdge - left); };

    CardRects r;
    const int left = card.left() + 8;
    r.amount = QRect(card.left() + 88, y(6), span(card.left() + 88, right), h(17));
    r.dueDate = QRect(left, y(6), span(left, right), h(17));
    r.mark = QRect(right - 41, y(29), 41, h(27));
    r.payee = QRect(left, y(29), span(left, r.mark.left() + 1), h(36));
    return r;
}

TopLine topLine(const CardRects &rects, int dueDateWidth, int amountWidth, int gap)
{
    TopLine line;
    const QRect whole = rects.dueDate; // the full width of the top line
    line.dueDate = whole;
    line.dueDate.setWidth(std::clamp(dueDateWidth, 0, whole.width()));
    const int right = rects.amount.right();
    // For a date 60 wide starting at 8 with a gap of 6, the amount may start at 74. If it ends at
    // 160 and needs 100, it gets 87 and is cut.
    const int room = dueDateWidth > 0 ? line.dueDate.right() + 1 + gap : whole.left();
    line.amount = rects.amount;
    line.amount.setLeft(std::max(room, right + 1 - amountWidth));
    if (line.amount.left() > right + 1)
        line.amount.setLeft(right + 1);
    line.amountCut = line.amount.width() < amountWidth;
    return line;
}

} // namespace BillCardLayout
