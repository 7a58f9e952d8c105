/*
 * Turns a piece's world points, in millimetres, into the pixel shapes the painters draw. A
 * PieceFrame reads zoom, lane factor and detail from the circuit once, then maps a cross-section
 * and a fraction to a pixel by interpolating first and rounding last. The free functions build
 * barrier lines and border shapes, reject pieces with far-off pixels and choose the shadow colour.
 */
#include "paint/piece_geometry.h"

#include "model/circuit.h"
#include "model/rounding.h"

int pixels(double mm, double zoom) {
    return rnd(mm / zoom);
}

// Keeps a reference to the track, so the frame must not outlive it. The lane factor is raised to
// at least 1 because painters divide by it, and it must stay declared before ninco, which is
// computed from it.
PieceFrame::PieceFrame(const TTrack& t, const TCircuit& circuit)
    : track(t), zoom(circuit.Zoom), laneFactor(qMax(1, int(circuit.LaneFactor))),
      detail(circuit.DetailLevel), selected(t.Selected != 0), ninco(t.IsNinco(laneFactor)) {}

// Fractions below 0 or above 1 extend the line past the edges, which barrierLine relies on.
QPointF PieceFrame::world(int k, double f) const {
    const QPointF a = track.WorldPoints[k];
    const QPointF b = track.WorldPoints[19 - k];
    return a + (b - a) * f;
}

QPoint PieceFrame::pixel(QPointF mm) const {
    return {rnd(mm.x() / zoom), rnd(mm.y() / zoom)};
}

std::vector<QPoint> PieceFrame::along(double f) const {
    std::vector<QPoint> out;
    out.reserve(9);
    for (int k = 1; k <= 9; ++k)
        out.push_back(at(k, f));
    return out;
}

bool isArcType(int t) {
    return t == StandardCurve || t == InnerCurve || t == OuterCurve || t == SuperOuterCurve ||
           t == AdaptationChicane;
}

std::vector<QPoint> barrierLine(const PieceFrame& frame, bool outerSide) {
    const TTrack& t = frame.track;
    const double w = t.Width;
    // With a width of 180 this gives -0.111 beyond edge A or 1.111 beyond edge B. A zero width
    // falls back to edge A instead of dividing by zero.
    const bool edgeA = outerSide == frame.outerIsEdgeA();
    // Fraction of the cross-section 20 mm beyond the chosen edge.
    const double f = w == 0 ? 0 : (edgeA ? -20.0 / w : (w + 20.0) / w);
    std::vector<QPoint> out;
    if (isCurveType(t.TrackType)) {
        out = frame.along(f);
    } else {
        out.push_back(frame.at(1, f));
        out.push_back(frame.at(9, f));
    }
    return out;
}

std::vector<QPoint> scxWedge(const ScreenOutline& b, bool halfB) {
    if (halfB)
        return {b[1], b[9], b[17], b[18]};
    return {b[9], b[1], b[11], b[10]};
}

std::vector<QPoint> borderPolygon(const ScreenOutline& border) {
    // Outline points are numbered from 1, so element 0 is skipped.
    return std::vector<QPoint>(border.begin() + 1, border.end());
}

namespace {

bool inRange(const ScreenOutline& points) {
    for (int k = 1; k <= OutlinePointCount; ++k) {
        const QPoint p = points[k];
        if (p.x() < -DrawingRange || p.x() > DrawingRange || p.y() < -DrawingRange ||
            p.y() > DrawingRange)
            return false;
    }
    return true;
}

} // namespace

bool withinDrawingRange(const TTrack& track) {
    return inRange(track.ScreenPoints) && inRange(track.InnerBorderPoints) &&
           inRange(track.OuterBorderPoints);
}

Colour shadowColour(const TCircuit& circuit, int mode) {
    if (circuit.BoardColour == BoardWhite || circuit.ShowTemplate || mode != 0)
        return 0x7F7F7F;
    // Subtracted as one number, as the board colours were chosen for.
    return Colour(circuit.BoardColour - 0x505050) & 0xFFFFFF;
}
