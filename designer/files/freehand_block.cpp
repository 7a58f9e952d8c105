#include "files/freehand_block.h"

#include "common/cp1252.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/f_freehand.h"
#include "model/numeric.h"

#include <algorithm>

namespace {

// What a block held beyond the drawing's limits. The point count is wide:
// several shapes of a damaged file may each claim billions of points.
struct Beyond {
    int shapes = 0;
    qint64 points = 0;
    int penWidths = 0;
    int farShapes = 0;   // shapes with a point out of range
    QByteArray farValue; // the first such value as the file holds it
};

// How a shape's reading ended.
enum class ShapeRead { Whole, FarPoint, FileEnded };

// Reads one shape's values; points beyond the shape's capacity, and those
// after a point out of range, are read so that the values after them stay
// in step. When the file ends, the shape keeps the points read whole.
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
    const int count = f.readInt();
    if (f.ranOut())
        return ShapeRead::FileEnded;
    if (s.PenWidth != width)
        ++beyond.penWidths;
    bool far = false;
    // Notes the first coordinate out of range as the file holds it (a value
    // read past the end is none of the file's).
    auto noteFar = [&](double v) {
        if (far || isDrawableCoordinate(v) || f.ranOut())
            return;
        far = true;
        if (beyond.farValue.isEmpty())
            beyond.farValue = f.line();
    };
    for (int j = 0; j < count; ++j) {
        const double x = f.readReal();
        noteFar(x);
        const double y = f.readReal();
        noteFar(y);
        if (f.ranOut())
            break;
        if (!far && !s.AddPoint(float(x), float(y)))
            ++beyond.points;
    }
    if (far) {
        ++beyond.farShapes;
        return ShapeRead::FarPoint;
    }
    return f.ranOut() ? ShapeRead::FileEnded : ShapeRead::Whole;
}

QString beyondText(const Beyond& beyond, const QString& fileName) {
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
                     .arg(fileName)
                     .arg(beyond.penWidths);
    if (beyond.farShapes > 0)
        error += QStringLiteral("Point out of range in file %1 (\"%2\"): %3 shape(s) left out! ")
                     .arg(fileName, PrintableExcerpt(fromUtf8OrCp1252(beyond.farValue)))
                     .arg(beyond.farShapes);
    return error.trimmed();
}

} // namespace

QString ReadFreehandBlock(F_FREEHAND& drawing, ValueLineReader& f) {
    drawing.ShapeCount = 0;
    const int count = f.readInt();
    Beyond beyond;
    F_SHAPE surplus;
    for (int i = 0; i < count && !f.ranOut(); ++i) {
        F_SHAPE* s = drawing.AddShape();
        const ShapeRead read = readShape(f, s ? *s : surplus, beyond);
        if (!s && read == ShapeRead::Whole)
            ++beyond.shapes;
        // A shape cut before its first point, or with a point no view can
        // draw, is left out: nothing is made up.
        if (s &&
            (read == ShapeRead::FarPoint || (read == ShapeRead::FileEnded && s->PointCount == 0)))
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
