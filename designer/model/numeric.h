#pragma once

#include <cfloat>
#include <climits>
#include <cmath>

// Every float-to-integer conversion of the designer truncates toward zero;
// this is the one place that does it, saturating instead of overflowing
// (NaN gives 0).
inline int truncInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

// Rounds halves to the even neighbour, saturating like truncInt.
inline int roundInt(double v) {
    return truncInt(std::nearbyint(v));
}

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

// Screen coordinates: truncated like every conversion, and kept within a range
// where pixel arithmetic (markers, hit distances) cannot overflow. Nothing that
// far out is on any canvas.
constexpr int ScreenCoordLimit = 1 << 24;

inline int screenCoord(double v) {
    const int t = truncInt(v);
    return t > ScreenCoordLimit ? ScreenCoordLimit : t < -ScreenCoordLimit ? -ScreenCoordLimit : t;
}
