#include "race/heat_schedule.h"
#include "race/race_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Draws the pool in order, so the first line-up is 1..N.
int firstOfPool(int) {
    return 0;
}

void resetCounters() {
    HeatCount = 0;
    CurrentHeat = 0;
    EventCount = 0;
    HeatTable = {};
}
} // namespace

TEST(HeatSchedule, SuccessorRowsAndHeatOrders) {
    EXPECT_EQ(successorRow(2), (std::vector<int>{2, 1}));
    EXPECT_EQ(successorRow(3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(successorRow(4), (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(successorRow(5), (std::vector<int>{3, 5, 4, 2, 1}));
    EXPECT_EQ(successorRow(6), (std::vector<int>{3, 5, 4, 2, 6, 1}));
    EXPECT_EQ(successorRow(7), (std::vector<int>{3, 5, 4, 2, 7, 1, 6}));
    EXPECT_EQ(successorRow(8), (std::vector<int>{3, 5, 4, 2, 7, 1, 8, 6}));
    EXPECT_EQ(heatOrder(8), (std::vector<int>{1, 5, 2, 6, 3, 7, 4, 8}));
    EXPECT_EQ(heatOrder(6), (std::vector<int>{1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(heatOrder(5), (std::vector<int>{1, 3, 5, 2, 4}));
    EXPECT_EQ(heatOrder(4), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(heatOrder(3), (std::vector<int>{1, 2, 3}));
}

TEST(HeatSchedule, SuccessorIsOneCycleUpTo254) {
    for (int n = 1; n <= 254; ++n) {
        const std::vector<int> next = successorRow(n);
        int lane = 1, steps = 0;
        do {
            lane = next[lane - 1];
            ++steps;
        } while (lane != 1 && steps <= n);
        EXPECT_EQ(steps, n) << "n = " << n;
    }
}

TEST(HeatSchedule, FourDriversTable) {
    const THeatTable table = makeHeatTable(4, firstOfPool);
    EXPECT_EQ(table.rows[1], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(table.rows[2], (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(table.rows[3], (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(table.rows[4], (std::vector<int>{3, 1, 4, 2}));
}

// With as many lanes as drivers every driver drives every lane exactly once,
// and every heat has every driver once, whatever the random first line-up.
TEST(HeatSchedule, EveryDriverOnEveryLaneOnce) {
    for (int n = 2; n <= 8; ++n) {
        for (int seed = 0; seed < 3; ++seed) {
            resetCounters();
            int calls = 0;
            BuildHeatSchedule(n, [&](int size) { return (seed * 7 + calls++ * 3) % size; });
            ASSERT_EQ(HeatCount, n);
            std::vector<std::set<int>> lanesOfDriver(n + 1);
            for (int heat = 1; heat <= n; ++heat) {
                const auto lineUp = heatLineUp(heat, n);
                std::set<int> inHeat;
                for (int lane = 1; lane <= n; ++lane) {
                    const int d = lineUp[lane - 1];
                    ASSERT_GE(d, 1);
                    ASSERT_LE(d, n);
                    inHeat.insert(d);
                    lanesOfDriver[d].insert(lane);
                }
                EXPECT_EQ(int(inHeat.size()), n);
                for (int lane = n + 1; lane <= 8; ++lane)
                    EXPECT_EQ(lineUp[lane - 1], 0);
            }
            for (int d = 1; d <= n; ++d)
                EXPECT_EQ(int(lanesOfDriver[d].size()), n) << "n " << n << " driver " << d;
        }
    }
}

TEST(HeatSchedule, HeatsUseRowsOfTheHeatOrder) {
    resetCounters();
    BuildHeatSchedule(4, firstOfPool);
    // Heats use line-up rows 1, 3, 2, 4.
    EXPECT_EQ(heatLineUp(1, 4), (std::array<int, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(2, 4), (std::array<int, 8>{4, 3, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(3, 4), (std::array<int, 8>{2, 4, 1, 3, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(4, 4), (std::array<int, 8>{3, 1, 4, 2, 0, 0, 0, 0}));
    // Eight drivers on four lanes: the first four columns of the row.
    BuildHeatSchedule(8, firstOfPool);
    EXPECT_EQ(heatLineUp(1, 4), (std::array<int, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    // Heat 3 of 8 drivers uses line-up row 2.
    EXPECT_EQ(heatLineUp(3, 8)[0], HeatTable.rows[2][0]);
}

TEST(HeatSchedule, NoDriversMoreLanesAndHeatsOutOfRange) {
    resetCounters();
    BuildHeatSchedule(0, firstOfPool);
    EXPECT_EQ(HeatCount, 0);
    EXPECT_EQ(heatLineUp(1, 8), (std::array<int, 8>{}));
    EXPECT_EQ(advanceHeat(true), 0);

    BuildHeatSchedule(3, firstOfPool);
    EXPECT_EQ(heatLineUp(1, 8), (std::array<int, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(0, 8), (std::array<int, 8>{}));
    EXPECT_EQ(heatLineUp(4, 8), (std::array<int, 8>{}));
}

TEST(HeatSchedule, CounterThroughCancelPracticeAndLastHeat) {
    resetCounters();
    BuildHeatSchedule(5, firstOfPool);
    EXPECT_EQ(advanceHeat(true), 1);
    EXPECT_EQ(advanceHeat(true), 2);
    EXPECT_EQ(advanceHeat(true), 3);
    takeBackHeat(); // cancel at heat 3
    EXPECT_EQ(advanceHeat(true), 3);
    EXPECT_EQ(advanceHeat(false), 0); // practice
    takeBackHeat();
    EXPECT_EQ(CurrentHeat, 0);
    EXPECT_EQ(advanceHeat(true), 1); // a race after a cancelled practice
    CurrentHeat = 5;
    EXPECT_EQ(advanceHeat(true), 1); // after the last heat: heat 1 again
    // A shorter roster than the current heat also starts again at heat 1.
    CurrentHeat = 4;
    BuildHeatSchedule(2, firstOfPool);
    EXPECT_EQ(advanceHeat(true), 1);
}

TEST(HeatSchedule, StartCaptions) {
    EXPECT_EQ(startCaption(true, true, 2, 6), "Start Heat 2 of 6");
    EXPECT_EQ(startCaption(true, false, 2, 6), "Start Race Session");
    EXPECT_EQ(startCaption(false, true, 0, 6), "Start Practice Session");
    HeatWord = "Manga";
    OfWord = "de";
    EXPECT_EQ(startCaption(true, true, 2, 6), "Manga 2 de 6");
    HeatWord.clear();
    OfWord.clear();
}
