// Loading and saving a library at full capacity: 32 brands of 256 parts,
// four parts with silkscreens of 128 shapes of 32 points.
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// Fills a library through its own Add calls. The values come from the loop indices alone, so each
// run saves and loads the same data.
std::unique_ptr<L_DEFINITIONS> fullLibrary() {
    auto lib = std::make_unique<L_DEFINITIONS>();
    for (int b = 0; b < L_DEFINITIONS::MaxBrands; ++b) {
        L_BRAND* brand = lib->AddBrand();
        brand->Code = QStringLiteral("B%1").arg(b);
        brand->DefaultWidth = 15.6f;
        // The bound matters: AddPart gives null once the brand is full, and the pointer is used
        // unchecked.
        for (int i = 0; i < L_BRAND::MaxParts; ++i) {
            L_PARTDEF* p = brand->AddPart();
            p->Code = QStringLiteral("P%1").arg(i);
            p->Description = QStringLiteral("Part number %1 of brand %2").arg(i).arg(b);
            p->Type = 1 + i % 4;
            p->InnerBorderStep = 7;
            p->InnerBorderWidth = 4.0f;
            p->StraightWidth = 15.6f;
            p->StraightLength = 35.0f + i;
            p->CurveAngle = 180;
            p->CurveWidth = 15.6f;
            p->CurveInnerRadius = 21.2f;
            p->CurveOuterRadius = 36.8f;
            p->TravelLane1 = 20.0f;
            p->TravelLane2 = 26.0f;
            p->Stock = i % 7;
            // In the first brand, i = 0, 64, 128 and 192 pass.
            if (b == 0 && i % 64 == 0) {
                p->Silkscreen = std::make_unique<F_FREEHAND>();
                for (int s = 0; s < F_FREEHAND::MaxShapes; ++s) {
                    F_SHAPE* shape = p->Silkscreen->AddShape();
                    shape->Type = SHAPE_POLYLINE;
                    // Shape s is a level line from x = 0 to 31 * 0.25 = 7.75 at y = 0.5 * s.
                    for (int k = 0; k < F_SHAPE::MaxPoints; ++k)
                        shape->AddPoint(0.25f * k, 0.5f * s);
                }
            }
        }
    }
    return lib;
}

struct Files {
    QTemporaryDir dir;
    std::unique_ptr<L_DEFINITIONS> lib = fullLibrary();
    Files() {
        // Both files must be in the folder before a load is timed. A save returns an empty text on
        // success; any other text ends the program.
        if (!SaveDefinitions(*lib, dir.path()).isEmpty() || !SaveStock(*lib, dir.path()).isEmpty())
            std::abort();
    }
};

// Built on the first call and shared by the benchmarks, which call it ahead of their timed loops,
// so filling the library and the first save are not measured.
Files& files() {
    static Files f;
    return f;
}

void BM_SaveDefinitions(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDefinitions(*f.lib, f.dir.path()));
}
BENCHMARK(BM_SaveDefinitions)->Unit(benchmark::kMillisecond);

void BM_LoadDefinitions(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state) {
        // Each pass loads into a new library; creating it is part of the measured time.
        auto lib = std::make_unique<L_DEFINITIONS>();
        benchmark::DoNotOptimize(LoadDefinitions(*lib, f.dir.path()));
        state.PauseTiming();
        if (lib->BrandCount != L_DEFINITIONS::MaxBrands)
            state.SkipWithError("library not read whole");
        // Freed here while the clock is stopped; left to the end of the scope, the destructor
        // would run after ResumeTiming and be measured.
        lib.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDefinitions)->Unit(benchmark::kMillisecond);

void BM_SaveStock(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveStock(*f.lib, f.dir.path()));
}
BENCHMARK(BM_SaveStock)->Unit(benchmark::kMillisecond);

void BM_LoadStock(benchmark::State& state) {
    Files& f = files();
    // Stock is read into the shared library, which already holds the parts.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadStock(*f.lib, f.dir.path()));
}
BENCHMARK(BM_LoadStock)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
