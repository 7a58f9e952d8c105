#pragma once

#include <QPoint>
#include <QPointF>

#include "model/rounding.h"

// The one mapping between the drawing's pixels and the work area's
// millimetres: pixel (x, y) is the world point (x * Zoom, y * Zoom), and a
// world point is drawn at its coordinates divided by Zoom, rounded halves to
// even. The drawing, its marks, the rulers and every mouse command use it.
struct DrawingMapping {
    double Zoom = 1;

    double ToMm(int pixels) const { return pixels * Zoom; }
    // The world point in whole millimetres, as the hit tests take it.
    QPoint ToWorldMm(QPoint pixel) const { return {rnd(pixel.x() * Zoom), rnd(pixel.y() * Zoom)}; }
    int ToPixel(double mm) const { return rnd(mm / Zoom); }
    QPoint ToPixel(QPointF mm) const { return {ToPixel(mm.x()), ToPixel(mm.y())}; }
    // Whole centimetres of a pixel distance.
    int ToCm(double pixels) const { return rnd(pixels * Zoom / 10); }
};

// Width of a ruler in pixels; with rulers shown the drawing starts this far
// right and down.
constexpr int RulerSize = 16;
