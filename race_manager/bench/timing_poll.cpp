// Sweeps per second on a port that answers at once: one read of the polling
// thread (two port reads at most, stamped and queued when the word changed)
// and the sweep that takes it (a loop over the lanes).
#include <benchmark/benchmark.h>

#include "platform/clock.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/poll_thread.h"
#include "timing/timing_session.h"

namespace {

// Idle parallel and game port registers; one lane toggles every read so that
// crossings and latches are exercised too.
class InstantPort : public PortIO {
public:
    quint8 in8(quint16 address) override {
        ++m_reads;
        if (address == 0x379)
            return (m_reads & 0x400) ? 0x88 : 0x80;
        if (address == 0x37A)
            return 0x0B;
        return 0x00;
    }
    void out8(quint16, quint8) override {}
    QString description() const override { return QStringLiteral("instant"); }

private:
    unsigned m_reads = 0;
};

void setUpLanes(TimingSession& t, bool parallel) {
    t.setPort(std::make_unique<InstantPort>());
    t.settings.LaneCount = 8;
    t.settings.RaceLength = 1000000;
    t.settings.ResetDelayMs = 5;
    t.settings.FalseStartDelayMs = 5000;
    t.settings.PortIsParallel = parallel ? 1 : 0;
    t.settings.PortAddress = parallel ? 0x378 : 0x201;
    t.settings.OutputPort = 0x378;
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        t.InitLaneForSession(lane);
        t.Lanes[lane].Driver = quint8(lane);
        t.Lanes[lane].Finished = 0;
    }
}

void BM_PollSweep(benchmark::State& state) {
    ManualClock clock;
    TimingSession t(&clock);
    setUpLanes(t, state.range(0) != 0);
    t.PollPortThread().setSteppedByCaller(true);
    for (auto _ : state) {
        // One read of the polling thread, then the sweep of what it saw.
        t.PollPortThread().sampleOnce();
        Poll(t);
        clock.advance(1);
        for (int lane = 1; lane <= MaxLanes; ++lane)
            t.Lanes[lane].LapPending = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PollSweep)->Arg(1)->Arg(0)->ArgName("parallel");

// The same with the steady clock read in every sweep, as the program does.
void BM_PollSweepSteadyClock(benchmark::State& state) {
    TimingSession t;
    setUpLanes(t, true);
    t.PollPortThread().setSteppedByCaller(true);
    for (auto _ : state) {
        t.PollPortThread().sampleOnce();
        Poll(t);
        for (int lane = 1; lane <= MaxLanes; ++lane)
            t.Lanes[lane].LapPending = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PollSweepSteadyClock);

} // namespace

BENCHMARK_MAIN();
