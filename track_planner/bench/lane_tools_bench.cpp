// Lane balancing tries every pair of Standard Straights and measures the
// lanes for each: the cost grows with the cube of the circuit's length.
#include "model/circuit.h"
#include "model/lanes.h"

#include <benchmark/benchmark.h>

namespace {

// 300 pieces, a third of them Standard Straights, with curves both ways.
TCircuit fullCircuit() {
    TCircuit c(1500, 1000);
    const int pattern[][2] = {{StandardStraight, 0}, {StandardCurve, 0}, {OuterCurve, 1},
                              {StandardStraight, 0}, {InnerCurve, 1},    {HalfStraight, 0},
                              {StandardStraight, 0}, {StandardCurve, 1}, {SuperOuterCurve, 0}};
    for (int i = 0; c.Count() < MaxPieces; ++i) {
        const auto& p = pattern[i % 9];
        c.AppendPiece(static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]), BrandNinco);
    }
    c.Relayout(0);
    return c;
}

void BM_EquilibrateLanes300(benchmark::State& state) {
    const TCircuit start = fullCircuit();
    for (auto _ : state) {
        TCircuit c = start;
        EquilibrateLanes(c);
        benchmark::DoNotOptimize(c.Piece(1).TrackType);
    }
}
BENCHMARK(BM_EquilibrateLanes300)->Unit(benchmark::kMillisecond);

void BM_LaneLengths300(benchmark::State& state) {
    const TCircuit c = fullCircuit();
    for (auto _ : state)
        benchmark::DoNotOptimize(LaneLengths(c));
}
BENCHMARK(BM_LaneLengths300);

} // namespace

BENCHMARK_MAIN();
