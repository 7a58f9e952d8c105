/*
 * Converts a circuit in place to one lane pair more or fewer. ConvertLanes turns the dialog's item
 * into one of four operations and tests the refusal reasons first, so a refused circuit is
 * untouched. Each operation scales the widths, changes the curve kinds when lanes move on the
 * inside, then stores the new LaneFactor and lays the pieces out. Widths and LaneFactor must
 * change together, because CountPieces tells the brand from their quotient.
 */
#include "model/lane_conversion.h"

#include "model/circuit.h"
#include "model/lanes.h"

namespace {

void scaleWidths(TCircuit& circuit, int from, int to) {
    for (int i = 1; i <= circuit.Count(); ++i) {
        TTrack& p = circuit.Piece(i);
        // Multiplying first keeps whole widths exact: 300 from factor 3 to 2 is 600 / 3 = 200.
        // CountPieces compares widths for equality, so a rounding error would hide the piece.
        p.Width = p.Width * to / from;
    }
}

// Re-types while the width still matches the lane factor, so the piece keeps
// its brand's dimensions.
void retype(TCircuit& circuit, TTrack& piece, std::uint8_t type) {
    piece.TrackType = type;
    piece.SetDimensions(circuit);
}

// Leaves no piece marked, so that the one selected next is the only one the following delete or
// insert works on.
void clearMarks(TCircuit& circuit) {
    for (int i = 1; i <= circuit.Count(); ++i) {
        circuit.Piece(i).Selected = 0;
        circuit.Piece(i).ReplaceMark = 0;
    }
}

// Counts catalogue pieces, not circuit types: at lane factor 3 a Standard Curve already stands for
// Super Outer Curves as well.
bool usesKind(const TCircuit& circuit, std::uint8_t kind) {
    return CountPieces(circuit, kind, BrandNinco) > 0 || CountPieces(circuit, kind, BrandScx) > 0;
}

int countType(const TCircuit& circuit, int type) {
    int n = 0;
    for (int i = 1; i <= circuit.Count(); ++i)
        n += circuit.Piece(i).TrackType == type ? 1 : 0;
    return n;
}

InfoMessage refusal(int text) {
    InfoMessage m;
    m.MessageText = text;
    return m;
}

} // namespace

void AddOuterLanes(TCircuit& circuit) {
    const int l = circuit.LaneFactor;
    scaleWidths(circuit, l, l + 1);
    circuit.LaneFactor = std::uint8_t(l + 1);
    circuit.Relayout(1);
}

void RemoveOuterLanes(TCircuit& circuit) {
    const int l = circuit.LaneFactor;
    scaleWidths(circuit, l, l - 1);
    circuit.LaneFactor = std::uint8_t(l - 1);
    circuit.Relayout(1);
}

bool OuterCurvesPaired(const TCircuit& circuit) {
    for (int i = 1; i <= circuit.Count(); ++i) {
        if (circuit.Piece(i).TrackType != OuterCurve)
            continue;
        // Pairs do not wrap round the end: an Outer Curve in the last place has no partner. Three
        // in a row fail, four pass.
        if (i == circuit.Count() || circuit.Piece(i + 1).TrackType != OuterCurve)
            return false;
        ++i; // its partner
    }
    return true;
}

void AddInnerLanes(TCircuit& circuit) {
    if (!OuterCurvesPaired(circuit))
        return;
    const int l = circuit.LaneFactor;
    for (int i = 1; i <= circuit.Count(); ++i) {
        TTrack& p = circuit.Piece(i);
        switch (p.TrackType) {
        case StandardCurve:
            retype(circuit, p, InnerCurve);
            break;
        case SuperOuterCurve:
            retype(circuit, p, OuterCurve);
            break;
        case OuterCurve:
            // The first curve of the pair takes over the whole bend and its partner at i + 1 is
            // deleted, so the loop goes on with the piece after the pair.
            retype(circuit, p, StandardCurve);
            clearMarks(circuit);
            circuit.Piece(i + 1).Selected = 1;
            circuit.DeleteSelected();
            break;
        default:
            break;
        }
        TTrack& kept = circuit.Piece(i);
        kept.Width = kept.Width * (l + 1) / l;
    }
    circuit.LaneFactor = std::uint8_t(l + 1);
    circuit.Relayout(1);
}

void RemoveInnerLanes(TCircuit& circuit) {
    const int l = circuit.LaneFactor;
    // Twins are added in a pass of their own, while the types are still the old ones: Inner,
    // Standard becomes Inner, Standard, Standard here and Standard, Outer, Outer in the second
    // pass.
    for (int i = 1; i <= circuit.Count(); ++i) {
        if (circuit.Piece(i).TrackType != StandardCurve)
            continue;
        clearMarks(circuit);
        circuit.Piece(i).Selected = 1;
        circuit.SelFirst = circuit.SelLast = i;
        circuit.InsertPiece(StandardCurve, circuit.Piece(i).Mirror);
        ++i; // the twin
    }
    for (int i = 1; i <= circuit.Count(); ++i) {
        TTrack& p = circuit.Piece(i);
        if (p.TrackType == StandardCurve)
            retype(circuit, p, OuterCurve);
        else if (p.TrackType == InnerCurve)
            retype(circuit, p, StandardCurve);
        else if (p.TrackType == OuterCurve)
            retype(circuit, p, SuperOuterCurve);
        p.Width = p.Width * (l - 1) / l;
    }
    circuit.LaneFactor = std::uint8_t(l - 1);
    circuit.Relayout(1);
}

std::vector<int> ConvertChoices(int laneFactor) {
    using namespace ConvertTexts;
    if (laneFactor <= 1)
        return {AddOuter, AddInner};
    // The lane factor stays within 1 to 4, so an item's meaning depends on it: item 0 is AddOuter
    // below 4 and RemoveOuter at 4.
    if (laneFactor >= 4)
        return {RemoveOuter, RemoveInner};
    return {AddOuter, AddInner, RemoveOuter, RemoveInner};
}

std::optional<InfoMessage> ConvertLanes(TCircuit& circuit, int item) {
    using namespace ConvertTexts;
    const std::vector<int> choices = ConvertChoices(circuit.LaneFactor);
    if (item < 0 || item >= int(choices.size()))
        return std::nullopt;
    switch (choices[size_t(item)]) {
    case AddOuter:
        // There is no larger kind than the Super Outer Curve for the new lanes.
        if (usesKind(circuit, SuperOuterCurve))
            return refusal(SuperOuterCurves);
        if (usesKind(circuit, AdaptationChicane))
            return refusal(TwoWidths);
        if (usesKind(circuit, CurvedChicane))
            return refusal(CurvedChicanes);
        AddOuterLanes(circuit);
        break;
    case RemoveOuter:
        RemoveOuterLanes(circuit);
        break;
    case AddInner:
        // AddInnerLanes has no smaller kind to turn an Inner Curve into.
        if (usesKind(circuit, InnerCurve))
            return refusal(InnerCurves);
        if (usesKind(circuit, AdaptationChicane))
            return refusal(TwoWidths);
        if (usesKind(circuit, CurvedChicane))
            return refusal(CurvedChicanes);
        if (!OuterCurvesPaired(circuit))
            return refusal(OuterCurves);
        AddInnerLanes(circuit);
        break;
    case RemoveInner:
        // Every Standard Curve gains a twin.
        if (circuit.Count() + countType(circuit, StandardCurve) > MaxPieces) {
            // With a limit of 300, 200 pieces including 101 Standard Curves would need 301 places
            // and end here.
            InfoMessage m;
            SetOwnText(m, OwnText::CircuitFull);
            return m;
        }
        RemoveInnerLanes(circuit);
        break;
    default:
        break;
    }
    return std::nullopt;
}
