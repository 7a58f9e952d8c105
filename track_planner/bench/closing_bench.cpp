// The exhaustive closing searches, the program's against a plain copy of the
// odometer loop, on the same start states; and the random search run to its
// generation limit. Every pair is checked to give the same answer.
#include "model/circuit.h"
#include "model/closing.h"
#include "tests/reference/literal_closing.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// A NINCO circuit at `laneFactor`: Quarter Straight, four right curves, a
// Standard Straight and four right curves: closes with codes 3, 2.
ClosingStart workedStart() {
    TCircuit c(1600, 1000);
    c.AppendPiece(QuarterStraight, 0, BrandNinco);
    for (int i = 0; i < 4; ++i)
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.AppendPiece(StandardStraight, 0, BrandNinco);
    for (int i = 0; i < 4; ++i)
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    return ClosingStartOf(c, 1);
}

// A start 20 m from its target with the same heading: headings arrive all
// the time, the gap keeps improving and never gets within the tolerance, so
// all 21.4 million candidates are tried.
ClosingStart farStart(int laneFactor) {
    TCircuit c(0, 0);
    c.LaneFactor = std::uint8_t(laneFactor);
    c.AppendPiece(StandardStraight, 0, BrandNinco);
    c.Relayout(0);
    ClosingStart s = ClosingStartOf(c, 0);
    s.sx = s.x0 + 20000;
    s.sy = s.y0 + 3000;
    s.sa = s.h0;
    return s;
}

// Headings a sixteenth of a turn apart: no candidate can arrive.
ClosingStart unreachableStart() {
    ClosingStart s = farStart(1);
    s.sa = s.h0 + Pi / 16;
    return s;
}

StockKinds someStock() {
    return StockKinds{6, 4, 4, 3, 2, 6, 4};
}

template <class Out> void check(benchmark::State& state, const Out& fast, const auto& plain) {
    if (fast.codes != plain.codes || fast.gap != double(plain.gap))
        state.SkipWithError("the searches disagree");
}

void BM_SimplePlainLoop(benchmark::State& state, ClosingStart s) {
    for (auto _ : state) {
        const LiteralOutcome<float> out = literalClosingSearch<float>(s, 0);
        benchmark::DoNotOptimize(out.gap);
        state.counters["candidates"] = double(out.candidates);
    }
}

void BM_SimpleProgram(benchmark::State& state, ClosingStart s) {
    const LiteralOutcome<float> plain = literalClosingSearch<float>(s, 0);
    for (auto _ : state) {
        const ExhaustiveOutcome out = SearchSimple(s, 0);
        benchmark::DoNotOptimize(out.gap);
        check(state, out, plain);
    }
}

void BM_StockPlainLoop(benchmark::State& state) {
    const ClosingStart s = farStart(2);
    const StockKinds limit = someStock();
    for (auto _ : state) {
        const LiteralOutcome<double> out = literalClosingSearch<double>(s, 0, &limit, 2);
        benchmark::DoNotOptimize(out.gap);
    }
}

void BM_StockProgram(benchmark::State& state) {
    const ClosingStart s = farStart(2);
    const StockKinds limit = someStock();
    const LiteralOutcome<double> plain = literalClosingSearch<double>(s, 0, &limit, 2);
    for (auto _ : state) {
        const ExhaustiveOutcome out = SearchWithStock(s, 0, &limit, 2);
        benchmark::DoNotOptimize(out.gap);
        check(state, out, plain);
    }
}

void BM_RandomToTheGenerationLimit(benchmark::State& state) {
    const ClosingStart s = farStart(1);
    for (auto _ : state) {
        ClosingRandom random(5);
        const RandomOutcome out = SearchRandom(s, 0, random);
        benchmark::DoNotOptimize(out.codes);
        state.counters["generations"] = out.generations;
    }
}

BENCHMARK_CAPTURE(BM_SimplePlainLoop, full_search, farStart(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleProgram, full_search, farStart(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimplePlainLoop, full_search_nothing_arrives, unreachableStart())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleProgram, full_search_nothing_arrives, unreachableStart())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimplePlainLoop, worked_case, workedStart())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimpleProgram, worked_case, workedStart())->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomToTheGenerationLimit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
