/*
 * Turns brand and part values into editor texts and stores the edited texts back. Showing and
 * storing a part both walk one table of length fields, so a row added there serves both
 * directions. A store does not stop at a bad number: each text is parsed on its own and either
 * replaces its value or leaves it and reports to the refusal collector.
 */
#include "model/library/part_fields.h"

#include "model/l_brand.h"
#include "model/library/field_input.h"
#include "model/numeric.h"

namespace {

// Storing a shown text back rounds the value to these four decimals: 1.23456 shows as 1.2346 and
// is then stored as that.
QString length(float value) {
    return FixedText(value, 4);
}

QString degrees(int quarterDegrees) {
    return FixedText(quarterDegrees * 0.25, 2);
}

// Collects why typed numbers were refused.
class Refusals {
public:
    // The list belongs to the caller and may be null; refused values are then still kept, only
    // without a message.
    explicit Refusals(QStringList* list) : m_list(list) {}
    void add(const char* field, const QString& text, const QString& why) {
        // All three values go in with one arg call, so a "%1" in the typed text stays as typed.
        // Chained calls would substitute into it.
        if (m_list)
            *m_list << QString("%1: \"%2\" %3! The old value is kept.").arg(field, text, why);
    }
    void tooLarge(const char* field, const QString& text) {
        add(field, text, "is not a number this field can hold");
    }

private:
    QStringList* m_list;
};

void storeReal(float& field, const QString& text, const char* name, Refusals& refusals) {
    if (const auto v = ReadTypedReal(text))
        field = *v;
    else
        refusals.tooLarge(name, text);
}

void storeCount(int& field, const QString& text, const char* name, Refusals& refusals) {
    if (const auto v = ReadTypedTruncated(text))
        field = *v;
    else
        refusals.tooLarge(name, text);
}

// `lowest` is in quarter degrees and differs per field. It serves both the parsing and the
// message, so the two agree; the upper end in the message, 1439, reads as 359.75, one step below a
// full turn.
void storeAngle(int& field, const QString& text, int lowest, const char* name, Refusals& refusals) {
    if (const auto v = ReadTypedAngle(text, lowest))
        field = *v;
    else
        refusals.add(name, text,
                     QString("must lie from %1 to %2 degrees").arg(degrees(lowest), degrees(1439)));
}

} // namespace

BrandFields ShowBrandFields(const L_BRAND& brand) {
    BrandFields f;
    f.Description = brand.Description;
    f.DefaultWidth = length(brand.DefaultWidth);
    f.PartZoom = length(brand.PartSelectorZoom);
    f.Metric = brand.Metric;
    f.Lanes = brand.Lanes;
    return f;
}

// There are two ways to report: the description's refusal is the return value, while refused
// numbers go to the list. A refused description does not keep the other fields from being stored.
QString StoreBrandFields(L_BRAND& brand, const BrandFields& f, QStringList* refusedNumbers) {
    Refusals refusals(refusedNumbers);
    const QString refusal = LineTextRefusal(f.Description);
    if (refusal.isEmpty())
        brand.Description = f.Description;
    storeReal(brand.PartSelectorZoom, f.PartZoom, "Part selector zoom", refusals);
    storeReal(brand.DefaultWidth, f.DefaultWidth, "Default width", refusals);
    brand.Metric = f.Metric;
    if (f.Lanes == 2 || f.Lanes == 4 || f.Lanes == 6 || f.Lanes == 8)
        brand.Lanes = f.Lanes;
    return refusal;
}

// The length fields, each with its text in the editor and its name there.
struct LengthField {
    // Member pointers let one row name the same field in whichever part and text set is at hand.
    float L_PARTDEF::*part;
    QString PartFields::*text;
    const char* name;
};

// The inner radius is a length too but has no row, because the store loop would then read its
// text, and that value is derived. Steps and angles are integers with their own store routines.
constexpr LengthField kLengths[] = {
    {&L_PARTDEF::InnerBorderWidth, &PartFields::InnerBorderWidth, "Inner border width"},
    {&L_PARTDEF::OuterBorderWidth, &PartFields::OuterBorderWidth, "Outer border width"},
    {&L_PARTDEF::TravelLane1, &PartFields::TravelLane1, "Travel lane 1"},
    {&L_PARTDEF::TravelLane2, &PartFields::TravelLane2, "Travel lane 2"},
    {&L_PARTDEF::LaneDistance, &PartFields::LaneDistance, "Lane distance"},
    {&L_PARTDEF::CurveWidth, &PartFields::CurveWidth, "Curve width"},
    {&L_PARTDEF::CurveOuterRadius, &PartFields::CurveOuterRadius, "Outer radius"},
    {&L_PARTDEF::StraightWidth, &PartFields::StraightWidth, "Straight width"},
    {&L_PARTDEF::StraightLength, &PartFields::StraightLength, "Straight length"},
    {&L_PARTDEF::InterfaceWidth1, &PartFields::InterfaceWidth1, "Width at start"},
    {&L_PARTDEF::InterfaceWidth2, &PartFields::InterfaceWidth2, "Width at end"},
    {&L_PARTDEF::InterfaceLength, &PartFields::InterfaceLength, "Interface length"},
    {&L_PARTDEF::FreeformWidth, &PartFields::FreeformWidth, "Freeform width"},
    {&L_PARTDEF::FreeformLength, &PartFields::FreeformLength, "Freeform length"},
    {&L_PARTDEF::FreeformNextX, &PartFields::FreeformNextX, "Next X"},
    {&L_PARTDEF::FreeformNextY, &PartFields::FreeformNextY, "Next Y"},
};

PartFields ShowPartFields(const L_PARTDEF& p) {
    PartFields f;
    f.Type = p.Type;
    for (const LengthField& l : kLengths)
        f.*l.text = length(p.*l.part);
    f.InnerBorderStep = QString::number(p.InnerBorderStep);
    f.OuterBorderStep = QString::number(p.OuterBorderStep);
    f.CrossTrack = p.CrossTrack;
    f.CurveAngle = degrees(p.CurveAngle);
    f.CurveInnerRadius = length(p.CurveInnerRadius);
    f.FreeformAngle = degrees(p.FreeformAngle);
    return f;
}

// The inner radius must be computed after the length loop, since it uses the outer radius and
// width as they then stand. Outer radius 50 and width 12 give 38; if the typed width was refused,
// the old width counts.
void StorePartFields(L_PARTDEF& p, const PartFields& f, QStringList* refusedNumbers) {
    Refusals refusals(refusedNumbers);
    if (f.Type >= PART_CURVE && f.Type <= PART_FREEFORM)
        p.Type = f.Type;
    for (const LengthField& l : kLengths)
        storeReal(p.*l.part, f.*l.text, l.name, refusals);
    storeCount(p.InnerBorderStep, f.InnerBorderStep, "Inner border steps", refusals);
    storeCount(p.OuterBorderStep, f.OuterBorderStep, "Outer border steps", refusals);
    p.CrossTrack = f.CrossTrack;
    storeAngle(p.CurveAngle, f.CurveAngle, LowestCurveAngle, "Curve angle", refusals);
    storeAngle(p.FreeformAngle, f.FreeformAngle, LowestFreeformAngle, "Freeform angle", refusals);
    // The inner radius edit only shows the result.
    p.CurveInnerRadius = toFloat(double(p.CurveOuterRadius) - p.CurveWidth);
}
