/*
 * Draws one placed section, or only measures its body, using the canvas, flags and bounds held in
 * the render context. Draw resets the bounds, hands over to the method for the part's type, then
 * centres the part code on the box that method left behind. Straights, curves and interfaces work
 * out the body in the section's frame, widen the bounds, stop there when measuring, and otherwise
 * paint body, lanes and silkscreen in that order, so that later layers lie on top. The methods
 * below Draw read the section's part unchecked, so they need an item that has one.
 */
#include "model/t_displayitem.h"

#include "common/canvas.h"
#include "model/l_partdef.h"
#include "model/numeric.h"
#include "model/p_render.h"
#include "model/t_section.h"
#include "model/trig_tables.h"

#include <QPoint>
#include <algorithm>
#include <array>

namespace {

// Draw starts the box inside out at this distance, so the first point taken sets all four sides; a
// left side still at this value means nothing was measured.
constexpr int BoundsReset = 10000000;
constexpr int PointBufferSize = 600;

// The points of one polygon or polyline, in the render context's scratch.
struct Outline {
    explicit Outline(P_RENDER& R) : points(R.Scratch.Take(PointBufferSize)) {}
    QPoint* points;
    int count = 0;
    bool overflow = false;
    // A point too many is dropped and flagged, and the curve code then skips the whole line rather
    // than draw it cut short.
    void add(const QPoint& p) {
        if (count >= PointBufferSize) {
            overflow = true;
            return;
        }
        points[count++] = p;
    }
};

void takeBounds(P_RENDER& R, const QPoint* pts, int n) {
    for (int i = 0; i < n; ++i) {
        R.BoundsLeft = std::min(R.BoundsLeft, pts[i].x());
        R.BoundsTop = std::min(R.BoundsTop, pts[i].y());
        R.BoundsRight = std::max(R.BoundsRight, pts[i].x());
        R.BoundsBottom = std::max(R.BoundsBottom, pts[i].y());
    }
}

// Body of a straight, curve or interface: filled polygon or closed outline.
void drawBody(P_RENDER& R, TColor colour, const QPoint* pts, int n) {
    TCanvas& cv = *R.Canvas;
    // A polygon closes itself but a polyline does not, so the points must end with the first one
    // repeated.
    if (R.Filled) {
        cv.pen.color = R.MonoPrint() ? clWhite : clGray;
        cv.brush.style = TCanvas::bsSolid;
        cv.brush.color = colour;
        cv.polygon(pts, n);
    } else {
        cv.pen.color = colour;
        cv.polyline(pts, n);
    }
}

void setSlotPen(P_RENDER& R) {
    if (R.MonoPrint())
        R.Canvas->pen.color = R.Filled ? clWhite : clBlack;
    else
        R.Canvas->pen.color = clSilver;
}

// One border stripe through four corners; the colour alternates per stripe.
void drawStripe(P_RENDER& R, TColor colour, const QPoint (&c)[4], bool red) {
    TCanvas& cv = *R.Canvas;
    if (R.Filled) {
        cv.pen.color = R.MonoPrint() ? clBlack : clSilver;
        cv.brush.style = TCanvas::bsSolid;
        cv.brush.color = red ? clRed : clWhite;
        cv.polygon(c, 4);
    } else {
        // Without filling, the stripes cannot alternate in colour; red sets them apart from a
        // black body outline.
        cv.pen.color = colour == clBlack ? clRed : colour;
        const QPoint closed[5] = {c[0], c[1], c[2], c[3], c[0]};
        cv.polyline(closed, 5);
    }
}

// A step above zero is required here because the stripe code divides by it.
bool showsBorder(const T_SECTION& s, std::uint8_t bit, float width, int step) {
    return width > 0.001f && step > 0 && (s.Status & bit);
}

} // namespace

void T_DISPLAYITEM::Draw(P_RENDER& R) const {
    R.BoundsLeft = BoundsReset;
    R.BoundsTop = BoundsReset;
    R.BoundsRight = -BoundsReset;
    R.BoundsBottom = -BoundsReset;
    if (!Section || !Section->Part)
        return;
    const L_PARTDEF& part = *Section->Part;
    switch (part.Type) {
    case PART_MARKER:
        DrawStartMarker(R);
        break;
    case PART_CURVE:
        DrawCurve(R);
        break;
    case PART_STRAIGHT:
        DrawStraight(R);
        break;
    case PART_INTERFACE:
        DrawInterface(R);
        break;
    case PART_FREEFORM:
        DrawFreeform(R);
        break;
    default:
        break;
    }
    // The placeholder shown by empty tracks carries no code.
    if (!R.ShowPartCodes || part.IsPlaceholder || !R.Canvas)
        return;
    TCanvas& cv = *R.Canvas;
    cv.font.name = QStringLiteral("Arial");
    cv.font.color = clBlack;
    cv.font.size = R.Printing ? 5 : 7;
    cv.brush.style = TCanvas::bsSolid;
    cv.brush.color = clYellow;
    const int tw = cv.textWidth(part.Code);
    const int th = cv.textHeight(part.Code);
    int cx;
    int cy;
    if (R.BoundsLeft == BoundsReset) {
        // Nothing measured (a freeform part, a curve too small to draw): label the start.
        cx = screenCoord(X);
        cy = screenCoord(Y);
    } else {
        // The text is centred on the box: with sides at 100 and 140 and a text 20 wide, it starts
        // at 120 - 10 = 110.
        cx = R.BoundsLeft + (R.BoundsRight - R.BoundsLeft) / 2;
        cy = R.BoundsTop + (R.BoundsBottom - R.BoundsTop) / 2;
    }
    cv.textOut(cx - tw / 2, cy - th / 2, part.Code);
}

void T_DISPLAYITEM::DrawStraight(P_RENDER& R) const {
    const L_PARTDEF& p = *Section->Part;
    const Frame f = ScreenFrame(R.Scale);
    const double w = p.StraightWidth;
    const double l = p.StraightLength;
    const QPoint pts[5] = {f.At(0, 0), f.At(0, l), f.At(w, l), f.At(w, 0), f.At(0, 0)};
    // Four points are enough, as the fifth repeats the first. Borders do not count towards the
    // box.
    takeBounds(R, pts, 4);
    if (R.MeasureOnly || !R.Canvas)
        return;
    drawBody(R, Colour, pts, 5);
    TCanvas& cv = *R.Canvas;
    if (p.LaneDistance > 0.001f) {
        setSlotPen(R);
        for (double u : {w / 2 - p.LaneDistance / 2.0, w / 2 + p.LaneDistance / 2.0}) {
            const QPoint a = f.At(u, 0);
            const QPoint b = f.At(u, l);
            cv.moveTo(a.x(), a.y());
            cv.lineTo(b.x(), b.y());
        }
    }
    auto stripes = [&](double u0, double u1, int step) {
        // The small excess keeps rounding from adding a sliver of a stripe at the end. A length of
        // 20 in 4 steps gives 5.001, so stripes start at 0, 5.001, 10.002 and 15.003, and the next
        // start, 20.004, is past the end.
        const float q = float(l) / float(step) + 0.001f;
        bool red = true;
        for (float pos = 0.0f; pos < float(l); pos += q) {
            const QPoint c[4] = {f.At(u0, pos), f.At(u1, pos), f.At(u1, double(pos) + q),
                                 f.At(u0, double(pos) + q)};
            drawStripe(R, Colour, c, red);
            red = !red;
        }
    };
    if (showsBorder(*Section, SECTION_INNERBORDER, p.InnerBorderWidth, p.InnerBorderStep))
        stripes(w, w + p.InnerBorderWidth, p.InnerBorderStep);
    if (showsBorder(*Section, SECTION_OUTERBORDER, p.OuterBorderWidth, p.OuterBorderStep))
        stripes(-double(p.OuterBorderWidth), 0.0, p.OuterBorderStep);
    DrawSilkscreen(R, false, 0.0f);
}

void T_DISPLAYITEM::DrawCurve(P_RENDER& R) const {
    const L_PARTDEF& p = *Section->Part;
    const Frame f = ScreenFrame(R.Scale);
    const int a = NormalizeCurveAngle(p.CurveAngle);
    // Quarter degrees between the points of an arc: finer on paper than on screen, except that
    // angles of 45 and 90 use 15 for both. A curve smaller than one step draws nothing, silkscreen
    // included, and leaves the bounds reset.
    const int t = (a == 45 || a == 90) ? 15 : (R.Printing ? 5 : 30);
    if (a < t)
        return;
    const bool right = !(Section->Status & SECTION_LEFT);
    const double ri = p.CurveInnerRadius;
    const double ro = p.CurveOuterRadius;
    // The start lies on the inner radius of a right-hand curve and on the outer one of a left-hand
    // curve. With radii 30 and 40 the centre is at u = -30 or u = 40, and either way the body
    // spans u from 0 to 10 at angle 0.
    const double cu = right ? -ri : ro;
    const double side = right ? 1.0 : -1.0;
    const std::array<float, FullTurn>& cosines = CosTable();
    const std::array<float, FullTurn>& sines = SinTable();
    auto at = [&](double r, int k) {
        // The table index must stay below a full turn, which the end of a stripe can reach or
        // pass.
        const int h = NormalizeHeading(k);
        return f.At(cu + side * r * cosines[h], r * sines[h]);
    };

    // One arc runs back from the end and the other forward from the start, so the points form a
    // single loop. At angle 90 and step 15 each arc has 7 points. Even a full turn of 1440 at step
    // 5 needs 2 * 289 + 1 = 579, within the buffer.
    Outline o(R);
    for (int k = a; k >= 0; k -= t)
        o.add(at(right ? ro : ri, k));
    for (int k = 0; k <= a; k += t)
        o.add(at(right ? ri : ro, k));
    if (o.overflow || o.count == 0)
        return;
    takeBounds(R, o.points, o.count);
    // Closes the loop for the outline; added after measuring because it cannot widen the box.
    o.add(o.points[0]);
    if (o.overflow || R.MeasureOnly || !R.Canvas)
        return;
    drawBody(R, Colour, o.points, o.count);

    TCanvas& cv = *R.Canvas;
    if (p.LaneDistance > 0.001f) {
        const double m = ro - p.CurveWidth / 2.0;
        setSlotPen(R);
        Outline line(R);
        for (int k = a; k >= 0; k -= t)
            line.add(at(m - p.LaneDistance / 2.0, k));
        if (!line.overflow)
            cv.polyline(line.points, line.count);
        line = Outline(R);
        for (int k = 0; k <= a; k += t)
            line.add(at(m + p.LaneDistance / 2.0, k));
        if (!line.overflow)
            cv.polyline(line.points, line.count);
    }
    auto stripes = [&](double r1, double r2, int step) {
        // On a left-hand curve u falls as the radius grows, so swapping keeps the corners running
        // the same way across the frame on both hands.
        if (!right)
            std::swap(r1, r2);
        const float q = float(a) / float(step) + 0.001f;
        bool red = true;
        for (float pos = 0.0f; pos < float(a); pos += q) {
            // Stripe edges fall on whole table angles. Angle 90 in 4 steps gives q = 22.501 and
            // stripes from 0 to 22, 22 to 44, 45 to 67 and 67 to 89.
            const int k1 = truncInt(pos);
            const int k2 = truncInt(float(k1) + q);
            const QPoint c[4] = {at(r1, k1), at(r2, k1), at(r2, k2), at(r1, k2)};
            drawStripe(R, Colour, c, red);
            red = !red;
        }
    };
    // The inner border grows from the inner radius towards the centre, the outer one away from it,
    // whichever way the curve turns.
    if (showsBorder(*Section, SECTION_INNERBORDER, p.InnerBorderWidth, p.InnerBorderStep))
        stripes(ri, ri - p.InnerBorderWidth, p.InnerBorderStep);
    if (showsBorder(*Section, SECTION_OUTERBORDER, p.OuterBorderWidth, p.OuterBorderStep))
        stripes(ro, ro + p.OuterBorderWidth, p.OuterBorderStep);
    // Mirrored and moved by the width, a silkscreen point at x lands at u = width - x: 2 becomes 8
    // on a curve 10 wide. forSilkscreenCircles repeats this placing, so change both together.
    if (Section->Status & SECTION_RIGHT)
        DrawSilkscreen(R, true, p.CurveWidth);
    else
        DrawSilkscreen(R, false, 0.0f);
}

void T_DISPLAYITEM::DrawInterface(P_RENDER& R) const {
    const L_PARTDEF& p = *Section->Part;
    const Frame f = ScreenFrame(R.Scale);
    const double w1 = p.InterfaceWidth1;
    const double l = p.InterfaceLength;
    // Half the difference in width, negative when the part narrows. Widths 8 and 12 give 2, so the
    // far edge runs from -2 to 10, and the next section starts at its -2 corner, as stepOf has it.
    const double m = (double(p.InterfaceWidth2) - w1) / 2.0;
    const QPoint pts[5] = {f.At(0, 0), f.At(-m, l), f.At(w1 + m, l), f.At(w1, 0), f.At(0, 0)};
    takeBounds(R, pts, 4);
    if (R.MeasureOnly || !R.Canvas)
        return;
    drawBody(R, Colour, pts, 5);
    if (p.LaneDistance > 0.001f) {
        setSlotPen(R);
        TCanvas& cv = *R.Canvas;
        for (double u : {w1 / 2 - p.LaneDistance / 2.0, w1 / 2 + p.LaneDistance / 2.0}) {
            const QPoint a = f.At(u, 0);
            const QPoint b = f.At(u, l);
            cv.moveTo(a.x(), a.y());
            cv.lineTo(b.x(), b.y());
        }
    }
    DrawSilkscreen(R, false, 0.0f);
}

void T_DISPLAYITEM::DrawFreeform(P_RENDER& R) const {
    const L_PARTDEF& p = *Section->Part;
    // Measuring uses the start and the offset to the next start, not the shapes. A drawing pass
    // sets no bounds here, so the part code goes to the start.
    if (R.MeasureOnly) {
        R.BoundsLeft = screenCoord(X);
        R.BoundsTop = screenCoord(Y);
        R.BoundsRight = screenCoord(X + double(R.Scale) * p.FreeformNextX);
        R.BoundsBottom = screenCoord(Y + double(R.Scale) * p.FreeformNextY);
        return;
    }
    DrawSilkscreen(R, false, 0.0f);
}

void T_DISPLAYITEM::DrawStartMarker(P_RENDER& R) const {
    // The marker never adds to the bounds, so its code is also placed at the start.
    if (!R.Canvas)
        return;
    const L_PARTDEF& p = *Section->Part;
    const Frame f = ScreenFrame(R.Scale);
    const double w = p.StraightWidth;
    const double l = p.StraightLength;
    TCanvas& cv = *R.Canvas;
    const QPoint pts[5] = {f.At(0, 0), f.At(0, l), f.At(w, l), f.At(w, 0), f.At(0, 0)};
    cv.pen.color = clBlack;
    cv.brush.style = TCanvas::bsSolid;
    cv.brush.color = Colour == clBlack ? clGray : Colour;
    cv.polygon(pts, 5);

    // The canvas is shared with whatever is drawn next, so the pen width is put back after the
    // arrow.
    const int width = cv.pen.width;
    cv.pen.color = clYellow;
    cv.pen.width = 3;
    const QPoint tip = f.At(w / 2, l);
    const QPoint tail = f.At(w / 2, 0);
    cv.moveTo(tail.x(), tail.y());
    cv.lineTo(tip.x(), tip.y());
    // Each barb of the arrowhead starts a third of the width to the side of the tip and as far
    // behind it: width 9 and length 12 give (1.5, 9) and (7.5, 9), with the tip at (4.5, 12).
    for (double u : {w / 2 - w / 3, w / 2 + w / 3}) {
        const QPoint from = f.At(u, l - w / 3);
        cv.moveTo(from.x(), from.y());
        cv.lineTo(tip.x(), tip.y());
    }
    cv.pen.width = width;
}

void T_DISPLAYITEM::DrawSilkscreen(P_RENDER& R, bool mirror, float offset) const {
    const F_FREEHAND* silk = Section->Part->Silkscreen.get();
    if (!silk)
        return;
    const double c = TrigCos(Heading);
    const double sn = TrigSin(Heading);
    // The shapes are drawn relative to this origin and rotation, so both must be set before the
    // loop. The offset runs across the section, hence along the heading's cosine and sine.
    R.OriginX = X + double(R.Scale) * offset * c;
    R.OriginY = Y + double(R.Scale) * offset * sn;
    R.Rotation = NormalizeHeading(Heading);
    for (int i = 0; i < silk->ShapeCount; ++i) {
        const F_SHAPE& shape = silk->ShapeList[i];
        // Black in a shape stands for the item's own colour; other colours are kept.
        shape.DrawAs(R, mirror, shape.Colour == clBlack ? Colour : shape.Colour);
    }
}
