/*
 * Supplies a red and a green that suit the palette. A light palette gets the fixed colours; for a
 * dark one adjust makes the red lighter and the green darker until contrast reaches
 * minimumContrast. moneyGreen is measured against urgentRed's result, so urgentRed must not come
 * to depend on moneyGreen.
 */
#include "ui/views/ReadableColors.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace ReadableColors {

namespace {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. Very dark values take the
// straight part of the curve: 10 gives about 0.003.
double channel(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

// Steps the colour's lightness towards `lighter` until `readable` holds; the hue
// stays, so the green stays green and the red red.
template<typename Test> QColor adjust(const QColor &start, bool lighter, Test readable)
{
    QColor colour = start.toHsl();
    // If no lightness passes the test, the steps end at white or black and that colour is
    // returned.
    for (int step = 0; step < 255 && !readable(colour); ++step) {
        const int l = std::clamp(colour.lightness() + (lighter ? 2 : -2), 0, 255);
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), l);
    }
    return colour.toRgb();
}

} // namespace

// The order of the colours does not matter: equal ones give 1, black and white 1.05 / 0.05 = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

QColor urgentRed(const QPalette &palette)
{
    if (!isDark(palette))
        return lightUrgentRed;
    const QColor base = palette.color(QPalette::Base);
    const QColor window = palette.color(QPalette::Window);
    return adjust(lightUrgentRed, true, [&](const QColor &c) {
        return contrast(c, base) >= minimumContrast && contrast(c, window) >= minimumContrast;
    });
}

QColor moneyGreen(const QPalette &palette)
{
    if (!isDark(palette))
        return lightMoneyGreen;
    // Dark enough for the light text and for a red date on the current card.
    const QColor text = palette.color(QPalette::Text);
    const QColor windowText = palette.color(QPalette::WindowText);
    const QColor red = urgentRed(palette);
    return adjust(lightMoneyGreen, false, [&](const QColor &c) {
        return contrast(c, text) >= minimumContrast && contrast(c, windowText) >= minimumContrast &&
               contrast(c, red) >= minimumContrast;
    });
}

} // namespace ReadableColors
