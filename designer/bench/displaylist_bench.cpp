/*
 * Times the stages of drawing the design view, separately and together: ordering by height,
 * building the display list, the grid and a whole redraw. The two sort benchmarks take identical
 * input, so their times can be compared directly. Designs and canvases are set up before the timed
 * loops.
 */
#include "bench_design.h"
#include "common/canvas.h"
#include "model/views/height_order.h"
#include "testsupport/plain_exchange_sort.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The fixed seed gives the same heights on every run. A spread of 1 makes them all equal, 4 gives
// 0 to 3, and 256 covers the whole int8 range, as 200 wraps to -56.
std::vector<std::int8_t> randomHeights(int n, int spread) {
    std::mt19937 random(11);
    std::vector<std::int8_t> h(n);
    for (auto& v : h)
        v = static_cast<std::int8_t>(random() % spread);
    return h;
}

void BM_SortByHeight(benchmark::State& state) {
    const auto heights = randomHeights(64000, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExchangeSortOrder(heights));
}
BENCHMARK(BM_SortByHeight)->Arg(1)->Arg(4)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_PlainExchangeSort(benchmark::State& state) {
    const auto heights = randomHeights(64000, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainExchangeSort(heights));
}
BENCHMARK(BM_PlainExchangeSort)
    ->Arg(1)
    ->Arg(4)
    ->Arg(256)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One redraw of the design view: build, sort and draw 64,000 sections.
void BM_RedrawFullDesign(benchmark::State& state) {
    // The flush below sits inside the timed loop, so its cost counts as part of the redraw.
    auto app = std::make_unique<A_APPL>();
    MakeFullDesign(*app);
    TCanvas canvas(1920, 1080);
    C_PLANDOR& view = app->DesignView;
    view.Canvas = &canvas;
    view.SetClientSize(1920, 1080);
    view.Zoom = 2.075f;
    view.Grid = true;
    app->CurrentPanel = &view;
    for (auto _ : state) {
        app->RedrawActivePanel();
        canvas.flush();
    }
    state.counters["sections"] = app->DisplayList.Count;
}
BENCHMARK(BM_RedrawFullDesign)->Unit(benchmark::kMillisecond);

void BM_BuildAndSortFullDesign(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    MakeFullDesign(*app);
    C_PLANDOR& view = app->DesignView;
    // No canvas is attached here, so the scale is set directly, to the figure the redraw benchmark
    // uses as its zoom.
    view.Render.Scale = 2.075f;
    for (auto _ : state)
        view.BuildDisplayList();
}
BENCHMARK(BM_BuildAndSortFullDesign)->Unit(benchmark::kMillisecond);

// The finest grid the zoom bar allows: a 1 cm grid at 0.275 pixels per cm.
void BM_FineGrid(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    TCanvas canvas(1920, 1080);
    C_PLANDOR& view = app->DesignView;
    view.Canvas = &canvas;
    view.SetClientSize(1920, 1080);
    view.Zoom = 0.275f;
    // At this zoom 1920 x 1080 pixels span about 6982 x 3927 cm, which is that many grid steps
    // each way.
    view.GridX = view.GridY = 1;
    for (auto _ : state) {
        view.DrawGrid();
        canvas.flush();
    }
}
BENCHMARK(BM_FineGrid)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
