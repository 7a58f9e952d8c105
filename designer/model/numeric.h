#pragma once

#include "common/rounding.h"

#include <cfloat>
#include <cmath>

// Narrows to a float without leaving the float range (values from files may be huge).
inline float toFloat(double v) {
    if (std::isnan(v))
        return 0.0f;
    if (v > double(FLT_MAX))
        return FLT_MAX;
    if (v < -double(FLT_MAX))
        return -FLT_MAX;
    return float(v);
}

// Screen coordinates: the pixel a point falls in, which on the canvas is the
// truncation of every conversion; beyond its left or top edge too, so that a
// drawing moved by whole pixels lands on the same pixels moved. Kept within
// a range where pixel arithmetic (markers, hit distances) cannot overflow.
// Nothing that far out is on any canvas.
constexpr int ScreenCoordLimit = 1 << 24;

inline int screenCoord(double v) {
    const int t = truncInt(std::floor(v));
    return t > ScreenCoordLimit ? ScreenCoordLimit : t < -ScreenCoordLimit ? -ScreenCoordLimit : t;
}

// The largest zoom of any view, in pixels per centimetre: the part view's
// zoom bar at its top.
constexpr double LargestZoom = 13.0;

// What a file may hold for the views to draw it: a pan offset in pixels, or
// a world coordinate in centimetres, that stays within ScreenCoordLimit
// pixels at every zoom. Anything else (a damaged file) is no drawing.
inline bool isDrawableOffset(double pixels) {
    return std::abs(pixels) <= ScreenCoordLimit;
}
inline bool isDrawableCoordinate(double cm) {
    return std::abs(cm) <= ScreenCoordLimit / LargestZoom;
}
