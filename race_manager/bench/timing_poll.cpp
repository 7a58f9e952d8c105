// Sweeps per second of Poll on a port that answers at once: the cost of the
// sweep itself (three port reads at most, a loop over the lanes, no
// allocation).
#include <benchmark/benchmark.h>

#include "platform/port_backend.h"
#include "timing/clock.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/settings_globals.h"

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

void setUpLanes(bool parallel) {
    installPort(std::make_unique<InstantPort>());
    LaneCount = 8;
    RaceLength = 1000000;
    ResetDelayMs = 5;
    FalseStartDelayMs = 5000;
    PortIsParallel = parallel ? 1 : 0;
    PortAddress = parallel ? 0x378 : 0x201;
    OutputPort = 0x378;
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        InitLaneForSession(lane);
        Lanes[lane].Driver = quint8(lane);
        Lanes[lane].Finished = 0;
    }
}

void BM_PollSweep(benchmark::State& state) {
    setUpLanes(state.range(0) != 0);
    ManualClock clock;
    setClock(&clock);
    for (auto _ : state) {
        Poll();
        clock.advance(1);
        for (int lane = 1; lane <= MaxLanes; ++lane)
            Lanes[lane].LapPending = 0;
    }
    state.SetItemsProcessed(state.iterations());
    setClock(nullptr);
    installPort(nullptr);
}
BENCHMARK(BM_PollSweep)->Arg(1)->Arg(0)->ArgName("parallel");

// The same with the steady clock read in every sweep, as the program does.
void BM_PollSweepSteadyClock(benchmark::State& state) {
    setUpLanes(true);
    for (auto _ : state) {
        Poll();
        for (int lane = 1; lane <= MaxLanes; ++lane)
            Lanes[lane].LapPending = 0;
    }
    state.SetItemsProcessed(state.iterations());
    installPort(nullptr);
}
BENCHMARK(BM_PollSweepSteadyClock);

} // namespace

BENCHMARK_MAIN();
