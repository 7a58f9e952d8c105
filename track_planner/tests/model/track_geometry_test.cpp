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
    for (int k = 1; k <= 9; ++k) {
        expectPoint(t.WorldPoints[k], 50.0 * (k - 1), 0);
        expectPoint(t.WorldPoints[19 - k], 50.0 * (k - 1), 180);
    }
    expectPoint(t.EndPoint(), 400, 0);
    EXPECT_EQ(t.EndHeading(), 0.0);
    EXPECT_EQ(t.ScreenPoints[9], QPoint(80, 0));
    EXPECT_EQ(t.ScreenPoints[10], QPoint(80, 36));
}

TEST(TrackGeometry, StraightTurnedQuarter) {
    const TCircuit c = circuitWith();
    const TTrack t = make(c, StandardStraight, 0, BrandNinco, Pi / 2);
    expectPoint(t.EndPoint(), 0, 400);
    EXPECT_NEAR(t.EndHeading(), Pi / 2, 1e-12);
}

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
    EXPECT_NEAR(t.EndHeading(), 7 * Pi / 4, 1e-9);
}
