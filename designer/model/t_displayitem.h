#pragma once

#include "common/colour.h"
#include "model/numeric.h"

#include <QPoint>

class P_RENDER;
class TCanvas;
struct T_SECTION;

enum HitResult {
    HIT_NONE = 0,
    HIT_FIRSTHALF = 1,
    HIT_SECONDHALF = 2,
};

// A section placed at its start pose (screen pixels, or centimetres at scale
// 1 and origin 0) with the colour it is drawn in. The place is the origin
// plus the offset from it, exactly, so that moving the origin by whole
// pixels moves every point drawn by as many.
struct T_DISPLAYITEM {
    double X = 0.0;
    double Y = 0.0;
    int Heading = 0; // quarter degrees
    TColor Colour = clBlack;
    const T_SECTION* Section = nullptr;
    // ScreenReach() at the scale the display list places the item with,
    // noted then, so that the check for sections beside the canvas need
    // not work it out on each redraw; NoReach when not noted.
    static constexpr float NoReach = -2.0f;
    float PlacedReach = NoReach;
    // The start from the origin, noted by the display list when it places
    // the item: X and Y are the origin plus these.
    float FromOriginX = 0.0f;
    float FromOriginY = 0.0f;
    // ScreenBound(), noted by the display list when it places the item;
    // a radius of NoReach when not noted.
    float PlacedBoundX = 0.0f;
    float PlacedBoundY = 0.0f;
    float PlacedBoundR = NoReach;
    // A circle in the section's frame (u across, v along, centimetres)
    // that holds everything it draws: much tighter than the reach from the
    // start. Negative radius when that cannot be told.
    struct Bound {
        Bound() = default;
        Bound(float u, float v, float r) : U(u), V(v), R(r) {}
        // The same circle on screen, the frame turned by the cosine and
        // sine of the heading and scaled (the centre from the start).
        Bound OnScreen(float scale, double cosine, double sine) const;
        float U = 0.0f;
        float V = 0.0f;
        float R = NoReach;
    };
    // Extent() on screen, widened by Margin(): the centre from the start and
    // the radius, in pixels (a negative radius when unknown).
    Bound ScreenBound(float scale, const TCanvas* measure = nullptr) const;

    // Moves the pose from this section's start to the next section's start.
    void Advance(float& x, float& y, int& heading, float scale) const;
    void Advance(double& x, double& y, int& heading, float scale) const;
    // Heading change of this section (quarter degrees, 0..1439).
    int HeadingChange() const;

    void Draw(P_RENDER& R) const;
    void DrawCurve(P_RENDER& R) const;
    void DrawStraight(P_RENDER& R) const;
    void DrawInterface(P_RENDER& R) const;
    void DrawFreeform(P_RENDER& R) const;
    void DrawStartMarker(P_RENDER& R) const;
    void DrawSilkscreen(P_RENDER& R, bool mirror, float offset) const;

    // A distance in centimetres from the start that no point the section
    // draws from goes beyond (borders and silkscreen included); negative when
    // that cannot be told (a part of no known type).
    double Reach() const;
    Bound Extent() const;
    // Pixels that the silkscreen's pens and texts may reach beyond its
    // points, whatever the zoom: texts are measured on the given canvas,
    // and without one the margin of a silkscreen with text is unknown
    // (negative). 0 without a silkscreen.
    int Margin(const TCanvas* measure) const;
    // Reach() on screen at the scale, widened by Margin(); negative when
    // either is unknown.
    double ScreenReach(float scale, const TCanvas* measure = nullptr) const;
    // The same with the margin worked out already.
    double ScreenReach(float scale, int margin) const;
    // Pixels widened by a margin; negative when either is unknown.
    static double Widened(double pixels, int margin);

    // HIT_NONE, HIT_FIRSTHALF or HIT_SECONDHALF for a screen point.
    int HitTest(const P_RENDER& R, int px, int py) const;

    // The section's frame on screen, its heading's cosine and sine looked
    // up once for many points.
    struct Frame {
        double X;
        double Y;
        double Scale;
        double Cos;
        double Sin;
        // Screen point of the frame point (u, v), truncated. Inline: a
        // redraw asks for it about a million times.
        QPoint At(double u, double v) const {
            return QPoint(screenCoord(X + Scale * (u * Cos - v * Sin)),
                          screenCoord(Y + Scale * (u * Sin + v * Cos)));
        }
    };
    Frame ScreenFrame(float scale) const;
    // Screen point of the frame point (u, v), truncated.
    QPoint FramePoint(float scale, double u, double v) const;
};
