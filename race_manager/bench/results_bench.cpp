// The results window with a full roster of 64 drivers and a one-hour session
// on 8 lanes at 3-second laps (1200 laps a lane, 9600 lap cells).
#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/result_log.h"
#include "race/result_tables.h"
#include "race/session/race_session.h"
#include "timing/lane_data.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/dialogs/frm_results.h"

#include <QApplication>
#include <QTabWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {
constexpr int LapsPerLane = 3600 / 3;

// Every figure is computed from an index, so each run measures the same data. The roster is filled
// first because InitResults takes it.
void fillHourSession(RaceSession& s) {
    s.DriverRoster.clear();
    for (int d = 1; d <= MaxDrivers; ++d)
        s.DriverRoster << QString("Driver %1").arg(d);
    InitResults(s.results, s.DriverRoster);
    for (int d = 1; d <= MaxDrivers; ++d) {
        TDriverResult& r = s.results.DriverResults[d];
        // Driver 1 gets 1037 laps, driver 10 gets 1370 and driver 11 drops to 1007, so the rows do
        // not start out sorted by laps.
        r.Laps = 1000 + (d * 37) % 400;
        r.TotalTime = 3600000 + (d * 7919) % 60000;
        r.BestLap = 2800 + (d * 131) % 400;
        r.LastAverage = 3000 + (d * 17) % 200;
        r.Heats = 8;
        r.PointsTotal = (d * 13) % 40;
    }
    s.timing.IsRace = 1;
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        s.timing.LapLists[lane].clear();
        // This entry comes before the laps, so lap n sits at index n and the list holds one string
        // more than Laps says.
        s.timing.LapLists[lane] << " 0.000";
        for (int lap = 1; lap <= LapsPerLane; ++lap)
            s.timing.LapLists[lane] << QString(" %1").arg(2.9 + (lap % 7) * 0.031, 0, 'f', 3);
        s.timing.Lanes[lane].Laps = LapsPerLane;
        s.timing.Lanes[lane].Driver = quint8(lane);
    }
    s.results.ResultLog.clear();
    // Positions run from 1 to 8 and start again: p = 8 gives 8, p = 9 gives 1.
    for (int p = 1; p <= 64; ++p)
        s.results.ResultLog.push_back({{"1", positionText((p - 1) % 8 + 1), "Driver", "100",
                                        "01.00.000", "02.900", "03.000", "5"}});
}

// Opening the window and showing the overall results and the lap times.
void BM_OpenResultsWindow(benchmark::State& state) {
    RaceSession s;
    const DialogPrompts prompts = interactiveDialogPrompts();
    fillHourSession(s);
    for (auto _ : state) {
        // Built inside the loop, so construction and destruction are timed as well; filling the
        // session is not.
        TFrmResults window(s, prompts);
        window.show();
        window.PageControl->setCurrentIndex(2);
        // Handles the events queued by showing the window, so that their cost falls inside the
        // measured pass.
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.LapView->topLevelItemCount());
        window.hide();
    }
}
BENCHMARK(BM_OpenResultsWindow)->Unit(benchmark::kMillisecond);

void BM_FillOverallView(benchmark::State& state) {
    RaceSession s;
    const DialogPrompts prompts = interactiveDialogPrompts();
    fillHourSession(s);
    // Built once, outside the timed loop and never shown, so a pass measures the refill alone.
    TFrmResults window(s, prompts);
    for (auto _ : state) {
        window.DisplayOverallResults();
        benchmark::DoNotOptimize(window.ResultsView->topLevelItemCount());
    }
}
BENCHMARK(BM_FillOverallView)->Unit(benchmark::kMillisecond);

void BM_FillLapTimesView(benchmark::State& state) {
    RaceSession s;
    const DialogPrompts prompts = interactiveDialogPrompts();
    fillHourSession(s);
    TFrmResults window(s, prompts);
    for (auto _ : state) {
        window.DisplayLapTimes();
        benchmark::DoNotOptimize(window.LapView->topLevelItemCount());
    }
}
BENCHMARK(BM_FillLapTimesView)->Unit(benchmark::kMillisecond);

void BM_SortOverallRows(benchmark::State& state) {
    RaceSession s;
    fillHourSession(s);
    std::vector<TResultRow> rows = overallRows(s.results, {true, false});
    int column = ColLaps;
    for (auto _ : state) {
        SortResults(rows, column);
        // The rows keep their order between passes. Switching the column stops a pass from merely
        // re-sorting rows already ordered by the same key.
        column = column == ColLaps ? ColTime : ColLaps;
    }
}
BENCHMARK(BM_SortOverallRows)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform on construction; a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already removed the arguments it knows, so whatever is left after this call
    // was recognised by neither and ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
