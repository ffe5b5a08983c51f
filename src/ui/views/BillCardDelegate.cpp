#include "ui/views/BillCardDelegate.h"

#include "ui/views/BillCardLayout.h"
#include "ui/views/BillListModel.h"
#include "ui/views/StatusMark.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace {

// The payee on as many lines as the rectangle holds, at most two; the last
// line ends with an ellipsis when the name goes on.
void drawPayee(QPainter &painter, const QRect &rect, QString text)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    text.replace(u'\n', u' ');
    const QFontMetrics metrics(painter.font());
    const int maxLines = std::clamp(rect.height() / std::max(1, metrics.lineSpacing()), 1, 2);
    QTextLayout layout(text, painter.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = rect.top();
    for (int lineNo = 0; lineNo < maxLines; ++lineNo) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        const bool last = lineNo + 1 == maxLines;
        const QString part = last ? metrics.elidedText(text.mid(line.textStart()).trimmed(),
                                                       Qt::ElideRight, rect.width())
                                  : text.mid(line.textStart(), line.textLength()).trimmed();
        painter.drawText(QRect(rect.left(), y, rect.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, part);
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

} // namespace

BillCardDelegate::BillCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_cardHeight(BillCardLayout::cardUnit)
{
}

void BillCardDelegate::setCardHeight(int height)
{
    m_cardHeight = std::max(1, height);
}

void BillCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QRect card = option.rect;
    painter->save();
    painter->setClipRect(card);
    if (index.data(BillListModel::CurrentRole).toBool())
        painter->fillRect(card, moneyGreen);
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(card.bottomLeft(), card.bottomRight());

    const BillCardLayout::CardRects rects = BillCardLayout::cardRects(card);
    const bool urgent = !index.data(BillListModel::StatusMarkRole).toString().isEmpty();
    const QColor normal = option.palette.color(QPalette::WindowText);
    const QColor dateAndAmount = urgent ? urgentColor : normal;

    QFont bold = option.font;
    bold.setBold(true);
    const QString amount = index.data(BillListModel::AmountTextRole).toString();
    const int amountWidth = QFontMetrics(bold).horizontalAdvance(amount);
    painter->setFont(bold);
    painter->setPen(dateAndAmount);
    // An amount is never cut: a large one takes room from the date instead.
    QRect amountRect = rects.amount;
    amountRect.setLeft(std::max(rects.dueDate.left(),
                                std::min(amountRect.left(), amountRect.right() - amountWidth)));
    painter->drawText(amountRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, amount);

    // The date gives way to the amount where a long date and time would run into it.
    QRect dateRect = rects.dueDate;
    if (!amount.isEmpty())
        dateRect.setRight(std::min(dateRect.right(), rects.amount.right() - amountWidth - 6));
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const QString dueDate = metrics.elidedText(
        index.data(BillListModel::DueDateTextRole).toString(), Qt::ElideRight, dateRect.width());
    painter->drawText(dateRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, dueDate);

    painter->setPen(normal);
    drawPayee(*painter, rects.payee, index.data(BillListModel::PayeeRole).toString());

    paintStatusMark(*painter, rects.mark, index.data(BillListModel::StatusMarkRole).toString());

    if ((option.state & QStyle::State_HasFocus) &&
        index.data(BillListModel::CurrentRole).toBool()) {
        QStyleOptionFocusRect focus;
        focus.direction = option.direction;
        focus.palette = option.palette;
        focus.fontMetrics = option.fontMetrics;
        focus.rect = card.adjusted(1, 1, -1, -2);
        focus.state = option.state | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = moneyGreen;
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
    painter->restore();
}

QSize BillCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    int width = BillCardLayout::designWidth;
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(option.widget))
        width = area->viewport()->width();
    return QSize(width, m_cardHeight);
}

QWidget *BillCardDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    return nullptr;
}
