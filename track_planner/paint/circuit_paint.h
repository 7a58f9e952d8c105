#pragma once

#include <QImage>

#include <array>
#include <cstdint>

class TCanvas;
class TCircuit;

// Pictures the circuit drawing uses; the program owns them.
struct CircuitPictures {
    // The template drawn under the circuit when its ShowTemplate is set;
    // a null image (none loaded, or the file could not be read) draws none.
    QImage templateBitmap;
    // The emblem drawn at (40, 40) pixels, white see-through.
    QImage emblem;
    // Icon pictures: kinds 1..5 at indexes 0..4, the same selected at 5..9.
    // Missing ones are left out.
    std::array<QImage, 10> icons;
};

struct CircuitPaintResult {
    // ShowTemplate is set but there was no template picture to draw; the
    // caller may tell the user (the drawing simply has no template).
    bool templateMissing = false;
};

// Size in pixels of the drawing of a work area: rnd(mm / zoom) each way;
// an empty size for a zoom that is not a positive number.
QSize CircuitDrawingSize(const TCircuit& circuit, int workWidth, int workHeight);

// Draws the whole circuit drawing on the canvas, layer by layer: board,
// template, caption (printout only), emblem, grid and frame, shadows,
// pieces with the open-end covers and the insertion mark, single-racing
// islands, the work-area cut-out and the icons.
//
// workWidth and workHeight are the work area in millimetres (WorkWidth,
// WorkHeight); mode is 0 for the screen and 1 for a printout (white board,
// grey grid and shadows, caption below the area). The circuit is not
// changed; the canvas keeps the pen, brush and font of the last layer.
CircuitPaintResult PaintCircuit(const TCircuit& circuit, TCanvas& canvas, int workWidth,
                                int workHeight, std::uint8_t mode, const CircuitPictures& pictures);

// The screen drawing in a fresh image of CircuitDrawingSize (at least
// 1 x 1 pixel), as the main window shows it.
QImage PaintCircuitImage(const TCircuit& circuit, int workWidth, int workHeight,
                         const CircuitPictures& pictures, CircuitPaintResult* result = nullptr);
