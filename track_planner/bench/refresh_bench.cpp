// One full refresh of the main window (drawing, marks, status texts and
// tool states) with a busy circuit.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/refresh_logic.h"
#include "model/rounding.h"
#include "texts/text_table.h"
#include "ui/veramo_form.h"

namespace {

// 300 pieces at detail 5 with borders, barriers and 40 icons.
void fillBusyCircuit(PlannerDocument& doc, int workWidth, int workHeight) {
    doc.WorkWidth = workWidth;
    doc.WorkHeight = workHeight;
    TCircuit& Circuit = doc.Circuit;
    // The chain starts in the middle of the work area, at 6000, 6000 for one of 12000 x 12000.
    Circuit = TCircuit(workWidth / 2, workHeight / 2, workWidth, workHeight);
    const std::uint8_t pattern[] = {
        StandardStraight, StandardCurve,   HalfStraight,    OuterCurve,    StandardStraight,
        InnerCurve,       QuarterStraight, ChangeoverTrack, StandardCurve, SuperOuterCurve};
    for (int i = 0; i < MaxPieces; ++i) {
        // Ten pieces go unmirrored, the next ten mirrored: i = 9 gives 0, i = 10 gives 1.
        Circuit.AppendPiece(pattern[i % 10], (i / 10) % 2, BrandNinco);
        // Pieces count from 1, so Count() is the number of the piece just appended.
        TTrack& p = Circuit.Piece(Circuit.Count());
        p.InnerBorder = 1;
        p.OuterBorder = 1;
        p.CrashBarriers = {1, 1};
        p.Terrain = i % 4;
    }
    Circuit.Piece(1).Fixed = 1;
    Circuit.DetailLevel = 5;
    Circuit.ShowGrid = 1;
    Circuit.ShowColourCode = 1;
    // Zoom divides lengths into pixels, so the smallest zoom gives the largest picture.
    Circuit.Zoom = ComputeMinZoom(workWidth, workHeight);
    Circuit.Relayout(0);
    // Icons stand in rows of ten, 250 apart: i = 13 lies at 850, 350. Those with i = 0, 7, 14 and
    // so on are selected.
    for (int i = 0; i < MaxIcons; ++i)
        Circuit.Icons[size_t(i)] = {1 + i % 5, 100.0 + 250.0 * (i % 10), 100.0 + 250.0 * (i / 10),
                                    std::uint8_t(i % 7 == 0)};
}

void refresh(benchmark::State& state, int workWidth, int workHeight) {
    // The form is built and filled once, outside the loop, so that the refresh alone is timed.
    TVeramoForm form;
    fillBusyCircuit(form.Document, workWidth, workHeight);
    for (auto _ : state)
        form.FormActualize();
    state.counters["pixels"] = double(rnd(workWidth / form.Document.Circuit.Zoom)) *
                               double(rnd(workHeight / form.Document.Circuit.Zoom));
}

void BM_RefreshLargestArea(benchmark::State& state) {
    refresh(state, 12000, 12000);
}
void BM_RefreshDefaultArea(benchmark::State& state) {
    refresh(state, 3000, 2000);
}

} // namespace

BENCHMARK(BM_RefreshLargestArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshDefaultArea)->Unit(benchmark::kMillisecond);

// A main of its own, since Qt needs the QApplication before the first widget, and the benchmarks
// create a form when they run. The platform must be chosen before that object is made; a value
// already in the environment is kept, so the refresh can also be timed on a real display.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
