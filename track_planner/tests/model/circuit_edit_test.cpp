/*
 * Exercises the editing operations of TCircuit directly, with no document or mouse around them. A
 * test builds a chain, sets the selection and sometimes single fields by hand, makes a call and
 * checks the pieces and the selection left behind. The selection has to be set before the call,
 * since inserting and deleting work from it and then move it to a piece that still exists. Pieces
 * are numbered from 1, and 0 stands for no selection.
 */
#include "circuit_test_support.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(CircuitCreate, StartSnapsToTheGridHalvesToEven) {
    struct Case {
        int x, y;
        double sx, sy;
    } cases[] = {{1500, 1000, 1600, 1000}, {1500, 1100, 1600, 1200}, {0, 0, 0, 0},
                 {1300, 900, 1200, 800},   {-300, -100, -400, 0},    {1499, 1301, 1400, 1400}};
    // The grid is 200: 1500 / 200 = 7.5 goes to 8 and gives 1600, while 1300 / 200 = 6.5 goes to 6
    // and gives 1200.
    for (const Case& k : cases) {
        const TCircuit c(k.x, k.y);
        EXPECT_EQ(c.StartX, k.sx) << k.x;
        EXPECT_EQ(c.StartY, k.sy) << k.y;
    }
    const TCircuit c(0, 0, 4000, 2500);
    EXPECT_EQ(c.AreaWidth, 4000);
    EXPECT_EQ(c.AreaHeight, 2500);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.GridSize, 200);
    EXPECT_EQ(c.Zoom, 5.0);
    EXPECT_EQ(c.BoardColour, 0xFFFFFFu);
    EXPECT_EQ(c.DefaultBrand, BrandNinco);
    EXPECT_EQ(c.DetailLevel, 3);
    EXPECT_EQ(c.ShowGrid, 1);
}

TEST(CircuitInsert, FirstPieceTakesDefaultBrandAndIsFixed) {
    for (int brand : {BrandNinco, BrandScx}) {
        TCircuit c(1000, 1000);
        c.DefaultBrand = static_cast<std::uint8_t>(brand);
        ASSERT_TRUE(c.InsertPiece(StandardStraight, 0));
        ASSERT_EQ(c.Count(), 1);
        EXPECT_EQ(c.Piece(1).Width, brand == BrandNinco ? 180 : 156);
        EXPECT_EQ(c.Piece(1).Fixed, 1);
        EXPECT_EQ(c.Piece(1).X, 1000);
        EXPECT_EQ(c.Modified, 1);
        // From the start at 1000 the straight reaches 1400 as NINCO and 1350 as SCX, so the brand
        // sets the length, 400 or 350, as well as the width.
        EXPECT_EQ(c.Bounds.Right, brand == BrandNinco ? 1400 : 1350);
    }
}

TEST(CircuitInsert, NothingSelectedIsRefusedWithAMessage) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardCurve});
    selectOnly(c, 0, 0);
    c.Piece(2).Selected = 0;
    // Building the chain has set Modified, so it is cleared to show that a refused insert does not
    // set it again.
    c.Modified = 0;
    const EditResult r = c.InsertPiece(HalfStraight, 0);
    EXPECT_FALSE(r);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Modified, 0);
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->CaptionText, 105);
    EXPECT_EQ(r.Message->MessageText, 104);
}

TEST(CircuitInsert, AfterAMiddlePieceKeepsOrderAndTheFixedPiece) {
    TCircuit c(1000, 1000);
    buildChain(c, {StandardStraight, HalfStraight, StandardCurve, QuarterStraight});
    c.Piece(1).Fixed = 0;
    // The fixed piece is the one that keeps its place when the chain is laid out again. With piece
    // 3 fixed, an insert before it pushes the earlier pieces back instead of moving the later ones
    // on.
    c.Piece(3).Fixed = 1;
    const double x = c.Piece(3).X, y = c.Piece(3).Y, a = c.Piece(3).Angle;
    selectOnly(c, 1, 1);
    ASSERT_TRUE(c.InsertPiece(InnerCurve, 0));
    ASSERT_EQ(c.Count(), 5);
    const int expected[] = {StandardStraight, InnerCurve, HalfStraight, StandardCurve,
                            QuarterStraight};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(c.Piece(i).TrackType, expected[i - 1]) << i;
    EXPECT_EQ(c.Piece(1).Selected, 0);
    EXPECT_EQ(c.Piece(2).Selected, 1);
    EXPECT_EQ(c.SelFirst, 2);
    EXPECT_EQ(c.SelLast, 2);
    // The fixed piece is number 4 now, one further on, and must stand where it stood before.
    EXPECT_NEAR(c.Piece(4).X, x, 0.01);
    EXPECT_NEAR(c.Piece(4).Y, y, 0.01);
    EXPECT_NEAR(c.Piece(4).Angle, a, 0.01);
    // The chain still joins end to start.
    for (int i = 2; i <= 5; ++i) {
        EXPECT_NEAR(c.Piece(i).X, c.Piece(i - 1).EndPoint().x(), 1e-9);
        EXPECT_NEAR(c.Piece(i).Angle, c.Piece(i - 1).EndHeading(), 1e-12);
    }
    // Piece 1 was moved to make room, and the start point has to follow it.
    EXPECT_EQ(c.StartX, c.Piece(1).X);
}

TEST(CircuitInsert, SelectionCollapsesOntoItsLastPiece) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardStraight, StandardStraight, StandardStraight});
    selectOnly(c, 1, 3);
    // The mark is on a piece that is not the last of the selection, so it must not cause a
    // re-typing: the new piece is added after piece 3 and the mark is cleared.
    c.Piece(2).ReplaceMark = 1;
    ASSERT_TRUE(c.InsertPiece(HalfStraight, 0));
    EXPECT_EQ(c.Piece(4).TrackType, HalfStraight);
    EXPECT_EQ(c.Piece(2).ReplaceMark, 0);
    EXPECT_EQ(c.FirstSelected(), 4);
}

TEST(CircuitInsert, ChicaneBrandFollowsTheWidth) {
    TCircuit scx(0, 0);
    scx.DefaultBrand = BrandScx;
    buildChain(scx, {StandardStraight, AdaptationChicane});
    EXPECT_EQ(scx.Piece(2).Width, 180); // NINCO-side: 156 at its start, 180 at its end
    EXPECT_NEAR(scx.Piece(2).WorldPoints[18].y() - scx.Piece(2).WorldPoints[1].y(), 156, 1e-9);
    // The stored bounds must agree with bounds computed afresh, also for a piece whose two ends
    // differ in width.
    EXPECT_EQ(scx.Bounds, scx.GetBounds());
    buildChain(scx, {StandardStraight});
    EXPECT_EQ(scx.Piece(3).Width, 180); // NINCO from here on

    TCircuit ninco(0, 0);
    buildChain(ninco, {StandardStraight, AdaptationChicane, StandardCurve});
    EXPECT_EQ(ninco.Piece(2).Width, 156);
    EXPECT_EQ(ninco.Piece(3).Width, 156);
    // The chicane has changed the chain to SCX, so the curve gets the inner radius 212; a NINCO
    // curve has 241.5.
    EXPECT_EQ(ninco.Piece(3).InnerRadius, 212);
}

TEST(CircuitInsert, MarkedPieceIsRetypedInPlace) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardStraight, StandardStraight});
    selectOnly(c, 2, 2);
    TTrack& p = c.Piece(2);
    p.ReplaceMark = 1;
    p.Mirror = 1;
    // Sets borders and half borders to see which survive: a curve drops the half borders and keeps
    // the full one, a chicane drops both full borders, and a starting straight drops only the
    // outer one.
    p.InnerHalfA = p.OuterHalfB = p.OuterBorder = p.InnerBorder = 1;
    ASSERT_TRUE(c.InsertPiece(StandardCurve, 0));
    ASSERT_EQ(c.Count(), 3);
    const TTrack& q = c.Piece(2);
    EXPECT_EQ(q.TrackType, StandardCurve);
    EXPECT_EQ(q.InnerRadius, 241.5);
    EXPECT_EQ(q.Mirror, 1);
    EXPECT_EQ(q.InnerHalfA + q.OuterHalfB, 0);
    EXPECT_EQ(q.OuterBorder, 1);
    EXPECT_EQ(q.Selected, 1);
    EXPECT_EQ(q.ReplaceMark, 1);
    EXPECT_NEAR(c.Piece(3).X, q.EndPoint().x(), 1e-9);
    EXPECT_NEAR(c.Piece(3).Angle, q.EndHeading(), 1e-12);

    // The mark is still set after a re-typing, so the next two inserts act on piece 2 again and
    // the count does not grow.
    c.Piece(2).InnerBorder = 1;
    ASSERT_TRUE(c.InsertPiece(AdaptationChicane, 0));
    EXPECT_EQ(c.Piece(2).OuterBorder + c.Piece(2).InnerBorder, 0);
    c.Piece(2).InnerBorder = 1;
    c.Piece(2).OuterBorder = 1;
    ASSERT_TRUE(c.InsertPiece(StartingStraight, 0));
    EXPECT_EQ(c.Piece(2).OuterBorder, 0);
    EXPECT_EQ(c.Piece(2).InnerBorder, 1);
}

TEST(CircuitCapacity, PiecesPastThreeHundredAreRefused) {
    TCircuit c(0, 0);
    for (int i = 0; i < MaxPieces; ++i)
        ASSERT_TRUE(c.AppendPiece(QuarterStraight, 0, BrandNinco));
    // Without a selected piece InsertPiece would be refused for that reason, with another message,
    // and the limit would not be tested.
    selectOnly(c, 300, 300);
    // All three calls are made while the list is built, before the first result is looked at; the
    // count below shows that none of them added a piece.
    for (const EditResult& r : {c.AppendPiece(QuarterStraight, 0, BrandNinco),
                                c.AppendCopy(c.Piece(1)), c.InsertPiece(QuarterStraight, 0)}) {
        EXPECT_FALSE(r);
        ASSERT_TRUE(r.Message);
        EXPECT_EQ(r.Message->Plain, capacityMessage());
        EXPECT_EQ(r.Message->CaptionText, InfoTexts::Attention);
    }
    EXPECT_EQ(c.Count(), MaxPieces);
    // Re-typing a marked piece adds nothing and still works when full.
    c.Piece(300).ReplaceMark = 1;
    EXPECT_TRUE(c.InsertPiece(HalfStraight, 0));
    EXPECT_EQ(c.Count(), MaxPieces);

    TCircuit nearlyFull(0, 0);
    for (int i = 0; i < MaxPieces - 7; ++i)
        nearlyFull.AppendPiece(QuarterStraight, 0, BrandNinco);
    selectOnly(nearlyFull, nearlyFull.Count(), nearlyFull.Count());
    // With 293 pieces there is room for seven more, yet the closing is refused as a whole and adds
    // none of its pieces.
    EXPECT_FALSE(nearlyFull.CloseSingleRacing());
    EXPECT_EQ(nearlyFull.Count(), MaxPieces - 7);
}

TEST(CircuitDelete, RangeFromTheStartMovesTheStartPoint) {
    TCircuit c(1000, 1000);
    buildChain(c, {StandardStraight, StandardCurve, HalfStraight, StandardCurve});
    // Taken before the deletion: piece 3 becomes piece 1 and must keep its place and heading, so
    // the start point moves to it.
    const double x3 = c.Piece(3).X, y3 = c.Piece(3).Y, a3 = c.Piece(3).Angle;
    selectOnly(c, 1, 2);
    c.DeleteRange();
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.StartX, x3);
    EXPECT_EQ(c.StartY, y3);
    EXPECT_EQ(c.Piece(1).TrackType, HalfStraight);
    EXPECT_EQ(c.Piece(1).Angle, a3);
    EXPECT_EQ(c.SelFirst, 1);
    EXPECT_EQ(c.SelLast, 1);
    EXPECT_EQ(c.Piece(1).Selected, 1);
}

TEST(CircuitDelete, EverythingLeavesAnEmptyRange) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardCurve, HalfStraight});
    selectOnly(c, 1, 3);
    c.DeleteRange();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.SelFirst, 0);
    EXPECT_EQ(c.SelLast, 0);
}

TEST(CircuitDelete, RangeBeyondTheEndIsClamped) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardCurve, HalfStraight});
    selectOnly(c, 2, 3);
    // With three pieces the range 2 to 9 is cut to 2 to 3. The range 5 to 7 below lies wholly past
    // the end, and 0 to 0 is empty, so neither deletes anything.
    c.SelLast = 9; // stale after earlier deletions
    c.DeleteRange();
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.SelFirst, 1);
    EXPECT_EQ(c.SelLast, 1);
    c.SelFirst = 5;
    c.SelLast = 7;
    c.DeleteRange();
    EXPECT_EQ(c.Count(), 1);
    c.SelFirst = 0;
    c.SelLast = 0;
    c.DeleteRange();
    EXPECT_EQ(c.Count(), 1);
}

TEST(CircuitDelete, TailRangeSelectsThePieceBefore) {
    TCircuit c(0, 0);
    buildChain(c, {StandardStraight, StandardCurve, HalfStraight, QuarterStraight});
    selectOnly(c, 3, 4);
    c.DeleteRange();
    EXPECT_EQ(c.Count(), 2);
    // No piece moves up into number 3, so the selection falls back to the piece before the gap.
    EXPECT_EQ(c.SelFirst, 2);
    EXPECT_EQ(c.Piece(2).Selected, 1);
}

TEST(CircuitDelete, SingleRacingKeepsTheLoops) {
    // Two eight-piece loops with three pieces between them.
    TCircuit c(0, 0);
    c.SingleRacing = 1;
    for (int i = 0; i < 19; ++i)
        c.AppendPiece(StandardStraight, 0, BrandNinco);
    selectOnly(c, 9, 11); // Count - 16 pieces: everything between the loops
    c.DeleteRange();
    // Of 19 pieces the loops take 16, which leaves three in the middle, all selected. Only two of
    // them go, so that one piece remains between the loops.
    EXPECT_EQ(c.Count(), 17); // piece 9 stays
    EXPECT_EQ(c.SelFirst, 9);

    // Single racing is switched on for a chain too short to hold the loops; the selection must
    // still end on a piece that exists.
    TCircuit small(0, 0);
    small.SingleRacing = 1;
    for (int i = 0; i < 4; ++i)
        small.AppendPiece(StandardStraight, 0, BrandNinco);
    selectOnly(small, 1, 1);
    small.DeleteRange(); // no piece 9 to land on
    EXPECT_EQ(small.Count(), 3);
    EXPECT_GE(small.SelFirst, 1);
    EXPECT_LE(small.SelFirst, small.Count());
}

TEST(CircuitDelete, SelectedPieceAndItsNeighbour) {
    struct Case {
        int count;
        int deleted;
        int selectedAfter;
    } cases[] = {{4, 2, 2}, {2, 2, 1}, {4, 3, 2}, {4, 1, 0}, {1, 1, 0}};
    for (const Case& k : cases) {
        TCircuit c(0, 0);
        for (int i = 0; i < k.count; ++i)
            c.AppendPiece(static_cast<std::uint8_t>(i % 3), 0, BrandNinco);
        selectOnly(c, k.deleted, k.deleted);
        // The range is set to the old last piece on purpose. That number is gone after the
        // deletion, so SelLast has to be brought down to the new count.
        c.SelFirst = c.SelLast = k.count;
        ASSERT_TRUE(c.DeleteSelected());
        EXPECT_EQ(c.Count(), k.count - 1);
        // Deleting piece 2 of 4 selects the piece that moves up to number 2, deleting the last of
        // two selects piece 1, and deleting the first piece leaves nothing selected.
        EXPECT_EQ(c.FirstSelected(), k.selectedAfter) << k.count << " " << k.deleted;
        EXPECT_LE(c.SelLast, c.Count());
        EXPECT_EQ(c.Modified, 1);
    }
    TCircuit none(0, 0);
    EXPECT_FALSE(none.DeleteSelected());
}

TEST(CircuitQueries, HasTypeAndFitsArea) {
    TCircuit c(0, 0);
    EXPECT_FALSE(c.HasType(StandardStraight));
    buildChain(c, {StandardStraight});
    EXPECT_TRUE(c.HasType(StandardStraight));
    EXPECT_FALSE(c.HasType(StandardCurve));

    // The area may be overstepped by 800 on either side. The straight is 400 long, so from 3400 it
    // ends at 3800, which is 3000 + 800 and still fits.
    for (auto [startX, fits] : {std::pair{-800.0, true}, std::pair{-801.0, false},
                                std::pair{3400.0, true}, std::pair{3401.0, false}}) {
        c.StartX = startX;
        // StartX was written by hand, so the chain must be laid out again before FitsArea can
        // judge the new place.
        c.Relayout(0);
        EXPECT_EQ(c.FitsArea(3000, 2000), fits) << startX;
    }
}
