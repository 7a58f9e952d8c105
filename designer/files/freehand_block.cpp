#include "files/freehand_block.h"

#include "files/value_lines.h"
#include "model/f_freehand.h"

#include <algorithm>

namespace {

// What a block held beyond the drawing's limits. The point count is wide:
// several shapes of a damaged file may each claim billions of points.
struct Beyond {
    int shapes = 0;
    qint64 points = 0;
    int penWidths = 0;
};

// Reads one shape's values; points beyond the shape's capacity are read and
// counted so that the values after them stay in step.
void readShape(ValueLineReader& f, F_SHAPE& s, Beyond& beyond) {
    s.Reset();
    s.Type = f.readInt();
    s.Colour = TColor(f.readInt());
    const int width = f.readInt();
    s.PenWidth = std::clamp(width, F_SHAPE::MinPenWidth, F_SHAPE::MaxPenWidth);
    if (s.PenWidth != width)
        ++beyond.penWidths;
    if (s.Type == SHAPE_TEXT) {
        s.Text = f.readString();
        s.TextSize = f.readInt();
    }
    const int count = f.readInt();
    for (int j = 0; j < count; ++j) {
        if (j >= F_SHAPE::MaxPoints && f.atEnd()) {
            beyond.points += count - j;
            break;
        }
        const float x = f.readFloat();
        const float y = f.readFloat();
        if (!s.AddPoint(x, y))
            ++beyond.points;
    }
}

} // namespace

QString ReadFreehandBlock(F_FREEHAND& drawing, ValueLineReader& f) {
    drawing.ShapeCount = 0;
    const int count = f.readInt();
    Beyond beyond;
    F_SHAPE surplus;
    for (int i = 0; i < count; ++i) {
        F_SHAPE* s = drawing.AddShape();
        if (!s) {
            if (f.atEnd()) {
                beyond.shapes += count - i;
                break;
            }
            readShape(f, surplus, beyond);
            ++beyond.shapes;
            continue;
        }
        readShape(f, *s, beyond);
    }
    QString error;
    if (beyond.shapes > 0)
        error += QStringLiteral("Too many shapes in a drawing (max %1): %2 dropped! ")
                     .arg(F_FREEHAND::MaxShapes)
                     .arg(beyond.shapes);
    if (beyond.points > 0)
        error += QStringLiteral("Too many points in a shape (max %1): %2 dropped! ")
                     .arg(F_SHAPE::MaxPoints)
                     .arg(beyond.points);
    if (beyond.penWidths > 0)
        error += QStringLiteral("Pen width out of range (%1 to %2) in file %3: %4 shape(s) set "
                                "to the nearest width! ")
                     .arg(F_SHAPE::MinPenWidth)
                     .arg(F_SHAPE::MaxPenWidth)
                     .arg(f.fileName())
                     .arg(beyond.penWidths);
    return error.trimmed();
}

void WriteFreehandBlock(const F_FREEHAND& drawing, ValueLineWriter& f) {
    f.comment("# FREEHAND");
    f.comment("#");
    f.comment("# Number of SHAPES");
    f.writeInt(drawing.ShapeCount);
    for (int i = 0; i < drawing.ShapeCount; ++i) {
        const F_SHAPE& s = drawing.ShapeList[i];
        f.comment("# Shape");
        f.writeInt(s.Type);
        f.comment("# Color");
        f.writeInt(int(s.Colour));
        f.comment("# Penwidth");
        f.writeInt(s.PenWidth);
        if (s.Type == SHAPE_TEXT) {
            f.comment("# Text");
            f.writeString(s.Text);
            f.comment("# Text size");
            f.writeInt(s.TextSize);
        }
        f.comment("# Num of points");
        f.writeInt(s.PointCount);
        for (int j = 0; j < s.PointCount; ++j) {
            f.comment("# x");
            f.writeReal(s.Points[j].X);
            f.comment("# y");
            f.writeReal(s.Points[j].Y);
        }
    }
}
