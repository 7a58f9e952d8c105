/*
 * Runs one table of doubles through both roundInt and truncInt.
 */
#include "common/rounding.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Rounding, HalvesToEvenTruncationTowardZeroAndSaturation) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Both 1.5 and 2.5 round to 2, where rounding halves up would give 3 for the second.
    // Infinities saturate like huge values, while NaN, which has no nearest end, gives 0.
    struct Case {
        double v;
        int rounded;
        int truncated;
    } cases[] = {
        {0.5, 0, 0},       {1.5, 2, 1},        {2.5, 2, 2},
        {-0.5, 0, 0},      {-1.5, -2, -1},     {-2.5, -2, -2},
        {2.4999, 2, 2},    {-2.7, -3, -2},     {6.5, 6, 6},
        {1e300, Max, Max}, {-1e300, Min, Min}, {inf, Max, Max},
        {-inf, Min, Min},  {nan, 0, 0},        {2147483647.4, Max, Max},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(roundInt(k.v), k.rounded) << k.v;
        EXPECT_EQ(truncInt(k.v), k.truncated) << k.v;
    }
}
