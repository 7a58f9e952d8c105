#include "model/t_displayitem.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "common/canvas.h"
#include "model/f_freehand.h"
#include "model/l_partdef.h"
#include "model/numeric.h"
#include "model/p_render.h"
#include "model/t_section.h"
#include "model/trig_tables.h"

#include <QPoint>
#include <cmath>

namespace {

bool isLeft(const T_SECTION& s) {
    return (s.Status & SECTION_LEFT) != 0;
}

// Next start in the section's frame and the heading change, by part type.
struct Step {
    double u = 0.0;
    double v = 0.0;
    int turn = 0; // signed heading change
};

Step stepOf(const T_SECTION& s) {
    Step st;
    const L_PARTDEF* p = s.Part;
    if (!p)
        return st;
    switch (p->Type) {
    case PART_MARKER:
    case PART_STRAIGHT:
        st.v = p->StraightLength;
        break;
    case PART_CURVE: {
        const int a = NormalizeCurveAngle(p->CurveAngle);
        const double c = TrigCos(a);
        const double sn = TrigSin(a);
        if (isLeft(s)) {
            st.u = p->CurveOuterRadius * (1.0 - c);
            st.v = p->CurveOuterRadius * sn;
            st.turn = -a;
        } else {
            st.u = -p->CurveInnerRadius * (1.0 - c);
            st.v = p->CurveInnerRadius * sn;
            st.turn = a;
        }
        break;
    }
    case PART_INTERFACE:
        st.u = (double(p->InterfaceWidth1) - p->InterfaceWidth2) / 2.0;
        st.v = p->InterfaceLength;
        break;
    case PART_FREEFORM:
        st.u = p->FreeformNextX;
        st.v = p->FreeformNextY;
        st.turn = NormalizeFreeformAngle(p->FreeformAngle);
        break;
    default:
        break;
    }
    return st;
}

// Angle in degrees of a screen vector from a curve's centre, 0 up to 360.
double vectorAngle(double dx, double dy) {
    double a;
    if (dx == 0.0)
        a = dy > 0.0 ? 90.0 : -90.0;
    else
        a = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
    a += 90.0;
    if (a < 0.0)
        a += 360.0;
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

} // namespace

namespace {

template <typename Coord>
void advancePose(const T_SECTION& section, Coord& x, Coord& y, int& heading, float scale) {
    const Step st = stepOf(section);
    const int h = NormalizeHeading(heading);
    const double c = TrigCos(h);
    const double sn = TrigSin(h);
    const double nx = x + double(scale) * (st.u * c - st.v * sn);
    const double ny = y + double(scale) * (st.u * sn + st.v * c);
    if constexpr (std::is_same_v<Coord, float>) {
        x = toFloat(nx);
        y = toFloat(ny);
    } else {
        x = nx;
        y = ny;
    }
    heading = NormalizeHeading(h + st.turn);
}

} // namespace

void T_DISPLAYITEM::Advance(float& x, float& y, int& heading, float scale) const {
    if (Section)
        advancePose(*Section, x, y, heading, scale);
}

void T_DISPLAYITEM::Advance(double& x, double& y, int& heading, float scale) const {
    if (Section)
        advancePose(*Section, x, y, heading, scale);
}

namespace {

// A circle in the section's frame (centimetres) that holds part of what the
// silkscreen draws round its points.
struct SilkCircle {
    double u;
    double v;
    double r;
};

// Calls take(circle) for circles holding every point the silkscreen draws
// from, placed as DrawSilkscreen places them (mirrored and moved by the
// width on a right-hand curve): its points, a rectangle's other two
// corners, and for an ellipse (drawn in the screen box of its two points,
// which lies within the circle on them as a diameter) that circle. What
// pens and texts add in pixels is the margin's.
template <typename Take> void forSilkscreenCircles(const T_SECTION& s, Take take) {
    const F_FREEHAND* silk = s.Part->Silkscreen.get();
    const bool mirror = s.Part->Type == PART_CURVE && (s.Status & SECTION_RIGHT);
    const double offset = mirror ? s.Part->CurveWidth : 0.0;
    auto frameU = [&](double x) { return offset + (mirror ? -x : x); };
    for (int i = 0; i < std::min(silk->ShapeCount, F_FREEHAND::MaxShapes); ++i) {
        const F_SHAPE& shape = silk->ShapeList[size_t(i)];
        const int n = std::clamp(shape.PointCount, 0, F_SHAPE::MaxPoints);
        for (int k = 0; k < n; ++k)
            take(SilkCircle{frameU(shape.Points[size_t(k)].X), shape.Points[size_t(k)].Y, 0.0});
        if (n != 2)
            continue;
        const F_POINT& a = shape.Points[0];
        const F_POINT& b = shape.Points[1];
        if (shape.Type == SHAPE_RECTANGLE || shape.Type == SHAPE_FILLEDRECTANGLE) {
            take(SilkCircle{frameU(a.X), b.Y, 0.0});
            take(SilkCircle{frameU(b.X), a.Y, 0.0});
        } else if (shape.Type == SHAPE_ELLIPSE) {
            take(SilkCircle{frameU((double(a.X) + b.X) / 2), (double(a.Y) + b.Y) / 2,
                            std::hypot(double(b.X) - a.X, double(b.Y) - a.Y) / 2});
        }
    }
}

double bodyReach(const L_PARTDEF& p) {
    const double borders = std::fabs(p.InnerBorderWidth) + std::fabs(p.OuterBorderWidth);
    switch (p.Type) {
    case PART_MARKER:
    case PART_STRAIGHT:
        return std::hypot(std::fabs(p.StraightWidth) + borders, std::fabs(p.StraightLength));
    case PART_CURVE: {
        // Every point lies on a circle round the centre, which is one of
        // the radii away from the start: the body's radii, the borders'
        // beyond them and the lanes' round the middle of the width.
        const double ri = std::fabs(p.CurveInnerRadius);
        const double ro = std::fabs(p.CurveOuterRadius);
        const double lanes = ro + std::fabs(p.CurveWidth) / 2 + std::fabs(p.LaneDistance) / 2;
        return std::max(ri, ro) + std::max({ri + std::fabs(p.InnerBorderWidth),
                                            ro + std::fabs(p.OuterBorderWidth), lanes});
    }
    case PART_INTERFACE:
        return std::hypot(std::fabs(p.InterfaceWidth1) + std::fabs(p.InterfaceWidth2) + borders,
                          std::fabs(p.InterfaceLength));
    case PART_FREEFORM:
        return 0.0; // only its silkscreen draws
    default:
        return -1.0;
    }
}

} // namespace

double T_DISPLAYITEM::Reach() const {
    if (!Section || !Section->Part)
        return 0.0;
    double reach = bodyReach(*Section->Part);
    if (reach >= 0 && Section->Part->HasSilkscreen())
        forSilkscreenCircles(*Section, [&](const SilkCircle& c) {
            reach = std::max(reach, std::hypot(c.u, c.v) + c.r);
        });
    return std::isfinite(reach) ? reach : -1.0;
}

int T_DISPLAYITEM::Margin(const TCanvas* measure) const {
    if (!Section || !Section->Part || !Section->Part->HasSilkscreen())
        return 0;
    const F_FREEHAND& silk = *Section->Part->Silkscreen;
    int margin = 0;
    for (int i = 0; i < std::min(silk.ShapeCount, F_FREEHAND::MaxShapes); ++i) {
        const F_SHAPE& shape = silk.ShapeList[size_t(i)];
        // A pen reaches less than its width beyond the line it draws.
        margin = std::max(margin, std::abs(std::clamp(shape.PenWidth, F_SHAPE::MinPenWidth,
                                                      F_SHAPE::MaxPenWidth)));
        if (shape.Type != SHAPE_TEXT || shape.Text.isEmpty())
            continue;
        if (!measure)
            return -1;
        // Drawn in Arial of its size, bold or not as the canvas happens to be.
        TCanvas::FontState font;
        font.size = shape.TextSize;
        font.bold = true;
        const QRect box = measure->textReach(font, 0, 0, shape.Text);
        const double furthest = std::hypot(std::max(-box.left(), box.right() + 1),
                                           std::max(-box.top(), box.bottom() + 1));
        margin = std::max(margin, int(std::ceil(furthest)));
    }
    return margin;
}

double T_DISPLAYITEM::Widened(double pixels, int margin) {
    return pixels < 0 || margin < 0 || !std::isfinite(pixels) ? -1.0 : pixels + margin;
}

double T_DISPLAYITEM::ScreenReach(float scale, const TCanvas* measure) const {
    return ScreenReach(scale, Margin(measure));
}

double T_DISPLAYITEM::ScreenReach(float scale, int margin) const {
    const double reach = Reach();
    return reach < 0 ? -1.0 : Widened(reach * std::fabs(scale), margin);
}

namespace {

// The circle round a box in the frame.
T_DISPLAYITEM::Bound boxBound(double uLow, double uHigh, double vLow, double vHigh) {
    const double du = uHigh - uLow;
    const double dv = vHigh - vLow;
    return T_DISPLAYITEM::Bound{float((uLow + uHigh) / 2), float((vLow + vHigh) / 2),
                                float(std::sqrt(du * du + dv * dv) / 2)};
}

// Every point of a curve lies round its centre at one of the radii (the
// body's, the borders' and the lanes' round the middle of the width) and
// between the angles 0 and the part's angle: the circle round the box of
// that part of a ring, or round the whole ring when a radius is negative.
T_DISPLAYITEM::Bound curveBound(const L_PARTDEF& p, bool right) {
    const double ri = p.CurveInnerRadius;
    const double ro = p.CurveOuterRadius;
    const double m = ro - p.CurveWidth / 2.0;
    const double lanes = std::fabs(p.LaneDistance) / 2;
    const std::array<double, 6> radii = {
        ri,        ro,       ri - double(p.InnerBorderWidth), ro + double(p.OuterBorderWidth),
        m - lanes, m + lanes};
    const double cu = right ? -ri : ro;
    const double side = right ? 1.0 : -1.0;
    const auto [low, high] = std::minmax_element(radii.begin(), radii.end());
    double furthest = 0;
    for (double r : radii)
        furthest = std::max(furthest, std::fabs(r));
    if (*low < 0)
        return T_DISPLAYITEM::Bound{float(cu), 0.0f, float(furthest)};
    const int a = NormalizeCurveAngle(p.CurveAngle);
    double uLow = cu;
    double uHigh = cu;
    double vLow = 0;
    double vHigh = 0;
    for (int k : {0, a, FullTurn / 4, FullTurn / 2, 3 * FullTurn / 4}) {
        if (k > a)
            continue;
        for (double r : {*low, *high}) {
            const double u = cu + side * r * TrigCos(k);
            const double v = r * TrigSin(k);
            uLow = std::min(uLow, u);
            uHigh = std::max(uHigh, u);
            vLow = std::min(vLow, v);
            vHigh = std::max(vHigh, v);
        }
    }
    // A border stripe may end a little beyond the angle.
    T_DISPLAYITEM::Bound b = boxBound(uLow, uHigh, vLow, vHigh);
    b.R += float(*high * 0.02);
    return b;
}

T_DISPLAYITEM::Bound bodyExtent(const T_SECTION& s) {
    using Bound = T_DISPLAYITEM::Bound;
    const L_PARTDEF& p = *s.Part;
    const double ib = p.InnerBorderWidth;
    const double ob = p.OuterBorderWidth;
    const double lanes = std::fabs(p.LaneDistance) / 2;
    switch (p.Type) {
    case PART_MARKER:
    case PART_STRAIGHT: {
        // The body, the lanes round the middle, the inner border beyond the
        // width and the outer one before 0.
        const double w = p.StraightWidth;
        const double l = p.StraightLength;
        return boxBound(std::min({0.0, w, w + ib, -ob, w / 2 - lanes}),
                        std::max({0.0, w, w + ib, -ob, w / 2 + lanes}), std::min(0.0, l),
                        std::max(0.0, l));
    }
    case PART_CURVE:
        return curveBound(p, !(s.Status & SECTION_LEFT));
    case PART_INTERFACE: {
        const double w1 = p.InterfaceWidth1;
        const double m = (double(p.InterfaceWidth2) - w1) / 2.0;
        const double l = p.InterfaceLength;
        const double borders = std::fabs(ib) + std::fabs(ob);
        return boxBound(std::min({0.0, -m, w1, w1 + m, w1 / 2 - lanes}) - borders,
                        std::max({0.0, -m, w1, w1 + m, w1 / 2 + lanes}) + borders, std::min(0.0, l),
                        std::max(0.0, l));
    }
    case PART_FREEFORM:
        return Bound{0.0f, 0.0f, 0.0f}; // only its silkscreen draws
    default:
        return Bound{};
    }
}

} // namespace

T_DISPLAYITEM::Bound T_DISPLAYITEM::Extent() const {
    if (!Section || !Section->Part)
        return Bound{0.0f, 0.0f, 0.0f};
    const Bound body = bodyExtent(*Section);
    if (body.R < 0 || !Section->Part->HasSilkscreen())
        return body;
    // The box round the body's circle and the silkscreen's.
    double uLow = body.U - body.R;
    double uHigh = body.U + body.R;
    double vLow = body.V - body.R;
    double vHigh = body.V + body.R;
    forSilkscreenCircles(*Section, [&](const SilkCircle& c) {
        uLow = std::min(uLow, c.u - c.r);
        uHigh = std::max(uHigh, c.u + c.r);
        vLow = std::min(vLow, c.v - c.r);
        vHigh = std::max(vHigh, c.v + c.r);
    });
    const Bound b = boxBound(uLow, uHigh, vLow, vHigh);
    return std::isfinite(b.U) && std::isfinite(b.V) && std::isfinite(b.R) ? b : Bound{};
}

T_DISPLAYITEM::Bound T_DISPLAYITEM::Bound::OnScreen(float scale, double cosine, double sine) const {
    if (R < 0)
        return *this;
    return Bound{float(scale * (U * cosine - V * sine)), float(scale * (U * sine + V * cosine)),
                 float(R * std::fabs(scale))};
}

T_DISPLAYITEM::Bound T_DISPLAYITEM::ScreenBound(float scale, const TCanvas* measure) const {
    Bound b = Extent().OnScreen(scale, TrigCos(Heading), TrigSin(Heading));
    b.R = float(Widened(b.R, Margin(measure)));
    return b;
}

int T_DISPLAYITEM::HeadingChange() const {
    return Section ? NormalizeHeading(stepOf(*Section).turn) : 0;
}

T_DISPLAYITEM::Frame T_DISPLAYITEM::ScreenFrame(float scale) const {
    return Frame{X, Y, scale, TrigCos(Heading), TrigSin(Heading)};
}

QPoint T_DISPLAYITEM::FramePoint(float scale, double u, double v) const {
    return ScreenFrame(scale).At(u, v);
}

int T_DISPLAYITEM::HitTest(const P_RENDER& R, int px, int py) const {
    if (!Section || !Section->Part)
        return HIT_NONE;
    const L_PARTDEF& p = *Section->Part;
    const double s = R.Scale;
    const double c = TrigCos(Heading);
    const double sn = TrigSin(Heading);
    const bool inner = (Section->Status & SECTION_INNERBORDER) != 0;
    const bool outer = (Section->Status & SECTION_OUTERBORDER) != 0;

    if (p.Type != PART_CURVE) {
        double w = 0.0;
        double l = 0.0;
        if (p.Type == PART_MARKER || p.Type == PART_STRAIGHT) {
            w = p.StraightWidth;
            l = p.StraightLength;
        } else if (p.Type == PART_INTERFACE) {
            w = p.InterfaceWidth1;
            l = p.InterfaceLength;
        } else if (p.Type == PART_FREEFORM) {
            w = p.FreeformWidth;
            l = p.FreeformLength;
        } else {
            return HIT_NONE;
        }
        const double dx = px - double(X);
        const double dy = py - double(Y);
        const double us = dx * c + dy * sn;
        const double vs = -dx * sn + dy * c;
        double umin = 0.0;
        double umax = w;
        if (w < 0.0) {
            umin = w;
            umax = -w;
        }
        if (inner)
            umax += p.InnerBorderWidth;
        if (outer)
            umin -= p.OuterBorderWidth;
        if (us < umin * s || us > umax * s)
            return HIT_NONE;
        if (vs >= 0.0 && vs <= l / 2.0 * s)
            return HIT_FIRSTHALF;
        if (vs > l / 2.0 * s && vs <= l * s)
            return HIT_SECONDHALF;
        return HIT_NONE;
    }

    const bool right = !(Section->Status & SECTION_LEFT);
    const double ri = p.CurveInnerRadius;
    const double ro = p.CurveOuterRadius;
    const int a = NormalizeCurveAngle(p.CurveAngle);
    const double cu = right ? -ri : ro; // centre in the frame, v = 0
    const double cx = X + s * (cu * c);
    const double cy = Y + s * (cu * sn);
    const double dx = px - cx;
    const double dy = py - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double innerRadius = ri - (inner ? p.InnerBorderWidth : 0.0);
    const double outerRadius = ro + (outer ? p.OuterBorderWidth : 0.0);
    if (d < innerRadius * s || d > outerRadius * s)
        return HIT_NONE;

    const double r0 = right ? ri : ro;
    auto angleAt = [&](int k) {
        // Vector from the centre to the frame point at radius r0, table angle k.
        const double fu = (right ? 1.0 : -1.0) * r0 * TrigCos(k);
        const double fv = r0 * TrigSin(k);
        return vectorAngle(s * (fu * c - fv * sn), s * (fu * sn + fv * c));
    };
    double pointAngle = vectorAngle(dx, dy);
    const double startAngle = vectorAngle(X - cx, Y - cy);
    const double endAngle = angleAt(a);
    double middleAngle = angleAt(a / 2);
    double lo = right ? startAngle : endAngle;
    double hi = right ? endAngle : startAngle;
    if (hi < lo) {
        hi += 360.0;
        if (dx >= 0.0)
            pointAngle += 360.0;
    }
    if (middleAngle < lo)
        middleAngle += 360.0;
    if (lo <= pointAngle && pointAngle < middleAngle)
        return right ? HIT_FIRSTHALF : HIT_SECONDHALF;
    if (middleAngle <= pointAngle && pointAngle <= hi)
        return right ? HIT_SECONDHALF : HIT_FIRSTHALF;
    return HIT_NONE;
}
