#pragma once

#include "model/l_definitions.h"
#include "model/placeholder_part.h"
#include "model/t_design.h"

#include <QByteArray>
#include <initializer_list>
#include <memory>

// A small brand "TST": a straight S30 (10 x 30), a 45-degree curve C45
// (width 10, radii 20 and 30) and a lane changer LC.
struct TestLibrary {
    std::unique_ptr<L_DEFINITIONS> lib = std::make_unique<L_DEFINITIONS>();
    L_BRAND* brand = nullptr;
    L_PARTDEF* s30 = nullptr;
    L_PARTDEF* c45 = nullptr;
    L_PARTDEF* lc = nullptr;

    TestLibrary() {
        brand = lib->AddBrand();
        brand->Code = "TST";
        brand->Description = "Test";
        brand->DefaultWidth = 10.0f;
        s30 = brand->AddPart();
        s30->Code = "S30";
        s30->Type = PART_STRAIGHT;
        s30->StraightWidth = 10;
        s30->StraightLength = 30;
        s30->TravelLane1 = 30;
        s30->TravelLane2 = 30;
        s30->LaneDistance = 5;
        c45 = brand->AddPart();
        c45->Code = "C45";
        c45->Type = PART_CURVE;
        c45->CurveAngle = 180;
        c45->CurveWidth = 10;
        c45->CurveInnerRadius = 20;
        c45->CurveOuterRadius = 30;
        c45->TravelLane1 = 18;
        c45->TravelLane2 = 25;
        lc = brand->AddPart();
        lc->Code = "LC";
        lc->Type = PART_STRAIGHT;
        lc->StraightWidth = 10;
        lc->StraightLength = 20;
        lc->TravelLane1 = 20;
        lc->TravelLane2 = 25;
        lc->CrossTrack = true;
        SetPlaceholderForBrand(*brand);
    }
};

// Appends a section showing the part to the track.
inline T_SECTION* append(T_TRACK& t, L_PARTDEF* part, std::uint8_t status = 0,
                         std::int8_t height = 0) {
    T_SECTION* s = t.InsertAfter(nullptr);
    if (s) {
        s->Part = part;
        s->Status = status;
        s->Height = height;
    }
    return s;
}

// A line file holding the values, one per line.
inline QByteArray lines(std::initializer_list<const char*> values) {
    QByteArray data;
    for (const char* v : values)
        data += QByteArray(v) + "\n";
    return data;
}
