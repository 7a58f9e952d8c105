#pragma once

#include <array>

// Headings and part angles are integers in quarter degrees: 1440 make a full turn.
constexpr int FullTurn = 1440;

// Cosine and sine of i quarter degrees, i = 0..1439, as floats; CosTable[1080]
// and SinTable[720] are exactly 0. Computed once, on first use.
const std::array<float, FullTurn>& CosTable();
const std::array<float, FullTurn>& SinTable();

// Any heading brought into 0..1439.
inline int NormalizeHeading(int h) {
    const int r = h % FullTurn;
    return r < 0 ? r + FullTurn : r;
}

// A curve turns 0..1439 quarter degrees.
inline int NormalizeCurveAngle(int a) {
    return NormalizeHeading(a);
}

// A freeform part turns -1439..1439 quarter degrees (the sign kept).
inline int NormalizeFreeformAngle(int a) {
    return a % FullTurn;
}

// Table lookups that can never leave the tables.
inline float TrigCos(int quarterDegrees) {
    return CosTable()[NormalizeHeading(quarterDegrees)];
}
inline float TrigSin(int quarterDegrees) {
    return SinTable()[NormalizeHeading(quarterDegrees)];
}
