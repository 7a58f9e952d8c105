#pragma once

#include "model/app/a_appl.h"
#include "testsupport/sample_library.h"

#include <random>

// The parts of the benchmark designs: the sample brand's straight (with
// border stripes) and curve C90, in a library of the sample brand alone
// that the cleared design uses.
struct BenchParts {
    L_PARTDEF* straight = nullptr;
    L_PARTDEF* curve = nullptr;
};

inline BenchParts StartBenchDesign(A_APPL& app) {
    L_DEFINITIONS& lib = app.Library;
    lib.Clear();
    const SampleBrand sample = AddSampleBrand(lib);
    BenchParts parts;
    parts.straight = sample.s30;
    parts.straight->InnerBorderStep = 3;
    parts.straight->InnerBorderWidth = 2;
    parts.curve = AddSampleC90(*sample.brand);
    T_DESIGN& design = app.DesignView.Design;
    design.Clear();
    design.ActiveBrand = sample.brand;
    return parts;
}

// A full design for the benchmarks: 32 tracks of 2000 sections of the
// sample brand's straights (with border stripes) and curves C90, heights 0 to 3.
inline void MakeFullDesign(A_APPL& app) {
    const BenchParts parts = StartBenchDesign(app);
    L_PARTDEF* straight = parts.straight;
    L_PARTDEF* curve = parts.curve;
    T_DESIGN& design = app.DesignView.Design;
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

// A dense design for the benchmarks: 32 tracks that each run 50 laps of one
// oval of the sample brand's straights (with border stripes) and curves C90
// (40 sections a lap), the ovals side by side and overlapping, so that
// sections fill a view that shows all of it.
inline void MakeDenseDesign(A_APPL& app) {
    const BenchParts parts = StartBenchDesign(app);
    T_DESIGN& design = app.DesignView.Design;
    for (int t = 0; t < T_DESIGN::MaxTracks; ++t) {
        T_TRACK* track = design.NewTrack();
        track->X = static_cast<float>((t % 2) * 220 - 300);
        track->Y = static_cast<float>((t / 2) * 35 - 300);
        for (int s = 0; s < T_TRACK::MaxSections; ++s) {
            T_SECTION* section = track->InsertAfter(nullptr);
            const int k = s % 40; // 12 straights, 8 curves, 12 straights, 8 curves
            const bool isCurve = (k >= 12 && k < 20) || k >= 32;
            section->Part = isCurve ? parts.curve : parts.straight;
            section->Status =
                static_cast<std::uint8_t>(isCurve ? SECTION_RIGHT : SECTION_INNERBORDER);
        }
    }
}
