/*
 * Checks how a section of track is advanced along, hit-tested and drawn, together with the angle
 * tables. A full turn has 1440 steps; heading 0 runs towards +y and heading 360 towards -x. A test
 * puts a T_DISPLAYITEM over a T_SECTION, which in turn points to an L_PARTDEF, so changing the
 * section or the part afterwards changes what the same item does. The P_RENDER carries scale and
 * mode into HitTest and Draw, and Draw hands back bounds or a moved drawing frame in it. Part
 * sizes are multiplied by Scale to get pixels.
 */
#include "common/canvas.h"
#include "model/p_render.h"
#include "model/t_displayitem.h"
#include "model/trig_tables.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The item keeps the address of the section, not a copy, so the section must outlive the item.
T_DISPLAYITEM itemAt(const T_SECTION& s, float x, float y, int heading) {
    T_DISPLAYITEM item;
    item.X = x;
    item.Y = y;
    item.Heading = heading;
    item.Section = &s;
    return item;
}

} // namespace

TEST(TrigTables, ExactZerosAndWrappedLookups) {
    // Compared exactly on purpose: cosine of three quarter turns worked out in floating point
    // leaves a tiny remainder, while the table must hold a true zero.
    EXPECT_EQ(CosTable()[1080], 0.0f);
    EXPECT_EQ(SinTable()[720], 0.0f);
    EXPECT_FLOAT_EQ(CosTable()[0], 1.0f);
    EXPECT_FLOAT_EQ(SinTable()[360], 1.0f);
    // The lookup functions accept steps outside one turn: 1445 wraps to 5, and -5 wraps to 1435.
    EXPECT_EQ(TrigCos(1440 + 5), CosTable()[5]);
    EXPECT_EQ(TrigSin(-5), SinTable()[1435]);
    EXPECT_EQ(NormalizeHeading(-1), 1439);
    EXPECT_EQ(NormalizeCurveAngle(1440), 0);
    // A freeform angle keeps its sign when it is reduced: -1500 loses one turn and becomes -60,
    // not 1380. Headings, by contrast, end up in 0 to 1439.
    EXPECT_EQ(NormalizeFreeformAngle(-1500), -60);
    EXPECT_EQ(NormalizeFreeformAngle(1439), 1439);
}

TEST(Geometry, StraightAdvanceAndRectangle) {
    SampleLibrary t;
    const T_SECTION s{0, 0, t.s30};
    T_DISPLAYITEM item = itemAt(s, 100, 100, 0);
    float x = 100;
    float y = 100;
    int h = 0;
    // Advance moves the caller's x, y and h, scaling the part's length: 30 at scale 2 adds 60 to
    // y, and a straight leaves the heading alone.
    item.Advance(x, y, h, 2.0f);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, 160);
    EXPECT_EQ(h, 0);

    P_RENDER R;
    R.Scale = 2;
    // Measuring needs no canvas: Draw only fills the bounds. The 10 by 30 part at scale 2 covers
    // 20 by 60 pixels from (100, 100).
    R.MeasureOnly = true;
    item.Draw(R);
    EXPECT_EQ(R.BoundsLeft, 100);
    EXPECT_EQ(R.BoundsTop, 100);
    EXPECT_EQ(R.BoundsRight, 120);
    EXPECT_EQ(R.BoundsBottom, 160);
}

// The expected poses follow from the radii 20 and 30 and a bend of 45 degrees, which is 180 steps.
// A right curve turns about x = -20 on radius 20, so x = 20 cos 45 - 20 = -5.858 and y = 20 sin 45
// = 14.142. A left curve turns about x = 30 on radius 30, giving 8.787 and 21.213, and its heading
// of -180 wraps to 1260.
TEST(Geometry, CurveEndPosesInBothHands) {
    SampleLibrary t;
    struct Case {
        std::uint8_t status;
        float x, y;
        int heading;
    } cases[] = {
        {SECTION_RIGHT, -5.858f, 14.142f, 180},
        {0, -5.858f, 14.142f, 180}, // neither bit turns like a right curve
        {SECTION_LEFT, 8.787f, 21.213f, 1260},
    };
    for (const Case& c : cases) {
        const T_SECTION s{0, c.status, t.c45};
        T_DISPLAYITEM item = itemAt(s, 0, 0, 0);
        float x = 0;
        float y = 0;
        int h = 0;
        item.Advance(x, y, h, 1.0f);
        EXPECT_NEAR(x, c.x, 1e-3) << int(c.status);
        EXPECT_NEAR(y, c.y, 1e-3) << int(c.status);
        EXPECT_EQ(h, c.heading);
        // HeadingChange reports the wrapped value as well, so a left curve gives 1260 and not
        // -180.
        EXPECT_EQ(item.HeadingChange(), c.heading);
    }
}

TEST(Geometry, OtherPartTypesAdvance) {
    L_PARTDEF iface;
    iface.Type = PART_INTERFACE;
    iface.InterfaceWidth1 = 10;
    iface.InterfaceWidth2 = 6;
    iface.InterfaceLength = 8;
    L_PARTDEF free;
    free.Type = PART_FREEFORM;
    free.FreeformNextX = 3;
    free.FreeformNextY = 40;
    free.FreeformAngle = -100;
    const T_SECTION a{0, 0, &iface};
    const T_SECTION b{0, 0, &free};
    float x = 0;
    float y = 0;
    int h = 0;
    // The narrower end is centred on the wider one: (10 - 6) / 2 = 2 sideways, and the length of 8
    // forward.
    itemAt(a, 0, 0, 0).Advance(x, y, h, 1.0f);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 8);
    // Starts from the pose the interface left in x, y and h, so the offsets add up: 2 + 3 = 5 and
    // 8 + 40 = 48. The angle of -100 wraps to a heading of 1340.
    itemAt(b, 0, 0, 0).Advance(x, y, h, 1.0f);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 48);
    EXPECT_EQ(h, 1340);

    // An angle out of range in memory never leaves the tables.
    free.FreeformAngle = 5000;
    // Starting at the last step makes the sum as large as possible, 1439 + 5000, so both the
    // stored angle and the sum have to be brought back into one turn.
    h = 1439;
    itemAt(b, 0, 0, 1439).Advance(x, y, h, 1.0f);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 1440);
}

TEST(Geometry, StraightHitHalves) {
    SampleLibrary t;
    // Not const, because its Status is changed further down while the item goes on pointing to it.
    T_SECTION s{0, 0, t.s30};
    const T_DISPLAYITEM item = itemAt(s, 100, 100, 0);
    P_RENDER R;
    R.Scale = 2;
    // The box runs from (100, 100) to (120, 160), so the halves meet at y = 130. The middle line
    // counts as the first half, and the edges belong to the box.
    EXPECT_EQ(item.HitTest(R, 105, 110), HIT_FIRSTHALF);
    EXPECT_EQ(item.HitTest(R, 105, 130), HIT_FIRSTHALF); // the middle line itself
    EXPECT_EQ(item.HitTest(R, 105, 131), HIT_SECONDHALF);
    EXPECT_EQ(item.HitTest(R, 120, 160), HIT_SECONDHALF); // corner included
    EXPECT_EQ(item.HitTest(R, 121, 150), HIT_NONE);
    EXPECT_EQ(item.HitTest(R, 105, 99), HIT_NONE);

    // Borders widen the box on their sides.
    t.s30->InnerBorderWidth = 3;
    t.s30->OuterBorderWidth = 2;
    // Border widths in the part have no effect until the section's status bits switch the borders
    // on.
    EXPECT_EQ(item.HitTest(R, 125, 110), HIT_NONE);
    s.Status = SECTION_INNERBORDER | SECTION_OUTERBORDER;
    // At scale 2 the inner border adds 6 pixels on the right, up to x = 126, and the outer border
    // adds 4 on the left, down to x = 96. That is why 97 hits and 95 misses.
    EXPECT_EQ(item.HitTest(R, 125, 110), HIT_FIRSTHALF);
    EXPECT_EQ(item.HitTest(R, 97, 110), HIT_FIRSTHALF);
    EXPECT_EQ(item.HitTest(R, 95, 110), HIT_NONE);
}

TEST(Geometry, CurveHitHalvesInBothHands) {
    SampleLibrary t;
    P_RENDER R;
    R.Scale = 4;
    // Right curve from (200, 200) heading 0: centre at x = 200 - 80.
    const T_SECTION right{0, SECTION_RIGHT, t.c45};
    const T_DISPLAYITEM r = itemAt(right, 200, 200, 0);
    // The band lies between radius 80 and 120 around (120, 200), and the halves meet at 22.5
    // degrees. This point is about 100 from the centre at 3 degrees; the next is about 114 away at
    // 38 degrees.
    EXPECT_EQ(r.HitTest(R, 220, 205), HIT_FIRSTHALF);
    EXPECT_EQ(r.HitTest(R, 210, 270), HIT_SECONDHALF);
    EXPECT_EQ(r.HitTest(R, 220, 150), HIT_NONE); // behind the start
    EXPECT_EQ(r.HitTest(R, 195, 205), HIT_NONE); // inside the inner radius

    // Left curve: centre at x = 200 + 120; the halves swap in the angle order.
    const T_SECTION left{0, SECTION_LEFT, t.c45};
    const T_DISPLAYITEM l = itemAt(left, 200, 200, 0);
    // Around (320, 200) this same point is again about 100 away and 3 degrees past the start, so
    // both hands call it the first half. The last point is 140 away, outside the outer radius.
    EXPECT_EQ(l.HitTest(R, 220, 205), HIT_FIRSTHALF);
    EXPECT_EQ(l.HitTest(R, 238, 257), HIT_SECONDHALF);
    EXPECT_EQ(l.HitTest(R, 180, 205), HIT_NONE);
}

TEST(Geometry, StartMarkerHitsLikeAStraightOfTheDefaultWidth) {
    SampleLibrary t;
    const T_SECTION s{0, 0, &t.placeholder};
    const T_DISPLAYITEM item = itemAt(s, 0, 0, 0);
    P_RENDER R;
    // Scale stays at its default here, so the coordinates are part units: y = 2 and y = 8 fall on
    // either side of the middle, and x = 11 lies beyond the width.
    EXPECT_EQ(item.HitTest(R, 5, 2), HIT_FIRSTHALF);
    EXPECT_EQ(item.HitTest(R, 5, 8), HIT_SECONDHALF);
    EXPECT_EQ(item.HitTest(R, 11, 8), HIT_NONE);
}

// The smallest curve angle that still gets drawn depends on the output: 20 steps draw nothing on
// screen but do appear in print, and 4 steps are too few even there. The part is changed in place
// between cases, and the item sees each new angle through its section.
TEST(Geometry, CurveStepDecidesWhatIsDrawn) {
    L_PARTDEF curve;
    curve.Type = PART_CURVE;
    curve.CurveWidth = 10;
    curve.CurveInnerRadius = 20;
    curve.CurveOuterRadius = 30;
    const T_SECTION s{0, 0, &curve};
    const T_DISPLAYITEM item = itemAt(s, 100, 100, 0);
    struct Case {
        int angle;
        bool printing;
        bool drawn;
    } cases[] = {{90, false, true}, {30, false, true}, {20, false, false},
                 {20, true, true},  {4, true, false},  {45, false, true}};
    for (const Case& c : cases) {
        curve.CurveAngle = c.angle;
        P_RENDER R;
        R.MeasureOnly = true;
        R.Printing = c.printing;
        item.Draw(R);
        // 10000000 is the left bound when nothing has been measured, so any other value means the
        // curve was drawn.
        EXPECT_EQ(R.BoundsLeft != 10000000, c.drawn) << c.angle << " " << c.printing;
    }
}

TEST(Geometry, StraightBorderStripesAlternateFromRed) {
    SampleLibrary t;
    // The step is the number of stripes along the part, not their length: 3 stripes over 30 cm
    // make 10 cm each, or 40 pixels at scale 4.
    t.s30->InnerBorderStep = 3;
    t.s30->InnerBorderWidth = 4;
    // Without a lane distance no slot is drawn over the middle of the body, where the pixel at x =
    // 40 is read.
    t.s30->LaneDistance = 0;
    const T_SECTION s{0, SECTION_INNERBORDER, t.s30};
    TCanvas canvas(200, 200);
    P_RENDER R;
    R.Canvas = &canvas;
    R.Scale = 4;
    T_DISPLAYITEM item = itemAt(s, 20, 20, 0);
    item.Colour = clBlue;
    item.Draw(R);
    // Band x from 60 to 76, stripes of 40 pixels along y from 20.
    EXPECT_EQ(canvas.pixel(68, 40), clRed);
    EXPECT_EQ(canvas.pixel(68, 80), clWhite);
    EXPECT_EQ(canvas.pixel(68, 120), clRed);
    EXPECT_EQ(canvas.pixel(68, 150), clWhite); // past the part: the background
    EXPECT_EQ(canvas.pixel(40, 80), clBlue);   // the body in the item colour
    EXPECT_EQ(canvas.pixel(10, 80), clWhite);  // no outer border without its bit
}

TEST(Geometry, CurveBorderStripesLieOnTheirSidesOfTheBendInBothHands) {
    SampleLibrary t;
    t.c45->InnerBorderStep = 2;
    t.c45->InnerBorderWidth = 4;
    t.c45->OuterBorderStep = 3;
    t.c45->OuterBorderWidth = 4;
    const int s = 4;
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        TCanvas canvas(400, 300);
        // A green background keeps the white stripes apart from canvas that was not painted.
        canvas.brush.color = clGreen;
        canvas.fillRect(0, 0, 400, 300);
        P_RENDER R;
        R.Canvas = &canvas;
        R.Scale = s;
        // The cast is needed because the status depends on a variable, and braces do not allow
        // narrowing an int to a byte.
        const T_SECTION sec{0,
                            std::uint8_t((left ? SECTION_LEFT : SECTION_RIGHT) |
                                         SECTION_INNERBORDER | SECTION_OUTERBORDER),
                            t.c45};
        T_DISPLAYITEM item = itemAt(sec, 200, 100, 0);
        item.Colour = clBlue;
        item.Draw(R);
        // Centre of the bend: 20 cm to the right curve's side, 30 cm to the left one's.
        const double cx = left ? 200 + 30 * s : 200 - 20 * s;
        // Mirrors x about the centre, so one set of radii and angles serves both hands.
        const double side = left ? -1 : 1;
        // Reads the pixel at a radius in cm and an angle of k steps from the start of the curve; k
        // * pi / 720 turns steps of 1440 to the turn into radians.
        auto at = [&](double radius, int k) {
            const double a = k * M_PI / 720.0;
            return canvas.pixel(int(cx + side * s * radius * std::cos(a)),
                                int(100 + s * radius * std::sin(a)));
        };
        // Inner band (radius 16 to 20): two stripes from the start.
        EXPECT_EQ(at(18, 45), clRed);
        EXPECT_EQ(at(18, 135), clWhite);
        // Outer band (radius 30 to 34): three stripes.
        EXPECT_EQ(at(32, 30), clRed);
        EXPECT_EQ(at(32, 90), clWhite);
        EXPECT_EQ(at(32, 150), clRed);
        EXPECT_EQ(at(25, 90), clBlue);   // the body between them
        EXPECT_EQ(at(36, 90), clGreen);  // nothing beyond the outer band
        EXPECT_EQ(at(14, 90), clGreen);  // nor inside the inner one
        EXPECT_EQ(at(32, 200), clGreen); // nor past the end of the curve
    }
}

TEST(Geometry, PartCodeLabelsSkipThePlaceholder) {
    SampleLibrary t;
    TCanvas canvas(200, 200);
    P_RENDER R;
    R.Canvas = &canvas;
    R.ShowPartCodes = true;
    R.Scale = 4;
    const T_SECTION marker{0, 0, &t.placeholder};
    itemAt(marker, 20, 20, 0).Draw(R);
    int yellow = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            yellow += canvas.pixel(x, y) == clYellow ? 1 : 0;
    // Only the marker's arrow is yellow; a label would add a yellow box.
    const int arrowOnly = yellow;
    const T_SECTION straight{0, 0, t.s30};
    // Drawn on the same canvas without clearing it and well away from the marker, so the second
    // count contains the arrow plus whatever the label adds.
    itemAt(straight, 120, 20, 0).Draw(R);
    int after = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            after += canvas.pixel(x, y) == clYellow ? 1 : 0;
    EXPECT_GT(arrowOnly, 0);
    // The margin of 50 pixels asks for a filled label box rather than a few stray yellow pixels.
    EXPECT_GT(after, arrowOnly + 50);
}

TEST(Geometry, SilkscreenLeavesTheContextAtThePartFrame) {
    SampleLibrary t;
    t.c45->Silkscreen = std::make_unique<F_FREEHAND>();
    F_SHAPE* mark = t.c45->Silkscreen->AddShape();
    mark->Type = SHAPE_POLYLINE;
    mark->AddPoint(2, 5);
    mark->AddPoint(2, 6);
    TCanvas canvas(300, 300);
    P_RENDER R;
    R.Canvas = &canvas;
    R.Scale = 2;

    // Left (or unmarked) curves: unmirrored, origin at the section start.
    const T_SECTION left{0, SECTION_LEFT, t.c45};
    // Draw leaves R in the part's frame, and PointAt below reads it from there, so the hit check
    // has to come before the next Draw.
    itemAt(left, 100, 100, 360).Draw(R);
    EXPECT_FLOAT_EQ(R.OriginX, 100);
    EXPECT_FLOAT_EQ(R.OriginY, 100);
    EXPECT_EQ(R.Rotation, 360);
    // Heading 360 turns the frame's u axis onto screen +y: the mark's x of 2 cm lies 4 px down.
    EXPECT_EQ(mark->PointAt(R, 90, 104), 0);

    // Right curves: mirrored about the part's width.
    const T_SECTION right{0, SECTION_RIGHT, t.c45};
    itemAt(right, 100, 100, 0).Draw(R);
    // The origin moves across the width of 10: 100 + 10 * 2 = 120. Mirrored from there, the mark's
    // x of 2 lands on 120 - 4 = 116.
    EXPECT_FLOAT_EQ(R.OriginX, 120);
    EXPECT_FLOAT_EQ(R.OriginY, 100);
    EXPECT_EQ(canvas.pixel(116, 110), clBlack); // frame point (10 - 2, 5)
}

TEST(Geometry, MeasuredBoxesOfInterfaceAndFreeform) {
    L_PARTDEF iface;
    iface.Type = PART_INTERFACE;
    iface.InterfaceWidth1 = 10;
    iface.InterfaceWidth2 = 14;
    iface.InterfaceLength = 8;
    const T_SECTION a{0, 0, &iface};
    P_RENDER R;
    R.MeasureOnly = true;
    R.Scale = 2;
    itemAt(a, 50, 50, 0).Draw(R);
    // The wider far end sticks out by (14 - 10) / 2 = 2 on each side, so the box starts at 50 - 4
    // = 46 and is 28 pixels wide.
    EXPECT_EQ(R.BoundsLeft, 46);
    EXPECT_EQ(R.BoundsRight, 74);
    EXPECT_EQ(R.BoundsTop, 50);
    EXPECT_EQ(R.BoundsBottom, 66);

    L_PARTDEF free;
    free.Type = PART_FREEFORM;
    free.FreeformNextX = 5;
    free.FreeformNextY = 30;
    const T_SECTION b{0, 0, &free};
    // The box is not turned with the heading.
    itemAt(b, 50, 50, 720).Draw(R);
    // These are the bounds of this part alone: each Draw starts measuring afresh, otherwise the
    // interface's 46 and 74 would remain.
    EXPECT_EQ(R.BoundsLeft, 50);
    EXPECT_EQ(R.BoundsTop, 50);
    EXPECT_EQ(R.BoundsRight, 60);
    EXPECT_EQ(R.BoundsBottom, 110);
    R.MeasureOnly = false;
    itemAt(b, 50, 50, 720).Draw(R); // nothing to draw on, nothing measured
    EXPECT_EQ(R.BoundsLeft, 10000000);
}

TEST(Geometry, BodyAndSlotColoursOnScreenAndInMonochromePrint) {
    SampleLibrary t;
    const T_SECTION s{0, 0, t.s30}; // 10 x 30, slots 5 apart
    struct Case {
        bool printing;
        bool filled;
        TColor edge;
        TColor slot;
    } cases[] = {{false, true, clGray, clSilver},
                 {true, true, clWhite, clWhite},
                 {true, false, clBlue, clBlack},
                 {false, false, clBlue, clSilver}};
    for (const Case& c : cases) {
        TCanvas canvas(100, 160);
        P_RENDER R;
        R.Canvas = &canvas;
        R.Scale = 4;
        R.Printing = c.printing;
        // Set in the screen cases too, where it must make no difference: the slots stay silver
        // unless Printing is also on.
        R.PrintMono = true;
        R.Filled = c.filled;
        T_DISPLAYITEM item = itemAt(s, 20, 20, 0);
        item.Colour = clBlue;
        item.Draw(R);
        EXPECT_EQ(canvas.pixel(20, 80), c.edge) << c.printing << c.filled;
        // The slots lie 2.5 cm either side of the middle of the 10 cm body, so the first is at 20
        // + 2.5 * 4 = 30 and x = 40 falls between the two.
        EXPECT_EQ(canvas.pixel(30, 80), c.slot) << c.printing << c.filled;
        EXPECT_EQ(canvas.pixel(40, 80), c.filled ? clBlue : clWhite) << c.printing << c.filled;
    }
}

TEST(Geometry, OutlinesInTheItemColourWhenNotFilled) {
    SampleLibrary t;
    TCanvas canvas(100, 100);
    P_RENDER R;
    R.Canvas = &canvas;
    R.Filled = false;
    R.Scale = 2;
    // Keeps slots out of the picture, so the middle pixel can only be coloured by a filled body.
    t.s30->LaneDistance = 0;
    const T_SECTION s{0, 0, t.s30};
    T_DISPLAYITEM item = itemAt(s, 10, 10, 0);
    item.Colour = clBlue;
    item.Draw(R);
    EXPECT_EQ(canvas.pixel(10, 40), clBlue);  // left edge
    EXPECT_EQ(canvas.pixel(20, 40), clWhite); // inside stays empty
    EXPECT_EQ(canvas.pixel(30, 40), clBlue);  // right edge
}
