/*
 * Runs the view commands on a document with a single 400 mm straight and checks the circuit
 * afterwards, then the status texts. Zoom is in millimetres per pixel, so zooming in lowers it.
 * The zoom and move commands return false when a limit stops them from doing anything. Modified is
 * set to 0 before some commands to see whether they alone mark the circuit as changed.
 */
#include "model/view_commands.h"

#include <gtest/gtest.h>

#include "circuit_test_support.h"
#include "model/planner_document.h"
#include "model/rounding.h"

namespace {

// The circuit made by NewCircuits is replaced at once by one with the same work area. x is the
// left edge of the straight and x + 400 its right edge, which the edge tests rely on.
PlannerDocument withStraight(double x, double y) {
    PlannerDocument doc;
    doc.NewCircuits();
    doc.Circuit = TCircuit(0, 0, doc.WorkWidth, doc.WorkHeight);
    doc.Circuit.StartX = x;
    doc.Circuit.StartY = y;
    doc.Circuit.InsertPiece(StandardStraight, 0);
    doc.Circuit.Relayout(0);
    return doc;
}

} // namespace

TEST(ZoomCommands, StepBetweenMinZoomAndTwenty) {
    PlannerDocument doc = withStraight(1000, 1000);
    doc.Circuit.Zoom = 4;
    EXPECT_TRUE(ZoomIn(doc));
    EXPECT_EQ(doc.Circuit.Zoom, 3);
    EXPECT_FALSE(ZoomIn(doc)); // at MinZoom
    // A full step would end at 20.5, so the last one is cut to 20.
    doc.Circuit.Zoom = 19.5;
    EXPECT_TRUE(ZoomOut(doc));
    EXPECT_EQ(doc.Circuit.Zoom, 20);
    EXPECT_FALSE(ZoomOut(doc));
    EXPECT_EQ(doc.Circuit.Modified, 1);
    // Fit can leave a zoom past 20; Zoom In then brings it down step by step.
    doc.Circuit.Zoom = 31.5;
    EXPECT_TRUE(ZoomIn(doc));
    EXPECT_EQ(doc.Circuit.Zoom, 30.5);
    // The screen points follow the new zoom at once: the straight ends at 1000 + 400 = 1400 mm,
    // and 1400 / 30.5 = 45.9 gives pixel 46.
    EXPECT_EQ(doc.Circuit.Piece(1).ScreenPoints[9].x(), rnd(1400 / 30.5));
}

TEST(FitCommand, WholeAreaInTheWindowWithAndWithoutRulers) {
    PlannerDocument doc = withStraight(1000, 1000);
    doc.Circuit.Modified = 0;
    FitToWindow(doc, QSize(604, 504), false); // 600 x 500 inside
    EXPECT_EQ(doc.Circuit.Zoom, 5);           // 3000 / 600 beats 2000 / 500
    // The larger ratio wins so that both directions fit: 3000 / 300 = 10 against 2000 / 400 = 5.
    // Rulers cost 20 pixels each way, the plain window 4.
    FitToWindow(doc, QSize(320, 420), true);  // 300 x 400 inside the rulers
    EXPECT_EQ(doc.Circuit.Zoom, 10);
    EXPECT_EQ(doc.Circuit.Modified, 0);
    // This window has no room inside; the result is that of a single pixel, 3000 / 1.
    FitToWindow(doc, QSize(2, 0), false);
    EXPECT_EQ(doc.Circuit.Zoom, 3000);
}

TEST(MoveCommands, GridStepsStopAtTheEdge) {
    // Left edge at 150 mm, grid 200: the first step ends at 0, the second is refused.
    PlannerDocument doc = withStraight(150, 1000);
    doc.Circuit.Icons[0] = {1, 500, 500, 0};
    EXPECT_TRUE(MoveCircuit(doc, MoveDirection::Left));
    EXPECT_EQ(doc.Circuit.GetBounds().Left, 0);
    // Icons travel by the distance really moved, 150 mm, and not by the grid's 200.
    EXPECT_EQ(doc.Circuit.Icons[0].X, 350);
    EXPECT_FALSE(MoveCircuit(doc, MoveDirection::Left));

    struct Case {
        MoveDirection d;
        double dx, dy;
    } cases[] = {{MoveDirection::Up, 0, -200},
                 {MoveDirection::Down, 0, 200},
                 {MoveDirection::Right, 200, 0}};
    for (const Case& k : cases) {
        PlannerDocument m = withStraight(1000, 1000);
        EXPECT_TRUE(MoveCircuit(m, k.d));
        EXPECT_EQ(m.Circuit.StartX, 1000 + k.dx);
        EXPECT_EQ(m.Circuit.StartY, 1000 + k.dy);
        // The move has to renew the stored Bounds itself.
        EXPECT_EQ(m.Circuit.Bounds, m.Circuit.GetBounds());
    }
    // Right edge 100 mm short of the area: moved exactly to it.
    PlannerDocument right = withStraight(2500, 1000);
    EXPECT_TRUE(MoveCircuit(right, MoveDirection::Right));
    EXPECT_EQ(right.Circuit.GetBounds().Right, 3000);
    EXPECT_FALSE(MoveCircuit(right, MoveDirection::Right));
}

TEST(ViewSwitches, GridColourCodeAndRotation) {
    PlannerDocument doc = withStraight(1000, 1000);
    SwitchGrid(doc);
    EXPECT_EQ(doc.Circuit.ShowGrid, 0);
    SwitchColourCode(doc);
    EXPECT_EQ(doc.Circuit.ShowColourCode, 1);
    doc.Circuit.Modified = 0;
    // Four steps make a quarter turn, so one is 22.5 degrees.
    for (int i = 0; i < 4; ++i)
        RotateCircuit(doc, RotateStep);
    EXPECT_EQ(doc.Circuit.Modified, 1);
    EXPECT_NEAR(doc.Circuit.Piece(1).Angle, 3.14159265 / 2, 1e-6);
}

TEST(StatusTexts, PositionDistanceStateAndAreaInWholeCentimetres) {
    // rnd halves to even: pixel 5 at zoom 5 is 2.5 cm, read as 2.
    EXPECT_EQ(PositionText(5, 5, 8), QStringLiteral("x = 2 cm; y = 4 cm"));
    EXPECT_EQ(PositionText(5, 7, 0), QStringLiteral("x = 4 cm; y = 0 cm"));
    // The distance is the diagonal: 30 and 40 pixels give 50, and 50 * 5 mm = 250 mm.
    EXPECT_EQ(DistanceText(LangEnglish, 5, 30, 40), QStringLiteral("Distance: 25 cm"));
    EXPECT_EQ(DistanceText(LangSpanish, 2, 3, 4), QStringLiteral("Distancia: 1 cm"));
    EXPECT_EQ(AreaSizeText(5, 600, 400), QStringLiteral("300 cm x 200 cm"));

    TCircuit c;
    EXPECT_EQ(CircuitStateText(LangEnglish, c), QStringLiteral("Circuit opened "));
    for (int i = 0; i < 284; ++i)
        c.AppendPiece(QuarterStraight, 0, BrandNinco);
    EXPECT_EQ(CircuitStateText(LangEnglish, c), QStringLiteral("Tracks Limit "));
    // The closed state takes precedence over the limit text.
    c.Closed = 1;
    EXPECT_EQ(CircuitStateText(LangEnglish, c), QStringLiteral("Circuit closed "));
}
