#pragma once

#include <cmath>
#include <limits>

// Rounding used everywhere in the planner: to the nearest integer with halves
// going to the even neighbour (1.5 -> 2, 2.5 -> 2, -0.5 -> 0). NaN gives 0 and
// values beyond the int range saturate, so bad input never becomes undefined
// behaviour.
inline int rnd(double v) {
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// Same as rnd; both names are used by the geometry and the dialogs.
inline int Round(double v) {
    return rnd(v);
}

// Truncation toward zero, saturating like rnd.
inline int Trunc(double v) {
    if (std::isnan(v))
        return 0;
    const double r = std::trunc(v);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}
