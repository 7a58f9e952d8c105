#include "model/closing_codes.h"

#include "model/circuit.h"

#include <cmath>
#include <numbers>

namespace {

enum Kind { KStandard, KHalf, KQuarter, KStdCurve, KInner, KOuter, KSuperOuter };

// Edge A of a left curve is its inner edge, of a right curve its outer edge.
double chord(double radius, double sweep) {
    return 2 * radius * std::sin(sweep / 2);
}

} // namespace

ClosingPiece ClosingPieceOf(int code) {
    static constexpr ClosingPiece pieces[ClosingCodeCount] = {
        {0, 0},
        {StandardStraight, 0},
        {HalfStraight, 0},
        {QuarterStraight, 0},
        {StandardCurve, 1},
        {InnerCurve, 1},
        {OuterCurve, 1},
        {SuperOuterCurve, 1},
        {StandardCurve, 0},
        {InnerCurve, 0},
        {OuterCurve, 0},
        {SuperOuterCurve, 0},
    };
    return pieces[code];
}

int ClosingTurnUnits(int code) {
    static constexpr int units[ClosingCodeCount] = {0, 0, 0, 0, -2, -2, -1, -1, 2, 2, 1, 1};
    return units[code];
}

std::uint8_t StockKindType(int kind) {
    static constexpr std::uint8_t types[StockKindCount] = {
        StandardStraight, HalfStraight, QuarterStraight, StandardCurve,
        InnerCurve,       OuterCurve,   SuperOuterCurve};
    return types[kind];
}

StockKinds ClosingPiecesNeeded(int code, int laneFactor) {
    StockKinds need{};
    const int l = laneFactor;
    switch (code) {
    case 1:
    case 2:
    case 3:
        need[code - 1] = l;
        break;
    case 4:
    case 8:
        if (l < 4)
            need[KStdCurve] = 1;
        if (l == 2 || l == 3)
            need[KOuter] = 2;
        if (l == 3)
            need[KSuperOuter] = 2;
        break;
    case 5:
    case 9:
        need[KInner] = 1;
        if (l > 1)
            need[KStdCurve] = 1;
        if (l > 2)
            need[KOuter] = 2;
        if (l > 3)
            need[KSuperOuter] = 2;
        break;
    case 6:
    case 10:
        if (l < 3)
            need[KOuter] = 1;
        if (l == 2)
            need[KSuperOuter] = 1;
        break;
    case 7:
    case 11:
        if (l == 1)
            need[KSuperOuter] = 1;
        break;
    default:
        break;
    }
    return need;
}

double ClosingThreshold(double toleranceCm) {
    if (toleranceCm == 0)
        return 0.01;
    const double mm = toleranceCm * 10;
    return mm * mm;
}

ClosingStart ClosingStartOf(const TCircuit& circuit, double toleranceCm) {
    constexpr double Pi = std::numbers::pi;
    ClosingStart s;
    const TTrack& last = circuit.LastPiece();
    const TTrack& first = circuit.Piece(1);
    s.x0 = last.WorldPoints[9].x();
    s.y0 = last.WorldPoints[9].y();
    s.h0 = last.EndHeading();
    s.sx = first.WorldPoints[1].x();
    s.sy = first.WorldPoints[1].y();
    s.sa = first.Angle;
    s.threshold = ClosingThreshold(toleranceCm);

    const bool ninco = last.IsNinco(circuit.LaneFactor);
    const double w = last.Width;
    // Straights, then the inner radii of Standard, Inner, Outer, Super Outer.
    const double straight[3] = {ninco ? 400.0 : 350.0, ninco ? 200.0 : 175.0, ninco ? 100.0 : 87.5};
    const double radius[4] = {ninco ? 241.5 : 212, ninco ? 61.5 : 56, ninco ? 421.5 : 368,
                              ninco ? 601.5 : 524};
    const double sweep[4] = {Pi / 4, Pi / 4, Pi / 8, Pi / 8};
    for (int i = 0; i < 3; ++i)
        s.steps[size_t(1 + i)] = straight[i];
    for (int i = 0; i < 4; ++i) {
        s.steps[size_t(4 + i)] = chord(radius[i], sweep[i]);
        s.steps[size_t(8 + i)] = chord(radius[i] + w, sweep[i]);
    }
    return s;
}

int PreparationChicanes(const TCircuit& circuit) {
    if (circuit.Count() == 0)
        return 0;
    const TTrack& first = circuit.Piece(1);
    const TTrack& last = circuit.LastPiece();
    if (first.Width != last.Width && first.TrackType != AdaptationChicane)
        return 1;
    if (first.Width == last.Width && first.TrackType == AdaptationChicane)
        return 1;
    return 0;
}

void PrepareClosing(TCircuit& circuit) {
    if (circuit.Count() == 0)
        return;
    const double l = circuit.LaneFactor;
    const bool firstScx = circuit.Piece(1).Width / l == ScxWidth;
    if (circuit.Piece(1).Width != circuit.LastPiece().Width &&
        circuit.Piece(1).TrackType != AdaptationChicane)
        circuit.AppendPiece(AdaptationChicane, 1, firstScx ? BrandScx : BrandNinco);
    if (circuit.Piece(1).Width == circuit.LastPiece().Width &&
        circuit.Piece(1).TrackType == AdaptationChicane)
        circuit.AppendPiece(AdaptationChicane, 1, firstScx ? BrandNinco : BrandScx);
}
