#pragma once

#include <cmath>
#include <limits>

// A whole number from an already integral double: NaN gives 0 and values
// beyond the int range saturate.
inline int saturatedInt(double whole) {
    if (std::isnan(whole))
        return 0;
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Rounding used everywhere in the planner: to the nearest integer with halves
// going to the even neighbour (1.5 -> 2, 2.5 -> 2, -0.5 -> 0). NaN gives 0 and
// values beyond the int range saturate, so bad input never becomes undefined
// behaviour.
inline int rnd(double v) {
    return saturatedInt(std::nearbyint(v));
}

// Same as rnd; both names are used by the geometry and the dialogs.
inline int Round(double v) {
    return rnd(v);
}

// Truncation toward zero, saturating like rnd.
inline int Trunc(double v) {
    return saturatedInt(std::trunc(v));
}
