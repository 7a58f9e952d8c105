/*
 * Checks the small pure functions behind the main window: snapping a point to the grid, the
 * caption, the position and distance texts, and the recent file list. Lengths go in as centimetres
 * and come out as metres or feet, depending on a metric flag. The snapping and list functions
 * change their arguments in place, so the tests look at the variables afterwards.
 */
#include "model/app/recent_files.h"
#include "model/app/window_texts.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SnapToGrid, ImperialGridOfOneInch) {
    struct Case {
        // Spacing 1 means 2.54 cm here: 3.9 / 2.54 is 1.54 and rounds to 2 steps, 5.08, while 3.7
        // / 2.54 is 1.46 and rounds to 1 step.
        float in, out;
    } cases[] = {{3.9f, 5.08f}, {3.7f, 2.54f}, {-3.9f, -5.08f}, {0.0f, 0.0f}, {1.3f, 2.54f}};
    for (const Case& c : cases) {
        float x = c.in, y = c.in;
        SnapPointToGrid(x, y, true, 1, 1, false);
        EXPECT_NEAR(x, c.out, 1e-5) << c.in;
        EXPECT_NEAR(y, c.out, 1e-5) << c.in;
    }
}

TEST(SnapToGrid, MetricGridAndGridOff) {
    float x = 14.9f, y = -15.0f;
    SnapPointToGrid(x, y, true, 10, 10, true);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, -20.0f); // halves away from zero
    float a = 3.3f, b = 4.4f;
    SnapPointToGrid(a, b, false, 10, 10, true);
    EXPECT_FLOAT_EQ(a, 3.3f);
    EXPECT_FLOAT_EQ(b, 4.4f);
}

TEST(SnapToGrid, UnusableSpacingLeavesThePoint) {
    // A spacing that is zero, negative or not finite gives no grid to round to, so the point must
    // come back unchanged even with the grid on.
    for (double g : {0.0, -5.0, double(NAN), double(INFINITY)}) {
        float x = 3.3f, y = 4.4f;
        SnapPointToGrid(x, y, true, g, g, true);
        EXPECT_FLOAT_EQ(x, 3.3f);
        EXPECT_FLOAT_EQ(y, 4.4f);
    }
}

TEST(WindowTexts, CaptionShowsFilePartAndBrand) {
    EXPECT_EQ(DesignCaption("untitled.tr3", "TST"), "untitled.tr3 - Plandor 2000 V2.0a - TST");
    EXPECT_EQ(DesignCaption("/home/me/my layouts/oval.tr3", "SCX"),
              "oval.tr3 - Plandor 2000 V2.0a - SCX");
}

TEST(WindowTexts, PointerPositionAndDistance) {
    EXPECT_EQ(CursorPositionText(0, 0, true), "( 0.0000, 0.0000) m");
    EXPECT_EQ(CursorPositionText(150, -25, true), "( 1.5000, -0.2500) m");
    EXPECT_EQ(CursorPositionText(30.48, 0, false), "( 1.0000, 0.0000) ft");
    // The two legs combine to the straight distance: 30 and 40 cm give 50 cm, shown as 0.5 m.
    EXPECT_EQ(MeasuredDistanceText(30, 40, true), "0.5000 m");
    EXPECT_EQ(MeasuredDistanceText(30.48, 0, false), "1.0000 ft");
}

TEST(RecentFiles, OpenPushesAndChoicePromotes) {
    RecentFiles f = {"A", "B", "C", "D"};
    // Places count from 1. The chosen name moves to the front and only those before it shift down,
    // so D keeps its place here.
    EXPECT_EQ(PromoteRecentFile(f, 3), "C");
    EXPECT_EQ(f, (RecentFiles{"C", "A", "B", "D"}));
    EXPECT_EQ(PromoteRecentFile(f, 4), "D");
    EXPECT_EQ(f, (RecentFiles{"D", "C", "A", "B"}));
    EXPECT_EQ(PromoteRecentFile(f, 1), "D");
    EXPECT_EQ(f, (RecentFiles{"D", "C", "A", "B"}));
    PushRecentFile(f, "D"); // already first: now in the first two places
    EXPECT_EQ(f, (RecentFiles{"D", "D", "C", "A"}));
    EXPECT_EQ(RecentFileCaption(f, 3), "&3 C");
}
