#pragma once

#include "model/closing_random.h"
#include "model/closing_search.h"
#include "model/info_message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TCircuit;
class TTrackList;

// The three closing searches on a circuit with pieces. Each first appends
// the Adaptation Chicane that evens the widths (it stays whatever is found)
// and returns the codes of the pieces that close the circuit, zeros where no
// piece goes; nothing better than the starting gap gives all zeros.
struct ClosingAnswer {
    std::vector<std::uint8_t> codes;
    std::optional<InfoMessage> message; // shown before the pieces are appended
    bool notFound = false;              // the random search found no sequence that arrives
};

// Refuses the Outer and Super Outer left curves both being excluded while
// the headings differ by other than a multiple of 45 degrees (text 207).
ClosingAnswer CloseSimple(TCircuit& circuit, ExcludedCodes excluded, double toleranceCm,
                          const ClosingProgress& progress = {});
// `available` rows: SCX then NINCO. The row of the closing pieces' brand
// limits the search.
ClosingAnswer CloseWithStock(TCircuit& circuit, const std::array<StockKinds, 2>& available,
                             ExcludedCodes excluded, double toleranceCm,
                             const ClosingProgress& progress = {});
// The random search, with its answer tidied. `beep` tells that the last
// tidy pass changed something. A heading that the allowed pieces cannot
// reach gives zeros and notFound.
ClosingAnswer CloseRandom(TCircuit& circuit, ExcludedCodes excluded, double toleranceCm,
                          RandomSource& random, bool* beep = nullptr);

// The message when a closing would take the circuit past 300 pieces, or
// nothing when there is room for the chicane and every closing piece.
std::optional<InfoMessage> ClosingRefusal(const TCircuit& circuit, bool random);

// Stock left for closing: for each brand (SCX, NINCO) and kind, the stock
// minus what the circuit already uses, never below 0.
std::array<StockKinds, 2> AvailableStock(const TCircuit& circuit, const TTrackList& stock);

// The brand of the closing pieces: that of the last piece, once the widths
// are evened.
std::uint8_t ClosingBrand(const TCircuit& circuit);

// Appends the pieces of the codes (in the closing brand), selects
// exactly them, lays the circuit out and marks it modified. Returns how many
// pieces were appended.
int AppendClosingPieces(TCircuit& circuit, const std::vector<std::uint8_t>& codes);
// Takes the last n pieces away again (another solution is wanted).
void RemoveClosingPieces(TCircuit& circuit, int n);

namespace ClosingTexts {
constexpr int OuterCurvesRequired = 207;
} // namespace ClosingTexts
