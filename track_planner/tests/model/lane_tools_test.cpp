/*
 * Checks the lane geometry and the operations that rework a chain: measuring and counting,
 * balancing with changeovers, adding and removing lanes, reversing, single racing and automatic
 * borders. Chains are built from type and mirror pairs and laid out, then the operation changes
 * the circuit in place, and the tests compare piece types, widths, end points and lane sums.
 * Expected lengths are worked out from radius, angle and width. Operations that can refuse answer
 * with an optional message, where an empty one means there was nothing to object to.
 */
#include "circuit_test_support.h"
#include "model/auto_borders.h"
#include "model/lane_conversion.h"
#include "model/lanes.h"
#include "model/reversing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// A chain of (type, mirror) pieces of one brand appended from (1600, 1000).
TCircuit chain(std::vector<std::pair<int, int>> pieces, int brand = BrandNinco,
               int laneFactor = 1) {
    TCircuit c(1600, 1000);
    // Set before the pieces go in, because AppendPiece is handed no lane factor and has only the
    // circuit's to work from.
    c.LaneFactor = std::uint8_t(laneFactor);
    for (auto [type, mirror] : pieces)
        c.AppendPiece(std::uint8_t(type), std::uint8_t(mirror), std::uint8_t(brand));
    if (c.Count() > 0)
        c.Piece(1).Fixed = 1;
    c.Relayout(0);
    return c;
}

std::vector<int> types(const TCircuit& c) {
    std::vector<int> out;
    for (int i = 1; i <= c.Count(); ++i)
        out.push_back(c.Piece(i).TrackType);
    return out;
}

} // namespace

TEST(LaneLengths, CurvesStraightsAndChangeoversInBothBrands) {
    // Inner and Standard Curves turn by q, 45 degrees, and Outer Curves by e, half of that. A
    // lane's length is its radius times the angle: lane 1 of a right NINCO Standard Curve gives
    // (241.5 + 45) * q, about 225.0, and lane 2 about 295.7.
    const double q = Pi / 4;
    const double e = Pi / 8;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pieces;
        int brand, laneFactor;
        std::vector<double> lanes;
    } cases[] = {
        {"NINCO straight", {{StandardStraight, 0}}, BrandNinco, 1, {400, 400}},
        {"NINCO straight, four lanes",
         {{StandardStraight, 0}},
         BrandNinco,
         2,
         {400, 400, 400, 400}},
        {"right curve: lane 1 inside",
         {{StandardCurve, 0}},
         BrandNinco,
         1,
         {(241.5 + 45) * q, (241.5 + 135) * q}},
        {"left curve: lane 1 outside",
         {{StandardCurve, 1}},
         BrandNinco,
         1,
         {(241.5 + 135) * q, (241.5 + 45) * q}},
        {"SCX outer curve", {{OuterCurve, 0}}, BrandScx, 1, {(368 + 39) * e, (368 + 117) * e}},
        {"wide curve, four lanes",
         {{InnerCurve, 0}},
         BrandNinco,
         2,
         {(61.5 + 45) * q, (61.5 + 135) * q, (61.5 + 225) * q, (61.5 + 315) * q}},
        {"changeover swaps the curve lanes",
         {{ChangeoverTrack, 0}, {StandardCurve, 0}},
         BrandNinco,
         1,
         {410.0 + (241.5 + 135) * q, 410.0 + (241.5 + 45) * q}},
        {"SCX changeover",
         {{ChangeoverTrack, 0}},
         BrandScx,
         1,
         {std::hypot(350.0, 78.0), std::hypot(350.0, 78.0)}},
        {"curved chicane: both lanes on the centre line",
         {{CurvedChicane, 0}},
         BrandScx,
         1,
         {(78 + 212) * q, (78 + 212) * q}},
    };
    for (const Case& k : cases) {
        // Lanes lie 90 apart in a NINCO piece and 78 in an SCX one, the first at half that
        // distance from the inner edge. After a changeover lane 1 runs on the other side, so in
        // the curve that follows it takes the outer radius.
        const TCircuit c = chain(k.pieces, k.brand, k.laneFactor);
        const auto lanes = LaneLengths(c);
        // Eight lanes are returned, and those the circuit does not have must be 0.
        for (size_t j = 0; j < 8; ++j)
            EXPECT_NEAR(lanes[j], j < k.lanes.size() ? k.lanes[j] : 0.0, 1e-9) << k.what << j;
    }
}

TEST(LaneLengths, ChangeoverBetweenEqualCurvesEvensTheLanes) {
    const TCircuit c = chain({{StandardCurve, 0}, {ChangeoverTrack, 0}, {StandardCurve, 0}});
    const auto lanes = LaneLengths(c);
    // Each lane runs one curve inside and one outside: 225.0 + 410 + 295.7 = 930.7 for both.
    EXPECT_NEAR(lanes[0], lanes[1], 1e-9);
}

TEST(LaneLengths, SingleRacingSumsBothLanesIntoLaneOne) {
    TCircuit c = chain({{StandardCurve, 0}, {SingleRacingInnerCurve, 0}});
    c.SingleRacing = 1;
    const auto lanes = LaneLengths(c);
    // Both lanes of the Standard Curve are added, 225.0 + 295.7, but the loop curve counts once
    // with 135.3, which gives about 656.0. Lane 2 has nothing left to report.
    EXPECT_NEAR(lanes[0], (241.5 + 45) * Pi / 4 + (241.5 + 135) * Pi / 4 + 135.3084, 1e-3);
    EXPECT_EQ(lanes[1], 0);
}

TEST(CountPieces, WideCurvesStandForCataloguePiecesPerLanePair) {
    // Each chain holds the given piece twice. A wide curve is made of rings, one per lane pair: a
    // Standard Curve at factor 3 is one Standard, two Outer and two Super Outer pieces, so two of
    // them need 4 Super Outer. The Outer rings take two pieces because each turns only half as
    // far.
    struct Case {
        int type, laneFactor, kind, brand, count;
    } cases[] = {
        {StandardCurve, 2, OuterCurve, BrandNinco, 4}, // two curves, two Outer each
        {StandardCurve, 2, StandardCurve, BrandNinco, 2},
        {StandardCurve, 3, SuperOuterCurve, BrandNinco, 4},
        {StandardCurve, 2, SuperOuterCurve, BrandNinco, 0},
        {InnerCurve, 4, SuperOuterCurve, BrandNinco, 4},
        {InnerCurve, 4, StandardCurve, BrandNinco, 2},
        {OuterCurve, 2, SuperOuterCurve, BrandNinco, 2},
        {StandardStraight, 3, StandardStraight, BrandNinco, 6},
        {StandardStraight, 3, StandardStraight, BrandScx, 0},
        {SingleRacingInnerCurve, 1, SingleRacingInnerCurve, BrandNinco, 0},
    };
    for (const Case& k : cases) {
        const TCircuit c = chain({{k.type, 0}, {k.type, 0}}, BrandNinco, k.laneFactor);
        EXPECT_EQ(CountPieces(c, std::uint8_t(k.kind), std::uint8_t(k.brand)), k.count)
            << k.type << " at " << k.laneFactor << " kind " << k.kind;
    }
    // The brand follows each piece's width: an SCX piece in a NINCO circuit.
    TCircuit mixed = chain({{StandardStraight, 0}});
    // Widths of 180 and 156 tell the brands apart here, so each straight is counted under its own.
    mixed.AppendPiece(StandardStraight, 0, BrandScx);
    EXPECT_EQ(CountPieces(mixed, StandardStraight, BrandScx), 1);
    EXPECT_EQ(CountPieces(mixed, StandardStraight, BrandNinco), 1);
}

TEST(EquilibrateLanes, RemovesChangeoversFromEqualLanes) {
    TCircuit c = chain({{StandardStraight, 0},
                        {ChangeoverTrack, 0},
                        {StandardStraight, 0},
                        {ChangeoverTrack, 0},
                        {StandardStraight, 0}});
    // Changeovers become Standard Straights and are not taken out, so the chain keeps its five
    // pieces. The lanes are then equal at 2000 and no new pair is needed.
    EquilibrateLanes(c);
    EXPECT_EQ(types(c), std::vector<int>(5, StandardStraight));
}

TEST(EquilibrateLanes, PlacesThePairThatBalancesBest) {
    // One right and three left curves: lane 1 runs two curves' difference
    // longer. Swapping the lanes over the right curve and one left curve
    // evens them; the first such pair in the chain is taken.
    TCircuit c = chain({{StandardStraight, 0},
                        {StandardCurve, 0},
                        {StandardStraight, 0},
                        {StandardCurve, 1},
                        {StandardStraight, 0},
                        {StandardCurve, 1},
                        {StandardStraight, 0},
                        {StandardCurve, 1},
                        {ChangeoverTrack, 0}});
    // One curve makes 90 * q, about 70.7, of difference, so lane 1 is 3 - 1 = 2 curves longer.
    // Changeovers at pieces 1 and 7 swap the lanes over curves 2, 4 and 6: the right one now adds
    // 1, the two left ones take 2 away, and the left one at 8 adds 1, which sums to 0. The old
    // changeover at the end becomes a straight.
    EquilibrateLanes(c);
    const auto after = LaneLengths(c);
    EXPECT_NEAR(after[0], after[1], 1e-6);
    EXPECT_EQ(types(c), (std::vector<int>{ChangeoverTrack, StandardCurve, StandardStraight,
                                          StandardCurve, StandardStraight, StandardCurve,
                                          ChangeoverTrack, StandardCurve, StandardStraight}));
}

TEST(EquilibrateLanes, FewerThanTwoPiecesStayAsTheyAre) {
    TCircuit c = chain({{ChangeoverTrack, 0}});
    // The lanes are equal, which in a longer chain would turn the changeover into a straight; a
    // single piece is left alone before that happens.
    EquilibrateLanes(c);
    EXPECT_EQ(c.Piece(1).TrackType, ChangeoverTrack);
}

TEST(ConvertLanes, RefusalsLeaveTheCircuitUnchanged) {
    using namespace ConvertTexts;
    struct Case {
        std::vector<std::pair<int, int>> pieces;
        int brand, laneFactor, item, text;
    } cases[] = {
        {{{InnerCurve, 0}, {StandardStraight, 0}}, BrandNinco, 1, 1, InnerCurves},
        {{{SuperOuterCurve, 0}}, BrandNinco, 1, 0, SuperOuterCurves},
        // A Standard Curve at three lane pairs holds super outer pieces.
        {{{StandardCurve, 0}}, BrandNinco, 3, 0, SuperOuterCurves},
        {{{AdaptationChicane, 0}}, BrandNinco, 1, 0, TwoWidths},
        {{{AdaptationChicane, 0}}, BrandNinco, 1, 1, TwoWidths},
        {{{CurvedChicane, 0}}, BrandScx, 1, 0, CurvedChicanes},
        {{{OuterCurve, 0}, {StandardStraight, 0}, {OuterCurve, 0}}, BrandNinco, 1, 1, OuterCurves},
    };
    for (const Case& k : cases) {
        TCircuit c = chain(k.pieces, k.brand, k.laneFactor);
        const std::vector<int> before = types(c);
        // Types and lane factor could survive a conversion that stopped halfway, so the width is
        // compared as well.
        const double width = c.Piece(1).Width;
        const auto message = ConvertLanes(c, k.item);
        ASSERT_TRUE(message.has_value()) << k.text;
        EXPECT_EQ(message->MessageText, k.text);
        EXPECT_EQ(message->CaptionText, 0); // the caption stays as it is
        EXPECT_EQ(types(c), before);
        EXPECT_EQ(c.Piece(1).Width, width);
        EXPECT_EQ(c.LaneFactor, k.laneFactor);
    }
}

TEST(ConvertLanes, ChoicesFollowTheLaneFactor) {
    EXPECT_EQ(ConvertChoices(1), (std::vector<int>{155, 156}));
    EXPECT_EQ(ConvertChoices(2), (std::vector<int>{155, 156, 157, 158}));
    EXPECT_EQ(ConvertChoices(3), (std::vector<int>{155, 156, 157, 158}));
    EXPECT_EQ(ConvertChoices(4), (std::vector<int>{157, 158}));
}

TEST(ConvertLanes, InnerLanesTurnAnOuterPairIntoOneWideStandardCurve) {
    TCircuit c = chain({{StandardStraight, 0},
                        {OuterCurve, 0},
                        {OuterCurve, 0},
                        {SuperOuterCurve, 1},
                        {StandardCurve, 0}});
    // Read before the conversion, which merges pieces 2 and 3 and gives number 3 to the former
    // Super Outer Curve.
    const QPointF outerEnd = c.Piece(3).EndPoint();
    EXPECT_FALSE(ConvertLanes(c, 1).has_value());
    EXPECT_EQ(c.LaneFactor, 2);
    EXPECT_EQ(types(c),
              (std::vector<int>{StandardStraight, StandardCurve, OuterCurve, InnerCurve}));
    // The new lanes lie inside, so every curve moves one ring inwards: Super Outer to Outer,
    // Standard to Inner, and the Outer pair to a single Standard that turns as far as both did.
    // The wide piece covers the old ring from 421.5 to 601.5 and the new one from 241.5 to 421.5.
    const TTrack& wide = c.Piece(2);
    EXPECT_EQ(wide.Width, 360);
    EXPECT_EQ(wide.InnerRadius, 241.5); // NINCO dimensions kept
    EXPECT_EQ(wide.InnerRadius + wide.Width, 601.5);
    EXPECT_TRUE(wide.IsNinco(c.LaneFactor));
    // The pair's outer edge ended where the wide curve's does.
    EXPECT_NEAR(wide.EndPoint().x(), outerEnd.x(), 1e-6);
    EXPECT_NEAR(wide.EndPoint().y(), outerEnd.y(), 1e-6);
}

TEST(ConvertLanes, RemovingInnerLanesUndoesAddingThem) {
    TCircuit c = chain({{StandardStraight, 0},
                        {OuterCurve, 0},
                        {OuterCurve, 0},
                        {StandardCurve, 1},
                        {HalfStraight, 0}});
    const std::vector<int> before = types(c);
    ASSERT_FALSE(ConvertLanes(c, 1).has_value());
    ASSERT_EQ(c.LaneFactor, 2);
    // Item 3 takes away the inner pair that item 1 added. The wide Standard Curve splits into two
    // Outer Curves again, so the count goes from 4 back to 5.
    ASSERT_FALSE(ConvertLanes(c, 3).has_value());
    EXPECT_EQ(c.LaneFactor, 1);
    EXPECT_EQ(types(c), before);
    for (int i = 1; i <= c.Count(); ++i) {
        EXPECT_EQ(c.Piece(i).Width, 180) << i;
        EXPECT_TRUE(c.Piece(i).IsNinco(1));
    }
    EXPECT_EQ(c.Piece(4).Mirror, 1);
    EXPECT_EQ(c.Piece(4).InnerRadius, 241.5);
}

TEST(ConvertLanes, OuterLanesWidenAndNarrowEveryPiece) {
    TCircuit c = chain({{StandardStraight, 0}, {StandardCurve, 0}}, BrandScx);
    // Items 0 and 2 add and remove the outer pair. Width goes from 156 to 312 and back, while the
    // inner radius of 212 stays.
    ASSERT_FALSE(ConvertLanes(c, 0).has_value());
    EXPECT_EQ(c.LaneFactor, 2);
    EXPECT_EQ(c.Piece(2).Width, 312);
    EXPECT_EQ(c.Piece(2).InnerRadius, 212); // the new lanes lie outside
    ASSERT_FALSE(ConvertLanes(c, 2).has_value());
    EXPECT_EQ(c.LaneFactor, 1);
    EXPECT_EQ(c.Piece(2).Width, 156);
}

TEST(ConvertLanes, TwinsThatWouldPassThreeHundredPiecesAreRefused) {
    TCircuit c(0, 0);
    c.LaneFactor = 2;
    for (int i = 0; i < 290; ++i)
        c.AppendPiece(i % 20 == 0 ? StandardCurve : StandardStraight, 0, BrandNinco);
    ASSERT_EQ(c.Count(), 290);
    // Removing the inner lanes splits each wide Standard Curve into twins. Every twentieth piece
    // is one, 15 in all, and 290 + 15 = 305 passes the limit.
    const auto message = ConvertLanes(c, 3);
    ASSERT_TRUE(message.has_value());
    EXPECT_FALSE(message->Plain.isEmpty());
    EXPECT_EQ(c.Count(), 290);
    EXPECT_EQ(c.LaneFactor, 2);
}

TEST(ReverseCircuit, StraightsStartAtTheFarCornerOfTheFormerLast) {
    TCircuit c = chain({{StandardStraight, 0}, {HalfStraight, 0}});
    const QPointF farCorner = c.Piece(2).WorldPoints[10];
    ReverseCircuit(c);
    c.Relayout(0);
    EXPECT_EQ(types(c), (std::vector<int>{HalfStraight, StandardStraight}));
    EXPECT_NEAR(c.StartX, farCorner.x(), 1e-9);
    EXPECT_NEAR(c.StartY, farCorner.y(), 1e-9);
    EXPECT_NEAR(c.Piece(1).Angle, Pi, 1e-12);
    // The reversed chain covers the same ground: it ends at the old start.
    EXPECT_NEAR(c.Piece(2).WorldPoints[9].x(), 1600, 1e-9);
    // 1180 is the old start Y of 1000 plus the NINCO width of 180: turned by half a circle, the
    // chain follows the opposite edge of the track.
    EXPECT_NEAR(c.Piece(2).WorldPoints[9].y(), 1180, 1e-9);
}

TEST(ReverseCircuit, CurvesTurnTheOtherWayOverTheSameGround) {
    TCircuit c = chain({{StandardStraight, 0}, {StandardCurve, 0}, {OuterCurve, 1}});
    // Taken before the reversal, since piece 1 is a different piece afterwards.
    const QPointF oldStartB = c.Piece(1).WorldPoints[18];
    ReverseCircuit(c);
    c.Relayout(0);
    EXPECT_EQ(c.Piece(1).Mirror, 0);
    EXPECT_EQ(c.Piece(2).Mirror, 1);
    EXPECT_NEAR(c.LastPiece().WorldPoints[9].x(), oldStartB.x(), 1e-6);
    EXPECT_NEAR(c.LastPiece().WorldPoints[9].y(), oldStartB.y(), 1e-6);
}

TEST(SingleRacing, SwitchingOnAndOffRestoresTheCircuit) {
    TCircuit c = chain({{StandardStraight, 0}, {StandardCurve, 0}, {HalfStraight, 0}});
    const std::vector<int> before = types(c);
    // Kept because the loop put in front moves the start of the chain; while single racing is on,
    // the old start is found at piece 9.
    const double sx = c.StartX, sy = c.StartY;
    EXPECT_FALSE(SwitchSingleRacing(c).has_value());
    EXPECT_EQ(c.SingleRacing, 1);
    EXPECT_EQ(c.Modified, 1);
    // Eight loop pieces go on at each end: 8 + 3 + 8 = 19, with the original pieces at 9 to 11.
    ASSERT_EQ(c.Count(), 19);
    EXPECT_EQ(c.Piece(1).TrackType, SingleRacingOuterCurve);
    EXPECT_EQ(c.Piece(9).TrackType, StandardStraight);
    EXPECT_EQ(c.Piece(11).TrackType, HalfStraight);
    EXPECT_EQ(c.LastPiece().TrackType, SingleRacingOuterCurve);
    EXPECT_EQ(c.Closed, 1);
    // The original pieces keep their place and direction.
    // (The loop's radius closes it to within half a millimetre.)
    EXPECT_NEAR(c.Piece(9).X, sx, 1e-3);
    EXPECT_NEAR(c.Piece(9).Y, sy, 1e-3);
    EXPECT_NEAR(c.Piece(9).Angle, 0, 1e-9);

    EXPECT_FALSE(SwitchSingleRacing(c).has_value());
    EXPECT_EQ(c.SingleRacing, 0);
    EXPECT_EQ(types(c), before);
    EXPECT_NEAR(c.StartX, sx, 1e-3);
    EXPECT_NEAR(c.StartY, sy, 1e-3);
    EXPECT_NEAR(c.Piece(1).Angle, 0, 1e-9);
}

TEST(SingleRacing, RefusedPastThreeHundredAndSafeWithoutItsLoops) {
    TCircuit full(0, 0);
    for (int i = 0; i < 290; ++i)
        full.AppendPiece(StandardStraight, 0, BrandNinco);
    // The two loops would make 290 + 16 = 306 pieces.
    const auto message = SwitchSingleRacing(full);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(full.Count(), 290);
    EXPECT_EQ(full.SingleRacing, 0);

    // Marked single racing but holding no loops (a damaged file).
    TCircuit damaged = chain({{StandardStraight, 0}, {StandardStraight, 0}});
    damaged.SingleRacing = 1;
    // Switching off must not drop eight pieces from each end unseen, as this chain has only two.
    // The flag is cleared and both straights stay.
    EXPECT_FALSE(SwitchSingleRacing(damaged).has_value());
    EXPECT_EQ(damaged.SingleRacing, 0);
    EXPECT_EQ(damaged.Count(), 2);
}

TEST(AutoBorders, AddingAndRemovingAlongARunOfCurves) {
    // Straight, three right curves, a left curve, a half straight.
    TCircuit c = chain({{StandardStraight, 0},
                        {StandardCurve, 0},
                        {StandardCurve, 0},
                        {OuterCurve, 0},
                        {StandardCurve, 1},
                        {HalfStraight, 0}});
    selectOnly(c, 3, 3);
    const TCircuit before = c;
    // One selected curve stands for its whole run: the neighbours turning the same way, 2 and 4,
    // get the border too. Piece 5 turns the other way and ends the run.
    const AutoBordersOutcome added = ToggleAutoBorders(c);
    EXPECT_TRUE(added.changed);
    EXPECT_FALSE(added.message.has_value());
    EXPECT_EQ(c.Modified, 1);
    for (int i : {2, 3, 4})
        EXPECT_EQ(c.Piece(i).OuterBorder, 1) << i;
    // In the opposite curve the inner edge continues the outer edge of the run, so the border goes
    // on there.
    EXPECT_EQ(c.Piece(5).InnerBorder, 1); // the curve after the run
    // The straight before the run gets the half next to the run.
    EXPECT_EQ(c.Piece(1).OuterHalfA, 1);
    EXPECT_EQ(c.Piece(1).OuterHalfB, 0);
    EXPECT_EQ(c.Piece(6).OuterBorder, 0);

    const AutoBordersOutcome removed = ToggleAutoBorders(c);
    EXPECT_TRUE(removed.changed);
    for (int i = 1; i <= c.Count(); ++i) {
        const TTrack& p = c.Piece(i);
        const TTrack& q = before.Piece(i);
        EXPECT_EQ(p.OuterBorder, q.OuterBorder) << i;
        EXPECT_EQ(p.InnerBorder, q.InnerBorder) << i;
        EXPECT_EQ(p.OuterHalfA + p.OuterHalfB + p.InnerHalfA + p.InnerHalfB, 0) << i;
    }
}

TEST(AutoBorders, HalvesOnBothEndsBecomeAFullBorder) {
    // Between two right runs a straight chicane gets both halves: one border.
    for (int middle : {StandardStraight, StraightChicane}) {
        TCircuit c = chain({{StandardCurve, 0}, {middle, 0}, {StandardCurve, 0}}, BrandScx);
        selectOnly(c, 1, 1);
        ASSERT_TRUE(ToggleAutoBorders(c).changed);
        selectOnly(c, 3, 3);
        ASSERT_TRUE(ToggleAutoBorders(c).changed);
        const TTrack& s = c.Piece(2);
        EXPECT_EQ(s.OuterBorder, 1) << middle;
        EXPECT_EQ(s.OuterHalfA + s.OuterHalfB, 0) << middle;
        // Taking one run's borders away leaves the other run's half.
        ASSERT_TRUE(ToggleAutoBorders(c).changed);
        // The full border splits again. Half A, next to the run at piece 3, goes, and half B, next
        // to the run at piece 1, stays.
        EXPECT_EQ(c.Piece(2).OuterBorder, 0) << middle;
        EXPECT_EQ(c.Piece(2).OuterHalfB, 1) << middle;
        EXPECT_EQ(c.Piece(2).OuterHalfA, 0) << middle;
    }
}

TEST(AutoBorders, NoCurveSelectedGivesTheMessage) {
    TCircuit c = chain({{StandardStraight, 0}, {StandardCurve, 0}});
    selectOnly(c, 1, 1);
    const AutoBordersOutcome out = ToggleAutoBorders(c);
    EXPECT_FALSE(out.changed);
    ASSERT_TRUE(out.message.has_value());
    EXPECT_EQ(out.message->CaptionText, 105);
    EXPECT_EQ(out.message->MessageText, 209);
    EXPECT_EQ(c.Modified, 0);
    // A selection without a curve earns the message; no selection at all stays silent.
    selectOnly(c, 0, 0);
    c.Piece(1).Selected = 0;
    EXPECT_FALSE(ToggleAutoBorders(c).message.has_value()); // nothing selected: nothing happens
}

TEST(EquilibrateLanes, SearchStartsAfterAnEarlyChangeover) {
    // A changeover before the last two pieces keeps the pieces up to it out
    // of the search: pieces 1 and 3 around the first curve would balance the
    // lanes, but no pair after the changeover helps, so none is placed.
    TCircuit c = chain({{StandardStraight, 0},
                        {StandardCurve, 0},
                        {ChangeoverTrack, 0},
                        {StandardCurve, 0},
                        {StandardStraight, 0},
                        {StandardStraight, 0}});
    // The changeover at 3 turns into a straight. Behind it only the pair 5 and 6 is left to try,
    // and with no curve between them it swaps nothing. Lane 1 therefore stays two curves, about
    // 141.4, shorter than lane 2.
    EquilibrateLanes(c);
    EXPECT_EQ(types(c), (std::vector<int>{StandardStraight, StandardCurve, StandardStraight,
                                          StandardCurve, StandardStraight, StandardStraight}));
}
