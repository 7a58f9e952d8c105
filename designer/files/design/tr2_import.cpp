#include "files/design/design_file.h"

#include "common/cp1252.h"
#include "files/design/track_starts.h"
#include "files/file_limits.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "model/numeric.h"
#include "model/trig_tables.h"
#include "model/views/c_plandor.h"

#include <QByteArray>
#include <QStringList>

#include <climits>

namespace {

constexpr double kCmPer256thInch = 2.54 / 256.0;

// Lengths are kept as floats, and judged so: the float may round beyond a
// limit its double stays within.
float tr2Length(int value) {
    return toFloat(value * kCmPer256thInch);
}

// A section line "code letter height" (as "%s %c %d" would read it): the
// first word, the first character after it, and the number after that.
struct Tr2Section {
    QString code;
    char letter = 0;
    int height = 0;
};

Tr2Section parseSectionLine(const QByteArray& line) {
    Tr2Section s;
    const QByteArray text = line.trimmed();
    qsizetype i = 0;
    while (i < text.size() && !QChar::isSpace(uchar(text[i])))
        ++i;
    // Codes are read by the same rule as the library's own.
    s.code = fromUtf8OrCp1252(text.left(i));
    while (i < text.size() && QChar::isSpace(uchar(text[i])))
        ++i;
    if (i < text.size()) {
        s.letter = text[i];
        s.height = parseInt(QByteArrayView(text).sliced(i + 1));
    }
    return s;
}

// What the import left out, for its message.
struct Tr2Notes {
    int droppedShapes = 0; // beyond the sketch's capacity
    int farShapes = 0;     // with a point no view can draw
    QByteArray farValue;
    FarStarts farStarts;
    int droppedTracks = 0;

    void noteFarShape(const QByteArray& value) {
        if (farShapes++ == 0)
            farValue = value;
    }
    QString text(const QString& fileName) const {
        QStringList texts;
        if (droppedShapes > 0)
            texts << QStringLiteral("Too many shapes in a drawing (max %1): %2 dropped!")
                         .arg(F_FREEHAND::MaxShapes)
                         .arg(droppedShapes);
        if (farShapes > 0)
            texts << PointOutOfRangeText(fileName, farValue, farShapes);
        texts << farStarts.text(fileName);
        if (droppedTracks > 0)
            texts << QStringLiteral("The design holds more than %1 tracks: %2 left out!")
                         .arg(T_DESIGN::MaxTracks)
                         .arg(droppedTracks);
        return JoinedMessages(texts);
    }
};

// A point in centimetres.
struct Tr2Point {
    float x = 0;
    float y = 0;
};

// Reads a point written in 1/256 inch; notes in far the first coordinate no
// view can draw, as the file holds it.
Tr2Point readPoint(ValueLineReader& file, QByteArray& far) {
    Tr2Point p;
    p.x = tr2Length(file.readInt());
    file.noteIfFar(p.x, far);
    p.y = tr2Length(file.readInt());
    file.noteIfFar(p.y, far);
    return p;
}

// Adds a shape read whole with its points to the sketch; one cut short by
// the file's end or damage, or with a point out of range, is left out.
void addShape(ValueLineReader& file, F_FREEHAND& sketch, const F_SHAPE& shape,
              const QByteArray& far, Tr2Notes& notes) {
    if (file.stopped())
        return;
    if (!far.isEmpty()) {
        notes.noteFarShape(far);
        return;
    }
    F_SHAPE* added = sketch.AddShape();
    if (!added) {
        ++notes.droppedShapes;
        return;
    }
    *added = shape;
}

void addPoint(F_SHAPE& shape, const Tr2Point& p) {
    // Points beyond the shape's capacity are not added.
    (void)shape.AddPoint(p.x, p.y);
}

// The older format's lines and texts are black, one pixel wide.
F_SHAPE blackShape(int type) {
    F_SHAPE shape;
    shape.Type = type;
    shape.Colour = clBlack;
    shape.PenWidth = 1;
    return shape;
}

void readPolyline(ValueLineReader& file, F_FREEHAND& sketch, Tr2Notes& notes) {
    F_SHAPE shape = blackShape(SHAPE_POLYLINE);
    QByteArray far;
    addPoint(shape, readPoint(file, far));
    const int more = file.readCount(INT_MAX);
    for (int k = 0; k < more && !file.stopped(); ++k)
        addPoint(shape, readPoint(file, far));
    addShape(file, sketch, shape, far, notes);
}

void readText(ValueLineReader& file, F_FREEHAND& sketch, Tr2Notes& notes) {
    F_SHAPE shape = blackShape(SHAPE_TEXT);
    QByteArray far;
    const Tr2Point at = readPoint(file, far);
    shape.Text = file.readString();
    shape.TextSize = file.readInt();
    addPoint(shape, at);
    addShape(file, sketch, shape, far, notes);
}

void readDrawing(ValueLineReader& file, F_FREEHAND& sketch, Tr2Notes& notes) {
    const int polylines = file.readCount(F_FREEHAND::MaxShapes);
    for (int p = 0; p < polylines && !file.stopped(); ++p)
        readPolyline(file, sketch, notes);
    const int texts = file.readCount(F_FREEHAND::MaxShapes);
    for (int t = 0; t < texts && !file.stopped(); ++t)
        readText(file, sketch, notes);
}

// The room as a green rectangle round the origin, from its size in inches.
void readRoom(ValueLineReader& file, F_FREEHAND& sketch, Tr2Notes& notes) {
    F_SHAPE room;
    room.Type = SHAPE_RECTANGLE;
    room.Colour = rgbColour(0, 128, 0);
    room.PenWidth = 2;
    QByteArray far;
    const float halfWidth = toFloat(file.readInt() * 2.54 * 0.5);
    file.noteIfFar(halfWidth, far);
    const float halfDepth = toFloat(file.readInt() * 2.54 * 0.5);
    file.noteIfFar(halfDepth, far);
    room.AddPoint(-halfWidth, -halfDepth);
    room.AddPoint(halfWidth, halfDepth);
    addShape(file, sketch, room, far, notes);
}

} // namespace

QString ImportTr2(C_PLANDOR& view, L_DEFINITIONS& library, const QString& path) {
    T_DESIGN& design = view.Design;
    design.Clear();
    view.Sketch.Clear();
    view.ClearChanged();

    ValueLineReader file;
    if (!file.open(path, FileLimits::OldDesign))
        return file.openError();

    Tr2Notes notes;
    readRoom(file, view.Sketch, notes);
    if (file.readInt() != 0)
        readDrawing(file, view.Sketch, notes);

    const QString brandCode = design.ActiveBrand ? design.ActiveBrand->Code : QString();
    T_TRACK surplus; // the tracks beyond the design's slots are read into it
    // Tracks until the end of the file; a blank count starts none.
    while (!file.stopped() && file.ReadValueLine()) {
        const int count = file.countOf(T_TRACK::MaxSections, true);
        if (count == 0)
            continue;
        T_TRACK* track = design.NewTrack();
        if (!track) {
            ++notes.droppedTracks;
            surplus.Reset();
        }
        T_TRACK& into = track ? *track : surplus;
        into.Angle = NormalizeHeading(file.readInt());
        QByteArray far;
        const Tr2Point start = readPoint(file, far);
        into.Group = file.readInt() != 0;
        for (int i = 0; i < count && !file.stopped(); ++i) {
            (void)file.readString();
            if (file.stopped())
                break;
            const Tr2Section line = parseSectionLine(file.line());
            L_PARTDEF* part = library.FindPart(brandCode, line.code);
            if (!part) {
                design.Clear();
                view.Sketch.Clear();
                view.ClearChanged();
                return "Part number " + PrintableExcerpt(line.code) +
                       " is unknown in current active brand! I think you are using a brand that "
                       "does not match the .TR2 file!";
            }
            if (T_SECTION* section = into.InsertAfter(nullptr)) {
                section->Part = part;
                section->Height = static_cast<std::int8_t>(line.height);
                section->Status = line.letter == 'L'   ? SECTION_LEFT
                                  : line.letter == 'R' ? SECTION_RIGHT
                                                       : 0;
            }
        }
        // A track the file cuts short is left out whole.
        if (file.stopped()) {
            if (track)
                (void)design.DeleteTrack(track);
            break;
        }
        if (far.isEmpty()) {
            into.X = start.x;
            into.Y = start.y;
        } else if (track) {
            notes.farStarts.note(far); // the track starts at 0, 0
        }
    }
    view.ClearChanged();
    return JoinedMessages({StoppedText("Design file", file), notes.text(path)});
}
