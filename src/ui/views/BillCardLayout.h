#pragma once

#include <QRect>

// Size of the bill cards and the places of their texts.
namespace BillCardLayout {

// Height of one card at the design scale: the bottom edge of the payee lines.
inline constexpr int cardUnit = 65;
inline constexpr int maxCards = 100;
// Width of a card at the design scale; controls on its right follow its actual width.
inline constexpr int designWidth = 168;

// Widest a card's texts spread: past it the date, the amount and the mark keep
// their places on a wider card, close enough to read as one line.
inline constexpr int maxTextWidth = 440;

// How many cards a list of the given height shows: whole card units, 1 to 100.
int cardCount(int listHeight);
// Height of each card: the list's height shared by the cards, the remainder left
// empty at the bottom. Never less than one pixel.
int cardHeight(int listHeight);

// Where the texts of one card go.
struct CardRects {
    QRect dueDate;
    QRect amount;
    QRect payee;
    QRect mark;
};

// The design places within a card at the given rectangle. The amount and the
// mark keep their distance from the right edge, so they follow the card's
// width up to maxTextWidth; a card lower than one unit shrinks everything in
// proportion.
CardRects cardRects(const QRect &card);

// The top line of a card: the due date, the card's key fact, keeps its full width
// (as far as the card has room at all); the amount stands right-aligned in what is
// left, and only the amount is cut when both do not fit.
struct TopLine {
    QRect dueDate;
    QRect amount;
    bool amountCut = false;
};
TopLine topLine(const CardRects &rects, int dueDateWidth, int amountWidth, int gap);

} // namespace BillCardLayout
