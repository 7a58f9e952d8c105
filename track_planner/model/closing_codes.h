#pragma once

#include <array>
#include <cstdint>

class TCircuit;

// The alphabet of the closing searches: code 0 is no piece, 1-3 the three
// straights, 4-7 the four curves turning left, 8-11 the same turning right.
constexpr int ClosingCodeCount = 12;
constexpr int SimpleSearchLength = 7;
constexpr int RandomSearchLength = 10;

// A set of codes that may not be used: bit c set excludes code c.
using ExcludedCodes = std::uint16_t;

inline bool isExcluded(ExcludedCodes excluded, int code) {
    return (excluded >> code) & 1u;
}

// Bits of the piece kinds of the Close Circuit dialog.
namespace ClosingExclusion {
constexpr ExcludedCodes StandardStraight = 0x002;
constexpr ExcludedCodes HalfStraight = 0x004;
constexpr ExcludedCodes QuarterStraight = 0x008;
constexpr ExcludedCodes StandardCurve = 0x110;
constexpr ExcludedCodes InnerCurve = 0x220;
constexpr ExcludedCodes OuterCurve = 0x440;
constexpr ExcludedCodes SuperOuterCurve = 0x880;
} // namespace ClosingExclusion

// The piece a code appends.
struct ClosingPiece {
    std::uint8_t type;
    std::uint8_t mirror;
};
ClosingPiece ClosingPieceOf(int code);

// Turn of a code in units of pi/8 (negative turns left).
int ClosingTurnUnits(int code);

// The seven piece kinds counted against the stock, in this order: Standard,
// Half and Quarter Straight, Standard, Inner, Outer and Super Outer Curve.
constexpr int StockKindCount = 7;
using StockKinds = std::array<int, StockKindCount>;
// Catalogue pieces one code needs at a lane factor (a wide curve is one
// curve per lane pair).
StockKinds ClosingPiecesNeeded(int code, int laneFactor);
// The piece type counted as stock kind k.
std::uint8_t StockKindType(int kind);

// Where a search starts and where it must arrive, after the preparation:
// the end of edge A of the last piece and its end heading, the start of the
// first piece and its heading, the squared tolerance (mm^2) and the step of
// every code (length of a straight, chord of a curve along edge A) for the
// last piece's brand and width.
struct ClosingStart {
    double x0 = 0, y0 = 0, h0 = 0;
    double sx = 0, sy = 0, sa = 0;
    double threshold = 0.01;
    std::array<double, ClosingCodeCount> steps{};
};

// Squared tolerance: (tolerance in cm x 10)^2, or 0.01 for a tolerance of 0.
double ClosingThreshold(double toleranceCm);
// The start state of a circuit with pieces, as it stands.
ClosingStart ClosingStartOf(const TCircuit& circuit, double toleranceCm);

// Appends the Adaptation Chicanes that make the end of the circuit as wide
// as its start. They stay whatever a search finds.
void PrepareClosing(TCircuit& circuit);
// How many chicanes PrepareClosing would append (0 or 1).
int PreparationChicanes(const TCircuit& circuit);

// Whether an end heading arrives with the start heading (within 0.01 rad,
// give or take one or two full turns).
template <class T> bool HeadingAccepted(T r, T sa) {
    constexpr double TwoPi = 6.283185307179586;
    const T a = r > sa ? r - sa : sa - r;
    const T d2 = a - T(TwoPi);
    const T d4 = a - T(2 * TwoPi);
    return a < T(0.01) || (d2 < 0 ? -d2 : d2) < T(0.01) || (d4 < 0 ? -d4 : d4) < T(0.01);
}
