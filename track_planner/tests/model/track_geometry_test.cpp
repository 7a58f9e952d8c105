/*
 * Pins down the shape of single track pieces: outline points, end point and heading, catalogue
 * dimensions, borders, pixel rounding and hit testing. Most tests create a piece at the origin
 * without appending it, so expected coordinates can be read straight from the catalogue sizes. The
 * circuit passed along supplies the lane factor, zoom and default borders, which therefore have to
 * be set before the piece is made. Only the turn loop chains pieces, where each one starts at the
 * end of the one before.
 */
#include "model/circuit.h"
#include "model/track.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Tol = 1e-4;

TCircuit circuitWith(int laneFactor = 1) {
    TCircuit c(0, 0);
    c.LaneFactor = static_cast<std::uint8_t>(laneFactor);
    return c;
}

// Places the piece at (0, 0) with the given heading. It does not join the circuit, so a later
// change to the circuit reaches it only through a call such as SetDimensions or ComputeOutline.
TTrack make(const TCircuit& c, int type, int mirror, int brand, double angle = 0) {
    return TTrack::Create(c, static_cast<std::uint8_t>(type), 0, 0, angle,
                          static_cast<std::uint8_t>(mirror), static_cast<std::uint8_t>(brand));
}

void expectPoint(QPointF p, double x, double y, double tol = Tol) {
    EXPECT_NEAR(p.x(), x, tol);
    EXPECT_NEAR(p.y(), y, tol);
}

} // namespace

TEST(TrackGeometry, NincoStandardStraightOutline) {
    const TCircuit c = circuitWith();
    const TTrack t = make(c, StandardStraight, 0, BrandNinco);
    // The outline is numbered from 1: points 1 to 9 run along edge A from start to end, 10 to 18
    // come back along edge B. Points k and 19 - k therefore face each other, for example 3 at
    // (100, 0) and 16 at (100, 180).
    for (int k = 1; k <= 9; ++k) {
        expectPoint(t.WorldPoints[k], 50.0 * (k - 1), 0);
        expectPoint(t.WorldPoints[19 - k], 50.0 * (k - 1), 180);
    }
    expectPoint(t.EndPoint(), 400, 0);
    EXPECT_EQ(t.EndHeading(), 0.0);
    // The default zoom of 5 turns 400 mm into 80 px and 180 mm into 36 px.
    EXPECT_EQ(t.ScreenPoints[9], QPoint(80, 0));
    EXPECT_EQ(t.ScreenPoints[10], QPoint(80, 36));
}

TEST(TrackGeometry, StraightTurnedQuarter) {
    const TCircuit c = circuitWith();
    const TTrack t = make(c, StandardStraight, 0, BrandNinco, Pi / 2);
    // Headings grow from the x axis towards positive y, which is a right turn on a screen whose y
    // axis points down.
    expectPoint(t.EndPoint(), 0, 400);
    EXPECT_NEAR(t.EndHeading(), Pi / 2, 1e-12);
}

// Expected end of edge A for the right-hand piece, with the heading in radians. For the NINCO
// standard curve the outer radius is 241.5 + 180 = 421.5 mm, so x = 421.5 sin(pi/4) = 298.0455 and
// y = 421.5 - 298.0455 = 123.4545.
struct CurveCase {
    int type;
    int brand;
    double x, y, heading;
};

class RightCurveEnds : public ::testing::TestWithParam<CurveCase> {};

TEST_P(RightCurveEnds, EndPointAndHeading) {
    const CurveCase k = GetParam();
    const TCircuit c = circuitWith();
    const TTrack right = make(c, k.type, 0, k.brand);
    expectPoint(right.EndPoint(), k.x, k.y);
    EXPECT_NEAR(right.EndHeading(), k.heading, 1e-9);
    // The left-hand piece is the mirror image about the track's centre line.
    const TTrack left = make(c, k.type, 1, k.brand);
    // Mirroring maps y to width - y and exchanges the edges, so edge A of the left piece ends
    // where the image of point 10 lies. For the NINCO standard curve point 10 is (170.7663,
    // 250.7337), and 180 - 250.7337 gives -70.7337.
    const double w = right.Width;
    const QPointF rightB = right.WorldPoints[10];
    expectPoint(left.EndPoint(), rightB.x(), w - rightB.y());
    EXPECT_NEAR(left.EndHeading(), 2 * Pi - k.heading, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    BothBrands, RightCurveEnds,
    ::testing::Values(CurveCase{StandardCurve, BrandNinco, 298.0455, 123.4545, Pi / 4},
                      CurveCase{InnerCurve, BrandNinco, 170.7663, 70.7337, Pi / 4},
                      CurveCase{OuterCurve, BrandNinco, 230.1841, 45.7865, Pi / 8},
                      CurveCase{SuperOuterCurve, BrandNinco, 299.0671, 59.4881, Pi / 8},
                      CurveCase{StandardCurve, BrandScx, 260.2153, 107.7847, Pi / 4},
                      CurveCase{InnerCurve, BrandScx, 149.9066, 62.0934, Pi / 4},
                      CurveCase{OuterCurve, BrandScx, 200.5261, 39.8871, Pi / 8},
                      CurveCase{SuperOuterCurve, BrandScx, 260.2247, 51.7619, Pi / 8},
                      CurveCase{CurvedChicane, BrandScx, 260.2153, 107.7847, Pi / 4}));

TEST(TrackGeometry, LeftNincoStandardCurve) {
    const TCircuit c = circuitWith();
    const TTrack t = make(c, StandardCurve, 1, BrandNinco);
    expectPoint(t.EndPoint(), 170.7663, -70.7337);
    // A left turn of pi/4 from heading 0 is reported as 2 pi - pi/4, since headings are not
    // negative.
    EXPECT_NEAR(t.EndHeading(), 7 * Pi / 4, 1e-9);
}

TEST(TrackGeometry, StartingStraightTab) {
    const TCircuit c = circuitWith();
    // The tab juts 30 mm out of edge A, towards negative y. Points 3 and 4 share one x and 5 and 6
    // another, which makes its sides square. The end point stays on the plain edge, so the next
    // piece joins as after any straight.
    const TTrack ninco = make(c, StartingStraight, 0, BrandNinco);
    expectPoint(ninco.WorldPoints[3], 150, 0);
    expectPoint(ninco.WorldPoints[4], 150, -30);
    expectPoint(ninco.WorldPoints[5], 250, -30);
    expectPoint(ninco.WorldPoints[6], 250, 0);
    expectPoint(ninco.EndPoint(), 400, 0);

    // The SCX piece is 350 mm long and its tab spans 5/8 to 7/8 of that, 218.75 to 306.25 mm, so
    // the corners fall on other point numbers than for NINCO.
    const TTrack scx = make(c, StartingStraight, 0, BrandScx);
    expectPoint(scx.WorldPoints[4], 131.25, 0);
    expectPoint(scx.WorldPoints[5], 218.75, 0);
    expectPoint(scx.WorldPoints[6], 218.75, -30);
    expectPoint(scx.WorldPoints[7], 306.25, -30);
    expectPoint(scx.WorldPoints[8], 306.25, 0);

    // Mirrored, the SCX tab sits on edge B, nearer the start.
    const TTrack scxLeft = make(c, StartingStraight, 1, BrandScx);
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(scxLeft.WorldPoints[k].y(), 0, Tol) << k;
    // Edge B is numbered backwards, so the tab is met in the order 16, 15, 14, 13 as x grows. It
    // reaches y = 156 + 30 = 186.
    expectPoint(scxLeft.WorldPoints[16], 87.5, 156);
    expectPoint(scxLeft.WorldPoints[15], 87.5, 186);
    expectPoint(scxLeft.WorldPoints[14], 175, 186);
    expectPoint(scxLeft.WorldPoints[13], 175, 156);
    expectPoint(scxLeft.EndPoint(), 350, 0);
    EXPECT_EQ(scxLeft.EndHeading(), 0.0);
}

TEST(TrackGeometry, AdaptationChicaneOffsetsDoNotScale) {
    // The piece joins the 180 mm and 156 mm track widths by moving each edge 12 mm over its length
    // of 200 mm. The same numbers must hold for each lane factor here, unlike the widths of other
    // pieces.
    for (int lf : {1, 2, 3}) {
        const TCircuit c = circuitWith(lf);
        const TTrack scx = make(c, AdaptationChicane, 0, BrandScx);
        expectPoint(scx.WorldPoints[1], 0, 0);
        expectPoint(scx.WorldPoints[18], 0, 180);
        expectPoint(scx.WorldPoints[9], 200, 12);
        expectPoint(scx.WorldPoints[10], 200, 168);
        // Edge A slopes, yet the heading is exactly 0: it follows the end line, and points 9 and
        // 10 share x = 200.
        EXPECT_EQ(scx.EndHeading(), 0.0);
        const TTrack ninco = make(c, AdaptationChicane, 0, BrandNinco);
        expectPoint(ninco.WorldPoints[18], 0, 156);
        expectPoint(ninco.WorldPoints[9], 200, -12);
        expectPoint(ninco.WorldPoints[10], 200, 168);
        EXPECT_EQ(ninco.EndHeading(), 0.0);
    }
    // Mirrored, the narrowing moves to the other edge.
    const TTrack left = make(circuitWith(), AdaptationChicane, 1, BrandScx);
    expectPoint(left.WorldPoints[9], 200, 12);
    expectPoint(left.WorldPoints[10], 200, 168);
    expectPoint(left.WorldPoints[18], 0, 180);
}

TEST(TrackGeometry, WideCurvesKeepTheirRadius) {
    for (int lf = 1; lf <= 4; ++lf) {
        const TCircuit c = circuitWith(lf);
        const TTrack t = make(c, StandardCurve, 0, BrandNinco);
        EXPECT_EQ(t.Width, 180.0 * lf);
        EXPECT_EQ(t.InnerRadius, 241.5);
        // Extra lanes are added on the outside. With factor 2 the outer radius is 241.5 + 360 =
        // 601.5 mm, so edge A ends near (425.32, 176.18), while edge B keeps its radius of 241.5
        // mm.
        const double outer = 241.5 + 180.0 * lf;
        expectPoint(t.EndPoint(), outer * std::sin(Pi / 4), outer * (1 - std::cos(Pi / 4)));
        // Edge B keeps the catalogue radius about the same centre (0, outer).
        expectPoint(t.WorldPoints[10], 241.5 * std::sin(Pi / 4), outer - 241.5 * std::cos(Pi / 4));
        EXPECT_NEAR(t.EndHeading(), Pi / 4, 1e-9);
        EXPECT_TRUE(t.IsNinco(lf));
        const TTrack scx = make(c, OuterCurve, 1, BrandScx);
        EXPECT_EQ(scx.Width, 156.0 * lf);
        EXPECT_FALSE(scx.IsNinco(lf));
        EXPECT_NEAR(scx.EndHeading(), 2 * Pi - Pi / 8, 1e-9);
    }
}

TEST(TrackGeometry, SingleRacingTurnLoop) {
    // One left turn, six right turns and one left turn of pi/4 each add up to a right turn of pi:
    // the heading goes from 0 to 7 pi/4, then to 5 pi/4 and finally to pi. A work area of 0 x 0
    // puts the start at the origin.
    TCircuit c(0, 0);
    c.AppendPiece(SingleRacingOuterCurve, 1, BrandNinco);
    for (int i = 0; i < 6; ++i)
        c.AppendPiece(SingleRacingInnerCurve, 0, BrandNinco);
    c.AppendPiece(SingleRacingOuterCurve, 1, BrandNinco);
    // Ends at the far edge of where it began, heading back.
    expectPoint(c.LastPiece().EndPoint(), 0, 180.0006, 1e-3);
    EXPECT_NEAR(c.LastPiece().EndHeading(), Pi, 1e-4);
    EXPECT_EQ(c.Piece(2).InnerRadius, 127.28);
    // Only half the width is drawn.
    const QPointF across = c.Piece(2).WorldPoints[18] - c.Piece(2).WorldPoints[1];
    // Piece 2 starts at a slant of 45 degrees, so the width has to be measured as a distance
    // between facing points and not along one axis.
    EXPECT_NEAR(std::hypot(across.x(), across.y()), 90, 1e-9);
}

TEST(TrackGeometry, DimensionsPerBrandAndType) {
    const TCircuit c = circuitWith();
    // Length is in millimetres for straight pieces but is the sweep in radians for curves, whose
    // radius is not 0. A type that the brand does not have is created with length and radius 0.
    struct Case {
        int type;
        int brand;
        double length;
        double radius;
    } cases[] = {
        {HalfStraight, BrandNinco, 200, 0},
        {QuarterStraight, BrandScx, 87.5, 0},
        {SuperOuterCurve, BrandNinco, Pi / 8, 601.5},
        {InnerCurve, BrandScx, Pi / 4, 56},
        {StartingChicane, BrandNinco, 0, 0},
        {StraightChicane, BrandNinco, 0, 0},
        {CurvedChicane, BrandNinco, 0, 0},
        {SingleRacingInnerCurve, BrandScx, 0, 0},
        {SingleRacingOuterCurve, BrandScx, 0, 0},
        {SingleRacingOuterCurve, BrandNinco, Pi / 4, 217.28},
        {ChangeoverTrack, BrandScx, 350, 0},
        {AdaptationChicane, BrandScx, 200, 0},
    };
    for (const Case& k : cases) {
        const TTrack t = make(c, k.type, 0, k.brand);
        EXPECT_EQ(t.Length, k.length) << k.type;
        EXPECT_EQ(t.InnerRadius, k.radius) << k.type;
    }
}

TEST(TrackGeometry, RetypingMatchesCreation) {
    const TCircuit c = circuitWith(2);
    TTrack t = make(c, StandardStraight, 0, BrandNinco);
    // Setting TrackType alone changes no sizes, SetDimensions has to follow. The lane factor of 2
    // leaves the radius at 217.28.
    t.TrackType = SingleRacingOuterCurve;
    t.SetDimensions(c);
    EXPECT_EQ(t.InnerRadius, 217.28);
    EXPECT_EQ(t.Length, Pi / 4);
    // A type the brand lacks keeps the old values.
    t.TrackType = StraightChicane;
    // This differs from creation, where the same type and brand give a radius of 0. Here the sizes
    // of the previous type stay, with the width of 2 x 180 = 360.
    t.SetDimensions(c);
    EXPECT_EQ(t.InnerRadius, 217.28);
    EXPECT_EQ(t.Width, 360);
}

TEST(TrackGeometry, DefaultBordersOnCreation) {
    TCircuit c(0, 0);
    c.DefaultInnerBorder = 1;
    c.DefaultOuterBorder = 1;
    // Both defaults are switched on, so a false entry means the combination of type and brand
    // takes no border. Type alone does not decide: the standard straight gets one for NINCO but
    // not for SCX.
    struct Case {
        int type;
        int brand;
        bool bordered;
    } cases[] = {
        {StandardStraight, BrandNinco, true},        {StandardCurve, BrandScx, true},
        {StandardStraight, BrandScx, false},         {ChangeoverTrack, BrandScx, false},
        {StartingStraight, BrandNinco, false},       {AdaptationChicane, BrandNinco, false},
        {SingleRacingInnerCurve, BrandNinco, false}, {StraightChicane, BrandScx, true},
    };
    for (const Case& k : cases) {
        const TTrack t = make(c, k.type, 0, k.brand);
        EXPECT_EQ(t.InnerBorder, k.bordered ? 1 : 0) << k.type;
        EXPECT_EQ(t.OuterBorder, k.bordered ? 1 : 0) << k.type;
        // The border width depends on the brand alone and is set even for pieces without a border.
        EXPECT_EQ(t.BorderWidth, k.brand == BrandNinco ? 50 : 40);
    }
}

TEST(TrackGeometry, BorderPolygonsAndHalves) {
    TCircuit c(0, 0);
    // At zoom 1 a pixel equals a millimetre, so the border points can be compared with the
    // catalogue sizes. The zoom has to be set before the piece is created.
    c.Zoom = 1;
    TTrack t = make(c, StandardStraight, 0, BrandNinco);
    // Border polygons use the same numbering as the outline: 1 to 9 lie on the track edge and 10
    // to 18 come back 50 mm further out. On an unmirrored piece the inner border sits on edge B at
    // y = 180, the outer one on edge A at y = 0.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(t.InnerBorderPoints[k], QPoint(50 * (k - 1), 180));
        EXPECT_EQ(t.InnerBorderPoints[19 - k], QPoint(50 * (k - 1), 230));
        EXPECT_EQ(t.OuterBorderPoints[k], QPoint(50 * (k - 1), 0));
        EXPECT_EQ(t.OuterBorderPoints[19 - k], QPoint(50 * (k - 1), -50));
    }
    t.InnerHalfA = 1; // second half only
    t.OuterHalfB = 1; // first half only
    // The half flags take effect only when the outline is computed again. Points of the dropped
    // half are not removed but collapse onto the middle of the piece at x = 200, so the polygon
    // keeps its 18 points.
    t.ComputeOutline(c);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(t.InnerBorderPoints[k], QPoint(200, 180));
    for (int k = 15; k <= 18; ++k)
        EXPECT_EQ(t.InnerBorderPoints[k], QPoint(200, 230));
    EXPECT_EQ(t.InnerBorderPoints[9], QPoint(400, 180));
    for (int k = 5; k <= 9; ++k)
        EXPECT_EQ(t.OuterBorderPoints[k], QPoint(200, 0));
    for (int k = 10; k <= 14; ++k)
        EXPECT_EQ(t.OuterBorderPoints[k], QPoint(200, -50));
    EXPECT_EQ(t.OuterBorderPoints[1], QPoint(0, 0));
    // Mirrored, the inner side is edge A.
    t = make(c, StandardCurve, 1, BrandScx);
    // SCX borders are 40 mm wide, so they reach from 0 to -40 on edge A and from 156 to 196 on
    // edge B.
    EXPECT_EQ(t.InnerBorderPoints[1], QPoint(0, 0));
    EXPECT_EQ(t.InnerBorderPoints[18], QPoint(0, -40));
    EXPECT_EQ(t.OuterBorderPoints[1], QPoint(0, 156));
    EXPECT_EQ(t.OuterBorderPoints[18], QPoint(0, 196));
}

TEST(TrackGeometry, PixelsRoundHalfToEven) {
    TCircuit c(0, 0);
    // At this zoom the 50 mm steps land on exact halves. Rounding halves upwards would give 1 and
    // 3 for points 2 and 6 in place of 0 and 2, while 1.5 becomes 2 either way.
    c.Zoom = 100;
    const TTrack t = make(c, StandardStraight, 0, BrandNinco); // x = 0, 50, 100, ..., 400
    EXPECT_EQ(t.ScreenPoints[2].x(), 0);                       // 0.5
    EXPECT_EQ(t.ScreenPoints[4].x(), 2);                       // 1.5
    EXPECT_EQ(t.ScreenPoints[6].x(), 2);                       // 2.5
    EXPECT_EQ(t.ScreenPoints[18].y(), 2);                      // 1.8
}

TEST(TrackGeometry, EndHeadingStaysInRange) {
    const TCircuit c = circuitWith();
    // Start headings run from -2.5 pi to 2.5 pi in steps of pi/16, so the sum of start heading and
    // sweep passes both ends of the range several times.
    for (int step = -40; step <= 40; ++step) {
        for (int type : {StandardStraight, StandardCurve, OuterCurve, AdaptationChicane}) {
            for (int mirror : {0, 1}) {
                const TTrack t =
                    make(c, type, mirror, BrandNinco, step * Pi / 16 + (step % 3) * 1e-17);
                const double h = t.EndHeading();
                EXPECT_GE(h, 0.0);
                // The upper bound is strict. A heading a hair below 0, such as -1e-17, becomes
                // exactly 2 pi in double arithmetic when 2 pi is added, so a plain wrap is not
                // enough.
                EXPECT_LT(h, 2 * Pi);
            }
        }
    }
    // Headings of exactly -pi/2 and pi/2 come from a vertical end line.
    EXPECT_NEAR(make(c, StandardStraight, 0, BrandNinco, -Pi / 2).EndHeading(), 3 * Pi / 2, 1e-12);
}

// The point is in millimetres, not pixels. Pieces are created at the origin with heading 0, so it
// can also be read as a position on the piece itself.
struct HitCase {
    int type;
    int mirror;
    int brand;
    QPoint point;
    bool hit;
};

class Hits : public ::testing::TestWithParam<HitCase> {};

TEST_P(Hits, OnAndOff) {
    const HitCase h = GetParam();
    const TCircuit c = circuitWith();
    const TTrack t = make(c, h.type, h.mirror, h.brand);
    // Points exactly on the start line, end line or edge A of a straight are misses, and so is the
    // tab of a starting straight. Curves need both radius and sweep to fit: (127, 115) is 331.8 mm
    // from the centre at (0, 421.5) and hits. (340, 200) at 405.8 mm is also within the radii, but
    // its angle of about 57 degrees lies beyond the 45 degree sweep.
    EXPECT_EQ(t.ContainsPoint(h.point), h.hit);
}

// NINCO standard curve turning right: centre (0, 421.5), radii 241.5..421.5;
// middle of the sweep at pi/8.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Hits,
    ::testing::Values(HitCase{StandardStraight, 0, BrandNinco, {200, 90}, true},
                      HitCase{StandardStraight, 0, BrandNinco, {0, 90}, false},   // start line
                      HitCase{StandardStraight, 0, BrandNinco, {400, 90}, false}, // end line
                      HitCase{StandardStraight, 0, BrandNinco, {200, 0}, false},  // edge A
                      HitCase{StandardStraight, 0, BrandNinco, {200, 181}, false},
                      HitCase{StandardStraight, 1, BrandScx, {349, 155}, true},
                      HitCase{StartingStraight, 0, BrandNinco, {10, 10}, true},
                      HitCase{StartingStraight, 0, BrandNinco, {200, -15}, false}, // the tab
                      HitCase{AdaptationChicane, 0, BrandScx, {100, 100}, true},
                      HitCase{AdaptationChicane, 0, BrandScx, {100, -5}, false},
                      HitCase{StraightChicane, 0, BrandScx, {340, 150}, true},
                      HitCase{ChangeoverTrack, 0, BrandNinco, {410, 100}, false},
                      HitCase{StandardCurve, 0, BrandNinco, {127, 115}, true},
                      HitCase{StandardCurve, 0, BrandNinco, {-100, 90}, false}, // before the start
                      HitCase{StandardCurve, 0, BrandNinco, {50, 300}, false},  // inside the radius
                      HitCase{StandardCurve, 0, BrandNinco, {340, 200}, false}, // past the end
                      HitCase{StandardCurve, 1, BrandNinco, {127, 115}, true},
                      HitCase{StandardCurve, 1, BrandNinco, {127, -115}, false},
                      HitCase{InnerCurve, 0, BrandScx, {50, 30}, true},
                      HitCase{CurvedChicane, 0, BrandScx, {110, 100}, true},
                      HitCase{SingleRacingInnerCurve, 0, BrandNinco, {40, 20}, false},
                      HitCase{SingleRacingOuterCurve, 1, BrandNinco, {40, -20}, false}));
