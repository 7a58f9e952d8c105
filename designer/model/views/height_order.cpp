#include "model/views/height_order.h"

#include <algorithm>
#include <array>

// How the exchange sort orders the items of one height v:
//
// Pass i swaps position i with each strict new minimum met while scanning
// the rest, so the records move one step along their chain and the smallest
// lands at i. Seen from the items no higher than v alone, a pass is exactly
// a pass of the same sort over that subsequence (an item no higher than v is
// a record only where the items before it in the pass are all higher, and it
// moves to the next position holding something lower). In that subsequence
// v is the largest height, so a v item moves only when it is at the front,
// and then to the first lower item's place: the v items gathered at the
// front travel as one run, and every lower item the run meets sends the
// run's first item to its back. Once no lower item is left, the run is
// taken in its order.
//
// So the order of the v items is a queue: walk the items no higher than v in
// their original order, append each v item, and for each lower item met
// while the queue holds something, move the queue's head to its back. All
// heights in increasing order then give the whole permutation, in at most
// (distinct heights) x n steps.
std::vector<int> ExchangeSortOrder(const std::vector<std::int8_t>& heights) {
    const int n = static_cast<int>(heights.size());
    std::vector<int> order;
    order.reserve(n);
    if (std::is_sorted(heights.begin(), heights.end())) {
        for (int i = 0; i < n; ++i)
            order.push_back(i); // no pass exchanges anything
        return order;
    }
    std::array<bool, 256> present{};
    for (std::int8_t h : heights)
        present[static_cast<std::size_t>(h + 128)] = true;

    std::vector<int> queue;
    queue.reserve(2 * static_cast<std::size_t>(n));
    for (int v = -128; v <= 127; ++v) {
        if (!present[static_cast<std::size_t>(v + 128)])
            continue;
        queue.clear();
        std::size_t head = 0;
        for (int j = 0; j < n; ++j) {
            const int h = heights[j];
            if (h == v)
                queue.push_back(j);
            else if (h < v && head < queue.size())
                queue.push_back(queue[head++]);
        }
        order.insert(order.end(), queue.begin() + static_cast<std::ptrdiff_t>(head), queue.end());
    }
    return order;
}
