#include "model/auto_borders.h"

#include "model/circuit.h"

#include <vector>

namespace {

// The run of curves turning like the selected one, and the pieces just past
// each end of it (0 at an open end or when the run goes all the way round).
struct CurveRun {
    std::vector<int> pieces;
    int after = 0;
    int before = 0;
};

int markedPiece(const TCircuit& circuit) {
    for (int i = 1; i <= circuit.Count(); ++i)
        if (circuit.Piece(i).Selected || circuit.Piece(i).ReplaceMark)
            return i;
    return 0;
}

// One step along the chain; past an end only when the circuit is closed.
int neighbour(const TCircuit& circuit, int i, int direction) {
    const int n = i + direction;
    if (n >= 1 && n <= circuit.Count())
        return n;
    if (!circuit.Closed)
        return 0;
    return n < 1 ? circuit.Count() : 1;
}

int walk(const TCircuit& circuit, int selected, int direction, std::vector<int>& run) {
    const std::uint8_t mirror = circuit.Piece(selected).Mirror;
    int i = selected;
    for (;;) {
        const int n = neighbour(circuit, i, direction);
        if (n == 0 || n == selected)
            return 0;
        const TTrack& p = circuit.Piece(n);
        if (!isCurveType(p.TrackType) || p.Mirror != mirror)
            return n;
        run.push_back(n);
        i = n;
    }
}

CurveRun findRun(const TCircuit& circuit, int selected) {
    CurveRun r;
    r.pieces.push_back(selected);
    r.after = walk(circuit, selected, +1, r.pieces);
    r.before = walk(circuit, selected, -1, r.pieces);
    return r;
}

bool isLongStraight(int type) {
    return type == StandardStraight || type == ChangeoverTrack || type == StartingChicane ||
           type == StraightChicane;
}

bool isShortStraight(int type) {
    return type == HalfStraight || type == QuarterStraight;
}

// Half borders of one side: `lead` is the half next to the run, `other`
// the far half, `full` the side's full border.
struct Side {
    std::uint8_t& full;
    std::uint8_t& lead;
    std::uint8_t& other;
};

Side sideOf(TTrack& p, bool outer, bool runAfter) {
    // The piece after the run touches it with its first half (B halves), the
    // piece before with its second half (A halves).
    if (outer)
        return runAfter ? Side{p.OuterBorder, p.OuterHalfB, p.OuterHalfA}
                        : Side{p.OuterBorder, p.OuterHalfA, p.OuterHalfB};
    return runAfter ? Side{p.InnerBorder, p.InnerHalfB, p.InnerHalfA}
                    : Side{p.InnerBorder, p.InnerHalfA, p.InnerHalfB};
}

void addNeighbour(TTrack& p, std::uint8_t mirror, bool runAfter) {
    const bool sameSide = p.Mirror == mirror;
    if (isCurveType(p.TrackType)) {
        p.InnerBorder = 1;
    } else if (isShortStraight(p.TrackType)) {
        (sameSide ? p.OuterBorder : p.InnerBorder) = 1;
    } else if (isLongStraight(p.TrackType)) {
        Side s = sideOf(p, sameSide, runAfter);
        if (!s.full)
            s.lead = 1;
        if (s.lead && s.other) {
            s.lead = s.other = 0;
            s.full = 1;
        }
    }
}

void removeNeighbour(TTrack& p, std::uint8_t mirror, bool runAfter) {
    const bool sameSide = p.Mirror == mirror;
    if (isCurveType(p.TrackType)) {
        p.InnerBorder = 0;
    } else if (isShortStraight(p.TrackType)) {
        (sameSide ? p.OuterBorder : p.InnerBorder) = 0;
    } else if (isLongStraight(p.TrackType)) {
        // A Straight Chicane is handled like the other long straights, so
        // that removing the borders undoes adding them.
        Side s = sideOf(p, sameSide, runAfter);
        s.lead = 0;
        if (s.full) {
            s.full = 0;
            s.other = 1;
        }
    }
}

} // namespace

bool AddAutoBorders(TCircuit& circuit) {
    const int selected = markedPiece(circuit);
    if (selected == 0 || !isCurveType(circuit.Piece(selected).TrackType))
        return false;
    const std::uint8_t mirror = circuit.Piece(selected).Mirror;
    const CurveRun run = findRun(circuit, selected);
    for (int i : run.pieces)
        circuit.Piece(i).OuterBorder = 1;
    if (run.after)
        addNeighbour(circuit.Piece(run.after), mirror, true);
    if (run.before)
        addNeighbour(circuit.Piece(run.before), mirror, false);
    return true;
}

bool RemoveAutoBorders(TCircuit& circuit) {
    const int selected = markedPiece(circuit);
    if (selected == 0 || !isCurveType(circuit.Piece(selected).TrackType) ||
        !circuit.Piece(selected).OuterBorder)
        return false;
    const std::uint8_t mirror = circuit.Piece(selected).Mirror;
    const CurveRun run = findRun(circuit, selected);
    for (int i : run.pieces)
        circuit.Piece(i).OuterBorder = 0;
    if (run.after)
        removeNeighbour(circuit.Piece(run.after), mirror, true);
    if (run.before)
        removeNeighbour(circuit.Piece(run.before), mirror, false);
    return true;
}

AutoBordersOutcome ToggleAutoBorders(TCircuit& circuit) {
    AutoBordersOutcome out;
    const int selected = circuit.FirstSelected();
    if (selected == 0)
        return out;
    const bool removing = circuit.Piece(selected).OuterBorder;
    out.changed = removing ? RemoveAutoBorders(circuit) : AddAutoBorders(circuit);
    if (!out.changed) {
        InfoMessage m;
        m.CaptionText = InfoTexts::Attention;
        m.MessageText =
            removing ? AutoBorderTexts::SelectBorderedCurve : AutoBorderTexts::SelectCurve;
        out.message = m;
        return out;
    }
    circuit.Relayout(0);
    circuit.Modified = 1;
    return out;
}
