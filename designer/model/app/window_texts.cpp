/*
 * Formats the caption and status texts and snaps points to the grid, working only on the values
 * passed in, with lengths taken in centimetres.
 */
#include "model/app/window_texts.h"

#include <QFileInfo>

#include <cmath>

namespace {

constexpr double kFeetPerCm = 0.03280839895013123;

QString fixed4(double v) {
    return QString::number(v, 'f', 4);
}

float snapOne(float v, double g) {
    // Written as a negation so that a NaN spacing is refused too.
    if (!(g > 0) || !std::isfinite(g))
        return v;
    // Halves away from zero, as the rounding by truncation of v ± g/2 does.
    double q = 0;
    // With v = 3.75 and g = 2.5 this is trunc(5 / 2.5) = 2, so the point lands on 5.
    if (v > 0)
        q = std::trunc((v + g / 2) / g);
    else if (v < 0)
        q = std::trunc((v - g / 2) / g);
    else
        return v;
    // A very small spacing can push the quotient to infinity; the coordinate then stays put.
    if (!std::isfinite(q))
        return v;
    return static_cast<float>(g * q);
}

} // namespace

QString DesignCaption(const QString& fileName, const QString& brandCode) {
    return QFileInfo(fileName).fileName() + " - Plandor 2000 V2.0a" + " - " + brandCode;
}

QString CursorPositionText(double dxCm, double dyCm, bool metric) {
    const double f = metric ? 0.01 : kFeetPerCm;
    return "( " + fixed4(dxCm * f) + ", " + fixed4(dyCm * f) + (metric ? ") m" : ") ft");
}

QString MeasuredDistanceText(double dxCm, double dyCm, bool metric) {
    const float d = static_cast<float>(std::sqrt(dxCm * dxCm + dyCm * dyCm));
    return metric ? fixed4(d * 0.01) + " m" : fixed4(d * kFeetPerCm) + " ft";
}

void SnapPointToGrid(float& x, float& y, bool gridOn, double gridX, double gridY, bool metric) {
    if (!gridOn)
        return;
    if (!metric) {
        // The spacings are copies, so the caller's inches stay as they are.
        gridX *= 2.54;
        gridY *= 2.54;
    }
    x = snapOne(x, gridX);
    y = snapOne(y, gridY);
}
