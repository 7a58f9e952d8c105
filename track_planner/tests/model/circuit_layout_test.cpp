/*
 * Checks how a circuit's pieces are laid out in the plane and what follows from that: the closed
 * flag, bounds, rotation, hit testing and the single racing loop. Pieces go in through AppendPiece
 * or buildChain, and Relayout places them and refreshes Closed. Coordinates are millimetres with y
 * growing downwards. Piece numbers start at 1, which leaves 0 to mean no piece.
 */
#include "circuit_test_support.h"
#include "model/rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// A square of four straights joined by pairs of right NINCO standard curves;
// shortening the first two straights opens a gap of (short, short) mm.
TCircuit squareWithGap(double gap) {
    TCircuit c(1000, 1000);
    auto straight = [&](double length) {
        TTrack t = TTrack::Create(c, StandardStraight, 0, 0, 0, 0, BrandNinco);
        t.Length = length;
        c.AppendCopy(t);
    };
    // The two shortened sides are at right angles, so each moves the end along its own axis: with
    // gap 9 they are 391 mm long and the chain misses its start by 9 mm in x and 9 mm in y.
    for (int side = 0; side < 4; ++side) {
        straight(side < 2 ? 400 - gap : 400);
        c.AppendPiece(StandardCurve, 0, BrandNinco);
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    }
    c.Relayout(0);
    return c;
}

} // namespace

// The limit applies to each axis and excludes 10 itself: a gap of (9, 9) is 12.7 mm in a straight
// line and still counts as closed. Negative gaps overshoot the start and meet the same limit.
TEST(CircuitLayout, ClosedWithinTenMillimetres) {
    EXPECT_EQ(squareWithGap(0).Closed, 1);
    EXPECT_EQ(squareWithGap(9).Closed, 1);
    EXPECT_EQ(squareWithGap(10).Closed, 0);
    EXPECT_EQ(squareWithGap(-9.9).Closed, 1);
    EXPECT_EQ(squareWithGap(-10).Closed, 0);
}

TEST(CircuitLayout, EightCurvesCloseAndSingleRacingLoopsCount) {
    // Each curve turns 45 degrees, so seven leave the circle at 315 and the eighth completes it.
    TCircuit c(0, 0);
    for (int i = 0; i < 7; ++i)
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    EXPECT_EQ(c.Closed, 0);
    c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    EXPECT_EQ(c.Closed, 1);

    TCircuit sr(0, 0);
    sr.SingleRacing = 1;
    // Fifteen straights in a row end far from the start, so Closed cannot come from geometry here;
    // clearing SingleRacing below shows that it hangs on that flag.
    for (int i = 0; i < 15; ++i)
        sr.AppendPiece(StandardStraight, 0, BrandNinco);
    sr.AppendPiece(SingleRacingOuterCurve, 1, BrandNinco);
    sr.Relayout(0);
    EXPECT_EQ(sr.Closed, 1);
    sr.SingleRacing = 0;
    sr.Relayout(0);
    EXPECT_EQ(sr.Closed, 0);
}

TEST(CircuitLayout, FixedPieceKeepsPlaceAndHeading) {
    TCircuit c(1000, 1000);
    buildChain(c, {StandardStraight, StandardCurve, StandardCurve, StandardStraight, OuterCurve});
    // Hands the anchor from piece 1 to piece 4, so the edit below has to move piece 1 instead.
    c.Piece(1).Fixed = 0;
    c.Piece(4).Fixed = 1;
    const QPointF kept(c.Piece(4).X, c.Piece(4).Y);
    const double heading = c.Piece(4).Angle;
    // Re-type an earlier piece: the chain turns and shifts around piece 4.
    selectOnly(c, 2, 2);
    c.Piece(2).ReplaceMark = 1;
    ASSERT_TRUE(c.InsertPiece(InnerCurve, 1));
    EXPECT_NEAR(c.Piece(4).X, kept.x(), 0.02);
    EXPECT_NEAR(c.Piece(4).Y, kept.y(), 0.02);
    EXPECT_NEAR(c.Piece(4).Angle, heading, 0.02);
    // The start point must follow piece 1, or the plain Relayout below would make the chain jump
    // back to its old place.
    EXPECT_EQ(c.StartX, c.Piece(1).X);
    EXPECT_EQ(c.StartY, c.Piece(1).Y);
    // Without keepFixed the chain is laid from the start point again.
    const double sx = c.StartX;
    c.Relayout(0);
    EXPECT_EQ(c.Piece(1).X, sx);
}

TEST(CircuitLayout, BoundsTakeInBorders) {
    TCircuit c(1000, 1000);
    buildChain(c, {StandardStraight});
    EXPECT_EQ(c.GetBounds(), (CircuitBounds{1000, 1000, 1400, 1180}));
    c.Piece(1).InnerHalfB = 1;
    // The outline is computed again after a flag is set by hand. This border then adds 50 mm at
    // the bottom (1180 to 1230), the outer one 50 mm at the top (1000 to 950).
    c.Piece(1).ComputeOutline(c);
    EXPECT_EQ(c.GetBounds(), (CircuitBounds{1000, 1000, 1400, 1230}));
    c.Piece(1).OuterBorder = 1;
    c.Piece(1).ComputeOutline(c);
    EXPECT_EQ(c.GetBounds(), (CircuitBounds{1000, 950, 1400, 1230}));
    EXPECT_EQ(TCircuit().GetBounds(), CircuitBounds{});
}

TEST(CircuitLayout, SixteenRotationsReturnToTheStart) {
    for (double step : {22.5, -22.5}) {
        TCircuit c(1000, 1000);
        buildChain(c, {StandardStraight, StandardCurve, HalfStraight, StandardCurve});
        c.Icons[0] = CircuitIcon{2, 1200, 1300, 0};
        const double x = c.Piece(1).X, y = c.Piece(1).Y;
        // Sixteen steps of 22.5 degrees make a full turn; the exact check on Angle allows neither
        // a rounding residue nor a left-over 2 pi.
        for (int i = 0; i < 16; ++i)
            c.Rotate(step);
        EXPECT_EQ(c.Piece(1).Angle, 0.0) << step;
        // The centre moves with the bounds, so places come back only roughly.
        EXPECT_NEAR(c.Piece(1).X, x, 5);
        EXPECT_NEAR(c.Piece(1).Y, y, 5);
        EXPECT_EQ(c.StartX, c.Piece(1).X);
    }
}

TEST(CircuitLayout, RotationTurnsAboutTheBoundsCentre) {
    TCircuit c(1000, 1000);
    buildChain(c, {StandardStraight}); // bounds 1000,1000 .. 1400,1180: centre (1200, 1090)
    c.Icons[5] = CircuitIcon{1, 1200 - 80, 1090 - 80 - 100, 1}; // centre 100 above
    c.Rotate(90);
    EXPECT_NEAR(c.Piece(1).Angle, Pi / 2, 1e-12);
    // A quarter turn takes an offset (dx, dy) from the centre to (-dy, dx): the piece starts at
    // (-200, -90), which becomes (90, -200), hence (1290, 890).
    EXPECT_NEAR(c.Piece(1).X, 1290, 1e-9);
    EXPECT_NEAR(c.Piece(1).Y, 890, 1e-9);
    // X and Y are the icon's corner, but its centre is what turns: the offset (0, -100) becomes
    // (100, 0).
    EXPECT_NEAR(c.Icons[5].X + 80, 1300, 1e-9);
    EXPECT_NEAR(c.Icons[5].Y + 80, 1090, 1e-9);
    EXPECT_EQ(c.Icons[0].X, 0); // free slots stay
    TCircuit empty(0, 0);
    empty.Rotate(22.5);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(CircuitLayout, HitTestPrefersLaterPieces) {
    TCircuit c(1000, 1000);
    for (int i = 0; i < 9; ++i) // the ninth curve lies over the first
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    const QPointF mid = (c.Piece(1).WorldPoints[5] + c.Piece(1).WorldPoints[14]) / 2;
    EXPECT_EQ(c.HitTest(rnd(mid.x()), rnd(mid.y())), 9);
    // HitTest also selects the piece it returns, and a miss clears the selection.
    EXPECT_EQ(c.Piece(9).Selected, 1);
    EXPECT_EQ(c.Piece(1).Selected, 0);
    EXPECT_EQ(c.HitTest(0, 0), 0);
    EXPECT_EQ(c.FirstSelected(), 0);

    TCircuit sr(0, 0);
    sr.AppendPiece(SingleRacingOuterCurve, 1, BrandNinco);
    const QPointF on = (sr.Piece(1).WorldPoints[5] + sr.Piece(1).WorldPoints[14]) / 2;
    EXPECT_EQ(sr.HitTest(rnd(on.x()), rnd(on.y())), 0);
    EXPECT_EQ(TCircuit().HitTest(0, 0), 0);
}

TEST(CircuitLayout, SingleRacingLoopClosesOnItself) {
    TCircuit c(1000, 1000);
    buildChain(c, {StandardStraight});
    selectOnly(c, 1, 1);
    c.Piece(1).ReplaceMark = 1; // must not turn the straight into a loop piece
    ASSERT_TRUE(c.CloseSingleRacing());
    ASSERT_EQ(c.Count(), 9);
    EXPECT_EQ(c.Piece(1).TrackType, StandardStraight);
    EXPECT_EQ(c.Piece(2).TrackType, SingleRacingOuterCurve);
    EXPECT_EQ(c.Piece(9).TrackType, SingleRacingOuterCurve);
    for (int i = 3; i <= 8; ++i)
        EXPECT_EQ(c.Piece(i).TrackType, SingleRacingInnerCurve);
    EXPECT_EQ(c.FirstSelected(), 0);
    // Back across the straight's own width, heading the other way.
    EXPECT_NEAR(c.Piece(9).EndPoint().x(), 1400, 1e-3);
    // The straight covers y 1000 to 1180. A piece laid from (1400, 1180) with heading pi covers
    // the same strip, so the loop leads back onto the straight it left.
    EXPECT_NEAR(c.Piece(9).EndPoint().y(), 1180, 1e-3);
    EXPECT_NEAR(c.Piece(9).EndHeading(), Pi, 1e-4);

    TCircuit none(0, 0);
    buildChain(none, {StandardStraight});
    selectOnly(none, 0, 0);
    const EditResult r = none.CloseSingleRacing();
    EXPECT_FALSE(r);
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->MessageText, InfoTexts::NoPieceSelected);
    EXPECT_EQ(none.Count(), 1);
}

TEST(CircuitLayout, CopiesAreIndependent) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardCurve});
    // The original then gets a changed field and a deletion, because a copy that shared its pieces
    // would show either one.
    TCircuit undo = c;
    c.Piece(2).Terrain = 3;
    selectOnly(c, 1, 2);
    c.DeleteRange();
    EXPECT_EQ(undo.Count(), 2);
    EXPECT_EQ(undo.Piece(2).Terrain, 0);
}
