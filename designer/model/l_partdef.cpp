/*
 * Gives a part its default values and copies one part to another, field by field. The copy
 * constructor and the assignment operator both go through Assign, so a new field that copies
 * should carry has to be added there.
 */
#include "model/l_partdef.h"

void L_PARTDEF::Reset() {
    Code = QStringLiteral("PART");
    Description = QStringLiteral("New Part");
    Stock = 0;
    Type = PART_STRAIGHT;
    InnerBorderStep = 0;
    InnerBorderWidth = 0.0f;
    OuterBorderStep = 0;
    OuterBorderWidth = 0.0f;
    TravelLane1 = 0.0f;
    TravelLane2 = 0.0f;
    LaneDistance = 0.0f;
    CrossTrack = false;
    StraightWidth = 0.0f;
    StraightLength = 0.0f;
    CurveAngle = 0;
    CurveWidth = 0.0f;
    CurveInnerRadius = 0.0f;
    CurveOuterRadius = 0.0f;
    InterfaceWidth1 = 0.0f;
    InterfaceWidth2 = 0.0f;
    InterfaceLength = 0.0f;
    FreeformWidth = 0.0f;
    FreeformLength = 0.0f;
    FreeformNextX = 0.0f;
    FreeformNextY = 0.0f;
    FreeformAngle = 0;
    Silkscreen.reset();
}

L_PARTDEF& L_PARTDEF::Assign(const L_PARTDEF& s) {
    // Copying a part onto itself has nothing to do, so it ends here.
    if (&s == this)
        return *this;
    Code = s.Code;
    Description = s.Description;
    Stock = s.Stock;
    Used = s.Used;
    Type = s.Type;
    InnerBorderStep = s.InnerBorderStep;
    InnerBorderWidth = s.InnerBorderWidth;
    OuterBorderStep = s.OuterBorderStep;
    OuterBorderWidth = s.OuterBorderWidth;
    TravelLane1 = s.TravelLane1;
    TravelLane2 = s.TravelLane2;
    LaneDistance = s.LaneDistance;
    CrossTrack = s.CrossTrack;
    StraightWidth = s.StraightWidth;
    StraightLength = s.StraightLength;
    CurveAngle = s.CurveAngle;
    CurveWidth = s.CurveWidth;
    CurveInnerRadius = s.CurveInnerRadius;
    CurveOuterRadius = s.CurveOuterRadius;
    InterfaceWidth1 = s.InterfaceWidth1;
    InterfaceWidth2 = s.InterfaceWidth2;
    InterfaceLength = s.InterfaceLength;
    FreeformWidth = s.FreeformWidth;
    FreeformLength = s.FreeformLength;
    FreeformNextX = s.FreeformNextX;
    FreeformNextY = s.FreeformNextY;
    FreeformAngle = s.FreeformAngle;
    // The silkscreen pointer has a single owner and cannot simply be copied. A source without a
    // silkscreen drops this part's own; otherwise the shapes are copied into the existing object,
    // or into a new one when this part has none.
    if (!s.Silkscreen)
        Silkscreen.reset();
    else if (Silkscreen)
        *Silkscreen = *s.Silkscreen;
    else
        Silkscreen = std::make_unique<F_FREEHAND>(*s.Silkscreen);
    return *this;
}
