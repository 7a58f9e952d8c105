#pragma once

#include "model/f_shape.h"

#include <QString>
#include <array>

class P_RENDER;
class ValueLineReader;
class ValueLineWriter;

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
    bool DeleteShape(const F_SHAPE* shape);
    // The first shape with a point within 3 pixels of (x, y).
    F_SHAPE* FindShapeAtPoint(const P_RENDER& R, int x, int y);
    void DrawAll(P_RENDER& R) const;

    // Reads one freehand block, replacing the shapes. Returns an error text,
    // empty unless shapes or points beyond the capacities had to be dropped
    // or pen widths beyond the shape's limits were brought within them.
    [[nodiscard]] QString Load(ValueLineReader& file);
    // Writes the drawing as one freehand block.
    void Save(ValueLineWriter& file) const;

    int ShapeCount;
    std::array<F_SHAPE, MaxShapes> ShapeList;
};
