/*
 * Checks the rotation that moves drivers between lanes from heat to heat. A successor row says
 * which lane each lane's driver goes to next; applying it repeatedly to a first line-up gives the
 * rows of the table, and a separate heat order chooses the row for each heat. The heat counter
 * works on the same schedule state, so the schedule is built before a line-up is read or the
 * counter moves. Fixed draws make the expected tables exact, while varied draws check the general
 * rule for 2 to 8 drivers.
 */
#include "race/heat_schedule.h"
#include "race/race_test_support.h"
#include "race/race_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class HeatSchedule : public RaceFixture {};

// Draws the pool in order, so the first line-up is 1..N.
int firstOfPool(int) {
    return 0;
}
} // namespace

TEST_F(HeatSchedule, SuccessorRowsAndHeatOrders) {
    EXPECT_EQ(successorRow(2), (std::vector<int>{2, 1}));
    EXPECT_EQ(successorRow(3), (std::vector<int>{3, 1, 2}));
    // Entry k is the next lane for the driver of lane k, so this row leads from lane 1 to 3, 4, 2
    // and back to 1.
    EXPECT_EQ(successorRow(4), (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(successorRow(5), (std::vector<int>{3, 5, 4, 2, 1}));
    EXPECT_EQ(successorRow(6), (std::vector<int>{3, 5, 4, 2, 6, 1}));
    EXPECT_EQ(successorRow(7), (std::vector<int>{3, 5, 4, 2, 7, 1, 6}));
    EXPECT_EQ(successorRow(8), (std::vector<int>{3, 5, 4, 2, 7, 1, 8, 6}));
    // The position is the heat and the value is the table row: the third heat of eight uses row 2.
    EXPECT_EQ(heatOrder(8), (std::vector<int>{1, 5, 2, 6, 3, 7, 4, 8}));
    EXPECT_EQ(heatOrder(6), (std::vector<int>{1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(heatOrder(5), (std::vector<int>{1, 3, 5, 2, 4}));
    EXPECT_EQ(heatOrder(4), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(heatOrder(3), (std::vector<int>{1, 2, 3}));
}

TEST_F(HeatSchedule, SuccessorIsOneCycleUpTo254) {
    // A driver reaches every lane only if the row forms a single loop; a shorter loop would keep
    // some drivers on a few lanes.
    for (int n = 1; n <= 254; ++n) {
        const std::vector<int> next = successorRow(n);
        int lane = 1, steps = 0;
        do {
            lane = next[lane - 1];
            ++steps;
        } while (lane != 1 && steps <= n);
        // A loop that closes early leaves steps below n, and a walk that never returns to lane 1
        // is stopped at n + 1, so both fail here.
        EXPECT_EQ(steps, n) << "n = " << n;
    }
}

TEST_F(HeatSchedule, FourDriversTable) {
    const THeatTable table = makeHeatTable(4, firstOfPool);
    EXPECT_EQ(table.rows[1], (std::vector<int>{1, 2, 3, 4}));
    // Row 2 is row 1 moved by {3, 1, 4, 2}: driver 1 goes to lane 3, driver 2 to lane 1, driver 3
    // to lane 4 and driver 4 to lane 2.
    EXPECT_EQ(table.rows[2], (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(table.rows[3], (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(table.rows[4], (std::vector<int>{3, 1, 4, 2}));
}

// With as many lanes as drivers every driver drives every lane exactly once,
// and every heat has every driver once, whatever the random first line-up.
TEST_F(HeatSchedule, EveryDriverOnEveryLaneOnce) {
    for (int n = 2; n <= 8; ++n) {
        for (int seed = 0; seed < 3; ++seed) {
            // Counts the draws so that successive ones differ. With seed 1 and a size of 5, the
            // first call gives 7 % 5 = 2 and the second 10 % 5 = 0.
            int calls = 0;
            BuildHeatSchedule(s.heats, n,
                              [&](int size) { return (seed * 7 + calls++ * 3) % size; });
            ASSERT_EQ(s.heats.HeatCount, n);
            std::vector<std::set<int>> lanesOfDriver(n + 1);
            for (int heat = 1; heat <= n; ++heat) {
                const auto lineUp = heatLineUp(s.heats, heat, n);
                std::set<int> inHeat;
                for (int lane = 1; lane <= n; ++lane) {
                    const int d = lineUp[lane - 1];
                    ASSERT_GE(d, 1);
                    ASSERT_LE(d, n);
                    inHeat.insert(d);
                    lanesOfDriver[d].insert(lane);
                }
                // A set drops repeats, so n members within 1 to n mean that nobody is missing or
                // entered twice.
                EXPECT_EQ(int(inHeat.size()), n);
                for (int lane = n + 1; lane <= 8; ++lane)
                    EXPECT_EQ(lineUp[lane - 1], 0);
            }
            for (int d = 1; d <= n; ++d)
                EXPECT_EQ(int(lanesOfDriver[d].size()), n) << "n " << n << " driver " << d;
        }
    }
}

TEST_F(HeatSchedule, HeatsUseRowsOfTheHeatOrder) {
    BuildHeatSchedule(s.heats, 4, firstOfPool);
    // Heats use line-up rows 1, 3, 2, 4.
    EXPECT_EQ(heatLineUp(s.heats, 1, 4), (std::array<int, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(s.heats, 2, 4), (std::array<int, 8>{4, 3, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(s.heats, 3, 4), (std::array<int, 8>{2, 4, 1, 3, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(s.heats, 4, 4), (std::array<int, 8>{3, 1, 4, 2, 0, 0, 0, 0}));
    // Eight drivers on four lanes: the first four columns of the row.
    BuildHeatSchedule(s.heats, 8, firstOfPool);
    EXPECT_EQ(heatLineUp(s.heats, 1, 4), (std::array<int, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    // Heat 3 of 8 drivers uses line-up row 2.
    EXPECT_EQ(heatLineUp(s.heats, 3, 8)[0], s.heats.HeatTable.rows[2][0]);
}

TEST_F(HeatSchedule, NoDriversMoreLanesAndHeatsOutOfRange) {
    BuildHeatSchedule(s.heats, 0, firstOfPool);
    EXPECT_EQ(s.heats.HeatCount, 0);
    EXPECT_EQ(heatLineUp(s.heats, 1, 8), (std::array<int, 8>{}));
    // Without heats the counter stays at 0 instead of wrapping round to heat 1.
    EXPECT_EQ(advanceHeat(s.heats, true), 0);

    BuildHeatSchedule(s.heats, 3, firstOfPool);
    EXPECT_EQ(heatLineUp(s.heats, 1, 8), (std::array<int, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(heatLineUp(s.heats, 0, 8), (std::array<int, 8>{}));
    // Heats run from 1 to HeatCount, so heat 4 of 3 gives an empty line-up, just as heat 0 does.
    EXPECT_EQ(heatLineUp(s.heats, 4, 8), (std::array<int, 8>{}));
}

TEST_F(HeatSchedule, CounterThroughCancelPracticeAndLastHeat) {
    BuildHeatSchedule(s.heats, 5, firstOfPool);
    EXPECT_EQ(advanceHeat(s.heats, true), 1);
    EXPECT_EQ(advanceHeat(s.heats, true), 2);
    EXPECT_EQ(advanceHeat(s.heats, true), 3);
    // Taking the heat back undoes the last advance, so the next start is numbered 3 again and not
    // 4.
    takeBackHeat(s.heats); // cancel at heat 3
    EXPECT_EQ(advanceHeat(s.heats, true), 3);
    EXPECT_EQ(advanceHeat(s.heats, false), 0); // practice
    // At 0 there is nothing to take back; the counter must not become -1, or the next race would
    // not start at heat 1.
    takeBackHeat(s.heats);
    EXPECT_EQ(s.heats.CurrentHeat, 0);
    EXPECT_EQ(advanceHeat(s.heats, true), 1); // a race after a cancelled practice
    s.heats.CurrentHeat = 5;
    EXPECT_EQ(advanceHeat(s.heats, true), 1); // after the last heat: heat 1 again
    // A shorter roster than the current heat also starts again at heat 1.
    s.heats.CurrentHeat = 4;
    BuildHeatSchedule(s.heats, 2, firstOfPool);
    EXPECT_EQ(advanceHeat(s.heats, true), 1);
}

TEST_F(HeatSchedule, StartCaptions) {
    EXPECT_EQ(startCaption(s.texts, true, true, 2, 6), "Start Heat 2 of 6");
    // The second flag decides whether a race shows its heat numbers; practice keeps its own title
    // even with that flag set.
    EXPECT_EQ(startCaption(s.texts, true, false, 2, 6), "Start Race Session");
    EXPECT_EQ(startCaption(s.texts, false, true, 0, 6), "Start Practice Session");
    s.texts.HeatWord = "Manga";
    s.texts.OfWord = "de";
    EXPECT_EQ(startCaption(s.texts, true, true, 2, 6), "Manga 2 de 6");
    // The heat word alone still builds the title, with nothing between the
    // numbers; words holding a place marker stay as they are.
    struct Case {
        QString heatWord, ofWord, title;
    };
    // An empty heat word brings back the built-in title even though the other word is set. In the
    // last case, filling in the words first and the numbers afterwards would turn the markers
    // inside the words into numbers.
    const std::vector<Case> cases{
        {"Heat", "", "Heat 2  6"},
        {"", "de", "Start Heat 2 of 6"},
        {"%2", "%1", "%2 2 %1 6"},
    };
    for (const Case& c : cases) {
        s.texts.HeatWord = c.heatWord;
        s.texts.OfWord = c.ofWord;
        EXPECT_EQ(startCaption(s.texts, true, true, 2, 6), c.title) << c.title.toStdString();
    }
}
