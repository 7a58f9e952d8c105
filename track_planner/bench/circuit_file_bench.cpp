// Reading and writing a 300-piece circuit file.
#include "files/circuit_file.h"
#include "model/circuit.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The four cycles have lengths 5, 2, 4 and 3, so a combination of kind, mirror, terrain and inner
// border comes back after 60 pieces. Terrain runs from 0 to 3, the whole range the reader accepts.
QByteArray fullCircuitFile() {
    TCircuit c(1500, 1000);
    const int types[] = {StandardStraight, StandardCurve, OuterCurve, HalfStraight, InnerCurve};
    for (int i = 0; c.Count() < MaxPieces; ++i) {
        c.AppendPiece(static_cast<std::uint8_t>(types[i % 5]), static_cast<std::uint8_t>(i % 2),
                      BrandNinco);
        c.LastPiece().Terrain = static_cast<std::uint8_t>(i % 4);
        c.LastPiece().InnerBorder = static_cast<std::uint8_t>(i % 3 == 0);
    }
    c.Relayout(0);
    CircuitFileSide side;
    // The blank line takes the notes through the line-end conversion in both directions.
    side.Notes = QStringLiteral("Three hundred pieces\n\nfor the benchmark");
    return writeCircuit(c, QStringLiteral("full"), side, '.');
}

void BM_ReadFullCircuit(benchmark::State& state) {
    const QByteArray bytes = fullCircuitFile();
    for (auto _ : state) {
        // The circuit has to be new in each round: readCircuit checks that the count equals the
        // number of the piece just read, so pieces left from the last round would make it fail.
        TCircuit c;
        CircuitFileSide side;
        const QString error = readCircuit(bytes, QStringLiteral("full.VMC"), c, side);
        if (!error.isEmpty() || c.Count() != MaxPieces)
            state.SkipWithError("file did not load");
        benchmark::DoNotOptimize(c.Bounds);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadFullCircuit)->Unit(benchmark::kMillisecond);

void BM_LoadFullCircuitFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.VMC"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(fullCircuitFile());
    // Closed before the timed loop, so that the loads find the whole file on disk.
    f.close();
    // One circuit can serve all rounds here, because LoadFromFile reads into a circuit of its own
    // and then replaces this one.
    TCircuit c;
    CircuitFileSide side;
    for (auto _ : state) {
        if (!LoadFromFile(path, c, side).isEmpty())
            state.SkipWithError("file did not load");
        benchmark::DoNotOptimize(c.Bounds);
    }
}
BENCHMARK(BM_LoadFullCircuitFile)->Unit(benchmark::kMillisecond);

// The timed call includes the copy and the new layout that writeCircuit makes before it formats
// the first line.
void BM_WriteFullCircuit(benchmark::State& state) {
    TCircuit c;
    CircuitFileSide side;
    readCircuit(fullCircuitFile(), QStringLiteral("full.VMC"), c, side);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeCircuit(c, QStringLiteral("full"), side, '.'));
}
BENCHMARK(BM_WriteFullCircuit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
