// Chaining 64,000 sections (32 full tracks) with Advance, and hit tests
// against all of them the way the display list searches them.
#include "model/l_partdef.h"
#include "model/p_render.h"
#include "model/t_design.h"
#include "model/t_displayitem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct FullDesign {
    L_PARTDEF straight;
    L_PARTDEF curve;
    L_PARTDEF freeform;
    std::unique_ptr<T_DESIGN> design = std::make_unique<T_DESIGN>();
    std::vector<T_DISPLAYITEM> items;

    FullDesign() {
        straight.StraightWidth = 15.6f;
        straight.StraightLength = 35.0f;
        curve.Type = PART_CURVE;
        curve.CurveAngle = 180;
        curve.CurveWidth = 15.6f;
        curve.CurveInnerRadius = 21.2f;
        curve.CurveOuterRadius = 36.8f;
        freeform.Type = PART_FREEFORM;
        freeform.FreeformWidth = 15.6f;
        freeform.FreeformLength = 35.0f;
        freeform.FreeformNextY = 35.0f;
        freeform.FreeformAngle = -90;
        for (int t = 0; t < T_DESIGN::MaxTracks; ++t) {
            T_TRACK* track = design->NewTrack();
            track->X = float(t * 40);
            for (int i = 0; i < T_TRACK::MaxSections; ++i) {
                T_SECTION* s = track->InsertAfter(nullptr);
                const int kind = i % 5;
                s->Part = kind < 2 ? &straight : kind < 4 ? &curve : &freeform;
                s->Status = kind == 3 ? SECTION_LEFT : SECTION_RIGHT | SECTION_INNERBORDER;
            }
        }
        items.reserve(64000);
        place(2.0f, items);
    }

    void place(float scale, std::vector<T_DISPLAYITEM>& out) const {
        out.clear();
        for (const T_TRACK& t : design->Tracks) {
            float x = t.X * scale + 500.0f;
            float y = t.Y * scale + 400.0f;
            int h = t.Angle;
            for (int i = 0; i < t.SectionCount; ++i) {
                T_DISPLAYITEM item;
                item.X = x;
                item.Y = y;
                item.Heading = h;
                item.Section = &t.Sections[i];
                out.push_back(item);
                item.Advance(x, y, h, scale);
            }
        }
    }
};

FullDesign& full() {
    static FullDesign d;
    return d;
}

void BM_Advance64000(benchmark::State& state) {
    FullDesign& d = full();
    std::vector<T_DISPLAYITEM> items;
    items.reserve(64000);
    for (auto _ : state) {
        d.place(2.0f, items);
        benchmark::DoNotOptimize(items.back().X);
    }
    state.SetItemsProcessed(state.iterations() * 64000);
}
BENCHMARK(BM_Advance64000)->Unit(benchmark::kMillisecond);

// A point that no section covers: every item is tested.
void BM_HitTestMiss64000(benchmark::State& state) {
    FullDesign& d = full();
    P_RENDER R;
    R.Scale = 2.0f;
    for (auto _ : state) {
        int hits = 0;
        for (int n = int(d.items.size()) - 1; n >= 0; --n)
            if (d.items[std::size_t(n)].HitTest(R, -100000, -100000) != HIT_NONE) {
                ++hits;
                break;
            }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 64000);
}
BENCHMARK(BM_HitTestMiss64000)->Unit(benchmark::kMillisecond);

// Points on sections spread over the design: the search stops at the topmost hit.
void BM_HitTestSpread(benchmark::State& state) {
    FullDesign& d = full();
    P_RENDER R;
    R.Scale = 2.0f;
    std::size_t k = 0;
    for (auto _ : state) {
        const T_DISPLAYITEM& target = d.items[(k * 7919) % d.items.size()];
        ++k;
        const int x = int(target.X) + 1;
        const int y = int(target.Y) + 1;
        int found = -1;
        for (int n = int(d.items.size()) - 1; n >= 0; --n)
            if (d.items[std::size_t(n)].HitTest(R, x, y) != HIT_NONE) {
                found = n;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_HitTestSpread)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
