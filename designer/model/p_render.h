#pragma once

#include "common/colour.h"

#include <QPoint>

#include <vector>

class TCanvas;
class F_SHAPE;
class T_TRACK;

// Points of the polygon or polyline being drawn, filled before each one. A
// copy of a render context starts with scratch of its own.
class PointScratch {
public:
    PointScratch() = default;
    PointScratch(const PointScratch&) {}
    PointScratch& operator=(const PointScratch&) { return *this; }

    // Room for `size` points, kept from call to call.
    QPoint* Take(int size) {
        if (int(m_points.size()) < size)
            m_points.resize(std::size_t(size));
        return m_points.data();
    }

private:
    std::vector<QPoint> m_points;
};

// The render context every drawing routine reads: where and how to draw.
// Drawing writes back the bounding box of the last section drawn, and a
// silkscreen leaves Origin and Rotation at the section's frame.
class P_RENDER {
public:
    P_RENDER() { Reset(); }
    void Reset();

    float Scale; // pixels per centimetre
    // Screen point of world point 0 (freehand shapes; a silkscreen's
    // origin), to the precision of the sections' places.
    double OriginX;
    double OriginY;
    int Rotation;                  // rotation of freehand shapes, quarter degrees
    bool ShowPoints;               // draw point markers of shapes
    bool Filled;                   // filled drawing, else outlines
    bool Printing;                 // drawing goes to the printer
    TCanvas* Canvas;               // where to draw
    TColor Colour;                 // colour of unselected sections
    TColor HighlightColour;        // selected sections and the highlighted shape
    const F_SHAPE* HighlightShape; // the shape drawn in the highlight colour
    const T_TRACK* SelectedTrack;  // track whose SelectFirst..SelectLast are highlighted
    int SelectFirst;
    int SelectLast;
    bool MeasureOnly;   // compute the bounding box, draw nothing
    bool ShowPartCodes; // write part codes on sections
    int BoundsLeft;     // bounding box in pixels of the last section drawn
    int BoundsTop;
    int BoundsRight;
    int BoundsBottom;

    // The application's monochrome printing option, copied here by whoever
    // starts printing so that drawing needs no application object. Mono print
    // means Printing and PrintMono both set.
    bool PrintMono;
    bool MonoPrint() const { return Printing && PrintMono; }

    PointScratch Scratch;
};
