#pragma once

#include "model/app/a_appl.h"
#include "testsupport/sample_library.h"

#include <random>

// The parts of the benchmark designs, a straight and a curve of 22.5
// degrees of one brand (and its start straight, where it has one), and the
// length their layouts are measured in.
struct BenchParts {
    L_PARTDEF* straight = nullptr;
    L_PARTDEF* curve = nullptr;
    L_PARTDEF* start = nullptr;
    // Places are laid out for a straight of 30 cm and scaled by this, so
    // that a design keeps its shape with longer or shorter parts.
    float scale = 1;
};

// Clears the design for the parts' brand.
inline void ClearBenchDesign(A_APPL& app, L_BRAND* brand) {
    T_DESIGN& design = app.DesignView.Design;
    design.Clear();
    design.ActiveBrand = brand;
    C_PLANDOR& view = app.DesignView;
    view.SelectedTrack = nullptr;
    view.SelectFirst = view.SelectLast = -1;
}

// The sample brand's straight (with border stripes) and curve C90, in a
// library of the sample brand alone that the cleared design uses.
inline BenchParts StartBenchDesign(A_APPL& app) {
    L_DEFINITIONS& lib = app.Library;
    lib.Clear();
    const SampleBrand sample = AddSampleBrand(lib);
    BenchParts parts;
    parts.straight = sample.s30;
    parts.straight->InnerBorderStep = 3;
    parts.straight->InnerBorderWidth = 2;
    parts.curve = AddSampleC90(*sample.brand);
    ClearBenchDesign(app, sample.brand);
    return parts;
}

// The shipped library's SCX standard straight S350 (with its border
// stripes), outer curve C3 and start straight START (with its silkscreen),
// as loaded, with the cleared design using them; none when the library
// lacks them.
inline BenchParts StartLibraryDesign(A_APPL& app) {
    BenchParts parts;
    parts.straight = app.Library.FindPart("SCX", "S350");
    parts.curve = app.Library.FindPart("SCX", "C3");
    parts.start = app.Library.FindPart("SCX", "START");
    if (!parts.start || !parts.start->HasSilkscreen())
        return BenchParts{};
    // Curve angles are in quarter degrees.
    if (!parts.straight || !parts.curve || parts.curve->CurveAngle != 22.5 * 4)
        return BenchParts{};
    parts.scale = parts.straight->StraightLength / 30;
    ClearBenchDesign(app, app.Library.FindBrand("SCX"));
    return parts;
}

// A full design for the benchmarks: 32 tracks of 2000 sections of random
// straights (with border stripes) and curves, heights 0 to 3.
// The start straight, where there is one, begins the first track.
inline void MakeFullDesign(A_APPL& app, const BenchParts& parts) {
    T_DESIGN& design = app.DesignView.Design;
    std::mt19937 random(7);
    for (int t = 0; t < T_DESIGN::MaxTracks; ++t) {
        T_TRACK* track = design.NewTrack();
        track->X = static_cast<float>(t * 15 - 240) * parts.scale;
        track->Y = -200 * parts.scale;
        for (int s = 0; s < T_TRACK::MaxSections; ++s) {
            T_SECTION* section = track->InsertAfter(nullptr);
            if (t == 0 && s == 0 && parts.start) {
                section->Part = parts.start;
                continue;
            }
            const bool isCurve = random() % 4 == 0;
            section->Part = isCurve ? parts.curve : parts.straight;
            section->Status = static_cast<std::uint8_t>(
                (isCurve ? (random() % 2 ? SECTION_LEFT : SECTION_RIGHT) : 0) |
                (random() % 2 ? SECTION_INNERBORDER : 0));
            section->Height = static_cast<std::int8_t>(random() % 4);
        }
    }
}

// The full design of the sample brand's parts.
inline void MakeFullDesign(A_APPL& app) {
    MakeFullDesign(app, StartBenchDesign(app));
}

// A dense design for the benchmarks: 32 tracks that each run 50 laps of one
// oval of straights (with border stripes) and curves (40 sections a lap),
// the ovals side by side and overlapping, so that sections fill a view that
// shows all of it. The start straight, where there is one, begins the first
// track in place of a straight.
inline void MakeDenseDesign(A_APPL& app, const BenchParts& parts) {
    T_DESIGN& design = app.DesignView.Design;
    for (int t = 0; t < T_DESIGN::MaxTracks; ++t) {
        T_TRACK* track = design.NewTrack();
        track->X = static_cast<float>((t % 2) * 220 - 300) * parts.scale;
        track->Y = static_cast<float>((t / 2) * 35 - 300) * parts.scale;
        for (int s = 0; s < T_TRACK::MaxSections; ++s) {
            T_SECTION* section = track->InsertAfter(nullptr);
            const int k = s % 40; // 12 straights, 8 curves, 12 straights, 8 curves
            const bool isCurve = (k >= 12 && k < 20) || k >= 32;
            section->Part = isCurve ? parts.curve : parts.straight;
            if (t == 0 && s == 0 && parts.start)
                section->Part = parts.start;
            section->Status =
                static_cast<std::uint8_t>(isCurve ? SECTION_RIGHT : SECTION_INNERBORDER);
        }
    }
}
