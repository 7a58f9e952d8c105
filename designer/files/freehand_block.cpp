#include "files/value_lines.h"
#include "model/f_freehand.h"

namespace {

// Reads one shape's values; points beyond the shape's capacity are read and
// counted so that the values after them stay in step. The count is wide:
// several shapes of a damaged file may each claim billions of points.
void readShape(ValueLineReader& f, F_SHAPE& s, qint64& droppedPoints) {
    s.Reset();
    s.Type = f.readInt();
    s.Colour = TColor(f.readInt());
    s.PenWidth = f.readInt();
    if (s.Type == SHAPE_TEXT) {
        s.Text = f.readString();
        s.TextSize = f.readInt();
    }
    const int count = f.readInt();
    for (int j = 0; j < count; ++j) {
        if (j >= F_SHAPE::MaxPoints && f.atEnd()) {
            droppedPoints += count - j;
            break;
        }
        const float x = f.readFloat();
        const float y = f.readFloat();
        if (!s.AddPoint(x, y))
            ++droppedPoints;
    }
}

} // namespace

QString F_FREEHAND::Load(ValueLineReader& f) {
    ShapeCount = 0;
    const int count = f.readInt();
    int droppedShapes = 0;
    qint64 droppedPoints = 0;
    F_SHAPE surplus;
    for (int i = 0; i < count; ++i) {
        F_SHAPE* s = AddShape();
        if (!s) {
            if (f.atEnd()) {
                droppedShapes += count - i;
                break;
            }
            readShape(f, surplus, droppedPoints);
            ++droppedShapes;
            continue;
        }
        readShape(f, *s, droppedPoints);
    }
    QString error;
    if (droppedShapes > 0)
        error += QStringLiteral("Too many shapes in a drawing (max %1): %2 dropped! ")
                     .arg(MaxShapes)
                     .arg(droppedShapes);
    if (droppedPoints > 0)
        error += QStringLiteral("Too many points in a shape (max %1): %2 dropped! ")
                     .arg(F_SHAPE::MaxPoints)
                     .arg(droppedPoints);
    return error.trimmed();
}

void F_FREEHAND::Save(ValueLineWriter& f) const {
    f.comment("# FREEHAND");
    f.comment("#");
    f.comment("# Number of SHAPES");
    f.writeInt(ShapeCount);
    for (int i = 0; i < ShapeCount; ++i) {
        const F_SHAPE& s = ShapeList[i];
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
