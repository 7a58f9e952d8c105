#pragma once

#include "common/colour.h"
#include "model/f_shape.h"
#include "model/p_render.h"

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
};
