/*
 * Reverses a circuit's direction of travel and adds or removes the two turn loops of single
 * racing. Both loops are handled at the end of the chain: the code works on the last pieces,
 * reverses, works on the last pieces again and reverses back, so the old order returns.
 * ReverseCircuit takes the new start from the outlines of the last layout, so these must be
 * current when it is called and are stale until the next Relayout.
 */
#include "model/reversing.h"

#include "model/circuit.h"

#include <numbers>
#include <utility>

namespace {

constexpr int LoopPieces = 8;

void unselectAll(TCircuit& circuit) {
    for (int i = 1; i <= circuit.Count(); ++i)
        circuit.Piece(i).Selected = 0;
}

void selectLast(TCircuit& circuit) {
    unselectAll(circuit);
    circuit.LastPiece().Selected = 1;
    circuit.LastPiece().ReplaceMark = 0; // a mark would re-type it instead
    circuit.SelFirst = circuit.SelLast = circuit.Count();
}

void deleteFromEnd(TCircuit& circuit, int n) {
    for (int k = 0; k < n && circuit.Count() > 0; ++k) {
        unselectAll(circuit);
        circuit.LastPiece().Selected = 1;
        circuit.DeleteSelected();
    }
    if (circuit.Count() > 0)
        circuit.LastPiece().Selected = 0;
}

// The reversal between the two closings brings the other end of the chain to the back, and the
// Relayout after it gives the second round current outlines to read.
void switchOn(TCircuit& circuit) {
    selectLast(circuit);
    circuit.CloseSingleRacing();
    ReverseCircuit(circuit);
    circuit.Relayout(0);
    selectLast(circuit);
    circuit.CloseSingleRacing();
    ReverseCircuit(circuit);
    circuit.SingleRacing = 1;
    circuit.Relayout(0);
}

void switchOff(TCircuit& circuit) {
    // A circuit marked single racing without its two loops (a damaged file)
    // only loses the mark: there are no loops to take away.
    if (circuit.Count() <= 2 * LoopPieces) {
        circuit.SingleRacing = 0;
        circuit.Relayout(0);
        return;
    }
    // Read before any deletion, while the piece after the first loop is still number 9.
    const QPointF start = circuit.Piece(LoopPieces + 1).WorldPoints[1];
    unselectAll(circuit);
    deleteFromEnd(circuit, LoopPieces);
    ReverseTracks(circuit);
    deleteFromEnd(circuit, LoopPieces);
    ReverseTracks(circuit);
    circuit.StartX = start.x();
    circuit.StartY = start.y();
    circuit.SingleRacing = 0;
    circuit.Relayout(0);
}

} // namespace

void ReverseTracks(TCircuit& circuit) {
    const int count = circuit.Count();
    // Indices run from 1. With 5 pieces, 1 swaps with 5 and 2 with 4; the middle one stays.
    for (int i = 1; i <= count / 2; ++i)
        std::swap(circuit.Piece(i), circuit.Piece(count + 1 - i));
}

void ReverseCircuit(TCircuit& circuit) {
    ReverseTracks(circuit);
    const int count = circuit.Count();
    if (count == 0)
        return;
    // This was the last piece. Its point 10 is the far end of edge B, which becomes the left edge
    // once travel is reversed.
    TTrack& first = circuit.Piece(1);
    // A turn loop now at the start: the chain starts where its eighth piece
    // began.
    const QPointF start = (first.TrackType == SingleRacingOuterCurve && count >= LoopPieces)
                              ? circuit.Piece(LoopPieces).WorldPoints[1]
                              : first.WorldPoints[10];
    circuit.StartX = start.x();
    circuit.StartY = start.y();
    // The new heading is the old end heading plus pi. A right-hand Standard Curve at angle 0 ends
    // at pi/4, so it now starts at 5 pi/4. Mirror must still hold the old turn here, hence the
    // flip comes later.
    first.Angle += std::numbers::pi;
    const int type = first.TrackType;
    if ((type >= StandardCurve && type <= SuperOuterCurve) || isSingleRacingType(type))
        first.Angle += first.Mirror == 1 ? -first.Length : first.Length;
    for (int i = 1; i <= count; ++i) {
        TTrack& p = circuit.Piece(i);
        if (!isSingleRacingType(p.TrackType))
            p.Mirror = p.Mirror ? 0 : 1;
        // The width stored for this chicane is the one at its end, so reversing swaps 156 and 180
        // per lane pair.
        if (p.TrackType == AdaptationChicane) {
            const double l = circuit.LaneFactor;
            p.Width = p.Width == l * ScxWidth ? l * NincoWidth : l * ScxWidth;
        }
    }
}

std::optional<InfoMessage> SwitchSingleRacing(TCircuit& circuit) {
    circuit.Modified = 1;
    if (circuit.LaneFactor != 1)
        return std::nullopt;
    if (circuit.SingleRacing) {
        switchOff(circuit);
        return std::nullopt;
    }
    if (circuit.Count() == 0)
        return std::nullopt;
    // With a limit of 300, 284 pieces still leave room for the 16 loop pieces and 285 do not.
    if (circuit.Count() + 2 * LoopPieces > MaxPieces) {
        InfoMessage m;
        SetOwnText(m, OwnText::CircuitFull);
        return m;
    }
    switchOn(circuit);
    return std::nullopt;
}
