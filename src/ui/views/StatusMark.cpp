/*
 * Draws the small mark for one of two icon codes and words the same mark as a sentence. Painting
 * reduces the given rectangle to a square, and the shape helpers place every point as a fraction
 * of that square, so one set of numbers serves all sizes. The wording takes the due date and the
 * current day as numbers and compares whole days. Both paths test the icon first and give nothing
 * for an unknown code.
 */
#include "ui/views/StatusMark.h"

#include "text/FieldText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Maps fractions of the mark's square to painter coordinates.
struct Square {
    QRectF box;
    QPointF at(double fx, double fy) const
    {
        return {box.left() + fx * box.width(), box.top() + fy * box.height()};
    }
    // Measures by width alone, which holds in both directions only while box is square, as
    // paintStatusMark makes it.
    double len(double f) const { return f * box.width(); }
};

void paintFlag(QPainter &p, const Square &s)
{
    QPainterPath pole;
    pole.addRect(QRectF(s.at(0.12, 0.06), s.at(0.20, 0.98)));
    pole.addEllipse(s.at(0.16, 0.06), s.len(0.06), s.len(0.06));
    p.fillPath(pole, statusMarkColor);

    QPainterPath cloth;
    // The cloth starts on the pole's right edge at 0.20; its lower edge runs back from right to
    // left, nearly parallel to the upper one.
    cloth.moveTo(s.at(0.20, 0.10));
    cloth.cubicTo(s.at(0.42, 0.00), s.at(0.60, 0.22), s.at(0.94, 0.10));
    cloth.lineTo(s.at(0.94, 0.56));
    cloth.cubicTo(s.at(0.60, 0.68), s.at(0.42, 0.46), s.at(0.20, 0.58));
    cloth.closeSubpath();
    p.fillPath(cloth, statusMarkColor);
}

void paintBomb(QPainter &p, const Square &s)
{
    QPainterPath body;
    body.addEllipse(s.at(0.40, 0.63), s.len(0.34), s.len(0.34));
    p.fillPath(body, statusMarkColor);

    // The neck that holds the fuse, tilted toward the top right.
    QPainterPath neck;
    // Centred on the origin so that the rotation turns the neck about its own middle; the
    // transform rotates points first and then moves them into place.
    neck.addRect(QRectF(-s.len(0.10), -s.len(0.07), s.len(0.20), s.len(0.14)));
    QTransform toNeck;
    toNeck.translate(s.at(0.65, 0.36).x(), s.at(0.65, 0.36).y());
    toNeck.rotate(-45);
    p.fillPath(toNeck.map(neck), statusMarkColor);

    QPainterPath fuse;
    fuse.moveTo(s.at(0.70, 0.30));
    fuse.cubicTo(s.at(0.74, 0.14), s.at(0.84, 0.22), s.at(0.86, 0.12));
    QPen fusePen(statusMarkColor, s.len(0.06), Qt::SolidLine, Qt::RoundCap);
    p.strokePath(fuse, fusePen);

    // The spark: short rays around the end of the fuse.
    QPen rayPen(statusMarkColor, std::max(1.0, s.len(0.04)), Qt::SolidLine, Qt::RoundCap);
    // drawLine uses the painter's own pen, which the caller set to none; the caller's restore()
    // undoes this change.
    p.setPen(rayPen);
    const QPointF spark = s.at(0.88, 0.10);
    const double inner = s.len(0.04);
    const double outer = s.len(0.11);
    for (int angle = 0; angle < 360; angle += 45) {
        QTransform turn;
        turn.rotate(angle);
        p.drawLine(spark + turn.map(QPointF(inner, 0)), spark + turn.map(QPointF(outer, 0)));
    }
}

} // namespace

void paintStatusMark(QPainter &painter, const QRect &rect, const QString &icon)
{
    const bool flag = icon == u"O";
    const bool bomb = icon == u"M";
    if ((!flag && !bomb) || rect.isEmpty())
        return;
    const int side = std::min(rect.width(), rect.height());
    // Left plus width minus side aligns right: a rectangle 30 wide and 20 high at left 5 gives a
    // square from 15 to 35.
    const Square square{QRectF(rect.left() + rect.width() - side, rect.top(), side, side)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (flag)
        paintFlag(painter, square);
    else
        paintBomb(painter, square);
    painter.restore();
}

QString noDueDateWords()
{
    //: Why a bill without a due date is shown as overdue
    return QCoreApplication::translate("StatusMark", "No due date: counted as overdue");
}

QString statusMarkWords(const QString &icon, std::optional<double> dueDate, double today)
{
    if (icon != u"O" && icon != u"M")
        return QString();
    // Must precede every use of *dueDate below.
    if (!dueDate)
        return noDueDateWords();
    if (icon == u"O")
        //: %1 is the due date of an unpaid bill
        return QCoreApplication::translate("StatusMark", "Overdue since %1")
            .arg(FieldText::dateToText(*dueDate));
    // Whole calendar days: a time of day on the due date plays no part.
    const int days = std::max(0, int(std::floor(*dueDate) - std::floor(today)));
    // Due 100.25 with today 99.9 gives 100 - 99 = 1, so tomorrow; a past day is clamped to 0 and
    // reads as today.
    if (days == 0)
        return QCoreApplication::translate("StatusMark", "Due today");
    if (days == 1)
        return QCoreApplication::translate("StatusMark", "Due tomorrow");
    // Passing days as the count fills %n and lets a translation pick its plural form.
    return QCoreApplication::translate("StatusMark", "Due in %n days", nullptr, days);
}
