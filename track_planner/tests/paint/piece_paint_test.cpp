/*
 * Checks how pieces, borders, barriers, marks and shadows are painted by reading pixels back from
 * small images. A typical test builds a PaintScene, adds a piece, sets flags through the returned
 * reference, paints, and then probes single points in millimetres or counts colours and runs. Both
 * paint methods of the scene recompute the outlines first and return a new image, so flags set
 * after add take effect and one scene can be painted several times. The last two tests check
 * mainly that unusual input paints at all: combinations of type, brand, lanes and flags, and a
 * circuit placed far away.
 */
#include "paint_scene.h"
#include "sample_circuits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Pieces start at (100, 200) mm heading along +x; the zoom is 2 mm per
// pixel, so a NINCO straight covers x 100..500, edge A at y 200 and edge B
// at y 380 (pixels 50..250 and 100..190).
namespace {

using Colour = TColor;
// Colours are 0xBBGGRR with blue in the high byte, so 0xFF0000 is blue and 0x0000FF is red.
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Red = 0x0000FF;
constexpr Colour Green = 0x008000;
constexpr Colour ScxGrey = 0x404040;

// One row of the table below: the piece, the view it is painted in, and the colour expected at the
// probe. The name appears just in the failure message, and terrain 0 means no terrain.
struct BodyCase {
    const char* name;
    int type;
    int brand;
    int lanes;
    int detail;
    bool selected;
    int terrain;
    Colour expected;
};

class BodyColour : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyColour, FillBetweenEdgeAndFirstSlot) {
    const BodyCase& c = GetParam();
    PaintScene scene(c.detail, 2.0, c.lanes);
    TTrack& t = scene.add(c.type, 0, c.brand);
    t.Selected = c.selected;
    t.Terrain = std::uint8_t(c.terrain);
    const QImage image = scene.paintPieces();
    // The probe is pixel (75, 108), 8 pixels inside edge A and, on a single-lane NINCO straight,
    // 14 above the first slot at pixel 122, so it reads the fill and no line.
    EXPECT_EQ(scene.at(image, 150, 216), c.expected) << c.name;
}

// The rows pin down which colour wins: selection beats terrain, terrain beats the brand's own
// fill, and below detail 3 nothing but selection fills the body. Tests are named by index because
// GoogleTest allows no spaces in a parameter name.
INSTANTIATE_TEST_SUITE_P(
    Pieces, BodyColour,
    ::testing::Values(
        BodyCase{"ninco straight", StandardStraight, BrandNinco, 1, 3, false, 0, Black},
        BodyCase{"scx straight", StandardStraight, BrandScx, 1, 3, false, 0, ScxGrey},
        BodyCase{"ninco two lanes", StandardStraight, BrandNinco, 2, 3, false, 0, Black},
        BodyCase{"scx two lanes", HalfStraight, BrandScx, 2, 3, false, 0, ScxGrey},
        BodyCase{"scx chicane is black", AdaptationChicane, BrandScx, 1, 3, false, 0, Black},
        BodyCase{"ninco chicane", AdaptationChicane, BrandNinco, 1, 5, false, 0, Black},
        BodyCase{"scx starting straight", StartingStraight, BrandScx, 1, 4, false, 0, ScxGrey},
        BodyCase{"unfilled at detail 2", StandardStraight, BrandNinco, 1, 2, false, 0, White},
        BodyCase{"unfilled at detail 1", StandardStraight, BrandScx, 1, 1, false, 0, White},
        BodyCase{"selected at detail 1", StandardStraight, BrandNinco, 1, 1, true, 0, Blue},
        BodyCase{"selected scx", QuarterStraight, BrandScx, 1, 5, true, 0, Blue},
        BodyCase{"sand", StandardStraight, BrandNinco, 1, 3, false, 1, 0x6EA5D3},
        BodyCase{"snow", StandardStraight, BrandScx, 1, 4, false, 2, 0xD9D9D9},
        BodyCase{"water", StandardStraight, BrandNinco, 1, 5, false, 3, 0xF1CF8B},
        BodyCase{"no terrain below detail 3", StandardStraight, BrandNinco, 1, 2, false, 1, White},
        BodyCase{"selected hides terrain", StandardStraight, BrandNinco, 1, 3, true, 2, Blue}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PiecePaint, SlotsWhiteFromDetailThreeBlackAtTwoNoneAtOne) {
    // Slot 1 of a NINCO straight runs at a quarter of the width: y 245 mm.
    for (const auto& [detail, selected, expected] :
         {std::tuple{1, false, White}, std::tuple{2, false, Black}, std::tuple{2, true, White},
          std::tuple{3, false, White}, std::tuple{5, true, White}}) {
        PaintScene scene(detail);
        scene.add(StandardStraight).Selected = selected;
        const QImage image = scene.paintPieces();
        // White means different things here: at detail 1 the bare body without a slot, from detail
        // 3 a slot on a filled body. The slots lie 45 and 135 mm into the 180 mm width; 245 / 2 =
        // 122.5 and 335 / 2 = 167.5 go to pixels 122 and 168, as nearbyint by default rounds
        // halves to the even number.
        EXPECT_EQ(scene.at(image, 300, 245), expected) << detail << selected;
        EXPECT_EQ(scene.at(image, 300, 335), expected) << detail << selected;
    }
}

TEST(PiecePaint, WhiteEndLinesFromDetailThree) {
    PaintScene scene(3);
    scene.add(StandardStraight);
    scene.add(StandardStraight);
    const QImage image = scene.paintPieces();
    // The first piece ends at x 100 + 400. Y 220 lies between edge A and the first slot at 245, so
    // the end line is what the probe meets.
    EXPECT_EQ(scene.at(image, 500, 220), White) << "joint between the pieces";
    PaintScene low(2);
    low.add(StandardStraight);
    low.add(StandardStraight);
    EXPECT_EQ(low.at(low.paintPieces(), 500, 220), Black) << "outline only";
}

TEST(BorderPaint, NincoBorderIsAnOutlinedStripWithADivisionLine) {
    PaintScene scene(3);
    scene.add(StandardStraight).InnerBorder = 1; // edge B: y 380..430 mm
    const QImage image = scene.paintPieces();
    EXPECT_EQ(scene.at(image, 200, 405), White) << "unfilled";
    EXPECT_EQ(scene.at(image, 200, 430), Black) << "far edge";
    // The division lies at half the 400 mm length. The probe at x 200 is a quarter along and so
    // reads the open strip.
    EXPECT_EQ(scene.at(image, 300, 405), Black) << "where two border pieces meet";
    EXPECT_EQ(scene.at(image, 200, 440), White);
}

TEST(BorderPaint, ScxBorderIsGreenAndSelectedBordersBlue) {
    for (int detail = 1; detail <= 5; ++detail) {
        PaintScene scene(detail);
        TTrack& t = scene.add(StandardCurve, 0, BrandScx);
        t.OuterBorder = 1;
        t.InnerBorder = 1;
        const QImage plain = scene.paintPieces();
        // Outer strip of a right-hand curve: 20 mm beyond edge A at the start.
        const Colour expected = detail >= 3 ? Green : White;
        // (At detail 5 the track-side half is the white kerb.)
        EXPECT_EQ(scene.at(plain, 130, 170), expected) << detail;
        // Painting again is enough to show the change, and the plain image keeps its own pixels.
        // Selection fills the strip even at details 1 and 2, where it is otherwise left white.
        t.Selected = 1;
        const QImage selected = scene.paintPieces();
        EXPECT_EQ(scene.at(selected, 130, 170), Blue) << detail;
    }
}

TEST(BorderPaint, TerrainColoursTheBorder) {
    PaintScene scene(3);
    TTrack& t = scene.add(StandardStraight, 0, BrandScx);
    t.InnerBorder = 1; // edge B at y 356, strip to 396
    // Terrain 3 replaces the SCX green with the same colour the body gets in the table above.
    t.Terrain = 3;
    EXPECT_EQ(scene.at(scene.paintPieces(), 200, 376), 0xF1CF8Bu);
}

TEST(BorderPaint, ScxHalfBorderIsAWedgeToTheMiddle) {
    // Outer side of a straight with Mirror 0 is edge A: the strip lies at
    // y 160..200 mm; the piece runs from x 100 to 450.
    PaintScene scene(3);
    // OuterHalfB is the half at the start, x 100..275 here; OuterHalfA in the next test is the
    // half at the end. A straight far edge from (100, 160) to (275, 200) passes x 250 at about y
    // 194, so there the first probe meets the thin tip and y 166 lies well outside.
    scene.add(StandardStraight, 0, BrandScx).OuterHalfB = 1;
    const QImage image = scene.paintPieces();
    EXPECT_EQ(scene.at(image, 120, 170), Green) << "full width near the start";
    EXPECT_EQ(scene.at(image, 250, 194), Green) << "narrow near the middle";
    EXPECT_EQ(scene.at(image, 250, 166), White) << "tapered away";
    EXPECT_EQ(scene.at(image, 400, 190), White) << "second half has none";
}

TEST(BorderPaint, NincoHalfBorderStopsSquareAtTheMiddle) {
    PaintScene scene(3);
    scene.add(StandardStraight).OuterHalfA = 1; // second half only
    const QImage image = scene.paintPieces();
    // The half strip covers x 300..500 and y 150..200 and does not taper, so its far edge is still
    // at y 150 at x 400, and its end at x 300 is a line across the full width.
    EXPECT_EQ(scene.at(image, 400, 150), Black) << "far edge of the strip (y 150)";
    EXPECT_EQ(scene.at(image, 200, 150), White) << "first half has none";
    EXPECT_EQ(scene.at(image, 300, 170), Black) << "square end at the middle";
}

TEST(BorderPaint, ScxHalfBorderKerbAtDetailFive) {
    PaintScene scene(5);
    scene.add(StandardStraight, 0, BrandScx).OuterHalfB = 1;
    const QImage image = scene.paintPieces();
    EXPECT_EQ(scene.at(image, 106, 192), White) << "track side of the wedge";
    EXPECT_EQ(scene.at(image, 106, 166), Green) << "far side of the wedge";
    // Only the first two of seven stripes, on the track-side half.
    const QPoint row = scene.px(100, 193);
    // runsOf counts each change into red once, so the width of a stripe in pixels does not matter.
    // A hundred pixels from x 100 reach x 298, past the end of the wedge at 275.
    EXPECT_EQ(runsOf(image, Red, row, {1, 0}, 100), 2);
    EXPECT_EQ(runsOf(image, Red, scene.px(100, 163), {1, 0}, 100), 0);
}

TEST(BorderPaint, KerbStripesOnStraightsAtDetailFiveOnly) {
    // Half Straight, inner border (edge B, y 380..430): n = 8, seven
    // stripes, NINCO on the far half of the strip.
    for (int detail : {4, 5}) {
        PaintScene scene(detail);
        scene.add(HalfStraight).InnerBorder = 1;
        const QImage image = scene.paintPieces();
        // There is one stripe fewer than divisions: n = 8 gives 7, and n = 7 for SCX below gives
        // 6. The scan of 110 pixels covers 220 mm, more than the 200 mm piece.
        const int stripes = runsOf(image, Red, scene.px(100, 424), {1, 0}, 110);
        EXPECT_EQ(stripes, detail == 5 ? 7 : 0) << detail;
        EXPECT_EQ(runsOf(image, Red, scene.px(100, 386), {1, 0}, 110), 0) << "track-side half";
    }
    PaintScene scx(5);
    scx.add(HalfStraight, 0, BrandScx).InnerBorder = 1; // y 356..396, n = 7
    const QImage image = scx.paintPieces();
    // SCX has its kerb on the other half of the strip: y 362 near the track shows white and red,
    // while y 390 on the far side stays green.
    EXPECT_EQ(runsOf(image, Red, scx.px(100, 362), {1, 0}, 100), 6);
    EXPECT_EQ(scx.at(image, 102, 362), White);
    EXPECT_EQ(scx.at(image, 102, 390), Green);
}

TEST(BorderPaint, NoKerbsOnChicanesOrTerrain) {
    PaintScene chicane(5);
    chicane.add(StraightChicane, 0, BrandScx).InnerBorder = 1;
    const QImage a = chicane.paintPieces();
    // The count is limited to the inner border strip because a chicane paints red kerb lines of
    // its own along edge A at detail 5. The sand piece below has no such lines, so there the whole
    // image is counted.
    EXPECT_EQ(countColour(a, Red, QRect(chicane.px(100, 357), chicane.px(450, 396))), 0);
    PaintScene sand(5);
    TTrack& t = sand.add(HalfStraight);
    t.InnerBorder = 1;
    t.Terrain = 1;
    const QImage b = sand.paintPieces();
    EXPECT_EQ(countColour(b, Red), 0);
}

TEST(BorderPaint, ThreeDivisionLinesOnAWideStandardCurve) {
    // A right-hand NINCO Standard Curve with three lane pairs: centre of the
    // turn at (100, 200 + 241.5 + 540); the outer strip spans radius
    // 781.5..831.5 mm.
    PaintScene scene(3, 2.0, 3);
    scene.add(StandardCurve).OuterBorder = 1;
    const QImage image = scene.paintPieces(700, 500);
    const QPointF centre(100, 200 + 241.5 + 540);
    for (double quarter : {0.25, 0.5, 0.75}) {
        const double a = quarter * std::numbers::pi / 4;
        // The curve turns 45 degrees about a centre below its start, so angle 0 points straight up
        // and sin and -cos give the direction in y-down coordinates. 806.5 is the middle of the
        // strip, halfway from 781.5 to 831.5. The lines are slanted, hence near with its tolerance
        // of one pixel.
        const QPointF p = centre + QPointF(std::sin(a), -std::cos(a)) * 806.5;
        EXPECT_TRUE(near(image, scene.px(p.x(), p.y()), Black)) << quarter;
    }
    const double a = 0.375 * std::numbers::pi / 4;
    const QPointF between = centre + QPointF(std::sin(a), -std::cos(a)) * 806.5;
    // 0.375 is halfway between the lines at 0.25 and 0.5, about 79 mm or 40 pixels along the arc
    // from either, so the tolerance cannot reach a line.
    EXPECT_FALSE(near(image, scene.px(between.x(), between.y()), Black));
}

TEST(BarrierPaint, OuterBarrierOfACurveIsWideAndDarkRedFromDetailThree) {
    // Right-hand NINCO Standard Curve: centre (100, 621.5); the outer edge
    // has radius 421.5, the barrier 441.5; the inner barrier radius 221.5.
    const QPointF centre(100, 621.5);
    const double a = std::numbers::pi / 8;
    const QPointF out(std::sin(a), -std::cos(a));
    for (int detail : {2, 3}) {
        PaintScene scene(detail);
        TTrack& t = scene.add(StandardCurve);
        // Index 0 is the inner barrier and index 1 the outer one, each 20 mm beyond its edge:
        // 241.5 - 20 = 221.5 and 421.5 + 20 = 441.5.
        t.CrashBarriers = {1, 1};
        const QImage image = scene.paintPieces();
        const Colour outer = detail >= 3 ? 0x0000C0 : Black;
        const Colour inner = detail >= 3 ? 0x0000B0 : Black;
        int across = 0;
        // Walks outwards along the ray through the middle of the curve. Starting at 430 keeps the
        // piece's own edge at 421.5 out of the count, which matters at detail 2 where edge and
        // barrier are both black. Four pixels are 8 mm or about 16 steps and one pixel about 4, so
        // the limits of 10 and 6 leave room for rounding.
        for (double r = 430; r <= 453; r += 0.5) {
            const QPointF p = centre + out * r;
            across += scene.at(image, p.x(), p.y()) == outer;
        }
        // p(7 mm) = 4 pixels across at detail 3, one pixel below.
        if (detail >= 3)
            EXPECT_GE(across, 10) << "half-millimetre steps over a 4 pixel pen";
        else
            EXPECT_LE(across, 6);
        EXPECT_GE(across, 1);
        const QPointF in = centre + out * 221.5;
        EXPECT_EQ(scene.at(image, in.x(), in.y()), inner) << detail;
    }
}

TEST(BarrierPaint, SelectedBarriersAreBlue) {
    PaintScene scene(4);
    TTrack& t = scene.add(StandardStraight);
    t.CrashBarriers = {1, 1};
    // Selection replaces the two different reds of outer and inner barrier with one blue.
    t.Selected = 1;
    const QImage image = scene.paintPieces();
    EXPECT_EQ(scene.at(image, 300, 180), Blue) << "outer: 20 mm beyond edge A";
    EXPECT_EQ(scene.at(image, 300, 400), Blue) << "inner: 20 mm beyond edge B";
}

TEST(ColourCode, WideStandardCurveShowsOneMarkPerCatalogueCurve) {
    PaintScene scene(3, 2.0, 3);
    scene.circuit.ShowColourCode = 1;
    scene.add(StandardCurve);
    const QImage image = scene.paintPieces(700, 600);
    // Detail 3 draws no kerbs, so the red counted here comes from the marks. Comparing areas with
    // the single orange mark gives the number of marks without knowing their radius.
    const int orange = countColour(image, 0x00AAFF);
    const int red = countColour(image, 0x0000FF);
    const int darkRed = countColour(image, 0x000080);
    // Also keeps the divisions below away from zero.
    ASSERT_GT(orange, 100);
    EXPECT_NEAR(double(red) / orange, 2.0, 0.1) << "two Outer Curve marks";
    EXPECT_NEAR(double(darkRed) / orange, 2.0, 0.1) << "two Super Outer Curve marks";

    PaintScene four(3, 2.0, 4);
    four.circuit.ShowColourCode = 1;
    four.add(StandardCurve);
    // With four lane pairs the same curve shows none of these marks, even though the colour code
    // is on.
    const QImage none = four.paintPieces(800, 700);
    EXPECT_EQ(
        countColour(none, 0x00AAFF) + countColour(none, 0x0000FF) + countColour(none, 0x000080), 0);
}

TEST(ColourCode, MarksKeepTheirSmallestRadius) {
    // Radius max(3, rnd(30 / zoom)): 15 pixels at zoom 2, 3 pixels at 20.
    for (const auto& [zoom, radius] : {std::pair{2.0, 15}, std::pair{20.0, 3}}) {
        PaintScene scene(2, zoom);
        scene.circuit.ShowColourCode = 1;
        scene.add(HalfStraight);
        const QImage image = scene.paintPieces();
        const int yellow = countColour(image, 0xFFFF00) + countColour(image, Black);
        EXPECT_GT(countColour(image, 0xFFFF00), 0) << zoom;
        // At zoom 20, 30 / 20 = 1.5 rounds to 2 at most, so the lower bound of 3 applies. The area
        // is about 707 pixels for radius 15 and 28 for radius 3. The upper limit counts the mark's
        // fill alone; the lower one adds black, which also takes in the piece's lines.
        const double area = std::numbers::pi * radius * radius;
        EXPECT_LT(countColour(image, 0xFFFF00), area * 1.3) << zoom;
        EXPECT_GT(yellow, area * 0.5) << zoom;
    }
}

TEST(ColourCode, OneMarkPerLanePairOnStraights) {
    PaintScene scene(4, 2.0, 2);
    scene.circuit.ShowColourCode = 1;
    scene.add(StandardStraight); // 360 mm wide; pairs centred at y 290, 470
    const QImage image = scene.paintPieces();
    // Each pair is 180 mm wide, so the centres lie at 200 + 90 and 200 + 270. The probe at x 200
    // is 50 pixels from the mark, far beyond its radius of 15, and reads the black body.
    EXPECT_EQ(scene.at(image, 300, 290), Blue);
    EXPECT_EQ(scene.at(image, 300, 470), Blue);
    EXPECT_EQ(scene.at(image, 200, 290), Black);
}

TEST(Shadow, GreyOnWhiteBoardsTemplatesAndPrintouts) {
    // p(15 mm) = 8 pixels left and down: the shadow's bottom edge lies at
    // y 190 + 8 pixels.
    struct Case {
        Colour board;
        int templ;
        std::uint8_t mode;
        Colour expected;
    };
    // On a coloured board each channel drops by 0x50: 0x60A060 becomes 0x105010 and 0x7090A0
    // becomes 0x204050. A white board, a shown template or mode 1 gives the fixed grey 0x7F7F7F
    // instead, whatever the subtraction would yield.
    for (const Case& c : {Case{0xFFFFFF, 0, 0, 0x7F7F7F}, Case{0x60A060, 0, 0, 0x105010},
                          Case{0x60A060, 1, 0, 0x7F7F7F}, Case{0x60A060, 0, 1, 0x7F7F7F},
                          Case{0xA0A0A0, 0, 0, 0x505050}, Case{0x7090A0, 0, 0, 0x204050}}) {
        PaintScene scene(4);
        scene.circuit.BoardColour = c.board;
        scene.circuit.ShowTemplate = std::uint8_t(c.templ);
        scene.add(StandardStraight);
        const QImage image = scene.paintShadows(400, 400, c.mode);
        // The body covers pixels 50..250 by 100..190, so its shadow covers about 42..242 by
        // 108..198. The probes sit just inside and just outside those limits. The background stays
        // white on every board because paintShadows draws no board.
        EXPECT_EQ(TCanvas::pixel(image, 150, 196), c.expected) << std::hex << c.board;
        EXPECT_EQ(TCanvas::pixel(image, 150, 200), White);
        EXPECT_EQ(TCanvas::pixel(image, 43, 150), c.expected) << "moved left";
        EXPECT_EQ(TCanvas::pixel(image, 245, 150), White) << "right edge moved left";
    }
}

TEST(Shadow, BordersAndOuterBarrierCastShadowsInnerBarrierNot) {
    PaintScene scene(4);
    TTrack& t = scene.add(StandardStraight, 0, BrandScx); // y 200..356 mm
    t.InnerBorder = 1;                                    // to y 396
    t.CrashBarriers = {1, 0};
    QImage image = scene.paintShadows();
    // The border's far edge moves from y 396 to 412, so y 410 is just inside the shadow.
    EXPECT_EQ(scene.at(image, 250, 410), 0x7F7F7Fu) << "inner border, moved down";
    EXPECT_EQ(scene.at(image, 250, 420), White) << "no inner barrier (y 376 + 16)";
    t.CrashBarriers = {0, 1};
    t.InnerBorder = 0;
    image = scene.paintShadows();
    // The barrier moves from pixel 90 to 98, which is y 196. The body's own shadow starts at pixel
    // 108, so the grey found here belongs to the barrier.
    EXPECT_EQ(scene.at(image, 250, 196), 0x7F7F7Fu) << "outer barrier at y 180, moved down";
}

TEST(TypeMarkings, StartingLineDottedFromDetailFour) {
    for (int detail : {3, 4}) {
        PaintScene scene(detail);
        scene.add(StartingStraight, 0, BrandScx);
        const QImage image = scene.paintPieces();
        // The line crosses the middle of the piece (x 275 mm).
        const int dots = runsOf(image, 0x00FFFF, scene.px(275, 200), {0, 1}, 80);
        // A solid line would count as a single run, so five or more show that the line is dotted.
        // The 80 pixels scanned cover 160 mm, the whole width of 156 mm.
        if (detail == 4)
            EXPECT_GE(dots, 5);
        else
            EXPECT_EQ(dots, 0);
    }
}

TEST(TypeMarkings, ChangeoverIslandsAndChicaneKerbs) {
    PaintScene four(4);
    four.add(ChangeoverTrack, 0, BrandScx);
    EXPECT_GT(countColour(four.paintPieces(), Green), 50) << "SCX islands at detail 4";
    PaintScene five(5);
    five.add(ChangeoverTrack);
    const QImage islands = five.paintPieces();
    EXPECT_GT(countColour(islands, Red), 20);
    EXPECT_EQ(countColour(islands, Green), 0) << "NINCO islands are white";

    PaintScene chicane(5);
    chicane.add(StraightChicane, 0, BrandScx);
    const QImage kerbs = chicane.paintPieces();
    // Strip along edge A: 39 mm wide, outer half green, red cross lines.
    EXPECT_EQ(chicane.at(kerbs, 275, 204), Green);
    // Y 226 is in the inner half of the strip, 219.5..239, where the cross lines are. The 175
    // pixels span the 350 mm length of the piece.
    EXPECT_EQ(runsOf(kerbs, Red, chicane.px(101, 226), {1, 0}, 175), 13);
}

TEST(LaneSymbols, ChangeoverShowsAnXPerLanePairAtDetailOne) {
    PaintScene scene(1, 2.0, 2);
    scene.add(ChangeoverTrack); // 360 mm wide
    const QImage image = scene.paintPieces();
    // Each X crosses at the middle of its lane pair.
    EXPECT_EQ(scene.at(image, 300, 290), Black);
    EXPECT_EQ(scene.at(image, 300, 470), Black);
    // 30 mm straight above the crossing lies between the arms of the X. The count below then
    // requires every pixel to be pure black or white, which rules out fills and blended line
    // edges.
    EXPECT_EQ(scene.at(image, 300, 260), White);
    EXPECT_EQ(countColour(image, White) + countColour(image, Black), 400 * 400) << "outlines only";
}

} // namespace

namespace {

// Every type, brand, mirror, lane count and detail level with every flag
// set paints without faults (the sanitizers watch), and draws something.
TEST(PiecePaint, EveryCombinationPaints) {
    for (int type = 0; type < TrackTypeCount; ++type) {
        for (int brand : {BrandScx, BrandNinco}) {
            for (int lanes = 1; lanes <= 4; ++lanes) {
                for (int mirror = 0; mirror <= 1; ++mirror) {
                    // One scene serves all five levels, since paintPieces recomputes the outlines
                    // after each change. The detail level given here is overwritten in the loop.
                    PaintScene scene(1, 4.0, lanes);
                    scene.circuit.ShowColourCode = 1;
                    TTrack& t = scene.add(type, mirror, brand);
                    t.InnerBorder = t.OuterBorder = 1;
                    t.InnerHalfA = t.OuterHalfB = 1;
                    t.CrashBarriers = {1, 1};
                    // Ties terrain to the lane count, 0..3 for 1..4 lanes, so every terrain occurs
                    // without another loop.
                    t.Terrain = std::uint8_t(lanes - 1);
                    const QImage blank = TCanvas::createImage(200, 200);
                    for (int detail = 1; detail <= 5; ++detail) {
                        scene.circuit.DetailLevel = detail;
                        t.Selected = detail == 3;
                        const QImage image = scene.paintPieces(200, 200);
                        // A piece of length 0 may leave the image blank, so for it the test just
                        // requires that painting returns.
                        if (t.Length != 0) {
                            EXPECT_NE(image, blank)
                                << type << " " << brand << " " << lanes << " " << detail;
                        }
                    }
                    // Painted with what the loop left behind: detail 5 and the piece not selected.
                    const QImage shadow = scene.paintShadows(200, 200);
                    if (t.Length != 0) {
                        EXPECT_NE(shadow, blank) << type;
                    }
                }
            }
        }
    }
}

} // namespace

namespace {

// A circuit placed absurdly far away (a damaged file) still paints: points
// saturate instead of overflowing.
TEST(CircuitPaintFarAway, PaintsWithoutFaults) {
    // Even after division by the zoom, 1e12 mm is far beyond a 32-bit pixel coordinate. Opposite
    // signs for x and y push each axis past both ends over the two passes.
    for (double far : {1e12, -1e12}) {
        TCircuit c = samples::scxLoop(2);
        c.StartX = far;
        c.StartY = -far;
        c.DetailLevel = 5;
        c.SingleRacing = 1;
        c.ShowColourCode = 1;
        c.Relayout(0);
        const QImage image = PaintCircuitImage(c, 3000, 2000, {});
        // The size follows from the board, 3000 x 2000 mm at 5 mm per pixel, and not from where
        // the pieces lie.
        EXPECT_EQ(image.size(), QSize(600, 400));
    }
}

} // namespace
