#pragma once

#include "model/closing_codes.h"

#include <array>
#include <cstdint>
#include <functional>

// The exhaustive closing search: every sequence of one to seven allowed
// codes, shorter ones first and, within one length, the first piece changing
// fastest; a sequence whose end heading arrives with the start heading
// becomes the best when it brings the end closer to the start by more than
// 0.01 mm^2. The search ends after the candidate that brings the best gap
// below the threshold, or after the last candidate.
//
// Candidates are not walked one by one from the start: the positions after
// the first four pieces are kept in a table, headings are tracked as the
// exact values the walk produces, and sequences whose total turn cannot
// arrive with the start heading are never walked. Every value is computed
// with the same operations in the same order as a plain walk, so the
// result, its order and its gap are those of the plain search.

struct ExhaustiveOutcome {
    std::array<std::uint8_t, SimpleSearchLength> codes{};
    double gap = 0; // the best squared gap, mm^2
};

// Called with the progress so far (0 to 133 for a full search).
using ClosingProgress = std::function<void(int)>;

// Single precision, as the plain closing search keeps its values.
ExhaustiveOutcome SearchSimple(const ClosingStart& start, ExcludedCodes excluded,
                               const ClosingProgress& progress = {});
// Double precision; with a limit, sequences needing more catalogue pieces
// of a kind than the limit holds are skipped.
ExhaustiveOutcome SearchWithStock(const ClosingStart& start, ExcludedCodes excluded,
                                  const StockKinds* limit, int laneFactor,
                                  const ClosingProgress& progress = {});
