/*
 * Exercises the document that owns the edited circuit, its undo copy and the track clipboard. Each
 * test fills these, makes one document call and checks what moved between them. The work area is
 * set beforehand, since the start point, the minimum zoom and the area stored in the undo copy
 * come from it.
 */
#include "model/planner_document.h"

#include <gtest/gtest.h>

#include "circuit_test_support.h"
#include "model/rounding.h"

TEST(PlannerDocument, NewCircuitsUseTheWorkAreaThenResetIt) {
    PlannerDocument doc;
    doc.WorkWidth = doc.WorkHeight = 12000;
    doc.Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc.TrackClipboard.AppendPiece(StandardStraight, 0, BrandNinco);
    doc.NewCircuits();
    EXPECT_EQ(doc.Circuit.Count(), 0);
    EXPECT_EQ(doc.TrackClipboard.Count(), 0);
    // Half of the 12000 set above, so the start point must be taken before the work area returns
    // to its defaults.
    EXPECT_EQ(doc.Circuit.StartX, 6000);
    EXPECT_EQ(doc.MinZoom, 7);
    EXPECT_EQ(doc.Circuit.Zoom, 7);
    EXPECT_EQ(doc.WorkWidth, DefaultWorkWidth);
    EXPECT_EQ(doc.WorkHeight, DefaultWorkHeight);
}

TEST(PlannerDocument, ZoomIsRaisedToTheMinimumOnly) {
    PlannerDocument doc;
    doc.WorkWidth = doc.WorkHeight = 12000;
    buildChain(doc.Circuit, {StandardStraight, StandardCurve});
    doc.Circuit.Zoom = 5;
    doc.RaiseZoomToMinimum();
    EXPECT_EQ(doc.Circuit.Zoom, 7);
    // The pixel outlines follow the new zoom.
    EXPECT_EQ(doc.Circuit.Piece(2).ScreenPoints[1].x(),
              rnd(doc.Circuit.Piece(2).WorldPoints[1].x() / 7));
    // 25 already lies above the minimum of 7, so the call must leave it alone.
    doc.Circuit.Zoom = 25;
    doc.RaiseZoomToMinimum();
    EXPECT_EQ(doc.Circuit.Zoom, 25);
}

TEST(PlannerDocument, KeepAndSwitchAreUndoAndRedo) {
    PlannerDocument doc;
    doc.WorkWidth = 5000;
    doc.WorkHeight = 4000;
    buildChain(doc.Circuit, {StandardStraight});
    doc.Circuit.Modified = 1;
    doc.Circuit.ShowRulers = 1;
    doc.Circuit.Icons[3] = {2, 100, 200, 1};
    doc.KeepCircuit();
    EXPECT_EQ(doc.UndoCircuit.Count(), 1);
    EXPECT_EQ(doc.UndoCircuit.Modified, 0);
    EXPECT_EQ(doc.UndoCircuit.ShowRulers, 0);
    EXPECT_EQ(doc.UndoCircuit.AreaWidth, 5000);
    EXPECT_EQ(doc.UndoCircuit.Icons[3].Kind, 2);

    // The copy is deep: editing the circuit leaves it alone.
    buildChain(doc.Circuit, {HalfStraight});
    doc.Circuit.Piece(1).Terrain = 2;
    EXPECT_EQ(doc.UndoCircuit.Count(), 1);
    EXPECT_EQ(doc.UndoCircuit.Piece(1).Terrain, 0);

    // The two circuits trade places, so a second call restores the two-piece circuit together with
    // its edited terrain.
    doc.SwitchCircuit();
    EXPECT_EQ(doc.Circuit.Count(), 1);
    doc.SwitchCircuit();
    EXPECT_EQ(doc.Circuit.Count(), 2);
    EXPECT_EQ(doc.Circuit.Piece(1).Terrain, 2);
}
