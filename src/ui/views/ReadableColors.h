#pragma once

#include <QColor>

class QPalette;

// The program's own colours (the money green behind the current card and the
// alternate History rows, the red of urgent dates and amounts) as they suit the
// palette in use. Under a light palette they are the fixed designed colours;
// under a dark one they change so that the text on or in them stays readable.
namespace ReadableColors {

inline constexpr QColor lightMoneyGreen{192, 220, 192};
inline constexpr QColor lightUrgentRed{255, 0, 0};
// The least contrast of text with its background, as accessibility guidelines ask.
inline constexpr double minimumContrast = 4.5;

// Contrast ratio of two colours, 1 to 21, from their relative luminance.
double contrast(const QColor &a, const QColor &b);
// A palette is dark when its window is darker than its text.
bool isDark(const QPalette &palette);
// The red for text on the palette's base and window.
QColor urgentRed(const QPalette &palette);
// The green background for text in the palette's text colour and in urgentRed.
QColor moneyGreen(const QPalette &palette);

} // namespace ReadableColors
