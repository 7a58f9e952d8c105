#pragma once

#include "model/f_shape.h"

#include <QString>
#include <array>

class P_RENDER;

// A freehand drawing: the design sketch, the room outline or a part's
// silkscreen. Shapes are kept by value in drawing order.
class F_FREEHAND {
public:
    static constexpr int MaxShapes = 128;

    F_FREEHAND() { Clear(); }
    void Clear();

    int ShapeIndex(const F_SHAPE* shape) const;
    // None (nullptr) at 128 shapes; otherwise the next slot, reset.
    F_SHAPE* AddShape();
    // Later shapes move down one slot (by value: pointers to them shift).
    [[nodiscard]] bool DeleteShape(const F_SHAPE* shape);
    // The first shape with a point within 3 pixels of (x, y).
    F_SHAPE* FindShapeAtPoint(const P_RENDER& R, int x, int y);
    void DrawAll(P_RENDER& R) const;

    int ShapeCount;
    std::array<F_SHAPE, MaxShapes> ShapeList;
};
