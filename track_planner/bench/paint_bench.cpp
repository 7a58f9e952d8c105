// Drawing of one main-window refresh: a 300-piece circuit at detail 5 with
// shadows, grid and 40 icons, painted into a fresh image of the work area.

#include "common/canvas.h"
#include "model/circuit.h"
#include "paint/circuit_paint.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void append(TCircuit& c, int type, int mirror) {
    c.AppendPiece(std::uint8_t(type), std::uint8_t(mirror), BrandNinco);
}

// A serpentine of NINCO rows joined by U-turns, with borders, kerbs,
// barriers, terrain and chicanes, 300 pieces in all.
TCircuit bigCircuit() {
    TCircuit c(0, 0, 12000, 12000);
    c.StartX = 600;
    c.StartY = 600;
    c.DetailLevel = 5;
    c.ShowGrid = 1;
    int mirror = 0;
    while (c.Count() < 300) {
        for (int i = 0; i < 22 && c.Count() < 300; ++i)
            append(c,
                   i % 7 == 3   ? ChangeoverTrack
                   : i % 5 == 0 ? HalfStraight
                                : StandardStraight,
                   0);
        for (int i = 0; i < 4 && c.Count() < 300; ++i)
            append(c, StandardCurve, mirror);
        mirror = 1 - mirror;
    }
    c.Relayout(0);
    for (int i = 1; i <= c.Count(); ++i) {
        TTrack& t = c.Piece(i);
        t.InnerBorder = 1;
        t.OuterBorder = 1;
        if (t.TrackType == StandardCurve)
            t.CrashBarriers = {1, 1};
        if (i % 37 == 0)
            t.Terrain = std::uint8_t(1 + i % 3);
        t.ComputeOutline(c);
    }
    c.Piece(150).Selected = 1;
    c.SelFirst = c.SelLast = 150;
    for (int i = 0; i < MaxIcons; ++i)
        c.Icons[size_t(i)] = {1 + i % 5, 300.0 * (i % 8) + 200, 1400.0 * (i / 8) + 300,
                              std::uint8_t(i == 0)};
    c.Relayout(0);
    return c;
}

CircuitPictures pictures() {
    CircuitPictures p;
    p.emblem = QImage(120, 90, QImage::Format_RGB32);
    p.emblem.fill(Qt::white);
    for (QImage& icon : p.icons) {
        icon = QImage(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setBrush(Qt::yellow);
        painter.drawEllipse(2, 2, 27, 27);
    }
    return p;
}

void paintRefresh(benchmark::State& state, int workWidth, int workHeight, double zoom) {
    TCircuit c = bigCircuit();
    c.Zoom = zoom;
    for (int i = 1; i <= c.Count(); ++i)
        c.Piece(i).ComputeOutline(c);
    c.Relayout(0);
    const CircuitPictures pics = pictures();
    for (auto _ : state) {
        QImage image = PaintCircuitImage(c, workWidth, workHeight, pics);
        benchmark::DoNotOptimize(image.constBits());
    }
    // VERAMO_BENCH_PICTURE=folder keeps one drawing per case to look at.
    const QString folder = qEnvironmentVariable("VERAMO_BENCH_PICTURE");
    if (!folder.isEmpty())
        PaintCircuitImage(c, workWidth, workHeight, pics)
            .save(QStringLiteral("%1/%2x%3-zoom%4.png")
                      .arg(folder)
                      .arg(workWidth)
                      .arg(workHeight)
                      .arg(zoom));
    const QSize size = CircuitDrawingSize(c, workWidth, workHeight);
    state.counters["pixels"] = double(size.width()) * size.height();
}

// Largest area at the smallest zoom it allows (12000 x 12000 mm: 7 mm per
// pixel, 1714 x 1714 pixels).
void BM_PaintLargestArea(benchmark::State& state) {
    paintRefresh(state, 12000, 12000, 7);
}
BENCHMARK(BM_PaintLargestArea)->Unit(benchmark::kMillisecond);

// Default area at the start-up zoom and at its smallest zoom.
void BM_PaintDefaultArea(benchmark::State& state) {
    paintRefresh(state, 3000, 2000, double(state.range(0)));
}
BENCHMARK(BM_PaintDefaultArea)->Arg(5)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
