#pragma once

#include "model/app/a_appl.h"

#include <random>

// A full design for the benchmarks: 32 tracks of 2000 sections of one
// brand's straights and curves, heights 0 to 3.
inline void MakeFullDesign(A_APPL& app) {
    L_DEFINITIONS& lib = app.Library;
    lib.Clear();
    L_BRAND* brand = lib.AddBrand();
    brand->Code = "BEN";
    brand->DefaultWidth = 10;
    L_PARTDEF* straight = brand->AddPart();
    straight->Code = "S30";
    straight->Type = PART_STRAIGHT;
    straight->StraightWidth = 10;
    straight->StraightLength = 30;
    straight->LaneDistance = 5;
    straight->InnerBorderStep = 3;
    straight->InnerBorderWidth = 2;
    L_PARTDEF* curve = brand->AddPart();
    curve->Code = "C90";
    curve->Type = PART_CURVE;
    curve->CurveAngle = 90;
    curve->CurveWidth = 10;
    curve->CurveInnerRadius = 30;
    curve->CurveOuterRadius = 40;
    curve->LaneDistance = 5;
    T_DESIGN& design = app.DesignView.Design;
    design.Clear();
    design.ActiveBrand = brand;
    std::mt19937 random(7);
    for (int t = 0; t < T_DESIGN::MaxTracks; ++t) {
        T_TRACK* track = design.NewTrack();
        track->X = static_cast<float>(t * 15 - 240);
        track->Y = -200;
        for (int s = 0; s < T_TRACK::MaxSections; ++s) {
            T_SECTION* section = track->InsertAfter(nullptr);
            const bool isCurve = random() % 4 == 0;
            section->Part = isCurve ? curve : straight;
            section->Status = static_cast<std::uint8_t>(
                (isCurve ? (random() % 2 ? SECTION_LEFT : SECTION_RIGHT) : 0) |
                (random() % 2 ? SECTION_INNERBORDER : 0));
            section->Height = static_cast<std::int8_t>(random() % 4);
        }
    }
}
