#pragma once

#include <cstdint>
#include <vector>

// The display list draws and hits in the order of a plain exchange sort on
// the section heights (for each i, for each j > i, exchange when the earlier
// is higher). That sort is not stable, and which of two sections of equal
// height ends up on top is visible, so its exact permutation is reproduced
// here, without its n²/2 comparisons (two thousand million for a full design
// on every redraw).
//
// heights[k] is the height of the item at position k. The result order has
// order[k] = the old position of the item that ends at position k.
std::vector<int> ExchangeSortOrder(const std::vector<std::int8_t>& heights);
