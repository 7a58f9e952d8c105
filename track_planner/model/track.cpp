/*
 * Turns a piece's type, start, heading and brand into an outline of 18 points in millimetres, then
 * into pixel and border polygons. Create fills the fields, TakeBrand sets the dimensions and
 * ComputeOutline derives all the point arrays. EndPoint, EndHeading and ContainsPoint read those
 * stored points rather than X, Y and Angle, so ComputeOutline has to run after a change to
 * placement or dimensions before they are asked. Width also carries the brand: it is compared with
 * the catalogue widths instead of keeping a separate flag.
 */
#include "model/track.h"

#include "model/circuit.h"
#include "model/rounding.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * std::numbers::pi;
// How far, in mm, the tab of a Starting Straight sticks out beyond its edge.
constexpr double TabDepth = 30.0;

// One catalogue row; the tables below are indexed by the piece type code, so their order must
// follow the enum.
struct Dimensions {
    double length; // mm, or sweep in radians for curves
    double innerRadius;
};

// Catalogue dimensions per type; {0, 0} where the brand has no such piece.
constexpr std::array<Dimensions, TrackTypeCount> NincoDimensions{{
    {400, 0},
    {200, 0},
    {100, 0},
    {Pi / 4, 241.5},
    {Pi / 4, 61.5},
    {Pi / 8, 421.5},
    {Pi / 8, 601.5},
    {400, 0},
    {200, 0},
    {400, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {Pi / 4, 127.28},
    {Pi / 4, 217.28},
}};

constexpr std::array<Dimensions, TrackTypeCount> ScxDimensions{{
    {350, 0},
    {175, 0},
    {87.5, 0},
    {Pi / 4, 212},
    {Pi / 4, 56},
    {Pi / 8, 368},
    {Pi / 8, 524},
    {350, 0},
    {200, 0},
    {350, 0},
    {350, 0},
    {350, 0},
    {Pi / 4, 212},
    {0, 0},
    {0, 0},
}};

// Must agree with the {0, 0} rows of the tables: NINCO lacks types 10 to 12 and SCX lacks 13 and
// 14. The upper end of the range is left to the caller.
bool existsFor(bool ninco, int type) {
    if (ninco)
        return type < StartingChicane || type > CurvedChicane;
    return type < SingleRacingInnerCurve;
}

QPointF rotated(QPointF origin, QPointF offset, double c, double s) {
    return {origin.x() + offset.x() * c - offset.y() * s,
            origin.y() + offset.x() * s + offset.y() * c};
}

// Zoom is in mm per pixel and must not be 0. Halves round to even, so 25 mm at zoom 10 gives pixel
// 2.
QPoint toPixels(QPointF mm, double zoom) {
    return {rnd(mm.x() / zoom), rnd(mm.y() / zoom)};
}

// Unsigned angle from 0 to pi, so it does not tell on which side b lies; a zero vector gives 0.
double angleBetween(QPointF a, QPointF b) {
    const double na = std::hypot(a.x(), a.y());
    const double nb = std::hypot(b.x(), b.y());
    if (na == 0 || nb == 0)
        return 0;
    // Rounding can carry the cosine a hair past +-1.
    const double c = std::clamp((a.x() * b.x() + a.y() * b.y()) / (na * nb), -1.0, 1.0);
    return std::acos(c);
}

double dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

} // namespace

bool isCurveType(int t) {
    return t == StandardCurve || t == InnerCurve || t == OuterCurve || t == SuperOuterCurve ||
           t == CurvedChicane;
}

bool isSingleRacingType(int t) {
    return t == SingleRacingInnerCurve || t == SingleRacingOuterCurve;
}

bool isStraightLikeType(int t) {
    return t >= 0 && t < TrackTypeCount && !isCurveType(t) && !isSingleRacingType(t);
}

TTrack TTrack::Create(const TCircuit& circuit, std::uint8_t trackType, double x, double y,
                      double angle, std::uint8_t mirror, std::uint8_t brand) {
    TTrack t;
    t.TrackType = trackType;
    t.X = x;
    t.Y = y;
    t.Angle = angle;
    t.Mirror = mirror;
    const bool unbordered = trackType == AdaptationChicane || trackType == StartingStraight ||
                            isSingleRacingType(trackType);
    t.InnerBorder = unbordered ? 0 : circuit.DefaultInnerBorder;
    t.OuterBorder = unbordered ? 0 : circuit.DefaultOuterBorder;
    const bool ninco = brand == BrandNinco;
    // SCX straights come without borders.
    if (!ninco && (trackType <= QuarterStraight || trackType == ChangeoverTrack ||
                   trackType == StartingStraight)) {
        t.InnerBorder = 0;
        t.OuterBorder = 0;
    }
    // Width, Length and InnerRadius must be set before the outline is computed from them.
    t.TakeBrand(ninco, circuit.LaneFactor);
    t.ComputeOutline(circuit);
    return t;
}

// Only the width grows with the lanes: a NINCO piece with lane factor 2 is 360 wide, but its
// border strip stays 50 and its length is unchanged. A type the brand lacks gets zero length and
// radius here, whereas setDimensionsFor keeps the old values.
void TTrack::TakeBrand(bool ninco, int laneFactor) {
    Width = (ninco ? NincoWidth : ScxWidth) * laneFactor;
    BorderWidth = ninco ? NincoBorderWidth : ScxBorderWidth;
    const bool known = TrackType < TrackTypeCount;
    const Dimensions d = !known  ? Dimensions{0, 0}
                         : ninco ? NincoDimensions[TrackType]
                                 : ScxDimensions[TrackType];
    Length = d.length;
    InnerRadius = d.innerRadius;
}

// The exact comparison holds because Width is made as catalogue width times lane factor: 360 / 2
// is 180 again. A width set in another way would count as SCX.
bool TTrack::IsNinco(int laneFactor) const {
    return laneFactor != 0 && Width / laneFactor == NincoWidth;
}

void TTrack::SetDimensions(const TCircuit& circuit) {
    setDimensionsFor(IsNinco(circuit.LaneFactor));
}

void TTrack::setDimensionsFor(bool ninco) {
    if (TrackType >= TrackTypeCount || !existsFor(ninco, TrackType))
        return; // types the brand lacks keep their old values
    const Dimensions& d = ninco ? NincoDimensions[TrackType] : ScxDimensions[TrackType];
    Length = d.length;
    InnerRadius = d.innerRadius;
}

// Outline offsets from the origin in the piece's own frame (heading +x),
// mirrored but not yet rotated.
void TTrack::buildLocalOutline(WorldOutline& p, int laneFactor) const {
    const double w = Width;
    const double len = Length;
    const double r = InnerRadius;
    // Nine points per edge make eight equal steps. The step is in mm on straights and in radians
    // on curves, where Length is the sweep. Point 19 - k lies across from point k.
    for (int k = 1; k <= 9; ++k) {
        const double t = (k - 1) * len / 8;
        if (isCurveType(TrackType) || isSingleRacingType(TrackType)) {
            // Single-racing curves take up half the piece's width, 90 of NINCO's 180.
            const double cw = isSingleRacingType(TrackType) ? w / 2 : w;
            const double st = std::sin(t);
            const double ct = std::cos(t);
            // Built as a right turn about a centre at (0, r + cw): edge A is the outer arc and
            // edge B the inner one, both starting at x = 0.
            p[k] = {st * (r + cw), (1 - ct) * (r + cw)};
            p[19 - k] = {st * r, r + cw - ct * r};
        } else if (TrackType == AdaptationChicane) {
            // The width step is a catalogue fact; it does not grow with lanes.
            const double step = 1.5 * (k - 1);
            // Width is the one at the end of the chicane. With 156 the edges close in by 12 each,
            // from 180 apart to 156; otherwise they open from 156 to 180.
            if (laneFactor != 0 && w / laneFactor == ScxWidth) {
                p[k] = {t, step};
                p[19 - k] = {t, 180 - step};
            } else {
                p[k] = {t, -step};
                p[19 - k] = {t, 156 + step};
            }
        } else {
            p[k] = {t, 0};
            p[19 - k] = {t, w};
        }
    }
    // Moves points of edge A to draw a rectangular tab, leaving the number of points at 18. On
    // NINCO the points are 50 mm apart, so the tab runs from x = 150 to 250. SCX places it by
    // Mirror: 218.75 to 306.25 unmirrored, 87.5 to 175 mirrored.
    if (TrackType == StartingStraight) {
        auto x = [&](int k) { return p[k].x(); };
        const bool scx = laneFactor != 0 && w / laneFactor == ScxWidth;
        if (!scx) {
            p[3] = {x(4), 0};
            p[4] = {x(4), -TabDepth};
            p[5] = {x(6), -TabDepth};
        } else if (Mirror == 0) {
            p[5] = {x(6), 0};
            p[6] = {x(6), -TabDepth};
            p[7] = {x(8), -TabDepth};
        } else {
            p[4] = {x(3), -TabDepth};
            p[5] = {x(5), -TabDepth};
            p[6] = {x(5), 0};
        }
    }
    // Reflects about the middle of the starting cross-section, then swaps the edges so that points
    // 1 to 9 are the left edge again. With width 180, m is 90: point 18 moves from y = 180 to 0
    // and becomes point 1, so the piece still starts at its origin. On a left turn edge A is thus
    // the inner arc.
    if (Mirror == 1) {
        const double m = (p[1].y() + p[18].y()) / 2;
        for (int k = 1; k <= 18; ++k)
            p[k].setY(2 * m - p[k].y());
        for (int k = 1; k <= 9; ++k)
            std::swap(p[k], p[19 - k]);
    }
}

void TTrack::ComputeOutline(const TCircuit& circuit) {
    WorldOutline local{};
    buildLocalOutline(local, circuit.LaneFactor);
    const QPointF origin(X, Y);
    // Point 1 is the origin itself after mirroring (both edges start at
    // the origin's cross-section and the swap brings edge A back first).
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    for (int k = 1; k <= OutlinePointCount; ++k)
        WorldPoints[k] = rotated(origin, local[k], c, s);
    WorldPoints[1] = origin + local[1];
    for (int k = 1; k <= OutlinePointCount; ++k)
        ScreenPoints[k] = toPixels(WorldPoints[k], circuit.Zoom);
    computeBorders(circuit.Zoom);
}

// Each strip is a polygon whose points 1 to 9 follow the track edge and 10 to 18 return
// BorderWidth further out. It is built from WorldPoints, so those must be computed first.
void TTrack::computeBorders(double zoom) {
    const double w = Width;
    ScreenOutline edgeB{};
    ScreenOutline edgeA{};
    for (int k = 1; k <= 9; ++k) {
        const QPointF a = WorldPoints[k];
        const QPointF b = WorldPoints[19 - k];
        // A unit vector from edge A to edge B where the edges are Width apart; zero width gives no
        // direction, and the strips collapse onto the edge.
        const QPointF across = w != 0 ? (b - a) / w : QPointF();
        edgeB[k] = toPixels(b, zoom);
        edgeA[k] = toPixels(a, zoom);
        edgeB[19 - k] = toPixels(a + across * (w + BorderWidth), zoom);
        edgeA[19 - k] = toPixels(a - across * BorderWidth, zoom);
    }
    // The inner side is the one nearer the curve's centre: edge B on a right turn, edge A on a
    // left turn.
    InnerBorderPoints = Mirror == 0 ? edgeB : edgeA;
    OuterBorderPoints = Mirror == 0 ? edgeA : edgeB;

    // Points 5 and 14 are the middle of the strip. Collapsing the unwanted half onto them removes
    // its area while the polygon keeps 18 points.
    auto halve = [](ScreenOutline& p, bool secondHalfOnly, bool firstHalfOnly) {
        if (secondHalfOnly) {
            for (int k = 1; k <= 4; ++k)
                p[k] = p[5];
            for (int k = 15; k <= 18; ++k)
                p[k] = p[14];
        }
        if (firstHalfOnly) {
            for (int k = 5; k <= 9; ++k)
                p[k] = p[5];
            for (int k = 10; k <= 14; ++k)
                p[k] = p[14];
        }
    };
    halve(InnerBorderPoints, InnerHalfA, InnerHalfB);
    halve(OuterBorderPoints, OuterHalfA, OuterHalfB);
}

QPointF TTrack::EndPoint() const {
    return WorldPoints[9];
}

// Taken from the end cross-section, so it needs no case per type. The vector from point 9 to point
// 10 points to the right of travel, (-sin h, cos h) times the width, and the arctangent recovers
// h. It covers only half the circle, hence the added pi when point 10 has the smaller y. Equal y
// values would divide by zero and are settled first: point 10 to the right means -pi/2, returned
// as 3 pi/2.
double TTrack::EndHeading() const {
    const double x1 = WorldPoints[9].x();
    const double y1 = WorldPoints[9].y();
    const double x2 = WorldPoints[10].x();
    const double y2 = WorldPoints[10].y();
    double h;
    if (y1 == y2)
        h = x2 > x1 ? -Pi / 2 : Pi / 2;
    else if (y2 > y1)
        h = std::atan((x1 - x2) / (y2 - y1));
    else
        h = std::atan((x1 - x2) / (y2 - y1)) + Pi;
    if (h < 0)
        h += TwoPi;
    if (h >= TwoPi)
        h -= TwoPi;
    // -tiny + 2 pi rounds to 2 pi itself; the range is half open.
    if (h >= TwoPi || h < 0)
        h = 0;
    return h;
}

bool TTrack::ContainsPoint(QPoint point) const {
    if (isSingleRacingType(TrackType))
        return false;
    const QPointF q(point);
    const QPointF p1 = WorldPoints[1];
    const QPointF p9 = WorldPoints[9];
    const QPointF p10 = WorldPoints[10];
    const QPointF p18 = WorldPoints[18];
    if (isStraightLikeType(TrackType)) {
        // The four tests in turn: past the start, inside edge A, inside edge B, before the end.
        // Only the corner points are used, so a tab does not count as part of the piece.
        return dot(q - p1, p9 - p1) > 0 && dot(q - p1, p18 - p1) > 0 &&
               dot(q - p10, p18 - p1) < 0 && dot(q - p10, p18 - p10) > 0;
    }
    const double w = Width;
    const double r = InnerRadius;
    if (w == 0)
        return false;
    // The curve's centre, found by going from the outer edge through the inner one for r + w. The
    // outer edge starts at point 1 on a right turn and at point 18 on a left turn.
    const QPointF c =
        Mirror == 0 ? p1 + (p18 - p1) * ((r + w) / w) : p18 + (p1 - p18) * ((r + w) / w);
    const double d = std::hypot(q.x() - c.x(), q.y() - c.y());
    if (!(r < d && d < r + w))
        return false;
    // Between the start and end radii the two angles add up to the sweep; outside they add up to
    // more. With a sweep of 0.785, a point a quarter of the way in gives 0.196 + 0.589, while one
    // 0.1 before the start gives 0.1 + 0.885 and fails.
    const double a1 = angleBetween(q - c, p1 - c);
    const double a2 = angleBetween(q - c, p9 - c);
    return std::fabs(a1 + a2 - Length) < 0.1;
}
