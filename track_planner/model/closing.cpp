/*
 * Finds pieces that close a circuit, by one of three searches, and adds them to the chain or takes
 * them off again. Each search first prepares the circuit, then reads its start data and returns a
 * list of codes. AppendClosingPieces turns those codes into pieces and returns how many it added.
 * Code 0 stands for no piece.
 */
#include "model/closing.h"

#include "model/circuit.h"
#include "model/lanes.h"
#include "model/rounding.h"
#include "model/track_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Whether the end and start headings differ by a multiple of 45 degrees,
// give or take about 2.25 degrees.
bool quarterTurnsApart(const ClosingStart& s) {
    // The difference is counted in steps of 45 degrees and rounded to tenths: 2.04 steps gives 20
    // and passes, 2.06 gives 21 and fails.
    const double q = std::fabs(s.h0 - s.sa) / (std::numbers::pi / 4);
    return Round(q * 10) % 10 == 0;
}

ClosingAnswer fromOutcome(const ExhaustiveOutcome& outcome) {
    ClosingAnswer answer;
    answer.codes.assign(outcome.codes.begin(), outcome.codes.end());
    return answer;
}

} // namespace

ClosingAnswer CloseSimple(TCircuit& circuit, ExcludedCodes excluded, double toleranceCm,
                          const ClosingProgress& progress) {
    // Has to come before ClosingStartOf, so that the search starts from the prepared circuit.
    PrepareClosing(circuit);
    const ClosingStart start = ClosingStartOf(circuit, toleranceCm);
    // Without codes 6 and 7 such a heading can't be closed, so the search is skipped and the
    // answer holds only zero codes and a message.
    if (!quarterTurnsApart(start) && isExcluded(excluded, 6) && isExcluded(excluded, 7)) {
        ClosingAnswer answer;
        answer.codes.assign(SimpleSearchLength, 0);
        InfoMessage m;
        m.MessageText = ClosingTexts::OuterCurvesRequired;
        answer.message = m;
        return answer;
    }
    return fromOutcome(SearchSimple(start, excluded, progress));
}

ClosingAnswer CloseWithStock(TCircuit& circuit, const std::array<StockKinds, 2>& available,
                             ExcludedCodes excluded, double toleranceCm,
                             const ClosingProgress& progress) {
    PrepareClosing(circuit);
    const ClosingStart start = ClosingStartOf(circuit, toleranceCm);
    // The stock of the brand the closing pieces will have limits them.
    const StockKinds* limit = &available[ClosingBrand(circuit) == BrandNinco ? 1 : 0];
    return fromOutcome(SearchWithStock(start, excluded, limit, circuit.LaneFactor, progress));
}

ClosingAnswer CloseRandom(TCircuit& circuit, ExcludedCodes excluded, double toleranceCm,
                          RandomSource& random, bool* beep) {
    PrepareClosing(circuit);
    const ClosingStart start = ClosingStartOf(circuit, toleranceCm);
    RandomOutcome outcome = SearchRandom(start, excluded, random);
    ClosingAnswer answer;
    if (!outcome.found) {
        // A failed search still gives a full-length list, all zeros, which appends nothing.
        answer.codes.assign(RandomSearchLength, 0);
        answer.notFound = true;
        return answer;
    }
    // beep may be null, and it is not written when the search fails, so callers should set it
    // beforehand.
    const bool beeped = TidyRandomCodes(outcome.codes, excluded);
    if (beep)
        *beep = beeped;
    answer.codes.assign(outcome.codes.begin(), outcome.codes.end());
    return answer;
}

std::optional<InfoMessage> ClosingRefusal(const TCircuit& circuit, bool random) {
    const int most = random ? RandomSearchLength : SimpleSearchLength;
    // Reserves room for the preparation chicanes and the longest answer; reaching exactly
    // MaxPieces is still allowed.
    if (circuit.Count() + PreparationChicanes(circuit) + most <= MaxPieces)
        return std::nullopt;
    InfoMessage m;
    m.CaptionText = InfoTexts::Attention;
    SetOwnText(m, OwnText::CircuitFull);
    return m;
}

std::array<StockKinds, 2> AvailableStock(const TCircuit& circuit, const TTrackList& stock) {
    std::array<StockKinds, 2> out{};
    // The stock list and the pieces use separate brand constants, paired here by position. Index 0
    // is SCX and 1 is NINCO, the order CloseWithStock relies on.
    const int listBrand[2] = {BrandSCX, BrandNINCO};
    const std::uint8_t pieceBrand[2] = {BrandScx, BrandNinco};
    for (int b = 0; b < 2; ++b) {
        for (int k = 0; k < StockKindCount; ++k) {
            const std::uint8_t type = StockKindType(k);
            const int left =
                stock.Counts[listBrand[b]][type] - CountPieces(circuit, type, pieceBrand[b]);
            // A circuit may use more than the stock holds: 4 owned and 6 used leaves 0, not -2.
            out[size_t(b)][size_t(k)] = std::max(left, 0);
        }
    }
    return out;
}

// The closing pieces follow the last piece's brand; an empty circuit gives NINCO.
std::uint8_t ClosingBrand(const TCircuit& circuit) {
    return circuit.Count() > 0 && !circuit.LastPiece().IsNinco(circuit.LaneFactor) ? BrandScx
                                                                                   : BrandNinco;
}

int AppendClosingPieces(TCircuit& circuit, const std::vector<std::uint8_t>& codes) {
    const std::uint8_t brand = ClosingBrand(circuit);
    int appended = 0;
    for (std::uint8_t code : codes) {
        if (code == 0 || code >= ClosingCodeCount)
            continue;
        const ClosingPiece piece = ClosingPieceOf(code);
        // A refused piece isn't counted, so the result matches what the circuit really gained.
        if (circuit.AppendPiece(piece.type, piece.mirror, brand))
            ++appended;
    }
    for (int i = 1; i <= circuit.Count(); ++i) {
        TTrack& p = circuit.Piece(i);
        // With 10 pieces of which 3 are new, 8, 9 and 10 are selected, and SelFirst..SelLast below
        // names the same range.
        p.Selected = i > circuit.Count() - appended ? 1 : 0;
        p.ReplaceMark = 0;
    }
    // Nothing appended leaves an empty selection.
    circuit.SelFirst = appended > 0 ? circuit.Count() - appended + 1 : 0;
    circuit.SelLast = appended > 0 ? circuit.Count() : 0;
    circuit.Relayout(0);
    circuit.Modified = 1;
    return appended;
}

// Clears every flag first because DeleteSelected removes the first flagged piece, which must be
// the last one of the chain.
void RemoveClosingPieces(TCircuit& circuit, int n) {
    for (int i = 1; i <= circuit.Count(); ++i) {
        circuit.Piece(i).Selected = 0;
        circuit.Piece(i).ReplaceMark = 0;
    }
    // Stops at an empty circuit when n exceeds the number of pieces.
    for (int k = 0; k < n && circuit.Count() > 0; ++k) {
        circuit.LastPiece().Selected = 1;
        circuit.DeleteSelected();
        // DeleteSelected may have flagged a neighbour; clearing it leaves one flag per round.
        for (int i = 1; i <= circuit.Count(); ++i)
            circuit.Piece(i).Selected = 0;
    }
    // The new last piece becomes the selection, so insertion can go on from there; an empty
    // circuit gives 0 for both.
    circuit.SelFirst = circuit.SelLast = circuit.Count();
    if (circuit.Count() > 0)
        circuit.LastPiece().Selected = 1;
    circuit.Relayout(0);
}
