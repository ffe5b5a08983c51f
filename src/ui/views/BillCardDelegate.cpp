/*
 * Draws a bill card and composes its tooltip from one BillCard value fetched through CardRole.
 * Painting and tooltips take their places from BillCardLayout and their top line from topLineOf,
 * and both run the payee through layOutPayee, with a painter to draw or without one to measure.
 * The tooltip therefore finds a text cut where painting cuts it, as long as both get the same font
 * and rectangle in the option. The card height is the only state kept here; sizeHint hands it to
 * the view.
 */
#include "ui/views/BillCardDelegate.h"

#include "ui/views/BillCardLayout.h"
#include "ui/views/BillListModel.h"
#include "ui/views/ReadableColors.h"
#include "ui/views/StatusMark.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kTopLineGap = 6;

// The payee on as many lines as the rectangle holds, at most two; the last
// line ends with an ellipsis when the name goes on. Without a painter it only
// measures. Returns whether the name was cut.
bool layOutPayee(QPainter *painter, const QFont &font, const QRect &rect, QString text)
{
    // The order of these two checks matters: an empty name is never cut, whatever the width, while
    // a name with no width to stand in counts as cut, so the tooltip can still show it.
    if (text.isEmpty())
        return false;
    if (rect.width() <= 0)
        return true;
    text.replace(u'\n', u' ');
    const QFontMetrics metrics(font);
    // With a height of 36 and a line spacing of 16 this gives 36 / 16 = 2 lines, with a spacing of
    // 20 only one. A rectangle lower than one line still gets one.
    const int maxLines = std::clamp(rect.height() / std::max(1, metrics.lineSpacing()), 1, 2);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = rect.top();
    bool cut = false;
    for (int lineNo = 0; lineNo < maxLines; ++lineNo) {
        // An invalid line means the text is used up, so a name that fits on the first of two lines
        // leaves the loop here with cut still false.
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        const bool last = lineNo + 1 == maxLines;
        QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        if (last) {
            // The last line takes all the remaining text, not just what the layout wrapped onto
            // it. Eliding that remainder puts the ellipsis at the right edge, and any difference
            // from the remainder shows that something was lost.
            const QString rest = text.mid(line.textStart()).trimmed();
            part = metrics.elidedText(rest, Qt::ElideRight, rect.width());
            cut = part != rest;
        }
        if (painter) {
            painter->drawText(QRect(rect.left(), y, rect.width(), metrics.height()),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, part);
        }
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return cut;
}

// What a card shows on its top line and where.
struct TopLineTexts {
    QString dueDate;
    QString amount;
    BillCardLayout::TopLine line;
};

// Measures the two texts of the top line and places them. The amount is measured in bold because
// paint draws it in bold; measured in the plain font it could be reported as fitting and still be
// clipped.
TopLineTexts topLineOf(const QStyleOptionViewItem &option, const BillCard &card,
                       const BillCardLayout::CardRects &rects)
{
    TopLineTexts t;
    t.dueDate = card.dueDateText;
    // The placeholder is measured like a real date, so it takes its room from the amount in the
    // same way.
    if (t.dueDate.isEmpty())
        t.dueDate = BillCardDelegate::noDueDateText();
    t.amount = card.amountText;
    QFont bold = option.font;
    bold.setBold(true);
    const int amountWidth = t.amount.isEmpty() ? 0 : QFontMetrics(bold).horizontalAdvance(t.amount);
    const int dateWidth = QFontMetrics(option.font).horizontalAdvance(t.dueDate);
    t.line = BillCardLayout::topLine(rects, dateWidth, amountWidth, kTopLineGap);
    return t;
}

// The whole card at once: a record is decoded once for all a card shows.
BillCard cardOf(const QModelIndex &index)
{
    // When the model returns an empty value, as it does for a record it can't read, this yields a
    // default BillCard: no payee, no mark, no amount, and the placeholder for the date.
    return index.data(BillListModel::CardRole).value<BillCard>();
}

} // namespace

BillCardDelegate::BillCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_cardHeight(BillCardLayout::cardUnit)
{
}

void BillCardDelegate::setCardHeight(int height)
{
    // A height of zero or less becomes one pixel, so sizeHint never reports an empty row.
    m_cardHeight = std::max(1, height);
}

void BillCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const BillCard shown = cardOf(index);
    const QRect card = option.rect;
    painter->save();
    // Texts wider or taller than their rectangles stay within this card instead of running into
    // its neighbours. The restore at the end lifts the clip along with the pen, brush and font
    // changes.
    painter->setClipRect(card);
    const QColor green = ReadableColors::moneyGreen(option.palette);
    if (shown.current)
        painter->fillRect(card, green);
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(card.bottomLeft(), card.bottomRight());

    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(card);
    // Any mark at all counts as urgent; its letter makes no difference to the colour.
    const bool urgent = !shown.mark.isEmpty();
    const QColor normal = option.palette.color(QPalette::WindowText);
    const QColor dateAndAmount = urgent ? ReadableColors::urgentRed(option.palette) : normal;

    // The due date is the card's key fact: it keeps its full width, the amount
    // takes the rest of the line.
    const TopLineTexts top = topLineOf(option, shown, rects);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(dateAndAmount);
    const QString amount =
        top.line.amountCut
            ? QFontMetrics(bold).elidedText(top.amount, Qt::ElideRight, top.line.amount.width())
            : top.amount;
    painter->drawText(top.line.amount, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, amount);
    painter->setFont(option.font);
    painter->drawText(top.line.dueDate, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      top.dueDate);

    painter->setPen(normal);
    layOutPayee(painter, option.font, rects.payee, shown.bill.payee);

    paintStatusMark(*painter, rects.mark, shown.mark);

    // A bill whose last save failed says so in words, in the corner below its mark.
    if (shown.unsaved) {
        QFont note = option.font;
        note.setItalic(true);
        note.setBold(true);
        painter->setFont(note);
        painter->setPen(ReadableColors::urgentRed(option.palette));
        const int height = QFontMetrics(note).height();
        // Ends two pixels above the separator line and four pixels short of the right edge. In a
        // card from 0 to 64 with a note 16 high, the corner runs from 47 to 62.
        const QRect corner(card.left(), card.bottom() - height - 1, card.width() - 4, height);
        // Clears just the patch the words cover, in the card's background colour, so that payee
        // text or a mark reaching down here does not show through them.
        painter->fillRect(painter->boundingRect(corner, Qt::AlignRight | Qt::AlignBottom,
                                                BillListModel::unsavedText()),
                          shown.current ? green : option.palette.color(QPalette::Base));
        painter->drawText(corner, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                          BillListModel::unsavedText());
    }

    // Some styles fill their focus frame with a tint of the highlight colour, which
    // would turn the green into another colour; a dotted outline marks the focus
    // and leaves the green as it is.
    if ((option.state & QStyle::State_HasFocus) && shown.current) {
        painter->setPen(QPen(normal, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom, hence
        // the larger insets there. In a card 65 high the lower edge lands on row 62, clear of the
        // separator on row 64.
        painter->drawRect(card.adjusted(1, 1, -2, -3));
    }
    painter->restore();
}

QString BillCardDelegate::noDueDateText()
{
    return tr("No due date");
}

QString BillCardDelegate::noDueDateNote()
{
    return noDueDateWords();
}

BillCardLayout::TopLine BillCardDelegate::topLine(const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    return topLineOf(option, cardOf(index), BillCardLayout::cardRects(option.rect)).line;
}

QString BillCardDelegate::toolTip(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const BillCard shown = cardOf(index);
    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(option.rect);
    const TopLineTexts top = topLineOf(option, shown, rects);
    const QString &payee = shown.bill.payee;
    QStringList lines;
    // Tests the card's own text, since top.dueDate already holds the placeholder when there is no
    // date.
    if (shown.dueDateText.isEmpty())
        lines << noDueDateNote();
    // A cut in either text lists both, so the tooltip reads as a whole. The payee is measured only
    // when the amount fits, and the null painter keeps that call from drawing.
    if (top.line.amountCut || layOutPayee(nullptr, option.font, rects.payee, payee)) {
        if (!payee.isEmpty())
            lines << payee;
        if (!top.amount.isEmpty())
            lines << top.amount;
    }
    return lines.join(u'\n');
}

QString BillCardDelegate::toolTipAt(const QStyleOptionViewItem &option, const QModelIndex &index,
                                    const QPoint &pos) const
{
    const BillCard shown = cardOf(index);
    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(option.rect);
    // Only a marked card has separate words for its mark and date; elsewhere on it, and everywhere
    // on an unmarked card, the general tooltip applies.
    if (!shown.mark.isEmpty()) {
        const TopLineTexts top = topLineOf(option, shown, rects);
        if (rects.mark.contains(pos) || top.line.dueDate.contains(pos))
            return BillListModel::markWords(shown);
    }
    return toolTip(option, index);
}

bool BillCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const QString text = toolTipAt(option, index, event->pos());
        // An empty text takes down a tooltip left from another spot. The event counts as handled
        // either way, so the base class does not put up a tooltip of its own.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), text, view, option.rect);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QSize BillCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The design width serves only when the option carries no scroll area; otherwise a card is as
    // wide as the viewport, which leaves out the scroll bar.
    int width = BillCardLayout::designWidth;
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(option.widget))
        width = area->viewport()->width();
    return QSize(width, m_cardHeight);
}

QWidget *BillCardDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    // With no editor widget the view has nothing to open, whatever its edit triggers are.
    return nullptr;
}
