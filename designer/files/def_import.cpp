#include "files/library_file.h"

#include "common/cp1252.h"
#include "files/file_limits.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "model/numeric.h"
#include "model/trig_tables.h"

namespace {

// Older type codes that stand for curves, and the lane changer.
bool isCurveCode(int code) {
    return code == 2 || code == 6 || code == 7;
}
constexpr int LaneChangerCode = 3;

void readRecord(ValueLineReader& f, L_PARTDEF& p, double factor) {
    p.Description = f.readString();
    const int code = f.readInt();
    // Only the lane changer swaps lanes: a lane swap inherited from the
    // template part would swap the lanes of every imported part.
    p.CrossTrack = code == LaneChangerCode;
    if (isCurveCode(code)) {
        p.Type = PART_CURVE;
        p.CurveWidth = toFloat(f.readReal() * factor);
        (void)f.ReadValueLine(); // an unused line; the reads after it meet an early end
        p.CurveAngle = NormalizeCurveAngle(truncInt(f.readReal() * 4.0));
        p.CurveOuterRadius = toFloat(f.readReal() * factor);
        p.CurveInnerRadius = p.CurveOuterRadius - p.CurveWidth;
    } else {
        p.Type = PART_STRAIGHT;
        p.StraightWidth = toFloat(f.readReal() * factor);
        p.StraightLength = toFloat(f.readReal() * factor);
        (void)f.ReadValueLine(); // an unused line; the reads after it meet an early end
        (void)f.ReadValueLine(); // an unused line; the reads after it meet an early end
    }
    p.TravelLane1 = toFloat(f.readReal() * factor);
    p.TravelLane2 = toFloat(f.readReal() * factor);
}

} // namespace

QString ImportDefFile(const QString& path, L_BRAND& brand) {
    ValueLineReader f;
    if (!f.open(path, FileLimits::PartList))
        return f.openError();
    return ReadDefList(f, brand);
}

QString ReadDefList(ValueLineReader& f, L_BRAND& brand) {
    // Every imported part starts as a copy of the brand's first part slot.
    L_PARTDEF templ;
    if (const L_PARTDEF* first = brand.Parts.slot(0))
        templ.Assign(*first);

    brand.DefaultWidth = 1.0f;
    brand.PartCount = 0;
    (void)f.ReadValueLine(); // an unused line; the reads after it meet an early end
    double factor;
    if (f.line().startsWith("METRIC"))
        factor = 0.1;
    else if (f.line().startsWith("NONMETRIC"))
        factor = 2.54;
    else
        return QString();
    brand.Metric = true;

    int dropped = 0;
    L_PARTDEF surplus;
    while (f.ReadValueLine()) {
        const QString code = fromUtf8OrCp1252(f.line());
        L_PARTDEF* part = brand.AddPart();
        if (part) {
            part->Reset();
            part->Assign(templ);
            part->Code = code;
        }
        readRecord(f, part ? *part : surplus, factor);
        if (f.ranOut()) {
            // A record cut short by the file's end is no part.
            if (part)
                (void)brand.DeletePart(part);
            break;
        }
        if (!part)
            ++dropped;
    }
    const QString endsEarly = f.ranOut() ? EndsEarlyText("Definition file", f.fileName(),
                                                         "The part cut short is left out.")
                                         : QString();
    const QString surplusText =
        dropped > 0 ? QStringLiteral("Too many parts in the file (max %1): %2 dropped!")
                          .arg(L_BRAND::MaxParts)
                          .arg(dropped)
                    : QString();
    return JoinedMessages({endsEarly, surplusText});
}
