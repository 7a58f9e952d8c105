#include "files/design/design_file.h"

#include "common/cp1252.h"
#include "files/design/pan_offset.h"
#include "files/freehand_block.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "model/numeric.h"
#include "model/trig_tables.h"
#include "model/views/c_plandor.h"
#include "model/views/untitled_names.h"

namespace {

QString unknownPartText(const QString& code) {
    return "Part number " + PrintableExcerpt(code) +
           " is unknown in current active brand! SKIPPED!";
}

const char* const kDroppedText =
    "The design holds more than 32 tracks or more than 2000 parts in a track: the rest was "
    "left out!";

// Tracks whose start point no view can draw (a damaged file), and the first
// such value as the file holds it.
struct FarStarts {
    int tracks = 0;
    QByteArray value;

    // Whether the coordinate just read can be drawn; notes it otherwise. A
    // value read past the file's end is none of the file's.
    bool drawable(const ValueLineReader& file, double cm) {
        if (isDrawableCoordinate(cm) || file.ranOut())
            return true;
        if (value.isEmpty())
            value = file.line();
        return false;
    }

    QString text(const QString& fileName) const {
        if (tracks == 0)
            return QString();
        return QStringLiteral("Track start out of range in file %1 (\"%2\"): %3 track(s) moved "
                              "to 0, 0!")
            .arg(fileName, PrintableExcerpt(fromUtf8OrCp1252(value)))
            .arg(tracks);
    }
};

void commentf(ValueLineWriter& w, const char* format, int value) {
    w.comment(QByteArray(format).replace("%d", QByteArray::number(value)).constData());
}

void writeTrack(ValueLineWriter& w, const T_TRACK& track, int slot) {
    w.comment("#");
    commentf(w, "# TRACK %d", slot);
    w.comment("#");
    w.comment("# Angle");
    w.writeInt(track.Angle);
    w.comment("# X");
    w.writeReal(track.X);
    w.comment("# Y");
    w.writeReal(track.Y);
    w.comment("# Group");
    w.writeBool(track.Group);
    w.comment("# Number of parts");
    const int count = track.IsEmpty() ? 0 : track.SectionCount;
    w.writeInt(count);
    w.comment("#");
    for (int i = 0; i < count; ++i) {
        const T_SECTION& s = track.Sections[i];
        w.comment("#");
        commentf(w, "# PART %d", i);
        w.writeString(s.Part ? s.Part->Code : QStringLiteral("XXXX"));
        w.comment("# Height");
        w.writeInt(s.Height);
        w.comment("# Status");
        w.writeInt(s.Status);
    }
}

} // namespace

QString LoadDesign(C_PLANDOR& view, L_DEFINITIONS& library) {
    T_DESIGN& design = view.Design;
    const QString name = design.FileName;
    design.Clear();
    design.FileName = name;

    ValueLineReader file;
    if (!file.open(name))
        return "Cannot open file " + name + " !";
    const QString brandCode = file.readString();
    L_BRAND* brand = library.FindBrand(brandCode);
    if (!brand) {
        // Keep a later plain Save from writing this empty design over the
        // good file.
        design.FileName = UntitledDesignName;
        return "Brand " + PrintableExcerpt(brandCode) + " is unknown!";
    }
    design.ActiveBrand = brand;
    const QString offsetError = ReadPanOffset(file, view);

    QString result;
    bool dropped = false;
    FarStarts far;
    const int announced = file.readInt();
    // A track count the file no longer holds announces no track.
    bool endsEarly = file.ranOut();
    const int trackCount = endsEarly ? 0 : announced;
    for (int t = 0; t < trackCount; ++t) {
        // Tracks the file announces but no longer holds come back empty, as
        // far as there are slots for them.
        endsEarly = endsEarly || file.atEnd();
        T_TRACK* track = design.NewTrack();
        if (!track && endsEarly)
            break;
        const int angle = file.readInt();
        const double x = file.readReal();
        const bool xDrawable = far.drawable(file, x);
        const double y = file.readReal();
        const bool startDrawable = far.drawable(file, y) && xDrawable;
        const bool group = file.readInt() != 0;
        const int sectionCount = file.readInt();
        if (track) {
            track->Angle = NormalizeHeading(angle);
            if (startDrawable) {
                track->X = float(x);
                track->Y = float(y);
            } else {
                ++far.tracks; // the track keeps its start at 0, 0
            }
            track->Group = group;
        } else {
            dropped = true;
        }
        for (int s = 0; s < sectionCount; ++s) {
            if (file.atEnd()) {
                endsEarly = true;
                break;
            }
            const QString code = file.readString();
            if (code == "XXXX") {
                file.readInt();
                file.readInt();
                continue;
            }
            L_PARTDEF* part = library.FindPart(brand->Code, code);
            const int height = file.readInt();
            const int status = file.readInt();
            if (!part) {
                result = unknownPartText(code);
                continue;
            }
            T_SECTION* section = track ? track->InsertAfter(nullptr) : nullptr;
            if (!section) {
                dropped = true;
                continue;
            }
            section->Part = part;
            section->Height = static_cast<std::int8_t>(height);
            section->Status = static_cast<std::uint8_t>(status);
        }
    }

    view.Sketch.Clear();
    // Every design file ends with its sketch flag.
    endsEarly = endsEarly || !file.ReadValueLine();
    if (!endsEarly && parseInt(file.line()) != 0) {
        const QString sketchError = ReadFreehandBlock(view.Sketch, file);
        if (file.ranOut())
            result = JoinedMessages(
                {EndsEarlyText("Design file", name, "The rest of the sketch is left out."),
                 sketchError});
        else if (result.isEmpty())
            result = sketchError;
    }
    view.ClearChanged();
    if (endsEarly)
        result = EndsEarlyText("Design file", name, "The tracks after its end are empty.");
    else if (result.isEmpty() && dropped)
        result = kDroppedText;
    return JoinedMessages({result, far.text(name), offsetError});
}

QString SaveDesign(C_PLANDOR& view) {
    T_DESIGN& design = view.Design;
    ValueLineWriter w;
    w.comment("# PLANDOR 2000 Track");
    w.comment("#");
    w.comment("# Brand");
    w.writeString(design.ActiveBrand ? design.ActiveBrand->Code : QString());
    w.comment("#");
    w.comment("# Xoffset");
    w.writeReal(view.OffsetX);
    w.comment("# Yoffset");
    w.writeReal(view.OffsetY);
    w.comment("#");
    w.comment("# Number of TRACKS");
    w.writeInt(design.TrackCount());
    for (int slot = 0; slot < T_DESIGN::MaxTracks; ++slot)
        if (design.Tracks[slot].InUse)
            writeTrack(w, design.Tracks[slot], slot);
    if (view.Sketch.ShapeCount > 0) {
        w.comment("# Freehand");
        w.writeInt(1);
        WriteFreehandBlock(view.Sketch, w);
    } else {
        w.comment("# NO FREEHAND");
        w.writeInt(0);
    }
    const QString error = w.saveTo(design.FileName);
    if (!error.isEmpty())
        return error;
    view.ClearChanged();
    return QString();
}
