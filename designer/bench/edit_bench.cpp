#include "bench_design.h"
#include "common/canvas.h"
#include "model/edit/edit_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// One step of a track drag on a full design (32 x 2000 sections) in a
// 1920 x 1080 view, redraw included: the view shows all of the design or a
// tenth of its area round its centre.
void BM_DragStep(benchmark::State& state) {
    auto app = std::make_unique<A_APPL>();
    MakeFullDesign(*app);
    C_PLANDOR& view = app->DesignView;
    TCanvas canvas(1920, 1080);
    view.Canvas = &canvas;
    view.SetClientSize(1920, 1080);
    view.Ruler = true;
    view.Grid = false;
    view.Render.HighlightColour = clBlue;
    app->CurrentTab = TAB_DESIGN;
    app->CurrentPanel = &view;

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
    float zoom = std::min(1920 / (right - left), 1080 / (bottom - top));
    if (state.range(0) == 1)
        zoom *= std::sqrt(10.0f);
    view.Zoom = zoom;
    view.OffsetX = -(left + right) / 2 * zoom;
    view.OffsetY = -(top + bottom) / 2 * zoom;

    EditHost host;
    EditController edit(*app, host);
    view.SelectedTrack = &view.Design.Tracks[15];
    view.SelectFirst = view.SelectLast = 0;
    edit.State.DragStart = QPoint(960, 540);
    edit.State.DragOrigin = QPointF(view.SelectedTrack->X, view.SelectedTrack->Y);
    edit.SetEditMode(emDragTrack);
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
            edit.TrackCanvasMouseMove(e);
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

} // namespace

BENCHMARK_MAIN();
