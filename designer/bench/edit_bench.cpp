#include "bench_design.h"
#include "bench_window.h"
#include "common/canvas.h"
#include "model/edit/edit_controller.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

enum class Design { Full, Dense };

// The designer's main window with a 1920 x 1080 design canvas showing a
// full design (32 x 2000 sections) of the loaded library's parts, all of
// it or a tenth of its area round its centre: the full design of random
// sections, or the dense one of ovals; one start straight (a silkscreen with
// a text) among them, the rulers and the grid on, as a new user has them.
class Scene {
public:
    Scene(benchmark::State& state, Design which, bool tenth);

    // False (the benchmark skipped) when the window or the design could
    // not be made.
    bool ready() const { return m_ready; }
    A_APPL& app() { return m_window.app(); }
    TCanvas& canvas() { return m_window.canvas(); }
    C_PLANDOR& view() { return m_window.app().DesignView; }
    EditController& edit() { return m_window.edit(); }

private:
    void fitView(bool tenth);

    BenchWindow m_window{1920, 1080};
    bool m_ready = false;
};

Scene::Scene(benchmark::State& state, Design which, bool tenth) {
    if (!m_window.error().isEmpty()) {
        state.SkipWithError(m_window.error().toUtf8().constData());
        return;
    }
    A_APPL& app = m_window.app();
    const BenchParts parts = StartLibraryDesign(app);
    if (!parts.straight) {
        state.SkipWithError("the library has no SCX S350, C3 and START");
        return;
    }
    if (which == Design::Dense)
        MakeDenseDesign(app, parts);
    else
        MakeFullDesign(app, parts);
    C_PLANDOR& view = app.DesignView;
    view.Ruler = true;
    view.Grid = true;
    app.CurrentTab = TAB_DESIGN;
    app.CurrentPanel = &view;
    fitView(tenth);
    m_ready = true;
}

void Scene::fitView(bool tenth) {
    C_PLANDOR& view = this->view();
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
    const TCanvas& canvas = this->canvas();
    float zoom = std::min(canvas.width() / (right - left), canvas.height() / (bottom - top));
    if (tenth)
        zoom *= std::sqrt(10.0f);
    view.Zoom = zoom;
    view.OffsetX = std::round(-(left + right) / 2 * zoom);
    view.OffsetY = std::round(-(top + bottom) / 2 * zoom);
}

// Ten runs of a case, reported as their best and median: the machine's
// other work only ever adds time.
void BestAndMedian(benchmark::internal::Benchmark* b) {
    b->Repetitions(10)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "best",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
}

// One step of a track drag, redraw included.
void BM_DragStep(benchmark::State& state) {
    Scene scene(state, Design::Full, state.range(0) == 1);
    if (!scene.ready())
        return;
    A_APPL& app = scene.app();
    C_PLANDOR& view = scene.view();
    EditController& edit = scene.edit();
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
            app.RedrawActivePanelOutline();
        } else {
            // The first step of a drag draws the picture kept under it.
            if (first)
                view.Drag.Drop();
            (void)edit.TrackCanvasMouseMove(e);
        }
        scene.canvas().flush();
    }
    int shown = 0;
    for (int i = 0; i < app.DisplayList.Count; ++i)
        shown += app.DisplayList.Shows(view.Render, i) ? 1 : 0;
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
    Scene scene(state, Design::Full, state.range(0) == 1);
    if (!scene.ready())
        return;
    scene.app().RedrawActivePanel();
    EditController& edit = scene.edit();
    edit.SetEditMode(EditMode::emDragPart);
    edit.State.GhostSection = scene.view().Design.Tracks[0].Sections[0];
    edit.State.PartGhost = T_DISPLAYITEM{0, 0, 0, clBlack, &edit.State.GhostSection};
    MouseEvent e;
    e.Shift = ssLeft;
    int step = 0;
    for (auto _ : state) {
        e.X = 900 + (step % 120);
        e.Y = 500 + (step % 70);
        ++step;
        (void)edit.TrackCanvasMouseMove(e);
        scene.canvas().flush();
    }
}
BENCHMARK(BM_PartDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One wheel notch of pan (a tenth of the view) and the redraw that follows
// it, alternately down and up, on the full or the dense design in view.
void BM_PanStep(benchmark::State& state) {
    Scene scene(state, state.range(0) == 1 ? Design::Dense : Design::Full, false);
    if (!scene.ready())
        return;
    A_APPL& app = scene.app();
    app.RedrawActivePanel();
    const int step = P_PANEL::WheelPanStep(scene.canvas().height());
    int notch = 0;
    int moved = 0;
    for (auto _ : state) {
        scene.view().PanBy(0, notch++ % 2 ? step : -step);
        moved += app.RedrawMovedPanel() ? 1 : 0;
        scene.canvas().flush();
    }
    state.counters["moved"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
}
// Argument: the full (0) or the dense design (1). "moved": the share of
// notches drawn by moving the kept picture.
BENCHMARK(BM_PanStep)->ArgName("dense")->Arg(0)->Arg(1)->Apply(BestAndMedian);

// A burst of 10 Ctrl+wheel notches on the dense design, one every given
// milliseconds, handled as the window handles them: each notch zooms round
// the pointer at once, and the notches that came while the view was drawn
// are drawn together once that drawing ends. Measured: from the last notch
// to the end of the drawing that shows it, one burst a run (in, then out
// where a run has more).
void BM_ZoomBurst(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene(state, Design::Dense, false);
    if (!scene.ready())
        return;
    scene.app().RedrawActivePanel();
    EditController& edit = scene.edit();
    C_PLANDOR& view = scene.view();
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
                scene.canvas().flush();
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
    ->ArgName("ms")
    ->Arg(10)
    ->Arg(25)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(1)
    ->Apply(BestAndMedian);

// A plain full redraw of the design in view.
void Redraw(benchmark::State& state, Design which) {
    Scene scene(state, which, state.range(0) == 1);
    if (!scene.ready())
        return;
    for (auto _ : state) {
        scene.app().RedrawActivePanel();
        scene.canvas().flush();
    }
}

// The dense design, for comparison.
void BM_DenseRedraw(benchmark::State& state) {
    Redraw(state, Design::Dense);
}
// The full design of random sections.
void BM_FullRedraw(benchmark::State& state) {
    Redraw(state, Design::Full);
}
// Argument: all of the design (0) or a tenth (1) in view.
void RedrawCases(benchmark::internal::Benchmark* b) {
    b->ArgName("tenth")->Arg(0)->Arg(1)->Apply(BestAndMedian);
}
BENCHMARK(BM_DenseRedraw)->Apply(RedrawCases);
BENCHMARK(BM_FullRedraw)->Apply(RedrawCases);

} // namespace

// The benchmarks draw on the designer's main window, which needs a
// QApplication: offscreen unless a platform is named. The program folder
// is this one, where the build puts the shipped library, unless
// PLANDOR_DIR names another; the settings are read from and written to a
// folder of their own, so that none of the user's change the scenes.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("PLANDOR_DIR"))
        qputenv("PLANDOR_DIR", QCoreApplication::applicationDirPath().toUtf8());
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
