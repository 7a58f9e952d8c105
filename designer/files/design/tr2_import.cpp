#include "files/design/design_file.h"

#include "common/cp1252.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "model/trig_tables.h"
#include "model/views/c_plandor.h"

#include <QByteArray>
#include <QList>

namespace {

constexpr double kCmPer256thInch = 2.54 / 256.0;

float tr2Length(int value) {
    return static_cast<float>(value * kCmPer256thInch);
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

void addPoint(F_SHAPE* shape, int x, int y) {
    if (shape)
        shape->AddPoint(tr2Length(x), tr2Length(y));
}

void readDrawing(ValueLineReader& file, F_FREEHAND& sketch) {
    const int polylines = file.readInt();
    for (int p = 0; p < polylines && !file.atEnd(); ++p) {
        F_SHAPE* shape = sketch.AddShape();
        if (shape) {
            shape->Type = SHAPE_POLYLINE;
            shape->Colour = clBlack;
            shape->PenWidth = 1;
        }
        const int x = file.readInt();
        const int y = file.readInt();
        addPoint(shape, x, y);
        const int more = file.readInt();
        for (int k = 0; k < more && !file.atEnd(); ++k) {
            const int px = file.readInt();
            const int py = file.readInt();
            addPoint(shape, px, py);
        }
    }
    const int texts = file.readInt();
    for (int t = 0; t < texts && !file.atEnd(); ++t) {
        F_SHAPE* shape = sketch.AddShape();
        const int x = file.readInt();
        const int y = file.readInt();
        const QString text = file.readString();
        const int size = file.readInt();
        if (shape) {
            shape->Type = SHAPE_TEXT;
            shape->Colour = clBlack;
            shape->PenWidth = 1;
            shape->Text = text;
            shape->TextSize = size;
            addPoint(shape, x, y);
        }
    }
}

} // namespace

QString ImportTr2(C_PLANDOR& view, L_DEFINITIONS& library, const QString& path) {
    T_DESIGN& design = view.Design;
    design.Clear();
    view.Sketch.Clear();
    view.ClearChanged();

    ValueLineReader file;
    if (!file.open(path))
        return "Cannot open file " + path + " !";

    const int width = file.readInt();
    const int depth = file.readInt();
    if (F_SHAPE* room = view.Sketch.AddShape()) {
        room->Type = SHAPE_RECTANGLE;
        room->Colour = rgbColour(0, 128, 0);
        room->PenWidth = 2;
        const double halfWidth = width * 2.54 * 0.5;
        const double halfDepth = depth * 2.54 * 0.5;
        room->AddPoint(static_cast<float>(-halfWidth), static_cast<float>(-halfDepth));
        room->AddPoint(static_cast<float>(halfWidth), static_cast<float>(halfDepth));
    }
    if (file.readInt() != 0)
        readDrawing(file, view.Sketch);

    const QString brandCode = design.ActiveBrand ? design.ActiveBrand->Code : QString();
    while (!file.atEnd()) {
        const int count = file.readInt();
        if (count <= 0)
            continue;
        T_TRACK* track = design.NewTrack();
        const int angle = file.readInt();
        const int x = file.readInt();
        const int y = file.readInt();
        const int group = file.readInt();
        if (track) {
            track->Angle = NormalizeHeading(angle);
            track->X = tr2Length(x);
            track->Y = tr2Length(y);
            track->Group = group != 0;
        }
        for (int i = 0; i < count; ++i) {
            // A file that ends early (perhaps on comment lines) ends the
            // track, as a file that ends on its last section line does.
            if (!file.ReadValueLine())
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
            T_SECTION* section = track ? track->InsertAfter(nullptr) : nullptr;
            if (!section)
                continue;
            section->Part = part;
            section->Height = static_cast<std::int8_t>(line.height);
            section->Status = line.letter == 'L'   ? SECTION_LEFT
                              : line.letter == 'R' ? SECTION_RIGHT
                                                   : 0;
        }
    }
    view.ClearChanged();
    return QString();
}
