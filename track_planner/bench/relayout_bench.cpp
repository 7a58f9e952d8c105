// Laying out a full circuit: every command that moves pieces runs this.
#include "model/circuit.h"

#include <benchmark/benchmark.h>

namespace {

// 300 pieces of mixed kinds: straights, curves both ways and chicanes.
TCircuit fullCircuit() {
    TCircuit c(1500, 1000);
    const int pattern[][2] = {{StandardStraight, 0}, {StandardCurve, 0}, {OuterCurve, 1},
                              {HalfStraight, 0},     {InnerCurve, 1},    {SuperOuterCurve, 0},
                              {ChangeoverTrack, 0},  {StandardCurve, 0}, {QuarterStraight, 0},
                              {StartingStraight, 1}};
    for (int i = 0; c.Count() < MaxPieces; ++i) {
        const auto& p = pattern[i % 10];
        c.AppendPiece(static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]), BrandNinco);
    }
    c.Piece(1).Fixed = 0;
    c.Piece(150).Fixed = 1;
    c.Relayout(0);
    return c;
}

void BM_RelayoutFree(benchmark::State& state) {
    TCircuit c = fullCircuit();
    for (auto _ : state) {
        c.Relayout(0);
        benchmark::DoNotOptimize(c.Bounds);
    }
}
BENCHMARK(BM_RelayoutFree)->Unit(benchmark::kMicrosecond);

// The fixed piece has moved: the chain is turned and shifted around it,
// three passes in all.
void BM_RelayoutKeepFixed(benchmark::State& state) {
    TCircuit c = fullCircuit();
    for (auto _ : state) {
        state.PauseTiming();
        c.Piece(1).Angle += 0.3;
        c.StartX += 50;
        state.ResumeTiming();
        c.Relayout(1);
        benchmark::DoNotOptimize(c.Bounds);
    }
}
BENCHMARK(BM_RelayoutKeepFixed)->Unit(benchmark::kMicrosecond);

// Inserting after the first piece of a 299-piece circuit.
void BM_InsertAtTheStart(benchmark::State& state) {
    TCircuit full = fullCircuit();
    for (auto _ : state) {
        state.PauseTiming();
        TCircuit c = full;
        c.SelFirst = c.SelLast = 1;
        c.Piece(1).Selected = 1;
        c.SelFirst = 1;
        state.ResumeTiming();
        c.DeleteRange();
        c.InsertPiece(StandardCurve, 0);
        benchmark::DoNotOptimize(c.Bounds);
    }
}
BENCHMARK(BM_InsertAtTheStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
