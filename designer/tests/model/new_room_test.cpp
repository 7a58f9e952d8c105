/*
 * Checks the outlines that the room templates add to a freehand drawing. Each case goes from a
 * template and a unit through AddRoomOutline to a single shape, whose type, colour, pen and
 * corners are compared. The corners are in cm and centred on the origin, whether the sides were
 * given in metres or feet.
 */
#include "model/f_freehand.h"
#include "model/new_room.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Corners = std::vector<std::pair<float, float>>;

// One template with the shape expected from it; metric tells whether the sides are metres or feet.
struct OutlineCase {
    const char* name;
    RoomTemplate room;
    bool metric;
    int type;
    Corners corners;
};

// Sides that are left out of a shorter list become 0.
RoomTemplate room(RoomShape shape, std::array<double, 6> sides, bool invert, bool filled) {
    RoomTemplate t;
    t.Shape = shape;
    t.Sides = sides;
    t.Invert = invert;
    t.Filled = filled;
    return t;
}

} // namespace

TEST(NewRoomTest, OutlinesOfTheTemplates) {
    // A room of 4 by 3 m spans -200 to 200 and -150 to 150, and 10 ft are 304.8 cm, hence 152.4
    // each way. A rectangle is two opposite corners and ignores Invert and the further sides. The
    // other shapes list every corner and repeat the first to close the outline. In the L, the leg
    // ends at -200 + 100 = -100 and the band at -150 + 100 = -50. Invert mirrors the L left to
    // right, but the T top to bottom.
    const OutlineCase cases[] = {
        {"metric rectangle, filled",
         room(ROOM_RECTANGLE, {4, 3, 9, 9, 9, 9}, false, true),
         true,
         SHAPE_FILLEDRECTANGLE,
         {{-200, -150}, {200, 150}}},
        {"metric rectangle, open",
         room(ROOM_RECTANGLE, {4, 3}, true, false),
         true,
         SHAPE_RECTANGLE,
         {{-200, -150}, {200, 150}}},
        {"imperial rectangle",
         room(ROOM_RECTANGLE, {10, 10}, false, true),
         false,
         SHAPE_FILLEDRECTANGLE,
         {{-152.4f, -152.4f}, {152.4f, 152.4f}}},
        {"L, leg down the left",
         room(ROOM_L, {4, 3, 1, 1}, false, true),
         true,
         SHAPE_POLYGON,
         {{-200, -150},
          {-200, 150},
          {-100, 150},
          {-100, -50},
          {200, -50},
          {200, -150},
          {-200, -150}}},
        {"L mirrored, leg down the right",
         room(ROOM_L, {4, 3, 1, 1}, true, false),
         true,
         SHAPE_POLYLINE,
         {{200, -150}, {200, 150}, {100, 150}, {100, -50}, {-200, -50}, {-200, -150}, {200, -150}}},
        {"M",
         room(ROOM_M, {4, 3, 1, 0.5, 1}, false, true),
         true,
         SHAPE_POLYGON,
         {{-200, -150},
          {-200, 150},
          {-100, 150},
          {-100, -50},
          {150, -50},
          {150, 150},
          {200, 150},
          {200, -150},
          {-200, -150}}},
        {"T, band along the top",
         room(ROOM_T, {4, 3, 1, 1, 1, 0.5}, false, true),
         true,
         SHAPE_POLYGON,
         {{-200, -150},
          {-200, -50},
          {-100, -50},
          {-100, 150},
          {0, 150},
          {0, -100},
          {200, -100},
          {200, -150},
          {-200, -150}}},
        {"T flipped, band along the bottom and the stem up",
         room(ROOM_T, {4, 3, 1, 1, 1, 0.5}, true, true),
         true,
         SHAPE_POLYGON,
         {{-200, 150},
          {-200, 50},
          {-100, 50},
          {-100, -150},
          {0, -150},
          {0, 100},
          {200, 100},
          {200, 150},
          {-200, 150}}},
        {"sides in feet",
         room(ROOM_L, {10, 10, 5, 2}, false, false),
         false,
         SHAPE_POLYLINE,
         {{-152.4f, -152.4f},
          {-152.4f, 152.4f},
          {0, 152.4f},
          {0, -91.44f},
          {152.4f, -91.44f},
          {152.4f, -152.4f},
          {-152.4f, -152.4f}}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new drawing for each case, so the room is its only shape, at index 0.
        F_FREEHAND outline;
        ASSERT_TRUE(AddRoomOutline(outline, c.room, c.metric));
        ASSERT_EQ(outline.ShapeCount, 1);
        const F_SHAPE& s = outline.ShapeList[0];
        EXPECT_EQ(s.Type, c.type);
        EXPECT_EQ(s.Colour, clGreen);
        EXPECT_EQ(s.PenWidth, 1);
        // Stops the test on a wrong count, because the loop below uses the shape's count to index
        // the expected corners.
        ASSERT_EQ(s.PointCount, int(c.corners.size()));
        for (int i = 0; i < s.PointCount; ++i) {
            EXPECT_NEAR(s.Points[i].X, c.corners[size_t(i)].first, 1e-3) << i;
            EXPECT_NEAR(s.Points[i].Y, c.corners[size_t(i)].second, 1e-3) << i;
        }
    }
}

TEST(NewRoomTest, NoneAddsNothingAndAFullOutlineRefuses) {
    F_FREEHAND outline;
    // No room is a valid choice, so it counts as success even though nothing is added.
    EXPECT_TRUE(AddRoomOutline(outline, room(ROOM_NONE, {4, 3}, false, true), true));
    EXPECT_EQ(outline.ShapeCount, 0);
    // Adds shapes until AddShape returns null, which fills the drawing to its capacity.
    while (outline.AddShape()) {
    }
    // False is kept for a drawing with no space left for the outline, which sets it apart from the
    // empty template above.
    EXPECT_FALSE(AddRoomOutline(outline, room(ROOM_RECTANGLE, {4, 3}, false, true), true));
}
