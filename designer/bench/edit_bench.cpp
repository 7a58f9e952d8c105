#include "bench_design.h"
#include "common/canvas.h"
#include "model/edit/edit_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace {

enum class Design { Full, Dense };

// A full design (32 x 2000 sections) in a 1920 x 1080 view that shows all
// of it, or a tenth of its area round its centre: the full design of
// random sections, or the dense one of ovals.
void ShowDesign(A_APPL& app, TCanvas& canvas, Design which, bool tenth) {
    if (which == Design::Dense)
        MakeDenseDesign(app);
    else
        MakeFullDesign(app);
    C_PLANDOR& view = app.DesignView;
    view.Canvas = &canvas;
    view.SetClientSize(canvas.width(), canvas.height());
    view.Ruler = true;
    view.Grid = false;
    view.Render.HighlightColour = clBlue;
    app.CurrentTab = TAB_DESIGN;
    app.CurrentPanel = &view;

    // The design's extent in centimetres, from every section's start.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const T_TRACK& t : view.Design.Tracks) {
        if (!t.InUse)
            continue;
        for (int k = 0; k <= t.SectionCount; k += 50) {
            const T_POSE p = t.StartPose(k);
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
    }
    float zoom = std::min(canvas.width() / (right - left), canvas.height() / (bottom - top));
    if (tenth)
        zoom *= std::sqrt(10.0f);
    view.Zoom = zoom;
    view.OffsetX = std::round(-(left + right) / 2 * zoom);
    view.OffsetY = std::round(-(top + bottom) / 2 * zoom);
}

void ShowFullDesign(A_APPL& app, TCanvas& canvas, bool tenth) {
    ShowDesign(app, canvas, Design::Full, tenth);
}

// One step of a track drag, redraw included.
void BM_DragStep(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    TCanvas canvas(1920, 1080);
    ShowFullDesign(*app, canvas, state.range(0) == 1);
    C_PLANDOR& view = app->DesignView;

    EditHost host;
    EditController edit(*app, host);
    view.SelectedTrack = &view.Design.Tracks[15];
    view.SelectFirst = view.SelectLast = 0;
    edit.State.DragStart = QPoint(960, 540);
    edit.State.DragOrigin = QPointF(view.SelectedTrack->X, view.SelectedTrack->Y);
    edit.SetEditMode(EditMode::emDragTrack);
    MouseEvent e;
    e.Shift = ssLeft;
    int step = 0;
    const bool first = state.range(1) == 1;
    const bool full = state.range(1) == 2;
    for (auto _ : state) {
        e.X = 960 + (step % 20);
        e.Y = 540 + (step % 7);
        ++step;
        if (full) {
            app->RedrawActivePanelOutline();
        } else {
            // The first step of a drag draws the picture kept under it.
            if (first)
                view.Drag.Drop();
            (void)edit.TrackCanvasMouseMove(e);
        }
        canvas.flush();
    }
    int shown = 0;
    for (int i = 0; i < app->DisplayList.Count; ++i)
        shown += app->DisplayList.Shows(view.Render, i) ? 1 : 0;
    state.counters["shown"] = shown;
}
// Arguments: all of the design (0) or a tenth (1) in view; a later step of
// the drag (0), its first (1), or for comparison a plain full redraw (2).
BENCHMARK(BM_DragStep)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

// One move of a part dragged from the part selector over the design: the
// ghost and the red section under the pointer follow it.
void BM_PartDragStep(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    TCanvas canvas(1920, 1080);
    ShowFullDesign(*app, canvas, state.range(0) == 1);
    app->RedrawActivePanel();
    EditHost host;
    EditController edit(*app, host);
    edit.SetEditMode(EditMode::emDragPart);
    edit.State.GhostSection = app->DesignView.Design.Tracks[0].Sections[0];
    edit.State.PartGhost = T_DISPLAYITEM{0, 0, 0, clBlack, &edit.State.GhostSection};
    MouseEvent e;
    e.Shift = ssLeft;
    int step = 0;
    for (auto _ : state) {
        e.X = 900 + (step % 120);
        e.Y = 500 + (step % 70);
        ++step;
        (void)edit.TrackCanvasMouseMove(e);
        canvas.flush();
    }
}
BENCHMARK(BM_PartDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One wheel notch of pan (a tenth of the view) and the redraw that follows
// it, alternately down and up, on the full or the dense design in view.
void BM_PanStep(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    TCanvas canvas(1920, 1080);
    ShowDesign(*app, canvas, state.range(0) == 1 ? Design::Dense : Design::Full, false);
    app->RedrawActivePanel();
    EditHost host;
    EditController edit(*app, host);
    C_PLANDOR& view = app->DesignView;
    const int step = P_PANEL::WheelPanStep(canvas.height());
    int notch = 0;
    int moved = 0;
    for (auto _ : state) {
        view.PanBy(0, notch++ % 2 ? step : -step);
        moved += app->RedrawMovedPanel() ? 1 : 0;
        canvas.flush();
    }
    state.counters["moved"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
}
// Arguments: the full (0) or the dense design (1).
BENCHMARK(BM_PanStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A burst of 10 Ctrl+wheel notches on the dense design, one every given
// milliseconds, handled as the window handles them: each notch zooms round
// the pointer at once, and the notches that came while the view was drawn
// are drawn together once that drawing ends. Measured: from the last notch
// to the end of the drawing that shows it. Alternately in and out.
void BM_ZoomBurst(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto app = std::make_unique<A_APPL>();
    TCanvas canvas(1920, 1080);
    ShowDesign(*app, canvas, Design::Dense, false);
    app->RedrawActivePanel();
    EditHost host;
    EditController edit(*app, host);
    C_PLANDOR& view = app->DesignView;
    const auto interval = std::chrono::milliseconds(state.range(0));
    int burst = 0;
    for (auto _ : state) {
        // A step of the zoom bar.
        const float step = burst++ % 2 ? -0.075f : 0.075f;
        const Clock::time_point start = Clock::now();
        int arrived = 0;
        int drawnUpTo = 0;
        Clock::time_point last;
        while (drawnUpTo < 10) {
            const Clock::time_point now = Clock::now();
            // The notches due by now are handled before the drawing.
            while (arrived < 10 && start + arrived * interval <= now) {
                view.ZoomAt(view.Zoom + step, 700, 400);
                last = start + arrived * interval;
                ++arrived;
            }
            if (arrived > drawnUpTo) {
                edit.ViewMoved();
                canvas.flush();
                drawnUpTo = arrived;
            } else {
                std::this_thread::sleep_until(start + arrived * interval);
            }
        }
        const std::chrono::duration<double> latency = Clock::now() - last;
        state.SetIterationTime(latency.count());
    }
}
// Argument: milliseconds between the notches.
BENCHMARK(BM_ZoomBurst)
    ->Arg(10)
    ->Arg(25)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A plain full redraw of the dense design in view, for comparison.
void BM_DenseRedraw(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    TCanvas canvas(1920, 1080);
    ShowDesign(*app, canvas, Design::Dense, state.range(0) == 1);
    for (auto _ : state) {
        app->RedrawActivePanel();
        canvas.flush();
    }
}
BENCHMARK(BM_DenseRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
