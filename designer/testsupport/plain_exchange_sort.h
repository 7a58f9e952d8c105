#pragma once

#include <cstdint>
#include <vector>

// The display list's height sort written out plainly: every pair (i, j),
// i < j, exchanged when the earlier is higher.
// Returns the order of the indexes. The fast sort is checked against it in
// the tests and timed against it in the benchmarks.
std::vector<int> plainExchangeSort(const std::vector<std::int8_t>& heights);
