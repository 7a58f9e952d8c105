/*
 * Measures the lanes of a circuit, counts the catalogue pieces it stands for and places
 * changeovers to even out lanes 1 and 2. LaneLengths walks the pieces in order and carries the
 * swapped state from one changeover to the next. EquilibrateLanes re-types pieces on the circuit
 * itself for each trial and measures again through LaneLengths, so it must put every trial back.
 */
#include "model/lanes.h"

#include "model/circuit.h"
#include "model/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

int laneCount(const TCircuit& circuit) {
    // The clamp keeps lane indexes inside the arrays of 8, whatever the lane factor.
    return std::clamp(2 * int(circuit.LaneFactor), 2, 8);
}

// Adds one piece to the lanes. `swapped` tells whether an odd number of
// changeovers came before it; a changeover toggles it.
void addPiece(const TTrack& p, int n, bool& swapped, std::array<double, 8>& lanes) {
    switch (p.TrackType) {
    case StandardCurve:
    case InnerCurve:
    case OuterCurve:
    case SuperOuterCurve:
        for (int j = 1; j <= n; ++j) {
            // Lane 1 lies next to edge B: the inner edge of a right curve.
            const double offset = (2 * j - 1) * p.Width / (2 * n);
            // Width 160 with two lanes gives offsets 40 and 120; on an inner radius of 300 the
            // positions run at 340 and 420, mirrored at 420 and 340. Length is the sweep angle in
            // radians here, so radius times Length is the arc.
            const double radius =
                p.Mirror == 0 ? p.InnerRadius + offset : p.InnerRadius + p.Width - offset;
            // While swapped, positions 1 and 2 trade lanes, as do 3 and 4: the arc at position 1
            // counts for lane 2.
            const int lane = swapped ? (j % 2 == 1 ? j + 1 : j - 1) : j;
            lanes[size_t(lane - 1)] += radius * p.Length;
        }
        break;
    case ChangeoverTrack: {
        swapped = !swapped;
        const double across = p.Width / n;
        // Each lane moves sideways by one lane spacing, so its path is a hypotenuse: length 400
        // and spacing 90 give 410.
        const double d = std::sqrt(p.Length * p.Length + across * across);
        for (int j = 0; j < n; ++j)
            lanes[size_t(j)] += d;
        break;
    }
    case CurvedChicane: {
        // Both lanes follow the arc of the track's centre line, so the swapped state makes no
        // difference.
        const double c = (p.Width / 2 + p.InnerRadius) * p.Length;
        lanes[0] += c;
        lanes[1] += c;
        break;
    }
    case SingleRacingInnerCurve:
    case SingleRacingOuterCurve:
        lanes[0] += p.Length * (p.InnerRadius + p.Width / 4);
        break;
    default:
        for (int j = 0; j < n; ++j)
            lanes[size_t(j)] += p.Length;
        break;
    }
}

// Catalogue pieces of `kind` that one circuit piece stands for.
int catalogueCount(int type, int kind, int laneFactor) {
    // At lane factor 3 a Standard Curve counts as one Standard, two Outer and two Super Outer
    // Curves. The larger kinds come in twos, matching AddInnerLanes, where a pair of Outer Curves
    // becomes one Standard Curve.
    switch (type) {
    case StandardCurve:
        if (kind == StandardCurve)
            return 1;
        if (kind == OuterCurve && laneFactor > 1)
            return 2;
        if (kind == SuperOuterCurve && laneFactor > 2)
            return 2;
        return 0;
    case InnerCurve:
        if (kind == InnerCurve)
            return 1;
        if (kind == StandardCurve && laneFactor > 1)
            return 1;
        if (kind == OuterCurve && laneFactor > 2)
            return 2;
        if (kind == SuperOuterCurve && laneFactor > 3)
            return 2;
        return 0;
    case OuterCurve:
        if (kind == OuterCurve)
            return 1;
        if (kind == SuperOuterCurve && laneFactor > 1)
            return 1;
        return 0;
    case SuperOuterCurve:
        return kind == SuperOuterCurve ? 1 : 0;
    case SingleRacingInnerCurve:
    case SingleRacingOuterCurve:
        return 0;
    default:
        return type == kind ? laneFactor : 0;
    }
}

// |L2 - L1| rounded, the measure the balancing minimises.
int laneGap(const TCircuit& circuit) {
    const std::array<double, 8> lanes = LaneLengths(circuit);
    return Round(std::fabs(lanes[1] - lanes[0]));
}

} // namespace

std::array<double, 8> LaneLengths(const TCircuit& circuit) {
    std::array<double, 8> lanes{};
    const int n = laneCount(circuit);
    bool swapped = false;
    for (int i = 1; i <= circuit.Count(); ++i)
        addPiece(circuit.Piece(i), n, swapped, lanes);
    if (circuit.SingleRacing) {
        lanes[0] += lanes[1];
        lanes[1] = 0;
    }
    return lanes;
}

int CountPieces(const TCircuit& circuit, std::uint8_t kind, std::uint8_t brand) {
    const int laneFactor = circuit.LaneFactor;
    const double brandWidth = brand == BrandNinco ? NincoWidth : ScxWidth;
    int total = 0;
    for (int i = 1; i <= circuit.Count(); ++i) {
        const TTrack& p = circuit.Piece(i);
        // The width per lane pair identifies the brand; a piece that does not match it exactly is
        // left out.
        if (p.Width / laneFactor != brandWidth)
            continue;
        total += catalogueCount(p.TrackType, kind, laneFactor);
    }
    return total;
}

void EquilibrateLanes(TCircuit& circuit) {
    const int count = circuit.Count();
    if (count < 2)
        return;
    int start = 1;
    // The search begins behind the first existing changeover, so a repeated run looks further on:
    // with one at 3 it starts at 4. Stopping at count - 2 leaves at least two places for a new
    // pair.
    for (int i = 1; i <= count - 2; ++i) {
        if (circuit.Piece(i).TrackType == ChangeoverTrack) {
            start = i + 1;
            break;
        }
    }
    for (int i = 1; i <= count; ++i)
        if (circuit.Piece(i).TrackType == ChangeoverTrack)
            circuit.Piece(i).TrackType = StandardStraight;

    // Taken after the old changeovers are gone, so a pair has to beat the circuit without any.
    int best = laneGap(circuit);
    int bestI = 0;
    int bestJ = 0;
    for (int i = start; i <= count - 1; ++i) {
        TTrack& a = circuit.Piece(i);
        if (a.TrackType != StandardStraight)
            continue;
        a.TrackType = ChangeoverTrack;
        for (int j = i + 1; j <= count; ++j) {
            TTrack& b = circuit.Piece(j);
            if (b.TrackType != StandardStraight)
                continue;
            b.TrackType = ChangeoverTrack;
            const int d = laneGap(circuit);
            // The strict comparison keeps the earliest pair among equal gaps.
            if (d < best) {
                best = d;
                bestI = i;
                bestJ = j;
            }
            b.TrackType = StandardStraight;
        }
        a.TrackType = StandardStraight;
    }
    // Pieces count from 1, so 0 means that no pair narrowed the gap.
    if (bestI > 0) {
        circuit.Piece(bestI).TrackType = ChangeoverTrack;
        circuit.Piece(bestJ).TrackType = ChangeoverTrack;
    }
}
