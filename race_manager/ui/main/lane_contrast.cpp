/*
 * Turns colours into luminances, compares two of them as a ratio, and falls back to black or white
 * where a text colour would not show.
 */
#include "ui/main/lane_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this the digits blur into the lane colour (navy on blue is 1.9).
constexpr double kReadable = 3.0;

// Undoes the sRGB curve of one 0..255 channel: values up to 10 (10 / 255 = 0.0392) take the
// straight part, larger ones the power.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero when the darker colour is black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor contrastingColour(const QColor& background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor readableOn(const QColor& text, const QColor& background) {
    return contrastRatio(text, background) >= kReadable ? text : contrastingColour(background);
}
