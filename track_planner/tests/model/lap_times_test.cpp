#include "model/circuit.h"
#include "model/circuit_dimensions.h"
#include "model/lap_times.h"

#include <gtest/gtest.h>

namespace {

TCircuit circuitOf(std::initializer_list<int> types, int laneFactor = 1, int mirror = 0) {
    TCircuit c(1000, 1000);
    c.LaneFactor = static_cast<std::uint8_t>(laneFactor);
    for (int type : types)
        c.AppendPiece(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(mirror),
                      BrandNinco);
    c.Relayout(0);
    return c;
}

LapTimeSettings firstLap() {
    LapTimeSettings s;
    s.FirstLap = true;
    return s;
}

} // namespace

TEST(LapTimes, CurveFromRestRunsEachLaneAtItsRadius) {
    // NINCO standard curve: inner radius 241.5 mm, width 180, sweep pi/4; the
    // lanes run at 286.5 and 376.5 mm with grip 12000 mm/s^2.
    const auto t = EstimateLapTimes(circuitOf({StandardCurve}), firstLap());
    EXPECT_NEAR(t[0], 0.121356, 1e-6);
    EXPECT_NEAR(t[1], 0.139117, 1e-6);
    EXPECT_EQ(t[2], 0);
    // Turning the other way swaps the radii; lane 2 now comes in at lane 1's
    // faster bend speed (2125.6 mm/s) and brakes to 1854.2 mm/s.
    const auto left = EstimateLapTimes(circuitOf({StandardCurve}, 1, 1), firstLap());
    EXPECT_NEAR(left[0], 0.139117, 1e-6);
    EXPECT_NEAR(left[1], 0.121356 + 0.045 * (2125.558750 - 1854.184457) / 4000, 1e-6);
}

TEST(LapTimes, StraightCarriesTheSpeedFromLaneToLane) {
    // 400 mm from rest with A = 4000 / 1.5: lane 1 starts at 0, lane 2 at the
    // speed lane 1 reached.
    const auto t = EstimateLapTimes(circuitOf({StandardStraight}), firstLap());
    EXPECT_NEAR(t[0], 0.547723, 1e-6);
    EXPECT_NEAR(t[1], 0.226874, 1e-6);
}

TEST(LapTimes, BrakingIntoACurveCostsTime) {
    // Three straights run by both lanes in turn: 2400 mm of acceleration
    // reach sqrt(2 x 2666.67 x 2400) = 3577.7 mm/s, faster than the bend.
    const auto braked = EstimateLapTimes(
        circuitOf({StandardStraight, StandardStraight, StandardStraight, StandardCurve}),
        firstLap());
    const auto straights = EstimateLapTimes(
        circuitOf({StandardStraight, StandardStraight, StandardStraight}), firstLap());
    EXPECT_NEAR(braked[0] - straights[0], 0.121356 + 0.045 * (3577.708764 - 1854.184457) / 4000,
                1e-6);
}

TEST(LapTimes, SettingsMoveTimesTheExpectedWay) {
    const TCircuit oval =
        circuitOf({StandardStraight, StandardCurve, StandardCurve, StandardCurve, StandardCurve,
                   StandardStraight, StandardCurve, StandardCurve, StandardCurve, StandardCurve});
    const TCircuit straights = circuitOf({StandardStraight, StandardStraight, HalfStraight});
    LapTimeSettings s;
    const auto flying = EstimateLapTimes(oval, s);
    s.FirstLap = true;
    const auto fromRest = EstimateLapTimes(oval, s);
    for (int j = 0; j < 2; ++j)
        EXPECT_GE(fromRest[j], flying[j]) << "lane " << j + 1;

    s = LapTimeSettings{};
    for (int power = 1; power <= 4; ++power) {
        LapTimeSettings slower = s, faster = s;
        slower.EnginePower = power - 1;
        faster.EnginePower = power;
        EXPECT_LE(EstimateLapTimes(straights, faster)[0], EstimateLapTimes(straights, slower)[0]);
    }
    const TCircuit curves = circuitOf({InnerCurve, InnerCurve, OuterCurve});
    LapTimeSettings loose = firstLap(), grippy = firstLap();
    loose.Stability = 0;
    grippy.Stability = 4;
    EXPECT_LT(EstimateLapTimes(curves, grippy)[0], EstimateLapTimes(curves, loose)[0]);
}

TEST(LapTimes, ChangeoverSwapsWhichLaneTakesTheInnerRadius) {
    const auto plain = EstimateLapTimes(circuitOf({StandardCurve}), firstLap());
    const auto swapped = EstimateLapTimes(circuitOf({ChangeoverTrack, StandardCurve}), firstLap());
    const auto changeoverOnly = EstimateLapTimes(circuitOf({ChangeoverTrack}), firstLap());
    EXPECT_NEAR(swapped[0] - changeoverOnly[0], plain[1], 1e-9);
    EXPECT_NEAR(swapped[1] - changeoverOnly[1], plain[0], 1e-9);
}

TEST(LapTimes, OnlyTheLanesOfTheLaneFactorRun) {
    const auto t = EstimateLapTimes(circuitOf({StandardStraight, StandardCurve}, 3), firstLap());
    for (int j = 0; j < 6; ++j)
        EXPECT_GT(t[j], 0) << "lane " << j + 1;
    EXPECT_EQ(t[6], 0);
    EXPECT_EQ(t[7], 0);
}

TEST(LapTimes, RoundsToHundredthsHalvesToEven) {
    EXPECT_DOUBLE_EQ(RoundToHundredths(12.344), 12.34);
    EXPECT_DOUBLE_EQ(RoundToHundredths(0.125), 0.12);
    EXPECT_DOUBLE_EQ(RoundToHundredths(3), 3);
}

TEST(CircuitDimensions, EmptyCircuitMeasuresNothing) {
    const TCircuit empty(1000, 1000);
    const CircuitDimensions d = MeasureCircuit(empty, {});
    EXPECT_EQ(d.LengthCm, 0);
    EXPECT_EQ(d.WidthCm, 0);
    EXPECT_EQ(d.MeanLaneCm, 0);
    EXPECT_FALSE(d.Closing.has_value());
    EXPECT_EQ(d.AreaUsePercent, 0);
}

TEST(CircuitDimensions, ClosedOvalShowsNoGapAndItsAreaUse) {
    // Two straights and eight standard curves close exactly.
    TCircuit oval =
        circuitOf({StandardStraight, StandardCurve, StandardCurve, StandardCurve, StandardCurve,
                   StandardStraight, StandardCurve, StandardCurve, StandardCurve, StandardCurve});
    ASSERT_EQ(oval.Closed, 1);
    const std::array<double, 8> lanes{3000, 3200};
    const CircuitDimensions d = MeasureCircuit(oval, lanes);
    ASSERT_TRUE(d.Closing.has_value());
    EXPECT_EQ(d.Closing->DistanceMm, 0);
    EXPECT_EQ(d.Closing->AngleDegrees, 0);
    EXPECT_EQ(d.LaneCm[0], 300);
    EXPECT_EQ(d.LaneCm[1], 320);
    EXPECT_EQ(d.MeanLaneCm, 310);
    // Outer radius 421.5 mm: the oval spans 400 + 2 x 421.5 = 1243 by
    // 2 x 421.5 = 843 mm; 3100 mm of lane, 180 mm wide, cover
    // 558000 / 1047849 = 53 % of it.
    EXPECT_EQ(d.AreaUsePercent, 53);
    oval.SingleRacing = 1;
    EXPECT_EQ(MeanLaneLength(oval, lanes), 3000);
}

TEST(CircuitDimensions, OpenCircuitReportsItsGap) {
    const TCircuit c = circuitOf({StandardStraight, StandardCurve, StandardCurve});
    const CircuitDimensions d = MeasureCircuit(c, {});
    ASSERT_TRUE(d.Closing.has_value());
    EXPECT_EQ(d.Closing->AngleDegrees, 90);
    // The outer edge turns about (1400, 1421.5) at 421.5 mm and ends at
    // (1821.5, 1421.5): 821.5 across and 421.5 down from the start.
    EXPECT_EQ(d.Closing->DistanceMm, 923);
}
