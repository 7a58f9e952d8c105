#pragma once

#include "common/colour.h"

#include <QPoint>
#include <QString>
#include <array>

class P_RENDER;

enum ShapeType {
    SHAPE_TEXT = 1,
    SHAPE_POLYLINE = 2,
    SHAPE_POLYGON = 3,
    SHAPE_ELLIPSE = 4,
    SHAPE_RECTANGLE = 6,
    SHAPE_FILLEDRECTANGLE = 7,
};

// A point of a freehand shape, in centimetres.
struct F_POINT {
    float X = 0.0f;
    float Y = 0.0f;
};

// One shape of a freehand drawing: up to 32 points in centimetres.
class F_SHAPE {
public:
    static constexpr int MaxPoints = 32;
    // The pen widths the pen-width dialog's four characters can give; the
    // readers keep a shape from a file within them.
    static constexpr int MinPenWidth = -999;
    static constexpr int MaxPenWidth = 9999;

    F_SHAPE() { Reset(); }
    void Reset();

    // None (nullptr) at 32 points.
    F_POINT* AddPoint(float x, float y);
    // The first point within 3 pixels of (x, y) on screen, unmirrored; -1 if none.
    int PointAt(const P_RENDER& R, int x, int y) const;
    void Draw(P_RENDER& R, bool mirror) const;
    // Draws as if the shape's colour were the given one (a silkscreen's black
    // stands for the colour of the section it lies on).
    void DrawAs(P_RENDER& R, bool mirror, TColor colour) const;
    // Screen position of point i, unrotated by the mirror.
    QPoint ScreenPoint(const P_RENDER& R, int i, bool mirror) const;

    int Type;
    int PenWidth;
    TColor Colour;
    QString Text;
    int TextSize; // points
    int PointCount;
    std::array<F_POINT, MaxPoints> Points;
};
