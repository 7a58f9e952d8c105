#pragma once

#include <QString>
#include <QStringList>

class L_BRAND;
class L_PARTDEF;

// The part editor's fields in their text form: what the show routines put
// into the controls and what the store routines read back from them.

struct BrandFields {
    QString Description;
    QString DefaultWidth; // "%-1.4f"
    QString PartZoom;     // "%-1.4f"
    bool Metric = true;
    int Lanes = 0; // the checked lane radio: 2, 4, 6 or 8; anything else stores nothing
};

BrandFields ShowBrandFields(const L_BRAND& brand);
// Stores the fields into the brand. A description that the library file
// cannot hold, and numbers that are not finite, keep the old value; returns
// the refusal message for the description, empty otherwise. Each refused
// number adds a message saying why to `refusedNumbers`, when given.
QString StoreBrandFields(L_BRAND& brand, const BrandFields& fields,
                         QStringList* refusedNumbers = nullptr);

struct PartFields {
    int Type = 0; // the checked type radio 1..4; 0 keeps the type
    QString InnerBorderStep, InnerBorderWidth, OuterBorderStep, OuterBorderWidth;
    QString TravelLane1, TravelLane2, LaneDistance;
    bool CrossTrack = false;
    QString CurveAngle; // degrees, "%-1.2f"
    QString CurveWidth, CurveInnerRadius, CurveOuterRadius;
    QString StraightWidth, StraightLength;
    QString InterfaceWidth1, InterfaceWidth2, InterfaceLength;
    QString FreeformWidth, FreeformLength, FreeformNextX, FreeformNextY;
    QString FreeformAngle; // degrees, "%-1.2f"
};

PartFields ShowPartFields(const L_PARTDEF& part);
// Stores every field whatever the part's type; the inner radius follows from
// the outer radius and the width. A field whose text is not a finite number in
// its range keeps its old value, and adds a message saying why to
// `refusedNumbers`, when given.
void StorePartFields(L_PARTDEF& part, const PartFields& fields,
                     QStringList* refusedNumbers = nullptr);
