#include "files/freehand_block.h"

#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/f_freehand.h"
#include "model/numeric.h"

#include <algorithm>

namespace {

// What a block held beyond the shapes' limits.
struct Beyond {
    int penWidths = 0;
    int farShapes = 0;   // shapes with a point out of range
    QByteArray farValue; // the first such value as the file holds it
};

// How a shape's reading ended.
enum class ShapeRead { Whole, FarPoint, Stopped };

// Reads one shape's values; the points after one out of range are read so
// that the values after them stay in step.
ShapeRead readShape(ValueLineReader& f, F_SHAPE& s, Beyond& beyond) {
    s.Reset();
    s.Type = f.readInt();
    s.Colour = TColor(f.readInt());
    const int width = f.readInt();
    s.PenWidth = std::clamp(width, F_SHAPE::MinPenWidth, F_SHAPE::MaxPenWidth);
    if (s.Type == SHAPE_TEXT) {
        s.Text = f.readString();
        s.TextSize = f.readInt();
    }
    const int count = f.readCount(F_SHAPE::MaxPoints);
    QByteArray far; // the first coordinate out of range, as the file holds it
    for (int j = 0; j < count && !f.stopped(); ++j) {
        const float x = f.readCoordinate(far);
        const float y = f.readCoordinate(far);
        if (far.isEmpty())
            (void)s.AddPoint(x, y); // at most MaxPoints are read
    }
    if (f.stopped())
        return ShapeRead::Stopped;
    if (!far.isEmpty()) {
        if (beyond.farShapes++ == 0)
            beyond.farValue = far;
        return ShapeRead::FarPoint;
    }
    if (s.PenWidth != width)
        ++beyond.penWidths;
    return ShapeRead::Whole;
}

QString beyondText(const Beyond& beyond, const QString& fileName) {
    QString error;
    if (beyond.penWidths > 0)
        error += QStringLiteral("Pen width out of range (%1 to %2) in file %3: %4 shape(s) set "
                                "to the nearest width! ")
                     .arg(F_SHAPE::MinPenWidth)
                     .arg(F_SHAPE::MaxPenWidth)
                     .arg(fileName)
                     .arg(beyond.penWidths);
    if (beyond.farShapes > 0)
        error += PointOutOfRangeText(fileName, beyond.farValue, beyond.farShapes);
    return error.trimmed();
}

} // namespace

QString ReadFreehandBlock(F_FREEHAND& drawing, ValueLineReader& f) {
    drawing.ShapeCount = 0;
    const int count = f.readCount(F_FREEHAND::MaxShapes);
    Beyond beyond;
    for (int i = 0; i < count && !f.stopped(); ++i) {
        F_SHAPE* s = drawing.AddShape(); // at most MaxShapes are read
        if (!s)
            break;
        // A shape cut short by the file's end or damage, or with a point no
        // view can draw, is left out whole: nothing is made up.
        if (readShape(f, *s, beyond) != ShapeRead::Whole)
            (void)drawing.DeleteShape(s);
    }
    return beyondText(beyond, f.fileName());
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
