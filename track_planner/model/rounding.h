#pragma once

#include "common/rounding.h"

// The names the planner's geometry, drawing and dialogs use for the common
// conversions (halves to even; toward zero).
inline int rnd(double v) {
    return roundInt(v);
}
inline int Round(double v) {
    return roundInt(v);
}
inline int Trunc(double v) {
    return truncInt(v);
}
