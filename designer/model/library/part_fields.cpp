#include "model/library/part_fields.h"

#include "model/l_brand.h"
#include "model/library/field_input.h"
#include "model/numeric.h"

namespace {

QString length(float value) {
    return FixedText(value, 4);
}

QString degrees(int quarterDegrees) {
    return FixedText(quarterDegrees * 0.25, 2);
}

void storeReal(float& field, const QString& text) {
    if (const auto v = ReadTypedReal(text))
        field = *v;
}

void storeCount(int& field, const QString& text) {
    if (const auto v = ReadTypedTruncated(text))
        field = *v;
}

void storeAngle(int& field, const QString& text, int lowest) {
    if (const auto v = ReadTypedAngle(text, lowest))
        field = *v;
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

QString StoreBrandFields(L_BRAND& brand, const BrandFields& f) {
    const QString refusal = LineTextRefusal(f.Description);
    if (refusal.isEmpty())
        brand.Description = f.Description;
    storeReal(brand.PartSelectorZoom, f.PartZoom);
    storeReal(brand.DefaultWidth, f.DefaultWidth);
    brand.Metric = f.Metric;
    if (f.Lanes == 2 || f.Lanes == 4 || f.Lanes == 6 || f.Lanes == 8)
        brand.Lanes = f.Lanes;
    return refusal;
}

// The length fields, each with its text in the editor.
struct LengthField {
    float L_PARTDEF::*part;
    QString PartFields::*text;
};

constexpr LengthField kLengths[] = {
    {&L_PARTDEF::InnerBorderWidth, &PartFields::InnerBorderWidth},
    {&L_PARTDEF::OuterBorderWidth, &PartFields::OuterBorderWidth},
    {&L_PARTDEF::TravelLane1, &PartFields::TravelLane1},
    {&L_PARTDEF::TravelLane2, &PartFields::TravelLane2},
    {&L_PARTDEF::LaneDistance, &PartFields::LaneDistance},
    {&L_PARTDEF::CurveWidth, &PartFields::CurveWidth},
    {&L_PARTDEF::CurveOuterRadius, &PartFields::CurveOuterRadius},
    {&L_PARTDEF::StraightWidth, &PartFields::StraightWidth},
    {&L_PARTDEF::StraightLength, &PartFields::StraightLength},
    {&L_PARTDEF::InterfaceWidth1, &PartFields::InterfaceWidth1},
    {&L_PARTDEF::InterfaceWidth2, &PartFields::InterfaceWidth2},
    {&L_PARTDEF::InterfaceLength, &PartFields::InterfaceLength},
    {&L_PARTDEF::FreeformWidth, &PartFields::FreeformWidth},
    {&L_PARTDEF::FreeformLength, &PartFields::FreeformLength},
    {&L_PARTDEF::FreeformNextX, &PartFields::FreeformNextX},
    {&L_PARTDEF::FreeformNextY, &PartFields::FreeformNextY},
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

void StorePartFields(L_PARTDEF& p, const PartFields& f) {
    if (f.Type >= PART_CURVE && f.Type <= PART_FREEFORM)
        p.Type = f.Type;
    for (const LengthField& l : kLengths)
        storeReal(p.*l.part, f.*l.text);
    storeCount(p.InnerBorderStep, f.InnerBorderStep);
    storeCount(p.OuterBorderStep, f.OuterBorderStep);
    p.CrossTrack = f.CrossTrack;
    storeAngle(p.CurveAngle, f.CurveAngle, LowestCurveAngle);
    storeAngle(p.FreeformAngle, f.FreeformAngle, LowestFreeformAngle);
    // The inner radius edit only shows the result.
    p.CurveInnerRadius = toFloat(double(p.CurveOuterRadius) - p.CurveWidth);
}
