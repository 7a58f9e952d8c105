/*
 * Keeps a drawing's shapes, and each shape's points, in fixed arrays whose leading entries are
 * live up to a count. Clearing only sets that count to 0. Old contents therefore stay in the
 * slots, and AddShape resets a slot before handing it out again.
 */
#include "model/f_freehand.h"

#include "model/p_render.h"

#include <cstdlib>

void F_SHAPE::Reset() {
    Type = 0;
    PenWidth = 1;
    Colour = clBlack;
    Text.clear();
    TextSize = 0;
    PointCount = 0;
}

F_POINT* F_SHAPE::AddPoint(float x, float y) {
    if (PointCount >= MaxPoints)
        return nullptr;
    F_POINT& p = Points[PointCount++];
    p.X = x;
    p.Y = y;
    return &p;
}

void F_FREEHAND::Clear() {
    ShapeCount = 0;
}

int F_FREEHAND::ShapeIndex(const F_SHAPE* shape) const {
    for (int i = 0; i < ShapeCount; ++i)
        if (&ShapeList[i] == shape)
            return i;
    return -1;
}

F_SHAPE* F_FREEHAND::AddShape() {
    if (ShapeCount >= MaxShapes)
        return nullptr;
    F_SHAPE& s = ShapeList[ShapeCount++];
    s.Reset();
    return &s;
}

bool F_FREEHAND::DeleteShape(const F_SHAPE* shape) {
    const int index = ShapeIndex(shape);
    if (index < 0)
        return false;
    // With shapes A, B, C and index 0, B and C are copied into slots 0 and 1 and the count drops
    // to 2.
    for (int i = index; i + 1 < ShapeCount; ++i)
        ShapeList[i] = ShapeList[i + 1];
    --ShapeCount;
    return true;
}

F_SHAPE* F_FREEHAND::FindShapeAtPoint(const P_RENDER& R, int x, int y) {
    for (int i = 0; i < ShapeCount; ++i)
        if (ShapeList[i].PointAt(R, x, y) >= 0)
            return &ShapeList[i];
    return nullptr;
}

void F_FREEHAND::DrawAll(P_RENDER& R) const {
    for (int i = 0; i < ShapeCount; ++i)
        ShapeList[i].Draw(R, false);
}
