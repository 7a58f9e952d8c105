/*
 * Checks freehand drawings in two ways: as blocks of value lines and as shapes on screen or paper.
 * The block tests write a drawing, read it back and look at both the shapes and the state the
 * reader is left in, since damage and early ends are reported there and not in the returned text.
 * The drawing tests put shapes on small canvases through a P_RENDER, which carries scale, origin,
 * rotation and print settings, and then probe pixels. Hit tests use the same P_RENDER, so picking
 * and drawing share one mapping from drawing units to pixels.
 */
#include "common/canvas.h"
#include "files/freehand_block.h"
#include "files/value_lines.h"
#include "model/f_freehand.h"
#include "model/p_render.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the block as bytes, so that tests can compare two drawings by their complete stored form.
QByteArray saved(const F_FREEHAND& drawing) {
    ValueLineWriter w;
    WriteFreehandBlock(drawing, w);
    return w.data();
}

} // namespace

TEST(FreehandBlock, ReadsTheValueLines) {
    // The order is shape count, then type, colour, pen width, text, text size, point count and the
    // coordinates. Text and size are there because type 1 is a text; other types go straight from
    // pen width to point count.
    ValueLineReader r(lines({"1", "1", "255", "1", "Hello", "12", "1", "10.0", "20.0"}));
    auto d = std::make_unique<F_FREEHAND>();
    EXPECT_EQ(ReadFreehandBlock(*d, r), "");
    ASSERT_EQ(d->ShapeCount, 1);
    const F_SHAPE& s = d->ShapeList[0];
    EXPECT_EQ(s.Type, SHAPE_TEXT);
    EXPECT_EQ(s.Colour, clRed);
    EXPECT_EQ(s.Text, "Hello");
    EXPECT_EQ(s.TextSize, 12);
    ASSERT_EQ(s.PointCount, 1);
    EXPECT_EQ(s.Points[0].X, 10.0f);
    EXPECT_EQ(s.Points[0].Y, 20.0f);
}

TEST(FreehandBlock, EmptyDrawingRoundTrips) {
    auto d = std::make_unique<F_FREEHAND>();
    EXPECT_EQ(saved(*d), "# FREEHAND\r\n#\r\n# Number of SHAPES\r\n0\r\n");
    ValueLineReader r(saved(*d));
    // The reader already has its bytes, so this shape is not in them. Reading must empty the
    // drawing first, or the old shape would survive a block with zero shapes.
    d->AddShape();
    (void)ReadFreehandBlock(*d, r);
    EXPECT_EQ(d->ShapeCount, 0);
}

TEST(FreehandBlock, ShapesRoundTrip) {
    auto d = std::make_unique<F_FREEHAND>();
    F_SHAPE* text = d->AddShape();
    text->Type = SHAPE_TEXT;
    text->Colour = 0x123456;
    text->PenWidth = 3;
    text->Text = "Pit lane";
    text->TextSize = 9;
    text->AddPoint(12.5f, -2.54f);
    F_SHAPE* line = d->AddShape();
    line->Type = SHAPE_POLYLINE;
    // Text set on a shape of another type is dropped on writing, as its lines would shift the
    // values after them. It therefore comes back empty.
    line->Text = "not stored";
    line->AddPoint(1, 2);
    line->AddPoint(3, 4);
    const QByteArray data = saved(*d);
    EXPECT_TRUE(data.contains("\r\n12.500000\r\n# y\r\n-2.540000\r\n"));
    EXPECT_FALSE(data.contains("not stored"));

    ValueLineReader r(data);
    auto back = std::make_unique<F_FREEHAND>();
    EXPECT_EQ(ReadFreehandBlock(*back, r), "");
    ASSERT_EQ(back->ShapeCount, 2);
    EXPECT_EQ(back->ShapeList[0].Text, "Pit lane");
    EXPECT_EQ(back->ShapeList[0].TextSize, 9);
    EXPECT_EQ(back->ShapeList[0].PenWidth, 3);
    EXPECT_EQ(back->ShapeList[0].Colour, 0x123456u);
    EXPECT_FLOAT_EQ(back->ShapeList[0].Points[0].Y, -2.54f);
    EXPECT_EQ(back->ShapeList[1].Text, "");
    EXPECT_EQ(back->ShapeList[1].PointCount, 2);
    // Saving what was read must give the same bytes, so opening and saving a file unchanged does
    // not alter it.
    EXPECT_EQ(saved(*back), data);
}

// Counts beyond the capacities, negative or no whole number damage the
// block at their line: the shapes read whole before it are kept, nothing
// after it is read.
TEST(FreehandBlock, CountsNoDrawingHoldsDamageTheBlock) {
    const QByteArray shape = "2\n0\n1\n2\n1\n2\n3\n4\n";
    struct Case {
        QByteArray data;
        int line;   // the damaged line
        int shapes; // shapes kept
    } cases[] = {
        {"129\n" + shape, 1, 0},
        {"-5\n", 1, 0},
        {"2000000000\n1\n", 1, 0},
        {"2\n" + shape + "2\n0\n1\n33\n", 13, 1},
        {"2\n" + shape + "2\n0\n1\n-3\n", 13, 1},
        {"2\n" + shape + "2\n0\n1\nx\n", 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.constData());
        ValueLineReader r(c.data + "77\n");
        auto d = std::make_unique<F_FREEHAND>();
        EXPECT_EQ(ReadFreehandBlock(*d, r), "");
        // The empty text returned above does not mean the block was whole; the damage shows in the
        // reader. A caller has to ask it as well.
        EXPECT_EQ(r.damagedLine(), c.line);
        EXPECT_EQ(d->ShapeCount, c.shapes);
        EXPECT_EQ(r.readInt(), 0); // the owner's next value is not read
    }
}

// A shape the file's end cuts short is left out whole: its points read so
// far may be the values of whatever followed it.
TEST(FreehandBlock, AShapeCutShortIsLeftOutWhole) {
    ValueLineReader r("2\n2\n0\n1\n2\n1\n2\n3\n4\n2\n0\n1\n30\n5\n6\n7\n");
    // The second shape promises 30 points, but just three coordinates follow, one point and a
    // half.
    auto d = std::make_unique<F_FREEHAND>();
    EXPECT_EQ(ReadFreehandBlock(*d, r), "");
    EXPECT_TRUE(r.ranOut());
    ASSERT_EQ(d->ShapeCount, 1);
    EXPECT_EQ(d->ShapeList[0].PointCount, 2);
    EXPECT_EQ(d->ShapeList[0].Points[1].Y, 4.0f);
}

TEST(Freehand, DeleteKeepsTheOthersInOrder) {
    F_FREEHAND d;
    for (int i = 0; i < 3; ++i) {
        F_SHAPE* s = d.AddShape();
        s->Type = SHAPE_POLYGON;
        s->Colour = TColor(i + 1);
        s->AddPoint(float(i), 0);
    }
    // Deleting moves the later shapes down one place, so a pointer to a list element taken before
    // may now name a different shape.
    EXPECT_TRUE(d.DeleteShape(&d.ShapeList[0]));
    ASSERT_EQ(d.ShapeCount, 2);
    EXPECT_EQ(d.ShapeList[0].Colour, 2u);
    EXPECT_EQ(d.ShapeList[1].Colour, 3u);
    EXPECT_EQ(d.ShapeList[1].Points[0].X, 2.0f);
    // With two shapes left, index 2 lies behind the end of the list; such a pointer is refused and
    // the list stays as it is.
    EXPECT_FALSE(d.DeleteShape(&d.ShapeList[2]));
}

TEST(Freehand, CapacitiesReturnNone) {
    auto d = std::make_unique<F_FREEHAND>();
    for (int i = 0; i < 128; ++i)
        ASSERT_NE(d->AddShape(), nullptr);
    // A full list gives nullptr, so callers must test the result before they fill in the shape.
    // Points behave the same way below, at 32 per shape.
    EXPECT_EQ(d->AddShape(), nullptr);
    F_SHAPE& s = d->ShapeList[0];
    for (int i = 0; i < 32; ++i)
        ASSERT_NE(s.AddPoint(0, 0), nullptr);
    EXPECT_EQ(s.AddPoint(0, 0), nullptr);
}

TEST(Freehand, OnlyPointsAreSensitive) {
    F_FREEHAND d;
    F_SHAPE* s = d.AddShape();
    s->Type = SHAPE_POLYLINE;
    s->AddPoint(0, 0);
    s->AddPoint(10, 0);
    P_RENDER R;
    R.Scale = 2;
    R.OriginX = 100;
    R.OriginY = 50;
    // At scale 2 the points lie at pixels (100, 50) and (120, 50). A hit may be 3 pixels off along
    // each axis: (103, 47) counts although it is more than 4 pixels away diagonally, while (104,
    // 50) misses.
    EXPECT_EQ(d.FindShapeAtPoint(R, 103, 47), s);
    EXPECT_EQ(s->PointAt(R, 117, 53), 1);
    EXPECT_EQ(d.FindShapeAtPoint(R, 110, 50), nullptr); // on the line between
    EXPECT_EQ(d.FindShapeAtPoint(R, 104, 50), nullptr);
}

TEST(Freehand, MonoPrintingAndPenWidths) {
    struct Case {
        bool filled;
        int pen;
        TColor expected;
        int width;
    } cases[] = {{false, 1, clBlack, 2}, {true, 1, clWhite, 2}, {false, 3, clBlack, 3}};
    // Mono printing ignores the silver colour: lines come out black, or white when Filled is set.
    // A pen of 1 is widened to 2 pixels, and 3 stays 3. The grey background differs from both
    // results, so counting matching pixels down column 50 gives the line's thickness.
    for (const Case& c : cases) {
        TCanvas canvas(100, 100);
        canvas.brush.color = clGray;
        canvas.fillRect(0, 0, 100, 100);
        F_SHAPE s;
        s.Type = SHAPE_POLYLINE;
        s.Colour = clSilver;
        s.PenWidth = c.pen;
        s.AddPoint(10, 50);
        s.AddPoint(90, 50);
        P_RENDER R;
        R.Canvas = &canvas;
        R.Printing = true;
        R.PrintMono = true;
        R.Filled = c.filled;
        s.Draw(R, false);
        EXPECT_EQ(canvas.pixel(50, 50), c.expected);
        EXPECT_EQ(canvas.pen.width, 1); // restored
        int thickness = 0;
        for (int y = 40; y < 60; ++y)
            thickness += canvas.pixel(50, y) == c.expected ? 1 : 0;
        EXPECT_EQ(thickness, c.width);
    }
}

TEST(Freehand, RectanglesTurnAndMirrorWithTheirFrame) {
    for (const bool mirror : {false, true}) {
        TCanvas canvas(100, 100);
        F_SHAPE s;
        s.Type = SHAPE_FILLEDRECTANGLE;
        s.Colour = clRed;
        s.AddPoint(0, 0);
        s.AddPoint(10, 5);
        P_RENDER R;
        R.Canvas = &canvas;
        R.Scale = 2;
        R.OriginX = 50;
        R.OriginY = 50;
        R.Rotation = 360; // a quarter turn: x runs down the screen, y to the left
        s.Draw(R, mirror);
        const int down = mirror ? -1 : 1;
        // The rectangle is 20 by 10 pixels after scaling. Turned, it covers x 40 to 50 and y 50 to
        // 70, or y 30 to 50 when mirrored; (45, 60) or (45, 40) is its middle. The two probes
        // after it lie on the wrong side of the origin.
        EXPECT_EQ(canvas.pixel(45, 50 + 10 * down), clRed) << mirror;
        EXPECT_EQ(canvas.pixel(55, 50 + 10 * down), clWhite) << mirror;
        EXPECT_EQ(canvas.pixel(45, 50 - 10 * down), clWhite) << mirror;
        R.Filled = false;
        canvas.brush.color = clWhite;
        canvas.fillRect(0, 0, 100, 100);
        s.Draw(R, mirror);
        EXPECT_EQ(canvas.pixel(45, 50 + 10 * down), clWhite) << mirror; // outline only
        // The side at y = 5 lands on x = 50 - 5 * 2 = 40.
        EXPECT_EQ(canvas.pixel(40, 50 + 10 * down), clRed) << mirror;
    }
}

TEST(Freehand, OnePointPolygonShowsOnlyItsMarker) {
    TCanvas canvas(40, 40);
    F_SHAPE s;
    s.Type = SHAPE_POLYGON;
    s.Colour = clRed;
    s.AddPoint(20, 20);
    P_RENDER R;
    R.Canvas = &canvas;
    s.Draw(R, false);
    EXPECT_EQ(canvas.pixel(20, 20), clWhite);
    R.ShowPoints = true;
    s.Draw(R, false);
    // The marker is a hollow square reaching 3 pixels from the point: its corner and top edge are
    // blue, its middle keeps the background.
    EXPECT_EQ(canvas.pixel(17, 17), clBlue);
    EXPECT_EQ(canvas.pixel(20, 20), clWhite);
    EXPECT_EQ(canvas.pixel(20, 17), clBlue);
}

TEST(Freehand, FarAwayPointsDrawWithoutOverflow) {
    TCanvas canvas(40, 40);
    F_SHAPE s;
    s.Type = SHAPE_POLYGON;
    s.AddPoint(3e38f, -3e38f);
    s.AddPoint(20, 20);
    s.AddPoint(-1e9f, 5);
    P_RENDER R;
    R.Canvas = &canvas;
    R.ShowPoints = true;
    R.Filled = false;
    s.Draw(R, true);
    // INT_MAX and INT_MIN as pointer position, against points far outside the int range, must
    // neither overflow in the subtraction nor match by wrapping round. The near point is still
    // found, at index 1.
    EXPECT_EQ(s.PointAt(R, 2147483647, -2147483647 - 1), -1);
    EXPECT_EQ(s.PointAt(R, 21, 19), 1);
}
