#pragma once

#include "common/colour.h"

#include <QPoint>

#include "model/f_shape.h"
#include "model/p_render.h"
#include <vector>

class CanvasControl;
class F_FREEHAND;
class TCanvas;
class ViewSet;

// What the three views share: canvas, zoom, pan, switches, grid spacing,
// the render context and the freehand state.
class P_PANEL {
public:
    P_PANEL() { Reset(); }
    void Reset();

    void ClearCanvas();
    void DrawRuler();
    void DrawGrid();
    // The columns and rows of the grid's dots (each dot at one of each), as
    // DrawGrid places them; both empty when the spacing is unusable.
    void GridDots(std::vector<int>& xs, std::vector<int>& ys) const;
    // Where the grid's red cross marks the origin.
    QPoint OriginCross() const;

    // The units of the rulers and grid come from the set of views.
    bool Metric() const;

    ViewSet* Views = nullptr; // the set it belongs to, for the units and the other views
    CanvasControl* Control;
    TCanvas* Canvas;
    float Zoom; // pixels per centimetre
    float OffsetX;
    float OffsetY;
    int ClientWidth;
    int ClientHeight;
    int CentreX;
    int CentreY;
    bool Filled;
    bool Ruler;
    bool Grid;
    bool ShowPoints;
    bool OutOfStock;
    bool ShowPartCodes;
    float GridX; // cm when metric, else inches
    float GridY;
    P_RENDER Render;
    F_FREEHAND* Shapes;
    F_SHAPE* SelectedShape;
    int SelectedPoint;
    F_SHAPE ShapeBackup;
    TColor Colour; // colour of new shapes
    int PenWidth;
    // Counts the drawings that start from a clear canvas, so that a ghost
    // drawn by exclusive-or knows whether it is still on the canvas.
    unsigned Redraws = 0;

    // Sets ClientWidth/Height and the centre from a control size.
    void SetClientSize(int width, int height);

    // The view's one screen/world mapping: world centimetres to canvas
    // pixels and back, through the centre, the pan offset and the zoom.
    // Every tool, painter and ruler goes through these.
    float OriginX() const { return CentreX + OffsetX; } // screen x of world x 0
    float OriginY() const { return CentreY + OffsetY; }
    float ScreenX(float worldX) const { return OriginX() + worldX * Zoom; }
    float ScreenY(float worldY) const { return OriginY() + worldY * Zoom; }
    float WorldX(double screenX) const { return float((screenX - CentreX - OffsetX) / Zoom); }
    float WorldY(double screenY) const { return float((screenY - CentreY - OffsetY) / Zoom); }

    // Moves the picture by whole pixels.
    void PanBy(int dx, int dy);
    // Takes the zoom and pans so that the point under the canvas pixel
    // (x, y) stays there, to the nearest whole pixel of pan.
    void ZoomAt(float zoom, int x, int y);
    // The pixels one wheel notch pans a view of the given extent: a tenth,
    // so that the eye can follow the picture; at least one.
    static int WheelPanStep(int extent);
};
