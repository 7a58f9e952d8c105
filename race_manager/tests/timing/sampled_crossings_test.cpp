// Crossings while the window's thread is busy: the polling thread stamps each
// input change itself, so a sweep that comes late still sees every pulse at
// its own time. The polling thread is stepped by the test on the test clock.
#include "platform/simulated_track.h"
#include "timing/lane_timing.h"
#include "timing/timing_test_support.h"

namespace {

class SampledCrossings : public TimingTest {
protected:
    SimulatedTrack* sim = nullptr;

    void SetUp() override {
        TimingTest::SetUp();
        sim = useSimulatedTrack();
        for (int lane = 1; lane <= 8; ++lane)
            sim->setCarStopped(lane, true); // only the scripted pulses
        sim->setGridGapMs(1000);            // well before the sensors
        sim->resetCars();
        t.settings.LaneCount = 8;
        t.settings.ResetDelayMs = 50;
        giveDrivers(8);
        t.RaceStartTick = now();
    }

    // The polling thread's reads, every millisecond for ms milliseconds,
    // with no sweep at all: the window's thread is blocked.
    void sampleFor(int ms) {
        for (int i = 0; i < ms; ++i) {
            t.PollPortThread().sampleOnce();
            clock.advance(1);
        }
    }
};

TEST_F(SampledCrossings, ABlockedWindowThreadLosesNoCrossingAndNoStamp) {
    // 2 ms pulses on every lane, lane k at 5k ms and again 100 ms later; the
    // window's thread sweeps once at 60 ms, then is blocked for 140 ms.
    const qint64 origin = clock.nowMs();
    std::array<std::vector<qint64>, 9> expected;
    for (int lane = 1; lane <= 8; ++lane) {
        for (qint64 at : {5 * lane, 5 * lane + 100}) {
            sim->addPulse(origin + at, lane, 2);
            expected[lane].push_back(origin + at - t.TickOffset);
        }
    }
    t.PollPortThread().sampleOnce();
    Poll(t); // the idle inputs are known
    sampleFor(60);
    Poll(t); // a sweep between the two crossings of each lane
    UpdateDispTimer(t);
    for (int lane = 1; lane <= 8; ++lane) {
        EXPECT_EQ(t.Lanes[lane].Laps, 1) << "the first pulse, at its own time";
        EXPECT_EQ(t.Lanes[lane].LastCrossing, expected[lane][0]) << lane;
    }
    sampleFor(140);
    for (int lane = 1; lane <= 8; ++lane)
        EXPECT_EQ(t.Lanes[lane].LapPending, 0) << "nothing is swept while blocked";

    // The thread comes back: one sweep and one display tick.
    Poll(t);
    for (int lane = 1; lane <= 8; ++lane) {
        EXPECT_EQ(t.Lanes[lane].LapPending, 1) << lane;
        EXPECT_EQ(t.Lanes[lane].LastCrossing, expected[lane][1]) << lane;
    }
    UpdateDispTimer(t);
    for (int lane = 1; lane <= 8; ++lane) {
        EXPECT_EQ(t.Lanes[lane].Laps, 2) << lane;
        // The lap is the time between the two pulses, to the millisecond.
        EXPECT_EQ(t.LapLists[lane], (QStringList{" 0.000", " 0.100"})) << lane;
    }
}

TEST_F(SampledCrossings, AWindowThreadBlockedFor200MsLosesNoPulseNorItsTime) {
    // 2 ms pulses on all eight lanes and one sweep after 200 ms: each counts
    // at the moment it began.
    const qint64 origin = clock.nowMs();
    for (int lane = 1; lane <= 8; ++lane)
        sim->addPulse(origin + 5 + 23 * lane, lane, 2);
    sampleFor(200);
    Poll(t);
    for (int lane = 1; lane <= 8; ++lane) {
        EXPECT_EQ(t.Lanes[lane].LapPending, 1) << lane;
        EXPECT_EQ(t.Lanes[lane].LastCrossing, origin + 5 + 23 * lane - t.TickOffset) << lane;
    }
}

TEST_F(SampledCrossings, AHeldSensorTakesItsNextCrossingWhenTheHoldOffEnds) {
    // A sensor held for 130 ms with a 50 ms hold-off crosses at 0, 51 and
    // 102 ms, as back-to-back sweeps would, although no sweep runs meanwhile.
    const qint64 origin = clock.nowMs();
    sim->addPulse(origin, 1, 130);
    std::vector<qint64> stamps;
    sampleFor(1);
    Poll(t);
    stamps.push_back(t.Lanes[1].LastCrossing - origin);
    t.Lanes[1].LapPending = 0;
    t.Lanes[1].Laps = 1;
    sampleFor(60);
    Poll(t);
    stamps.push_back(t.Lanes[1].LastCrossing - origin);
    t.Lanes[1].LapPending = 0;
    t.Lanes[1].Laps = 2;
    sampleFor(100);
    Poll(t);
    stamps.push_back(t.Lanes[1].LastCrossing - origin);
    EXPECT_EQ(stamps, (std::vector<qint64>{0, 51, 102}));
}

} // namespace
