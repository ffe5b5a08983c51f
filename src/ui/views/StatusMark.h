#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

// The status marks of the bill cards: "O" (overdue) is a red flag, "M" (due
// soon) a red bomb. They are vector shapes, so they stay sharp at any device
// pixel ratio.

inline constexpr QColor statusMarkColor{255, 0, 0};

// Draws the mark into the largest square that fits the rectangle, at its right
// edge and top; any other text draws nothing.
void paintStatusMark(QPainter &painter, const QRect &rect, const QString &icon);

// The mark in a sentence, for a tooltip and assistive technology: "Overdue since
// 5/1/2013", "Due today", "Due tomorrow", "Due in 3 days", or for a bill without a
// due date noDueDateWords(); empty without a mark. today is a day number.
QString statusMarkWords(const QString &icon, std::optional<double> dueDate, double today);
// Why a bill without a due date is marked.
QString noDueDateWords();
