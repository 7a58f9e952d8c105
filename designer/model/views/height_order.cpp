#include "model/views/height_order.h"

#include <algorithm>

namespace {

// Min-tree over the heights by position, answering "first position at or
// after p whose height is below x".
class MinTree {
public:
    explicit MinTree(const std::vector<int>& values) {
        n = static_cast<int>(values.size());
        size = 1;
        while (size < n)
            size *= 2;
        tree.assign(2 * size, kInfinity);
        for (int i = 0; i < n; ++i)
            tree[size + i] = values[i];
        for (int i = size - 1; i > 0; --i)
            tree[i] = std::min(tree[2 * i], tree[2 * i + 1]);
    }

    void set(int pos, int value) {
        int i = size + pos;
        tree[i] = value;
        for (i /= 2; i > 0; i /= 2)
            tree[i] = std::min(tree[2 * i], tree[2 * i + 1]);
    }

    // -1 when no position >= from holds a value < x.
    int firstBelow(int from, int x) const {
        if (from >= n)
            return -1;
        return descend(1, 0, size, from, x);
    }

private:
    static constexpr int kInfinity = 1 << 20;

    int descend(int node, int lo, int hi, int from, int x) const {
        if (hi <= from || tree[node] >= x)
            return -1;
        if (hi - lo == 1)
            return lo;
        int mid = (lo + hi) / 2;
        int left = descend(2 * node, lo, mid, from, x);
        if (left >= 0)
            return left;
        return descend(2 * node + 1, mid, hi, from, x);
    }

    int n = 0;
    int size = 1;
    std::vector<int> tree;
};

} // namespace

std::vector<int> ExchangeSortOrder(const std::vector<std::int8_t>& heights) {
    const int n = static_cast<int>(heights.size());
    std::vector<int> order(n);
    std::vector<int> h(n);
    for (int i = 0; i < n; ++i) {
        order[i] = i;
        h[i] = heights[i];
    }
    if (std::is_sorted(h.begin(), h.end()))
        return order; // no pass of the exchange sort swaps anything
    MinTree tree(h);
    std::vector<int> chain;
    for (int i = 0; i + 1 < n; ++i) {
        // Pass i swaps position i with each strict new minimum met while
        // scanning the rest: the items move one step along that chain and
        // the last minimum lands at i.
        chain.clear();
        chain.push_back(i);
        int current = h[i];
        int p = tree.firstBelow(i + 1, current);
        while (p >= 0) {
            chain.push_back(p);
            current = h[p];
            p = tree.firstBelow(p + 1, current);
        }
        if (chain.size() == 1)
            continue;
        const int lastOrder = order[chain.back()];
        const int lastHeight = h[chain.back()];
        for (std::size_t k = chain.size() - 1; k > 0; --k) {
            order[chain[k]] = order[chain[k - 1]];
            h[chain[k]] = h[chain[k - 1]];
            tree.set(chain[k], h[chain[k]]);
        }
        order[i] = lastOrder;
        h[i] = lastHeight;
        tree.set(i, lastHeight);
    }
    return order;
}
