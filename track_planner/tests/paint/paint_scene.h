#pragma once

#include "common/canvas.h"
#include "model/circuit.h"
#include "paint/circuit_paint.h"
#include "paint/track_paint.h"

#include <QImage>

#include <initializer_list>
#include <utility>

// A small circuit laid out at a chosen spot, painted into an image; probes
// take world millimetres so that tests read like the geometry.
struct PaintScene {
    TCircuit circuit;

    explicit PaintScene(int detail, double zoom = 2.0, int lanes = 1) : circuit(0, 0) {
        circuit.DetailLevel = detail;
        circuit.Zoom = zoom;
        circuit.LaneFactor = std::uint8_t(lanes);
        circuit.StartX = 100;
        circuit.StartY = 200;
    }

    TTrack& add(int type, int mirror = 0, int brand = BrandNinco) {
        circuit.AppendPiece(std::uint8_t(type), std::uint8_t(mirror), std::uint8_t(brand));
        circuit.Relayout(0);
        return circuit.LastPiece();
    }

    // Re-lays out after the test changed piece fields (borders, flags).
    void refresh() {
        for (int i = 1; i <= circuit.Count(); ++i)
            circuit.Piece(i).ComputeOutline(circuit);
        circuit.Relayout(0);
    }

    // Every piece's Paint on a white image.
    QImage paintPieces(int width = 400, int height = 400) {
        refresh();
        QImage image = TCanvas::createImage(width, height);
        TCanvas canvas(&image);
        for (int i = 1; i <= circuit.Count(); ++i)
            Paint(circuit.Piece(i), circuit, canvas, 0);
        return image;
    }

    QImage paintShadows(int width = 400, int height = 400, std::uint8_t mode = 0) {
        refresh();
        QImage image = TCanvas::createImage(width, height);
        TCanvas canvas(&image);
        for (int i = 1; i <= circuit.Count(); ++i)
            PaintShadow(circuit.Piece(i), circuit, canvas, mode);
        return image;
    }

    QPoint px(double xMm, double yMm) const {
        return {int(std::nearbyint(xMm / circuit.Zoom)), int(std::nearbyint(yMm / circuit.Zoom))};
    }

    TColor at(const QImage& image, double xMm, double yMm) const {
        const QPoint p = px(xMm, yMm);
        return TCanvas::pixel(image, p.x(), p.y());
    }
};

// Number of pixels of one colour in an image (or in a rectangle of it).
inline int countColour(const QImage& image, TColor colour, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += TCanvas::pixel(image, x, y) == colour;
    return n;
}

// Whether a colour lies within one pixel of a point.
inline bool near(const QImage& image, QPoint p, TColor colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (TCanvas::pixel(image, p.x() + dx, p.y() + dy) == colour)
                return true;
    return false;
}

// Number of separate runs of a colour along a row or column of pixels.
inline int runsOf(const QImage& image, TColor colour, QPoint from, QPoint step, int count) {
    int runs = 0;
    bool inside = false;
    QPoint p = from;
    for (int i = 0; i < count; ++i, p += step) {
        const bool hit = TCanvas::pixel(image, p.x(), p.y()) == colour;
        runs += hit && !inside;
        inside = hit;
    }
    return runs;
}
