/*
 * Checks that ExchangeSortOrder returns, for a list of heights, the input indices in the order in
 * which a plain exchange sort leaves them. That sort is not stable, so small lists pin down how
 * ties come out, and longer ones are compared with plainExchangeSort.
 */
#include "model/views/height_order.h"

#include "testsupport/plain_exchange_sort.h"

#include <gtest/gtest.h>

#include <random>

TEST(ExchangeSortOrder, EqualHeightsBeforeALowerOneComeOutReversed) {
    // A and B equal, C lower: the plain sort gives C, B, A.
    EXPECT_EQ(ExchangeSortOrder({1, 1, 0}), (std::vector<int>{2, 1, 0}));
}

TEST(ExchangeSortOrder, EmptyAndSingleAndSorted) {
    EXPECT_TRUE(ExchangeSortOrder({}).empty());
    EXPECT_EQ(ExchangeSortOrder({5}), (std::vector<int>{0}));
    EXPECT_EQ(ExchangeSortOrder({-3, 0, 0, 7}), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ExchangeSortOrder, MatchesThePlainSortOnRandomLists) {
    std::mt19937 random(20261217);
    const int sizes[] = {2, 3, 5, 8, 13, 31, 64, 100, 257, 600, 1500, 4000};
    for (int size : sizes) {
        for (int spread : {1, 2, 3, 8, 256}) {
            for (int round = 0; round < (size >= 4000 ? 1 : 6); ++round) {
                std::vector<std::int8_t> h(size);
                // Spread 1 makes all heights equal (0 - 0), and spread 256 covers the whole int8
                // range, 0 - 128 = -128 to 255 - 128 = 127.
                std::uniform_int_distribution<int> d(0, spread - 1);
                for (auto& v : h)
                    v = static_cast<std::int8_t>(d(random) - spread / 2);
                ASSERT_EQ(ExchangeSortOrder(h), plainExchangeSort(h))
                    << "size " << size << " spread " << spread;
            }
        }
    }
}

TEST(ExchangeSortOrder, MatchesThePlainSortOnRunsAndExtremes) {
    std::vector<std::int8_t> h;
    // Falls from 127 to -128, then starts again at 127 for the last 44 entries.
    for (int i = 0; i < 300; ++i)
        h.push_back(static_cast<std::int8_t>(127 - i % 256));
    EXPECT_EQ(ExchangeSortOrder(h), plainExchangeSort(h));
    std::vector<std::int8_t> blocks;
    for (int i = 0; i < 400; ++i)
        blocks.push_back(static_cast<std::int8_t>((i / 50) % 2 ? -128 : 127));
    EXPECT_EQ(ExchangeSortOrder(blocks), plainExchangeSort(blocks));
}
