#pragma once

#include "model/app/a_appl.h"
#include "testsupport/sample_library.h"

#include <random>

// A full design for the benchmarks: 32 tracks of 2000 sections of the
// sample brand's straights (with border stripes) and curves C90, heights 0 to 3.
inline void MakeFullDesign(A_APPL& app) {
    L_DEFINITIONS& lib = app.Library;
    lib.Clear();
    const SampleBrand sample = AddSampleBrand(lib);
    L_PARTDEF* straight = sample.s30;
    straight->InnerBorderStep = 3;
    straight->InnerBorderWidth = 2;
    L_PARTDEF* curve = AddSampleC90(*sample.brand);
    T_DESIGN& design = app.DesignView.Design;
    design.Clear();
    design.ActiveBrand = sample.brand;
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
