/*
 * Sorts a copy of the heights and carries the index list through the same exchanges.
 */
#include "testsupport/plain_exchange_sort.h"

#include <utility>

std::vector<int> plainExchangeSort(const std::vector<std::int8_t>& heights) {
    std::vector<std::int8_t> h = heights;
    std::vector<int> order(h.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const int n = static_cast<int>(h.size());
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (h[i] > h[j]) {
                // Equal heights can change order: 1, 1, 0 gives the indexes 2, 1, 0.
                std::swap(h[i], h[j]);
                std::swap(order[i], order[j]);
            }
    return order;
}
