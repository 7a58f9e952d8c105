#pragma once

#include <cstdint>
#include <vector>

// The display list draws and hits in the order of a plain exchange sort on
// the section heights. That sort is not stable, and which of two sections of
// equal height ends up on top is visible, so we must reproduce its exact
// permutation. Doing it literally costs n²/2 comparisons (two thousand
// million for a full design) on every redraw; this computes the same
// permutation by following, in each pass, only the chain of strict new
// minima, which a min-tree finds in logarithmic time.
//
// heights[k] is the height of the item at position k. The result order has
// order[k] = the old position of the item that ends at position k.
std::vector<int> ExchangeSortOrder(const std::vector<std::int8_t>& heights);
