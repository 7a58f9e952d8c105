/*
 * Paints the crash barriers and the border strips along both sides of one piece. A Side bundles
 * the flags and outline points of one border, so the same functions serve the inner and the outer
 * strip. For each strip paintBorder fills the shape, adds kerbs and red stripes at the highest
 * detail, and draws the division lines last so that they lie on top. Pen and brush belong to the
 * canvas and carry over from one step to the next, so the order of the calls matters.
 */
#include "paint/border_paint.h"

#include "common/canvas.h"
#include "model/rounding.h"
#include "paint/palette.h"
#include "paint/piece_geometry.h"

#include <cmath>

namespace {

using namespace PaintPalette;

constexpr Colour OuterBarrier = 0x0000C0;
constexpr Colour InnerBarrier = 0x0000B0;

// The flags of one side of a piece.
struct Side {
    bool inner;
    bool full;
    bool halfA; // second half
    bool halfB; // first half
    // Refers to the points inside the piece, so a Side must not outlive its TTrack.
    const ScreenOutline& points;
    bool any() const { return full || halfA || halfB; }
    bool half() const { return halfA || halfB; }
};

Side innerSide(const TTrack& t) {
    return {true, t.InnerBorder != 0, t.InnerHalfA != 0, t.InnerHalfB != 0, t.InnerBorderPoints};
}

Side outerSide(const TTrack& t) {
    return {false, t.OuterBorder != 0, t.OuterHalfA != 0, t.OuterHalfB != 0, t.OuterBorderPoints};
}

void paintBarrier(const PieceFrame& f, TCanvas& canvas, bool outer) {
    if (!f.track.CrashBarriers[outer ? 1 : 0])
        return;
    if (f.selected)
        canvas.pen.color = Blue;
    else if (f.detail >= 3)
        canvas.pen.color = outer ? OuterBarrier : InnerBarrier;
    else
        canvas.pen.color = Black;
    // Only the outer barrier gets a scaled width, from detail 3 on; the inner one stays one pixel
    // wide at every level.
    canvas.pen.width = outer && f.detail >= 3 ? f.p(7) : 1;
    const std::vector<QPoint> line = barrierLine(f, outer);
    canvas.polyline(line);
}

// Integer halves, towards zero (summed wide so far-off points cannot overflow).
QPoint halfway(QPoint a, QPoint b) {
    return {int((qint64(a.x()) + b.x()) / 2), int((qint64(a.y()) + b.y()) / 2)};
}

QPoint halfwayRounded(QPoint a, QPoint b) {
    // Where halfway cuts the middle of 3 and 4 down to 3, this one hands 3.5 to rnd.
    return {rnd((double(a.x()) + b.x()) / 2.0), rnd((double(a.y()) + b.y()) / 2.0)};
}

QPoint rounded(QPointF p) {
    return {rnd(p.x()), rnd(p.y())};
}

// The white track-side half of an SCX border.
void paintScxKerbFill(TCanvas& canvas, const Side& side) {
    canvas.brush.color = White;
    if (side.halfB || side.halfA) {
        // The first half wins when both half flags are set, here and in paintBorder, so the white
        // part lies on the same wedge as the strip.
        const std::vector<QPoint> c = scxWedge(side.points, side.halfB);
        const QPoint m2 = halfway(c[0], c[1]);
        const QPoint white[] = {c[0], m2, halfway(m2, c[2]), halfway(c[0], c[3])};
        canvas.polygon(white, 4);
    } else {
        std::vector<QPoint> white;
        white.reserve(18);
        // Points 1 to 9 run along one long edge and 10 to 18 back along the other, so k and 19 - k
        // face each other: 1 with 18, 9 with 10. The outline goes out along the first edge and
        // returns along the midline, 18 points in all.
        for (int k = 1; k <= 9; ++k)
            white.push_back(side.points[k]);
        for (int k = 9; k >= 1; --k) {
            const QPoint a = side.points[k];
            const QPoint b = side.points[19 - k];
            white.push_back(side.inner ? halfwayRounded(a, b) : halfway(a, b));
        }
        canvas.polygon(white);
    }
    canvas.brush.color = Green;
}

void paintStraightStripes(const PieceFrame& f, TCanvas& canvas, const Side& side) {
    // A Length of 400 gives 16 sections and so 15 stripes, as k leaves out both ends. A half
    // border has 8 sections.
    int n = rnd(16 * f.track.Length / 400);
    if (side.half())
        n /= 2;
    const ScreenOutline& b = side.points;
    for (int k = 1; k < n; ++k) {
        // An SCX half border has stripes at its outermost sections only: k = 1 and 2 for the first
        // half, n - 2 and n - 1 for the second. With n = 8 these are 1, 2 or 6, 7. With both flags
        // set the first-half rule applies.
        if (!f.ninco && side.halfB && k > 2)
            break;
        if (!f.ninco && !side.halfB && side.halfA && k < n - 2)
            continue;
        const double t = double(k) / n;
        // a and far lie at the same fraction t along the two long edges, and mid lies between
        // them. SCX stripes cover the half next to points 1 to 9, which paintScxKerbFill has
        // painted white; Ninco stripes cover the other half.
        const QPointF a = QPointF(b[1]) + (QPointF(b[9]) - QPointF(b[1])) * t;
        const QPointF far = QPointF(b[18]) + (QPointF(b[10]) - QPointF(b[18])) * t;
        const QPointF mid = (a + far) / 2;
        if (f.ninco)
            canvas.line(rounded(mid), rounded(far));
        else
            canvas.line(rounded(a), rounded(mid));
    }
}

// Centre of the turn, from the start cross-section.
QPointF turnCentre(const TTrack& t) {
    const QPointF p1 = t.WorldPoints[1];
    const QPointF p18 = t.WorldPoints[18];
    // Points 1 and 18 lie one Width apart on a line through the centre, so the centre is found by
    // stretching that line. With Width 100 and InnerRadius 200, s is 3: three widths from one
    // point, 200 beyond the other. A zero Width gives s = 0 and avoids the division.
    const double s = t.Width == 0 ? 0 : (t.InnerRadius + t.Width) / t.Width;
    return t.Mirror == 0 ? p1 + (p18 - p1) * s : p18 + (p1 - p18) * s;
}

void paintCurveStripes(const PieceFrame& f, TCanvas& canvas, const Side& side) {
    const TTrack& t = f.track;
    const double r = t.InnerRadius;
    const double w = t.Width;
    const double bw = t.BorderWidth;
    // For a curve, Length is the turning angle in radians, as the arc lengths and the cos and sin
    // below require.
    const double sweep = t.Length;
    int n;
    double from;
    double to;
    if (side.inner) {
        // The factor 0.04 makes one section per 25 units of arc: a radius of 250 over 0.8 radians
        // is an arc of 200, so 8 sections. The minimum of 2 leaves at least one stripe on a short
        // inner border.
        n = qMax(2, rnd(0.04 * (r - bw) * sweep));
        const double mid = r - bw / 2;
        from = f.ninco ? mid : r;
        to = f.ninco ? r - bw : mid;
    } else {
        const double c = f.ninco ? 50 : 40;
        n = rnd(0.04 * (r + w + c) * sweep);
        const double outer = r + w + c;
        // Measured from the outer track edge r + w, Ninco stripes run from 50 to 20 outside it.
        // With c = 40, SCX stripes run from 16 outside to 8 inside.
        const double mid = outer - 0.6 * c;
        from = f.ninco ? outer : mid;
        to = f.ninco ? mid : r + w - 0.2 * c;
    }
    const QPointF centre = turnCentre(t);
    const QPointF start = t.WorldPoints[1] - centre;
    // The centre and points 1 and 18 lie on one line, so point 1 gives the start angle for both
    // values of Mirror.
    const double a0 = std::atan2(start.y(), start.x());
    // A right-hand turn sweeps clockwise on the screen: growing angles.
    const double dir = t.Mirror == 0 ? 1.0 : -1.0;
    for (int k = 1; k < n; ++k) {
        const double a = a0 + dir * sweep * k / n;
        const QPointF u(std::cos(a), std::sin(a));
        canvas.line(f.pixel(centre + u * from), f.pixel(centre + u * to));
    }
}

void paintDivisionLines(const PieceFrame& f, TCanvas& canvas, const Side& side) {
    const TTrack& t = f.track;
    const int type = t.TrackType;
    const ScreenOutline& b = side.points;
    // Takes the pen back from the red of the stripes, and does so before the early return, so that
    // it is black even when no line follows.
    canvas.pen.color = Black;
    if (side.inner) {
        if (side.full && (type == StandardStraight || type == ChangeoverTrack ||
                          type == StartingChicane || type == StraightChicane))
            canvas.line(b[5], b[14]);
        return;
    }
    const int lf = f.laneFactor;
    const bool middleType = type == StandardStraight || type == StandardCurve ||
                            type == SuperOuterCurve || type == ChangeoverTrack ||
                            type == StartingStraight || type == StartingChicane ||
                            type == StraightChicane;
    // Lane factor 4 brings the middle line even on a half border; the piece types listed above
    // need a border that is not a half one.
    bool middle =
        (!side.half() && middleType) || lf == 4 || (type == OuterCurve && lf == 2 && side.full);
    if (!f.ninco && type == StandardCurve && lf == 1)
        middle = false;
    if (middle)
        canvas.line(b[5], b[14]);
    // Together with the middle line at 5 and 14, these cut the strip at points 3, 5 and 7 of 1 to
    // 9, into four runs of equal point count.
    if ((type == StandardCurve && lf == 3) || (lf == 4 && side.full)) {
        canvas.line(b[3], b[16]);
        canvas.line(b[7], b[12]);
    }
}

void paintBorder(const PieceFrame& f, TCanvas& canvas, const Side& side) {
    const TTrack& t = f.track;
    const bool scx = !f.ninco;
    // Set before the return for a missing border, because a barrier may have left a coloured, wide
    // pen behind.
    canvas.pen.color = Black;
    canvas.pen.width = 1;
    if (f.detail >= 3 && scx)
        canvas.brush.color = f.selected ? Blue : Green;
    else
        canvas.brush.color = f.selected ? Blue : NoColour;
    // Terrain replaces the brand's fill, but not the blue of a selected piece.
    if (f.detail >= 3 && !f.selected && t.Terrain >= 1 && t.Terrain <= 3)
        canvas.brush.color = terrainColour(t.Terrain);
    if (!side.any())
        return;

    const bool wedge = scx && side.half();
    const std::vector<QPoint> strip =
        wedge ? scxWedge(side.points, side.halfB) : borderPolygon(side.points);
    canvas.polygon(strip);

    const bool chicane = t.TrackType == StartingChicane || t.TrackType == StraightChicane ||
                         t.TrackType == CurvedChicane;
    // Pieces with a terrain and chicanes keep the plain filled strip at every detail level.
    if (f.detail >= 5 && !chicane && t.Terrain == 0) {
        if (scx)
            paintScxKerbFill(canvas, side);
        canvas.pen.color = Red;
        switch (t.TrackType) {
        case StandardStraight:
        case HalfStraight:
        case QuarterStraight:
        case ChangeoverTrack:
            paintStraightStripes(f, canvas, side);
            break;
        case StandardCurve:
        case InnerCurve:
        case OuterCurve:
        case SuperOuterCurve:
            paintCurveStripes(f, canvas, side);
            break;
        default:
            break;
        }
    }
    paintDivisionLines(f, canvas, side);
}

} // namespace

void paintBarriersAndBorders(const PieceFrame& frame, TCanvas& canvas) {
    paintBarrier(frame, canvas, true);
    paintBarrier(frame, canvas, false);
    paintBorder(frame, canvas, innerSide(frame.track));
    paintBorder(frame, canvas, outerSide(frame.track));
}
