// Chaining 64,000 sections (32 full tracks) with Advance into a display
// list, and hit tests against all of them from the top.
#include "model/l_partdef.h"
#include "model/p_render.h"
#include "model/t_design.h"
#include "model/t_displayitem.h"
#include "model/views/t_displaylist.h"
#include "testsupport/sample_library.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The sample brand's straights and curves and a freeform part of our own.
struct FullDesign {
    SampleLibrary sample;
    L_PARTDEF freeform;
    std::unique_ptr<T_DESIGN> design = std::make_unique<T_DESIGN>();
    P_RENDER render;
    std::unique_ptr<T_DISPLAYLIST> list = std::make_unique<T_DISPLAYLIST>();

    FullDesign() {
        freeform.Type = PART_FREEFORM;
        freeform.FreeformWidth = 10;
        freeform.FreeformLength = 30;
        freeform.FreeformNextY = 30;
        freeform.FreeformAngle = -90;
        for (int t = 0; t < T_DESIGN::MaxTracks; ++t) {
            T_TRACK* track = design->NewTrack();
            track->X = float(t * 40);
            for (int i = 0; i < T_TRACK::MaxSections; ++i) {
                T_SECTION* s = track->InsertAfter(nullptr);
                const int kind = i % 5;
                s->Part = kind < 2 ? sample.s30 : kind < 4 ? sample.c45 : &freeform;
                s->Status = kind == 3 ? SECTION_LEFT : SECTION_RIGHT | SECTION_INNERBORDER;
            }
        }
        render.Scale = 2.0f;
        render.OriginX = 500.0f;
        render.OriginY = 400.0f;
        place();
    }

    void place() {
        list->Clear();
        list->AddDesign(render, *design);
    }
};

FullDesign& full() {
    static FullDesign d;
    return d;
}

void BM_Advance64000(benchmark::State& state) {
    FullDesign& d = full();
    for (auto _ : state) {
        d.place();
        benchmark::DoNotOptimize(d.list->Items[63999].X);
    }
    state.SetItemsProcessed(state.iterations() * 64000);
}
BENCHMARK(BM_Advance64000)->Unit(benchmark::kMillisecond);

// A point that no section covers: every item is tested.
void BM_HitTestMiss64000(benchmark::State& state) {
    FullDesign& d = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(d.list->HitTest(d.render, -100000, -100000));
    state.SetItemsProcessed(state.iterations() * 64000);
}
BENCHMARK(BM_HitTestMiss64000)->Unit(benchmark::kMillisecond);

// Points on sections spread over the design: the search stops at the topmost hit.
void BM_HitTestSpread(benchmark::State& state) {
    FullDesign& d = full();
    std::size_t k = 0;
    for (auto _ : state) {
        const T_DISPLAYITEM& target = d.list->Items[(k * 7919) % T_DISPLAYLIST::MaxItems];
        ++k;
        benchmark::DoNotOptimize(d.list->HitTest(d.render, int(target.X) + 1, int(target.Y) + 1));
    }
}
BENCHMARK(BM_HitTestSpread)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
