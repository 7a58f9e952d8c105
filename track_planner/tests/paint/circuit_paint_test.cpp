/*
 * Paints circuits into images and reads single pixels or counts colours to see what PaintCircuit
 * drew. Most of this goes through paintOn, which makes the image, wraps it in a TCanvas and paints
 * a work area of 3000 x 2000 mm, with mode 0 for the screen and 1 for the printout. At zoom 5 that
 * area is 600 x 400 pixels. Some probes sit where two layers overlap, so the order of painting
 * matters there as much as the shapes.
 */
#include "paint_scene.h"
#include "sample_circuits.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <set>

namespace {

using Colour = TColor;
// TColor keeps blue in the high byte and red in the low one, the reverse of a QRgb, so 0xFF0000 is
// blue. Colours given as qRgb need fromQRgb before they are compared with a pixel.
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Red = 0x0000FF;

// The image size comes from the caller and need not match the work area: a larger image shows what
// is painted outside it, such as the caption of a printout. result may stay null when only the
// picture matters.
QImage paintOn(const TCircuit& c, QSize size, std::uint8_t mode = 0,
               const CircuitPictures& pictures = {}, CircuitPaintResult* result = nullptr) {
    QImage image = TCanvas::createImage(size.width(), size.height());
    TCanvas canvas(&image);
    const CircuitPaintResult r = PaintCircuit(c, canvas, 3000, 2000, mode, pictures);
    if (result)
        *result = r;
    return image;
}

QImage solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(CircuitGrid, LinesEveryGridStepAndTheFrame) {
    // 3000 x 2000 mm at zoom 5, grid 200 mm: lines every 40 pixels up to
    // x = 600 and y = 400, the frame at x = 599 and y = 399.
    TCircuit c(0, 0);
    c.Zoom = 5;
    // The image is 20 pixels larger than the area each way, so a line beyond the last one would be
    // found too.
    const QImage image = paintOn(c, {620, 420});
    std::set<int> columns;
    std::set<int> rows;
    // Row 5 and column 5 lie between the lines at 0 and 40, so a grey pixel there can only belong
    // to a line crossing them.
    for (int x = 0; x < 620; ++x)
        if (TCanvas::pixel(image, x, 5) == 0x8F8F8F)
            columns.insert(x);
    for (int y = 0; y < 420; ++y)
        if (TCanvas::pixel(image, 5, y) == 0x8F8F8F)
            rows.insert(y);
    std::set<int> expectedColumns{599};
    for (int i = 0; i <= 15; ++i)
        expectedColumns.insert(40 * i);
    std::set<int> expectedRows{399};
    for (int i = 0; i <= 10; ++i)
        expectedRows.insert(40 * i);
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(TCanvas::pixel(image, 310, 210), White) << "board";
}

TEST(CircuitGrid, ColourFollowsTheBoardAndThePrintout) {
    TCircuit c(0, 0);
    c.Zoom = 5;
    c.BoardColour = BoardGreen;
    QImage image = paintOn(c, {600, 400});
    // Lines are 200 / 5 = 40 pixels apart: x = 40 is on a line, x = 20 between two.
    EXPECT_EQ(TCanvas::pixel(image, 40, 5), 0x206020u);
    EXPECT_EQ(TCanvas::pixel(image, 20, 5), 0x60A060u);
    // Mode 1 leaves the board colour out and draws the grid in the same grey as on a white board.
    image = paintOn(c, {600, 440}, 1);
    EXPECT_EQ(TCanvas::pixel(image, 40, 5), 0x8F8F8Fu) << "printed grid";
    EXPECT_EQ(TCanvas::pixel(image, 20, 5), White) << "printed board";
    EXPECT_EQ(TCanvas::pixel(image, 590, 200), 0x8F8F8Fu) << "printed frame 10 pixels in";
    c.ShowGrid = 0;
    image = paintOn(c, {600, 400});
    EXPECT_EQ(countColour(image, 0x206020), 0);
}

TEST(CircuitGrid, GridSizeOfZeroOrLessDrawsOnlyTheFrame) {
    // Stepping by 0 or less would never reach the far edge, so no grid line is drawn, not even the
    // one at x = 0. The frame does not depend on the step.
    for (int size : {0, -200}) {
        TCircuit c(0, 0);
        c.GridSize = size;
        const QImage image = paintOn(c, {600, 400});
        EXPECT_EQ(TCanvas::pixel(image, 599, 100), 0x8F8F8Fu);
        EXPECT_EQ(TCanvas::pixel(image, 0, 100), White);
    }
}

TEST(CircuitPaint, UnusableZoomDrawsNothing) {
    // NaN is in the list because it fails every ordered comparison: a check for zoom <= 0 alone
    // would let it through. The board is green so that an image left all white shows that not even
    // the board was painted.
    for (double zoom : {0.0, -5.0, std::nan("")}) {
        TCircuit c(0, 0);
        c.Zoom = zoom;
        c.BoardColour = BoardGreen;
        EXPECT_TRUE(CircuitDrawingSize(c, 3000, 2000).isEmpty());
        const QImage image = paintOn(c, {50, 50});
        EXPECT_EQ(countColour(image, White), 50 * 50);
    }
}

TEST(CircuitPaint, ShadowsOnlyFromDetailFourAndBeforeEveryPiece) {
    for (int detail : {3, 4}) {
        PaintScene scene(detail);
        scene.circuit.BoardColour = BoardGreen;
        scene.circuit.ShowGrid = 0;
        scene.add(StandardStraight);
        scene.add(StandardCurve, 1);
        scene.refresh();
        const QImage image = paintOn(scene.circuit, {600, 400});
        // On a green board the shadow has a colour of its own, so it can be counted apart from
        // track and board.
        const int shadow = countColour(image, 0x105010);
        if (detail == 3)
            EXPECT_EQ(shadow, 0);
        else
            EXPECT_GT(shadow, 500);
        // The second piece's shadow never lies over the first piece.
        EXPECT_EQ(scene.at(image, 480, 216), Black);
    }
}

TEST(CircuitPaint, OpenEndsAreCoveredAndJointsShowWhiteLines) {
    PaintScene scene(3);
    scene.circuit.ShowGrid = 0;
    scene.add(StandardStraight);
    scene.add(StandardStraight);
    scene.refresh();
    QImage image = paintOn(scene.circuit, {600, 400});
    // The straights run from 100 to 500 and from 500 to 900 mm. The covers keep the two outer ends
    // black, while the joint between the pieces keeps its white line.
    EXPECT_EQ(scene.at(image, 100, 220), Black) << "open start covered";
    EXPECT_EQ(scene.at(image, 900, 220), Black) << "open end covered";
    EXPECT_EQ(scene.at(image, 500, 220), White) << "joint";

    PaintScene scx(3);
    scx.circuit.ShowGrid = 0;
    scx.add(StandardStraight, 0, BrandScx);
    scx.refresh();
    image = paintOn(scx.circuit, {600, 400});
    // The cover takes the colour of the brand's track, dark grey for SCX where NINCO has black.
    EXPECT_EQ(scx.at(image, 100, 220), 0x404040u);
}

TEST(CircuitPaint, ClosedCircuitShowsAllJoints) {
    // Eight right-hand NINCO Standard Curves close a circle.
    PaintScene scene(3);
    scene.circuit.ShowGrid = 0;
    for (int i = 0; i < 8; ++i)
        scene.add(StandardCurve);
    scene.refresh();
    // In an open circuit the start is covered in black, as the test above finds at the same point,
    // so the white line below depends on the circuit being closed.
    ASSERT_TRUE(scene.circuit.Closed);
    const QImage image = paintOn(scene.circuit, {600, 600});
    EXPECT_EQ(scene.at(image, 100, 220), White) << "start line";
}

TEST(CircuitPaint, InsertionMarkStaysAboveTheNextPiece) {
    PaintScene scene(3);
    scene.circuit.ShowGrid = 0;
    for (int i = 0; i < 3; ++i)
        scene.add(StandardStraight);
    // The selection is held in two places, a flag on each piece and the range from SelFirst to
    // SelLast, and the two are set here to agree.
    scene.circuit.Piece(1).Selected = 1;
    scene.circuit.Piece(2).Selected = 1;
    scene.circuit.SelFirst = 1;
    scene.circuit.SelLast = 2;
    scene.refresh();
    QImage image = paintOn(scene.circuit, {700, 400});
    EXPECT_EQ(scene.at(image, 300, 216), Blue);
    EXPECT_EQ(scene.at(image, 700, 216), Blue);
    // The mark sits at 900 mm, where the third piece begins. It has to be painted after that
    // piece, or the start of the piece would hide it.
    EXPECT_EQ(scene.at(image, 900, 290), Red) << "end of the range";
    EXPECT_EQ(scene.at(image, 1100, 216), Black);
    EXPECT_EQ(scene.at(image, 100, 220), White) << "selected start: end line, no cover";

    scene.circuit.Piece(2).ReplaceMark = 1;
    image = paintOn(scene.circuit, {700, 400});
    EXPECT_EQ(countColour(image, Red), 0) << "a piece marked for replacement has no mark";
}

TEST(CircuitPaint, TemplateKeepsItsAspectAndWhiteIsSeeThrough) {
    // Area 600 x 400 pixels; a 300 x 100 picture (twice as wide for its
    // height) is drawn 600 x 200.
    TCircuit c(0, 0);
    c.Zoom = 5;
    c.ShowGrid = 0;
    c.ShowTemplate = 1;
    c.BoardColour = BoardGreen;
    CircuitPictures pictures;
    // The scale is the smaller of 600 / 300 = 2 and 400 / 100 = 4. The white pixel at (150, 25)
    // therefore lands at (300, 50), where the board has to show through.
    pictures.templateBitmap = solid(300, 100, QColor(255, 0, 0));
    pictures.templateBitmap.setPixel(150, 25, qRgb(255, 255, 255));
    CircuitPaintResult result;
    const QImage image = paintOn(c, {600, 400}, 0, pictures, &result);
    EXPECT_FALSE(result.templateMissing);
    EXPECT_EQ(TCanvas::pixel(image, 599, 199), Red);
    EXPECT_EQ(TCanvas::pixel(image, 300, 201), 0x60A060u);
    EXPECT_EQ(TCanvas::pixel(image, 300, 50), 0x60A060u) << "white picture pixels";

    // Here the height decides: 400 / 400 = 1 against 600 / 100 = 6.
    pictures.templateBitmap = solid(100, 400, QColor(255, 0, 0));
    const QImage tall = paintOn(c, {600, 400}, 0, pictures);
    EXPECT_EQ(TCanvas::pixel(tall, 99, 399), Red) << "full height, width 100";
    EXPECT_EQ(TCanvas::pixel(tall, 101, 10), 0x60A060u);
}

TEST(CircuitPaint, MissingTemplateIsReportedAndDrawsNone) {
    TCircuit c(0, 0);
    c.ShowTemplate = 1;
    // A QImage with a width of 0 is null, just like a default one, so neither has pixels to draw
    // or a height to scale by.
    for (const QImage& broken : {QImage(), QImage(0, 10, QImage::Format_RGB32)}) {
        CircuitPictures pictures;
        pictures.templateBitmap = broken;
        CircuitPaintResult result;
        const QImage image = paintOn(c, {600, 400}, 0, pictures, &result);
        EXPECT_TRUE(result.templateMissing);
        EXPECT_EQ(TCanvas::pixel(image, 20, 20), White);
    }
    // A null picture is reported only while the template is switched on.
    c.ShowTemplate = 0;
    CircuitPaintResult result;
    paintOn(c, {60, 40}, 0, {}, &result);
    EXPECT_FALSE(result.templateMissing) << "not asked for";
}

TEST(CircuitPaint, PrintoutHasWhiteBoardGreyShadowsAndACaptionBelow) {
    PaintScene scene(4, 5.0);
    scene.circuit.BoardColour = BoardGreen;
    scene.circuit.CircuitName = QStringLiteral("/home/someone/circuits/Oval.VMC");
    scene.add(StandardStraight);
    scene.refresh();
    const QImage image = paintOn(scene.circuit, {600, 460}, 1);
    EXPECT_EQ(countColour(image, 0x60A060), 0);
    EXPECT_GT(countColour(image, 0x7F7F7F), 100);
    // The area ends at y = 400 and the caption starts 10 pixels below it, so the image is 460 high
    // to hold both.
    EXPECT_GT(countColour(image, Black, QRect(0, 410, 600, 40)), 30) << "caption";
    EXPECT_EQ(countColour(image, Black, QRect(0, 400, 600, 10)), 0) << "10 pixels below";

    const QImage screen = paintOn(scene.circuit, {600, 460}, 0);
    EXPECT_EQ(countColour(screen, Black, QRect(0, 410, 600, 40)), 0) << "no caption";
}

TEST(CircuitPaint, EmblemAndIconsOnTop) {
    TCircuit c(0, 0);
    c.Zoom = 5;
    c.ShowGrid = 0;
    CircuitPictures pictures;
    pictures.emblem = solid(120, 90, Qt::white);
    // The emblem's corner lies at (40, 40), so its pixel (10, 10) appears at (50, 50).
    pictures.emblem.setPixel(10, 10, qRgb(0, 128, 0));
    // The slot of a picture is the icon's kind less 1, plus 5 when it is selected. Red is 20 times
    // the slot, so kind 2 shows slot 1 with red 20 and, selected, slot 6 with red 120.
    for (int i = 0; i < 10; ++i)
        pictures.icons[size_t(i)] = solid(32, 32, QColor(i * 20, 0, 0));
    c.Icons[0] = {2, 500, 500, 0};  // at (100, 100) pixels
    c.Icons[1] = {2, 1000, 500, 1}; // selected picture
    c.Icons[2] = {7, 1500, 500, 0}; // a kind no picture exists for
    // A kind outside the pictures has to be skipped and not used as an index. This icon shares its
    // place with the one before, so one probe covers both.
    c.Icons[3] = {-1, 1500, 500, 0};
    const QImage image = paintOn(c, {600, 400}, 0, pictures);
    EXPECT_EQ(TCanvas::pixel(image, 50, 50), 0x008000u);
    EXPECT_EQ(TCanvas::pixel(image, 45, 45), White) << "emblem's white is see-through";
    EXPECT_EQ(TCanvas::pixel(image, 110, 110), fromQRgb(qRgb(20, 0, 0)));
    EXPECT_EQ(TCanvas::pixel(image, 210, 110), fromQRgb(qRgb(120, 0, 0)));
    EXPECT_EQ(TCanvas::pixel(image, 310, 110), White);
}

TEST(CircuitPaint, SingleRacingIslandsAtDetailFourAndAbove) {
    // A loop, one straight and a second loop: the islands lie inside each
    // turn loop.
    TCircuit c(0, 0);
    c.StartX = 1000;
    c.StartY = 800;
    c.Zoom = 5;
    c.ShowGrid = 0;
    c.BoardColour = BoardGreen;
    c.SingleRacing = 1;
    // One loop has 1 + 6 + 1 = 8 pieces. Two loops with a straight between them make 17, and piece
    // 8 is the last of the first loop.
    auto loop = [&c] {
        samples::append(c, SingleRacingOuterCurve, 1);
        for (int i = 0; i < 6; ++i)
            samples::append(c, SingleRacingInnerCurve, 0);
        samples::append(c, SingleRacingOuterCurve, 1);
    };
    loop();
    samples::append(c, StandardStraight);
    loop();
    c.Relayout(0);
    ASSERT_EQ(c.Count(), 17);
    // The first island is the wedge between world points 13..18 of piece 1
    // and 10..15 of piece 8; its middle lies inside it.
    QPointF inside;
    // Averages twelve points, six from each piece: k runs from 13 to 18 and k - 3 from 10 to 15.
    for (int k = 13; k <= 18; ++k)
        inside += (c.Piece(1).WorldPoints[k] + c.Piece(8).WorldPoints[k - 3]) / 12;
    for (int detail : {3, 4, 5}) {
        c.DetailLevel = detail;
        const QImage image = paintOn(c, {600, 400});
        // World points are in millimetres; dividing by the zoom of 5 gives the pixel.
        const QPoint p(int(inside.x() / 5), int(inside.y() / 5));
        // At detail 3 the middle of the loop stays board green. From 4 on it is white, but a red
        // chevron may lie over that point, so either colour is accepted.
        if (detail == 3)
            EXPECT_FALSE(near(image, p, White));
        else
            EXPECT_TRUE(near(image, p, White) || near(image, p, Red)) << detail;
        // Nothing is selected here, so no insertion mark adds red: it comes from the chevrons,
        // which appear at 5 but not yet at 4.
        EXPECT_EQ(countColour(image, Red) > 0, detail == 5) << "chevrons";
    }
}

TEST(CircuitPaint, SingleRacingWithTooFewPiecesDrawsNoIslands) {
    PaintScene scene(5);
    scene.circuit.SingleRacing = 1;
    // An island is built from two pieces of a loop, such as 1 and 8 above. With two pieces in all
    // there is no eighth to reach for, yet the track itself still has to be drawn.
    scene.add(SingleRacingOuterCurve, 1);
    scene.add(StandardStraight);
    scene.refresh();
    const QImage image = paintOn(scene.circuit, {600, 400});
    EXPECT_GT(countColour(image, Black), 0);
}

TEST(CircuitPaint, CutoutOfShapeOneIsGrey) {
    TCircuit c(0, 0);
    c.AreaCutout.Shape = 1;
    // The first value is the length left beside the cutout, the second its depth, so the grey
    // corner ends at x = 200 and y = 100 pixels. The probes keep off the grid lines, which lie at
    // multiples of 40.
    c.AreaCutout.Values = {2000, 500, 0, 0};
    const QImage image = paintOn(c, {600, 400});
    EXPECT_EQ(TCanvas::pixel(image, 150, 50), 0xC0C0C0u);
    EXPECT_EQ(TCanvas::pixel(image, 250, 50), White) << "(3000 - 2000) / 5 = 200";
    EXPECT_EQ(TCanvas::pixel(image, 150, 150), White) << "500 / 5 = 100";
}

TEST(CircuitPaint, ImageHasTheWorkAreaSize) {
    TCircuit c(0, 0);
    c.Zoom = 7;
    const QImage image = PaintCircuitImage(c, 12000, 12000, {});
    // 12000 / 7 = 1714.3, which gives 1714 whole pixels each way.
    EXPECT_EQ(image.size(), QSize(1714, 1714));
}

} // namespace

namespace {

// The printout path draws on any paint device, a PDF page here.
TEST(CircuitPaint, PrintsOnAPdfPage) {
    const QString file = QDir::temp().filePath(QStringLiteral("veramo_paint_test.pdf"));
    {
        // The block ends before the file is measured. The canvas is destroyed before the writer it
        // paints on, and the PDF is complete only once painting has ended.
        TCircuit c = samples::scxLoop(1);
        c.DetailLevel = 5;
        c.Zoom = 1;
        c.CircuitName = QStringLiteral("Oval");
        QPdfWriter pdf(file);
        TCanvas canvas(&pdf);
        const CircuitPaintResult r = PaintCircuit(c, canvas, 3000, 2000, 1, {});
        EXPECT_FALSE(r.templateMissing);
    }
    EXPECT_GT(QFileInfo(file).size(), 1000);
    QFile::remove(file);
}

} // namespace
