/*
 * Checks how a finishing order becomes points. A heat order and the lane data are turned into
 * finish rows, the rows are edited by swapping drivers, and the final rows are paid out into
 * driver totals and the result log. Rows count from 1, with -1 for an empty position and 0 for the
 * no-driver entry. An edit calls finishRowEnter before the row changes and finishRowExit after it,
 * because the exit hands the value held on entry to another row; both share EnteredDriver.
 */
#include "race/finish_order.h"
#include "race/heat_schedule.h"
#include "race/race_test_support.h"
#include "race/result_log.h"

#include <gtest/gtest.h>

namespace {

class FinishOrder : public RaceFixture {};
const std::array<std::uint32_t, 8> kColours{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

// Lane k driven by driver k on four lanes.
LaneArray fourLanes() {
    LaneArray lanes{};
    for (int k = 1; k <= 8; ++k) {
        lanes[k].Finished = 1;
        // Lanes 5 to 8 all get driver 0, so a search for driver 0 has four matches and the colour
        // test can show which one wins.
        lanes[k].Driver = k <= 4 ? quint8(k) : 0;
    }
    return lanes;
}

const std::array<QString, 8> kDefaultPoints{"5", "3", "2", "1", "0", "0", "0", "0"};
} // namespace

TEST_F(FinishOrder, PresetFromHeatOrderWithLaneColours) {
    const LaneArray lanes = fourLanes();
    const FinishSelection rows = presetFinishRows({3, 1, 4, 2}, lanes, 4);
    EXPECT_EQ(rows[1], 3);
    EXPECT_EQ(rows[2], 1);
    EXPECT_EQ(rows[3], 4);
    EXPECT_EQ(rows[4], 2);
    EXPECT_EQ(rows[5], -1);
    // Driver 3 sits in lane 3. Lanes count from 1 and colours from 0, so lane 3 takes kColours[2],
    // which is 0x33.
    EXPECT_EQ(DriverLaneColour(rows[1], lanes, kColours), 0x33u);
    EXPECT_EQ(DriverLaneColour(rows[4], lanes, kColours), 0x22u);
    EXPECT_EQ(DriverLaneColour(0, lanes, kColours), 0x88u); // highest lane without a driver
    EXPECT_FALSE(DriverLaneColour(9, lanes, kColours).has_value());
    // A short heat order leaves the other positions empty.
    EXPECT_EQ(presetFinishRows({2}, lanes, 4)[2], -1);
}

TEST_F(FinishOrder, SwapOnExit) {
    s.results.EnteredDriver = {};
    FinishSelection rows = presetFinishRows({1, 2, 3, 4}, fourLanes(), 4);
    finishRowEnter(rows, 1, s.results.EnteredDriver);
    rows[1] = 2; // choose B in row 1
    // Row 1 held 1 on entry and now holds 2, as row 2 does. The exit gives row 2 the old driver 1
    // and returns 2, the row it changed.
    EXPECT_EQ(finishRowExit(rows, 1, s.results.EnteredDriver), 2);
    EXPECT_EQ(rows[1], 2);
    EXPECT_EQ(rows[2], 1);
    // A driver in no other row changes only that row.
    finishRowEnter(rows, 3, s.results.EnteredDriver);
    rows[3] = 7;
    // A return of 0 means that no other row was touched; driver 3 is then in no row.
    EXPECT_EQ(finishRowExit(rows, 3, s.results.EnteredDriver), 0);
    EXPECT_EQ(rows[4], 4);
    // Choosing the no-driver entry moves the row's driver to the empty row.
    rows = {-1, 1, 2, 3, 0, -1, -1, -1, -1};
    finishRowEnter(rows, 1, s.results.EnteredDriver);
    rows[1] = 0;
    // The 0 is matched like a driver number: row 4 holds it and receives driver 1, while the -1
    // rows do not match.
    EXPECT_EQ(finishRowExit(rows, 1, s.results.EnteredDriver), 4);
    EXPECT_EQ(rows[4], 1);
    // Leaving without a change does nothing.
    finishRowEnter(rows, 2, s.results.EnteredDriver);
    EXPECT_EQ(finishRowExit(rows, 2, s.results.EnteredDriver), 0);
}

TEST_F(FinishOrder, AwardPaysEveryPlacedDriverOnce) {
    InitResults(s.results, {"A", "B", "C", "D"});
    s.heats.EventCount = 7;
    const LaneArray lanes = fourLanes();
    const FinishSelection rows = presetFinishRows({3, 1, 4, 2}, lanes, 4);
    const size_t before = s.results.ResultLog.size();
    ASSERT_EQ(awardPoints(s.results, s.heats.EventCount, rows, kDefaultPoints, lanes,
                          {true, false, 0, 5000, false}),
              QString());
    EXPECT_EQ(s.results.DriverResults[3].PointsTotal, 5);
    EXPECT_EQ(s.results.DriverResults[1].PointsTotal, 3);
    EXPECT_EQ(s.results.DriverResults[4].PointsTotal, 2);
    EXPECT_EQ(s.results.DriverResults[2].PointsTotal, 1);
    ASSERT_EQ(s.results.ResultLog.size(), before + 4);
    EXPECT_EQ(s.results.ResultLog[before].cells[0], "7");
    EXPECT_EQ(s.results.ResultLog[before].cells[1], "1st");
    EXPECT_EQ(s.results.ResultLog[before + 3].cells[1], "4th");
}

TEST_F(FinishOrder, BadPointsTextStopsBeforeAnyPoints) {
    InitResults(s.results, {"A", "B", "C", "D"});
    const LaneArray lanes = fourLanes();
    const FinishSelection rows = presetFinishRows({1, 2, 3, 4}, lanes, 4);
    auto points = kDefaultPoints;
    // The bad text stands after three valid ones, so totals still at 0 show that the texts are all
    // checked before the first driver is paid.
    points[3] = "four";
    const size_t before = s.results.ResultLog.size();
    EXPECT_EQ(awardPoints(s.results, s.heats.EventCount, rows, points, lanes, {}),
              "'four' is not a valid integer value");
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(s.results.DriverResults[d].PointsTotal, 0);
    EXPECT_EQ(s.results.ResultLog.size(), before);
}

TEST_F(FinishOrder, DuplicatesAndPointTexts) {
    EXPECT_TRUE(hasDuplicateDriver({-1, 1, 2, 1, -1, -1, -1, -1, -1}));
    // Repeated 0 and -1 entries are not drivers and do not count as duplicates.
    EXPECT_FALSE(hasDuplicateDriver({-1, 1, 0, 0, -1, -1, -1, -1, -1}));
    // The dollar sign marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(parsePointsText("$1F"), 31);
    EXPECT_EQ(parsePointsText(" 12"), 12);
    EXPECT_EQ(parsePointsText("-3"), -3);
    EXPECT_FALSE(parsePointsText("").has_value());
    EXPECT_FALSE(parsePointsText("1.5").has_value());
    EXPECT_FALSE(parsePointsText("99999999999").has_value());
}
