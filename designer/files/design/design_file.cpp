#include "files/design/design_file.h"

#include "common/cp1252.h"
#include "files/design/pan_offset.h"
#include "files/design/track_starts.h"
#include "files/file_limits.h"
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

// What reading the tracks met besides whole tracks of known parts.
struct TrackNotes {
    bool unknownParts = false;
    QString unknownPart; // the last code not in the brand
    FarStarts far;
};

// Reads one section of the track; a section cut short by the file's end or
// damage is none.
void readSection(ValueLineReader& file, T_TRACK& track, const QString& brandCode,
                 L_DEFINITIONS& library, TrackNotes& notes) {
    const QString code = file.readString();
    const int height = file.readInt();
    const int status = file.readInt();
    if (file.stopped() || code == QLatin1String("XXXX"))
        return;
    L_PARTDEF* part = library.FindPart(brandCode, code);
    if (!part) {
        notes.unknownParts = true;
        notes.unknownPart = code;
        return;
    }
    // At most MaxSections are read, so the section always fits.
    if (T_SECTION* section = track.InsertAfter(nullptr)) {
        section->Part = part;
        section->Height = static_cast<std::int8_t>(height);
        section->Status = static_cast<std::uint8_t>(status);
    }
}

// Reads one track into the next slot; a track the file cuts short, or
// damages, is left out whole.
void readTrack(ValueLineReader& file, T_DESIGN& design, L_DEFINITIONS& library, TrackNotes& notes) {
    T_TRACK* track = design.NewTrack(); // at most MaxTracks are read
    if (!track)
        return;
    const int angle = file.readInt();
    QByteArray far;
    const float x = file.readCoordinate(far);
    const float y = file.readCoordinate(far);
    const bool group = file.readInt() != 0;
    const int sectionCount = file.readCount(T_TRACK::MaxSections);
    for (int s = 0; s < sectionCount && !file.stopped(); ++s)
        readSection(file, *track, design.ActiveBrand->Code, library, notes);
    if (file.stopped()) {
        (void)design.DeleteTrack(track);
        return;
    }
    track->Angle = NormalizeHeading(angle);
    if (far.isEmpty()) {
        track->X = x;
        track->Y = y;
    } else {
        notes.far.note(far); // the track starts at 0, 0
    }
    track->Group = group;
}

// A design that could not be read as its file holds it: a plain Save must
// not write what was read over the file, so it becomes untitled.
QString refusedAsUntitled(T_DESIGN& design, const QString& message) {
    if (!message.isEmpty())
        design.FileName = UntitledDesignName;
    return message;
}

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
    // Whatever happens below, nothing of the design shown before stays.
    view.Sketch.Clear();
    view.ClearChanged();

    ValueLineReader file;
    if (!file.open(name, FileLimits::Design)) {
        // A file that does not exist loses nothing: the name is kept.
        if (file.missing())
            return file.openError();
        return refusedAsUntitled(design, file.openError());
    }
    const QString brandCode = file.readString();
    if (file.ranOut())
        return refusedAsUntitled(design, "Design file " + name + " is empty!");
    L_BRAND* brand = library.FindBrand(brandCode);
    if (!brand)
        return refusedAsUntitled(design, "Brand " + PrintableExcerpt(brandCode) + " is unknown!");
    design.ActiveBrand = brand;
    const QString offsetError = ReadPanOffset(file, view);

    TrackNotes notes;
    const int trackCount = file.readCount(T_DESIGN::MaxTracks);
    for (int t = 0; t < trackCount && !file.stopped(); ++t)
        readTrack(file, design, library, notes);

    QString sketchError;
    // Every design file ends with its sketch flag, and the sketch after it.
    const int sketchFlag = file.readInt();
    if (!file.stopped() && sketchFlag != 0)
        sketchError = ReadFreehandBlock(view.Sketch, file);
    file.expectEnd();
    view.ClearChanged();
    const QString unknownPart = notes.unknownParts ? unknownPartText(notes.unknownPart) : QString();
    const QString error = JoinedMessages({StoppedText("Design file", file), unknownPart,
                                          sketchError, notes.far.text(name), offsetError});
    if (error.isEmpty())
        return error;
    return refusedAsUntitled(design,
                             error + QLatin1Char(' ') + UntitledNote("design", UntitledDesignName));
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
