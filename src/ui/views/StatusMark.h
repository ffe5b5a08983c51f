#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The status marks of the bill cards: "O" (overdue) is a red flag, "M" (due
// soon) a red bomb. They are vector shapes, so they stay sharp at any device
// pixel ratio.

inline constexpr QColor statusMarkColor{255, 0, 0};

// Draws the mark into the largest square that fits the rectangle, at its right
// edge and top; any other text draws nothing.
void paintStatusMark(QPainter &painter, const QRect &rect, const QString &icon);

// The mark in words, for assistive technology: "overdue", "due soon" or empty.
QString statusMarkName(const QString &icon);
