/*
 * Reads and writes the definition library as a flat run of values, one to a line, where position
 * alone tells what a value means. The read functions must therefore take the values in exactly the
 * order and number in which WriteDefinitions and writePart put them out; the "#" lines between
 * them are skipped by the reader. Reading goes down from ReadDefinitions through readBrand and
 * readParts to readPart, all sharing one reader, whose stopped() state ends the loops, and one
 * Dropped, which gathers what was left out for the final message.
 */
#include "files/library_file.h"

#include "files/file_limits.h"
#include "files/freehand_block.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "model/numeric.h"
#include "model/trig_tables.h"

#include <climits>
#include <memory>

namespace {

// Adds up over the whole read, so the user gets one total and not a message for each brand. Parts
// beyond the capacity of a brand that is itself dropped are counted too.
struct Dropped {
    int brands = 0;
    int parts = 0;
    QString drawings;

    QString text() const {
        QString t;
        if (brands > 0)
            t += QStringLiteral("Too many track definitions in the file (max %1): %2 dropped! ")
                     .arg(L_DEFINITIONS::MaxBrands)
                     .arg(brands);
        if (parts > 0)
            t += QStringLiteral("Too many parts in a track definition (max %1): %2 dropped! ")
                     .arg(L_BRAND::MaxParts)
                     .arg(parts);
        if (!drawings.isEmpty())
            t += drawings;
        return t.trimmed();
    }
};

// Angles are held in quarter degrees: 22.5 in the file becomes 90 here, and writePart's factor of
// 0.25 turns it back into 22.5. A finer fraction does not survive.
int angleFromDegrees(double degrees) {
    return truncInt(degrees * 4.0);
}

// Reads one part record; false when the file ends or is damaged before the
// record's last value. A silkscreen cut short keeps the shapes read whole.
bool readPart(ValueLineReader& f, L_PARTDEF& p, Dropped& dropped) {
    p.Code = f.readString();
    p.Description = f.readString();
    p.Type = f.readInt();
    p.InnerBorderStep = f.readTruncated();
    p.InnerBorderWidth = f.readFloat();
    p.OuterBorderStep = f.readTruncated();
    p.OuterBorderWidth = f.readFloat();
    p.LaneDistance = f.readFloat();
    p.TravelLane1 = f.readFloat();
    p.TravelLane2 = f.readFloat();
    p.CrossTrack = f.readBool();
    // The type decides which values come next in the file, so it has to be read before them. A
    // type not listed has no dimensions of its own, and writePart writes none for it either; a new
    // type needs a case in both switches.
    switch (p.Type) {
    case PART_STRAIGHT:
        p.StraightWidth = f.readFloat();
        p.StraightLength = f.readFloat();
        break;
    case PART_CURVE:
        p.CurveAngle = NormalizeCurveAngle(angleFromDegrees(f.readReal()));
        p.CurveWidth = f.readFloat();
        p.CurveInnerRadius = f.readFloat();
        p.CurveOuterRadius = f.readFloat();
        break;
    case PART_INTERFACE:
        p.InterfaceWidth1 = f.readFloat();
        p.InterfaceWidth2 = f.readFloat();
        p.InterfaceLength = f.readFloat();
        break;
    case PART_FREEFORM:
        p.FreeformWidth = f.readFloat();
        p.FreeformLength = f.readFloat();
        p.FreeformNextX = f.readFloat();
        p.FreeformNextY = f.readFloat();
        p.FreeformAngle = NormalizeFreeformAngle(angleFromDegrees(f.readReal()));
        break;
    default:
        break;
    }
    const bool silkscreen = f.readBool();
    // One test covers the whole record, because a stopped reader delivers zeros and empty texts
    // for the values it no longer has. A file that ends right after the silkscreen flag has not
    // stopped here yet, so the part is kept.
    if (f.stopped())
        return false;
    if (silkscreen) {
        p.Silkscreen = std::make_unique<F_FREEHAND>();
        const QString error = ReadFreehandBlock(*p.Silkscreen, f);
        // The same message can come from many parts and is taken up once. Trouble in a silkscreen
        // never rejects the part.
        if (!error.isEmpty() && !dropped.drawings.contains(error))
            dropped.drawings += error + QLatin1Char(' ');
    }
    return true;
}

// Reads a brand's part records; those beyond the capacity are read into a
// scratch part and dropped. A part cut short by the file's end or damage is
// left out.
void readParts(ValueLineReader& f, L_BRAND& brand, int count, Dropped& dropped) {
    L_PARTDEF surplus;
    // The count comes from the file and may be huge; testing stopped() ends the loop where the
    // values end, whatever was announced.
    for (int i = 0; i < count && !f.stopped(); ++i) {
        L_PARTDEF* part = brand.AddPart();
        // readPart sets only the fields of the type it meets, so the scratch part is reset before
        // each record it takes.
        if (!part)
            surplus.Reset();
        if (!readPart(f, part ? *part : surplus, dropped)) {
            // The part was added before its record was read and has to be taken out again. A
            // surplus part cut short is not counted as dropped.
            if (part)
                (void)brand.DeletePart(part);
            return;
        }
        if (!part)
            ++dropped.parts;
    }
}

// Reads a brand record with its parts; false when the file ends or is
// damaged inside the brand's own values (the parts it holds whole are kept
// otherwise). Counts beyond the capacities are read, the surplus dropped.
bool readBrand(ValueLineReader& f, L_BRAND& b, Dropped& dropped) {
    b.Code = f.readString();
    b.Description = f.readString();
    b.Lanes = f.readInt();
    b.Metric = f.readBool();
    b.PartSelectorZoom = f.readFloat();
    b.DefaultWidth = f.readFloat();
    // The limit is that of an int and not the brand's capacity: too many parts are no damage, and
    // their records must be read to reach the next brand.
    const int parts = f.readCount(INT_MAX);
    // A damaged part count also ends here, so the brand goes although its own values before it
    // were read.
    if (f.stopped())
        return false;
    // A stop inside the parts still returns true; the loop in ReadDefinitions then ends by its own
    // test, with the brand kept.
    readParts(f, b, parts, dropped);
    return true;
}

// Only the dimensions of the part's current type are written, so values it still holds for another
// type are gone after saving and loading.
void writePart(const L_PARTDEF& p, ValueLineWriter& f) {
    f.comment("#");
    f.comment("# PART DEF");
    f.writeString(p.Code);
    f.writeString(p.Description);
    f.comment("# Type");
    f.writeInt(p.Type);
    f.comment("# InnerBorderStep");
    f.writeInt(p.InnerBorderStep);
    f.comment("# InnerBorderWidth");
    f.writeReal(p.InnerBorderWidth);
    f.comment("# OuterBorderStep");
    f.writeInt(p.OuterBorderStep);
    f.comment("# OuterBorderWidth");
    f.writeReal(p.OuterBorderWidth);
    f.comment("# LaneDistance");
    f.writeReal(p.LaneDistance);
    f.comment("# TravelLane1");
    f.writeReal(p.TravelLane1);
    f.comment("# TravelLane2");
    f.writeReal(p.TravelLane2);
    f.comment("# CrossTrack");
    f.writeBool(p.CrossTrack);
    switch (p.Type) {
    case PART_STRAIGHT:
        f.comment("# Straight Width");
        f.writeReal(p.StraightWidth);
        f.comment("# Straight Length");
        f.writeReal(p.StraightLength);
        break;
    case PART_CURVE:
        f.comment("# Curve Angle");
        f.writeReal(p.CurveAngle * 0.25);
        f.comment("# Curve Width");
        f.writeReal(p.CurveWidth);
        f.comment("# Curve InnerRadius");
        f.writeReal(p.CurveInnerRadius);
        f.comment("# Curve OuterRadius");
        f.writeReal(p.CurveOuterRadius);
        break;
    case PART_INTERFACE:
        f.comment("# Interface Width1");
        f.writeReal(p.InterfaceWidth1);
        f.comment("# Interface Width2");
        f.writeReal(p.InterfaceWidth2);
        f.comment("# Interface Length");
        f.writeReal(p.InterfaceLength);
        break;
    case PART_FREEFORM:
        f.comment("# Freeform Width");
        f.writeReal(p.FreeformWidth);
        f.comment("# Freeform Length");
        f.writeReal(p.FreeformLength);
        f.comment("# Freeform NextX");
        f.writeReal(p.FreeformNextX);
        f.comment("# Freeform NextY");
        f.writeReal(p.FreeformNextY);
        f.comment("# Freeform Angle");
        f.writeReal(p.FreeformAngle * 0.25);
        break;
    default:
        break;
    }
    // A silkscreen without shapes is written as none, and readPart then creates no drawing for the
    // part.
    if (p.Silkscreen && p.Silkscreen->ShapeCount > 0) {
        f.comment("# SILKSCREEN");
        f.writeInt(1);
        WriteFreehandBlock(*p.Silkscreen, f);
    } else {
        f.comment("# NO SILKSCREEN");
        f.writeInt(0);
    }
}

} // namespace

QString ReadDefinitions(L_DEFINITIONS& library, ValueLineReader& f) {
    library.Clear();
    Dropped dropped;
    const int count = f.readCount(INT_MAX);
    // A damaged count does not leave here: it reads as 0, the loop is passed over and StoppedText
    // reports the damage.
    if (f.ranOut())
        return QString(); // no value at all: no library, as when there is no file
    std::unique_ptr<L_BRAND> surplus;
    for (int i = 0; i < count && !f.stopped(); ++i) {
        L_BRAND* brand = library.AddBrand();
        // A new scratch brand for each surplus one keeps parts from piling up in it from brand to
        // brand.
        if (!brand)
            surplus = std::make_unique<L_BRAND>();
        if (!readBrand(f, brand ? *brand : *surplus, dropped)) {
            // As with parts, the brand was added before it was read, so one cut short inside its
            // own values is removed again.
            if (brand)
                (void)library.DeleteBrand(brand);
            break;
        }
        if (!brand)
            ++dropped.brands;
    }
    // Values left over mean that a count was too small: with 2 announced and 3 brands present, the
    // third would otherwise vanish without a word. After an earlier stop this does nothing.
    f.expectEnd();
    // Saved, the library in memory replaces the whole file: the user is told
    // what that leaves out.
    const QString stopped =
        StoppedText("Library file", f,
                    "The definitions from there on are left out, and saving the definitions or "
                    "the stock leaves them out of the files too.",
                    "The definitions after its end are left out, and saving the definitions or "
                    "the stock leaves them out of the files too.");
    return JoinedMessages({stopped, dropped.text()});
}

void WriteDefinitions(const L_DEFINITIONS& library, ValueLineWriter& f) {
    f.comment("# PLANDOR 2000 Definition File");
    f.comment("#");
    f.comment("# Number of BRANDS");
    f.writeInt(library.BrandCount);
    for (int i = 0; i < library.BrandCount; ++i) {
        const L_BRAND& b = library.Brands[i];
        f.comment("#");
        f.comment("# BRAND DEF");
        f.writeString(b.Code);
        f.writeString(b.Description);
        f.comment("# Number of lanes");
        f.writeInt(b.Lanes);
        f.comment("# METRIC?");
        f.writeBool(b.Metric);
        f.comment("# PartSelector zoom factor");
        f.writeReal(b.PartSelectorZoom);
        f.comment("# Default Width");
        f.writeReal(b.DefaultWidth);
        f.comment("# Number of parts");
        f.writeInt(b.PartCount);
        f.comment("#");
        for (int j = 0; j < b.PartCount; ++j)
            writePart(b.Parts[j], f);
    }
}

QString LoadDefinitions(L_DEFINITIONS& library, const QString& programDir) {
    // ReadDefinitions clears too, but is not reached when the file cannot be opened, and the old
    // brands must not stay then either.
    library.Clear();
    ValueLineReader file;
    if (!file.open(fileInFolder(programDir, QString::fromLatin1(DefinitionsFileName)),
                   FileLimits::Library))
        return file.missing() ? QString() : file.openError();
    return ReadDefinitions(library, file);
}

QString SaveDefinitions(const L_DEFINITIONS& library, const QString& programDir) {
    // The whole text is built in memory before the disk is touched.
    ValueLineWriter file;
    WriteDefinitions(library, file);
    return file.saveTo(fileInFolder(programDir, QString::fromLatin1(DefinitionsFileName)));
}
