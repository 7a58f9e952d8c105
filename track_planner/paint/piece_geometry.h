#pragma once

#include "model/colour.h"
#include "model/track.h"

#include <QPoint>
#include <QPointF>
#include <vector>

class TCircuit;

// Pixel width of a length in millimetres at a zoom: rnd(mm / zoom).
int pixels(double mm, double zoom);

// One piece seen by the painters: cross-sections, fractions and the
// conversion from millimetres to pixels at the circuit's zoom.
//
// Cross-section k (1..9) runs from world point k on edge A to world point
// 19 - k on edge B; fraction 0 is edge A, 1 is edge B.
class PieceFrame {
public:
    PieceFrame(const TTrack& track, const TCircuit& circuit);

    const TTrack& track;
    double zoom;
    int laneFactor;
    int detail;
    bool selected;
    // Brand as the border and barrier layers see it (Width / lanes = 180).
    bool ninco;

    QPointF world(int k, double f) const;
    QPoint pixel(QPointF mm) const;
    QPoint at(int k, double f) const { return pixel(world(k, f)); }
    int p(double mm) const { return pixels(mm, zoom); }
    // Points at fraction f on cross-sections 1..9.
    std::vector<QPoint> along(double f) const;

    // Edge A is the outer edge of a right-hand curve (and of straights with
    // Mirror 0); edge B is the outer one with Mirror 1.
    bool outerIsEdgeA() const { return track.Mirror == 0; }
};

bool isArcType(int trackType); // curves drawn through their nine sections: 3, 4, 5, 6, 8

// The crash barrier 20 mm outside one side, in pixels: nine points on
// curves, the start and end point otherwise.
std::vector<QPoint> barrierLine(const PieceFrame& frame, bool outerSide);

// An SCX half border's four-point wedge taken from a border polygon: the
// first half (halfB) or the second half. The first corner lies on the track
// edge where the wedge is full width.
std::vector<QPoint> scxWedge(const ScreenOutline& border, bool halfB);

// The border polygon (18 points) as a plain list.
std::vector<QPoint> borderPolygon(const ScreenOutline& border);

// Pixel coordinates a painter takes: far beyond the largest drawing (a
// printed page at a fine zoom), well within the rasteriser's fixed-point
// range.
constexpr int DrawingRange = 1 << 22;

// Whether the piece's pixels lie where a painter can draw them. Pieces far
// beyond that (only a damaged file puts them there) are left out: they could
// never be seen and the rasteriser cannot take such coordinates.
bool withinDrawingRange(const TTrack& track);

// Shadow colour for a board, a template and the output mode.
Colour shadowColour(const TCircuit& circuit, int mode);
