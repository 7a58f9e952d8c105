#pragma once

#include "model/f_freehand.h"

#include <QString>
#include <memory>

enum PartType {
    PART_MARKER = 0,
    PART_CURVE = 1,
    PART_STRAIGHT = 2,
    PART_INTERFACE = 3,
    PART_FREEFORM = 4,
};

// One part of a track system. Lengths in centimetres, angles in quarter
// degrees. The part owns its silkscreen exclusively; copying a part copies it.
class L_PARTDEF {
public:
    L_PARTDEF() { Reset(); }
    L_PARTDEF(const L_PARTDEF& other) { Assign(other); }
    L_PARTDEF& operator=(const L_PARTDEF& other) { return Assign(other); }

    // Reset values; Used is left alone and the silkscreen dropped.
    void Reset();
    // Copies every field; the silkscreen as a copy of its own (kept in the
    // same object when this part already has one, so pointers to it stay valid).
    L_PARTDEF& Assign(const L_PARTDEF& source);

    QString Code;
    QString Description;
    int Stock;
    int Used = 0;
    int Type;
    int InnerBorderStep;
    float InnerBorderWidth;
    int OuterBorderStep;
    float OuterBorderWidth;
    float TravelLane1;
    float TravelLane2;
    float LaneDistance;
    bool CrossTrack;
    float StraightWidth;
    float StraightLength;
    int CurveAngle;
    float CurveWidth;
    float CurveInnerRadius;
    float CurveOuterRadius;
    float InterfaceWidth1;
    float InterfaceWidth2;
    float InterfaceLength;
    float FreeformWidth;
    float FreeformLength;
    float FreeformNextX;
    float FreeformNextY;
    int FreeformAngle;
    std::unique_ptr<F_FREEHAND> Silkscreen;
    // Whether the silkscreen draws anything: one without shapes counts as none.
    bool HasSilkscreen() const { return Silkscreen && Silkscreen->ShapeCount > 0; }
    // The part of an empty track's single section, which no brand holds.
    // An identity, not a value: Reset and Assign leave it alone.
    bool IsPlaceholder = false;
};
