#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "platform/simulated_track.h"
#include "timing/lane_timing.h"
#include "timing/start_lights.h"
#include "timing_test_support.h"
#include "ui/lights/frm_lights.h"

namespace {

// The main window's part of a race, as far as the timing needs it: the
// display tick and the end of the session.
class RaceHost : public RecordingHost {
public:
    QTimer updateDisp;
    QEventLoop* loop = nullptr;

    RaceHost() {
        updateDisp.setInterval(100);
        QObject::connect(&updateDisp, &QTimer::timeout, [] { UpdateDispTimer(); });
    }
    void setDisplayTimerEnabled(bool enabled) override {
        RecordingHost::setDisplayTimerEnabled(enabled);
        enabled ? updateDisp.start() : updateDisp.stop();
    }
    void endSession(bool timed) override {
        RecordingHost::endSession(timed);
        PollPortThread->Suspend();
        WriteOutputByte(0);
        updateDisp.stop();
        if (loop)
            loop->quit();
    }
};

// Four lanes, five laps, one output per lane, lane 2 jumps the start: on the
// simulated track in real time, through the real polling thread and lights.
TEST(ScriptedRace, FourLanesFiveLapsWithAJumpStart) {
    RaceHost host;
    setTimingHost(&host);
    ListRandom random;
    random.values = {0}; // the shortest hold
    setRandomSource(&random);
    bool multiple = true;
    setMultipleSignalsSource([&] { return multiple; });

    LaneCount = 4;
    RaceLength = 5;
    ProgressMax = 5;
    TimeLimited = 0;
    ResetDelayMs = 300;
    FalseStartDelayMs = 1000;
    PortIsParallel = 1;
    PortAddress = 0x378;
    OutputPort = 0x378;
    InvertInput = 0;
    IsRace = 1;
    SetOutputSettings();

    auto owned = std::make_unique<SimulatedTrack>();
    SimulatedTrack* sim = owned.get();
    installPort(std::move(owned));
    sim->setWiring(true, 4);
    // Long pulses and a wide bound keep the checks steady on a busy machine.
    sim->setPulseMs(250);
    sim->setGridGapMs(100);
    const int lapMs[5] = {0, 400, 450, 500, 550};
    for (int lane = 1; lane <= 4; ++lane)
        sim->setLapTimeMs(lane, lapMs[lane]);
    sim->resetCars();
    sim->setDriversGo([] { return PollingRunning(); });

    auto thread = std::make_unique<xPollPortThread>();
    PollPortThread = thread.get();
    TFrmLights lights;
    lights.setTimeScale(0.05);

    // The start dialog's OK: lanes set up, lights shown, power on.
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        InitLaneForSession(lane);
        ResetL(lane);
    }
    for (int lane = 1; lane <= 4; ++lane) {
        Lanes[lane].Driver = quint8(lane);
        Lanes[lane].Finished = 0;
    }
    TickOffset = 0;
    PauseStartTick = 0;
    lights.show();
    WriteOutputByte(PowerOnByte());
    // During the reds lane 2 creeps onto its sensor.
    QTimer::singleShot(120, [sim] { sim->jumpStart(2); });

    QEventLoop loop;
    host.loop = &loop;
    bool timedOut = false;
    QTimer::singleShot(20000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    host.loop = nullptr;
    ASSERT_FALSE(timedOut);

    EXPECT_EQ(host.sessionEnds, 1);
    EXPECT_FALSE(host.timedEnd);
    EXPECT_EQ(OutputByte, 0);
    for (int lane = 1; lane <= 4; ++lane) {
        EXPECT_EQ(Lanes[lane].Laps, 5) << lane;
        EXPECT_EQ(Lanes[lane].Finished, 1) << lane;
        ASSERT_EQ(LapLists[lane].size(), 6) << lane;
        EXPECT_EQ(LapLists[lane][0], " 0.000");
        // Every lap near the car's lap time (the stamp is at most a few
        // sweeps late; the bound leaves room for a busy machine).
        for (int lap = 1; lap <= 5; ++lap) {
            const double seconds = LapLists[lane][lap].trimmed().toDouble();
            EXPECT_NEAR(seconds * 1000, lapMs[lane], 100) << "lane " << lane << " lap " << lap;
        }
        EXPECT_EQ(Lanes[lane].FalseStartFlag, lane == 2 ? 1 : 0) << lane;
    }
    EXPECT_TRUE(host.markers[2]);
    EXPECT_EQ(host.events.count("finish1") + host.events.count("finish2") +
                  host.events.count("finish3") + host.events.count("finish4"),
              4);

    // The finishing order: the time of each lane's finishing crossing. Lane 2
    // sat out its penalty with its power cut, so it comes in last.
    std::vector<int> order{1, 2, 3, 4};
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return Lanes[a].LastCrossing < Lanes[b].LastCrossing; });
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2}));

    // Lane 2's power: cut at the jump, back after the penalty, off at its finish.
    const std::vector<int> bytes = [&] {
        std::vector<int> values;
        for (const auto& w : sim->writes())
            values.push_back(w.value);
        return values;
    }();
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 15);
    EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0x80 | 0x0D), bytes.end()); // green, 2 cut
    EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0x80 | 0x0F), bytes.end()); // restored
    EXPECT_EQ(bytes.back(), 0);
    // Lane 2's start crossing came only after its penalty.
    EXPECT_GE(Lanes[2].LastCrossing - RaceStartTick, 1000 + 5 * 450 - 100);

    thread->Suspend();
    PollPortThread = nullptr;
    thread.reset();
    installPort(nullptr);
    setTimingHost(nullptr);
    setRandomSource(nullptr);
    setMultipleSignalsSource({});
}

} // namespace
