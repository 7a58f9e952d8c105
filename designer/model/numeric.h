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
