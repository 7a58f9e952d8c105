/*
 * Times saving and loading one full design through a file in a temporary directory. Building the
 * design, and for loading the first save, happen before the timed loop.
 */
#include "bench_design.h"
#include "files/design/design_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void BM_SaveFullDesign(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    MakeFullDesign(*app);
    QTemporaryDir dir;
    app->DesignView.Design.FileName = dir.path() + "/full.tr3";
    for (auto _ : state)
        if (!SaveDesign(app->DesignView).isEmpty())
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveFullDesign)->Unit(benchmark::kMillisecond);

void BM_LoadFullDesign(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    MakeFullDesign(*app);
    QTemporaryDir dir;
    const QString file = dir.path() + "/full.tr3";
    app->DesignView.Design.FileName = file;
    // Without this file there is nothing to load, so the whole run ends here.
    if (!SaveDesign(app->DesignView).isEmpty())
        std::abort();
    for (auto _ : state) {
        // Set again on each pass, so that every load names the saved file whatever the previous
        // one left here.
        app->DesignView.Design.FileName = file;
        if (!LoadDesign(app->DesignView, app->Library).isEmpty())
            state.SkipWithError("load failed");
    }
    state.counters["sections"] = app->DesignView.Design.SectionCount();
}
BENCHMARK(BM_LoadFullDesign)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
