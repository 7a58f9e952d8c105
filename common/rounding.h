#pragma once

#include <cmath>
#include <limits>

// Float-to-integer conversions of all three programs. Both saturate at the
// int range, and NaN gives 0, so that values from damaged files never become
// undefined behaviour.

// Truncation toward zero.
inline int truncInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

// To the nearest integer, halves to the even neighbour (1.5 -> 2, 2.5 -> 2,
// -0.5 -> 0).
inline int roundInt(double v) {
    return truncInt(std::nearbyint(v));
}
