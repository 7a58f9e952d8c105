#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "common/stepped_timing.h"
#include "platform/simulated_track.h"
#include "timing/lane_timing.h"
#include "timing/start_lights.h"
#include "timing/timing_test_support.h"
#include "ui/lights/frm_lights.h"

namespace {

// The main window's part of a race, as far as the timing needs it: the
// display tick and the end of the session.
class RaceHost : public RecordingHost {
public:
    QTimer updateDisp;
    QEventLoop* loop = nullptr;
    TimingSession& t;

    explicit RaceHost(TimingSession& timing) : t(timing) {
        updateDisp.setInterval(100);
        QObject::connect(&updateDisp, &QTimer::timeout, [this] { UpdateDispTimer(t); });
    }
    void setDisplayTimerEnabled(bool enabled) override {
        RecordingHost::setDisplayTimerEnabled(enabled);
        enabled ? updateDisp.start() : updateDisp.stop();
    }
    void endSession(bool timed) override {
        RecordingHost::endSession(timed);
        t.PollPortThread().Suspend();
        WriteOutputByte(t, 0);
        updateDisp.stop();
        if (loop)
            loop->quit();
    }
};

// Four lanes, five laps, lane 2 jumps the start: on the simulated track in
// real time, through the real polling thread and start lights. The parameter
// is the wiring: one power output per lane, or one common output.
class ScriptedRace : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int kLapMs[5] = {0, 400, 450, 500, 550};
    // A penalty that lifts while lane 2's car is between passes (common output).
    static constexpr int kPenaltyMs = 1200;

    ListRandom random;
    ManualClock clock{1000000};
    TimingSession t{&clock, &random};
    RaceHost host{t};
    // The race runs on the manual clock; the display tick too.
    SteppedTiming stepper{clock, t, [this] {
                              if (host.updateDisp.isActive())
                                  UpdateDispTimer(t);
                          }};
    SimulatedTrack* sim = nullptr;
    bool multiple = false;

    void SetUp() override {
        multiple = GetParam();
        t.setHost(&host);
        random.values = {0}; // the shortest hold
        t.settings.MultipleSignals = multiple;
        t.settings.LaneCount = 4;
        t.settings.RaceLength = 5;
        t.settings.ProgressMax = 5;
        t.settings.TimeLimited = 0;
        t.settings.ResetDelayMs = 300;
        t.settings.FalseStartDelayMs = kPenaltyMs;
        t.settings.PortIsParallel = 1;
        t.settings.PortAddress = 0x378;
        t.settings.OutputPort = 0x378;
        t.settings.InvertInput = 0;
        t.IsRace = 1;
        SetOutputSettings(t);

        auto owned = std::make_unique<SimulatedTrack>(t.clock());
        sim = owned.get();
        t.setPort(std::move(owned));
        sim->setWiring(multiple, 4);
        sim->setPulseMs(250);
        sim->setGridGapMs(100);
        sim->setJitterMs(0);
        sim->setKeepLogs(true);
        for (int lane = 1; lane <= 4; ++lane)
            sim->setLapTimeMs(lane, kLapMs[lane]);
        sim->resetCars();
        sim->setDriversGo([this] { return t.PollingRunning(); });
    }

    void TearDown() override { t.PollPortThread().Suspend(); }

    // The start dialog's OK: lanes set up, lights shown, power on; then the
    // race runs until the session ends.
    bool runRace() {
        TFrmLights lights(t);
        lights.setTimeScale(0.05);
        for (int lane = 1; lane <= MaxLanes; ++lane) {
            t.InitLaneForSession(lane);
            ResetL(t, lane);
        }
        for (int lane = 1; lane <= 4; ++lane) {
            t.Lanes[lane].Driver = quint8(lane);
            t.Lanes[lane].Finished = 0;
        }
        t.TickOffset = 0;
        t.PauseStartTick = 0;
        lights.show();
        WriteOutputByte(t, PowerOnByte(t.outputs));
        // During the reds lane 2 creeps onto its sensor.
        QTimer::singleShot(120, [this] { sim->jumpStart(2); });

        QEventLoop loop;
        host.loop = &loop;
        bool timedOut = false;
        QTimer::singleShot(20000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        loop.exec();
        host.loop = nullptr;
        return !timedOut;
    }

    std::vector<int> writtenBytes() const {
        std::vector<int> values;
        for (const auto& w : sim->writes())
            values.push_back(w.value);
        return values;
    }
};

TEST_P(ScriptedRace, FourLanesFiveLapsWithAJumpStart) {
    ASSERT_TRUE(runRace());

    EXPECT_EQ(host.sessionEnds, 1);
    EXPECT_FALSE(host.timedEnd);
    EXPECT_EQ(t.outputs.OutputByte, 0);
    for (int lane = 1; lane <= 4; ++lane) {
        EXPECT_EQ(t.Lanes[lane].Laps, 5) << lane;
        EXPECT_EQ(t.Lanes[lane].Finished, 1) << lane;
        ASSERT_EQ(t.LapLists[lane].size(), 6) << lane;
        EXPECT_EQ(t.LapLists[lane][0], " 0.000");
        // Every lap near the car's lap time: a stamp is at most a few sweeps
        // late, and the bound leaves room for a busy machine.
        for (int lap = 1; lap <= 5; ++lap) {
            const double seconds = t.LapLists[lane][lap].trimmed().toDouble();
            EXPECT_NEAR(seconds * 1000, kLapMs[lane], 100) << "lane " << lane << " lap " << lap;
        }
        EXPECT_EQ(t.Lanes[lane].FalseStartFlag, lane == 2 ? 1 : 0) << lane;
    }
    EXPECT_TRUE(host.markers[2]);
    EXPECT_EQ(host.events.filter("finish").size(), 4);

    // The finishing order, by the time of each lane's finishing crossing:
    // lane 2 sat out its penalty, so it comes in last.
    std::vector<int> order{1, 2, 3, 4};
    std::sort(order.begin(), order.end(),
              [this](int a, int b) { return t.Lanes[a].LastCrossing < t.Lanes[b].LastCrossing; });
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2}));
    EXPECT_GE(t.Lanes[2].LastCrossing - t.RaceStartTick, kPenaltyMs + 5 * kLapMs[2] - 100);

    const std::vector<int> bytes = writtenBytes();
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.back(), 0);
    if (multiple) {
        // Lane 2's power: cut at the jump, back after the penalty.
        EXPECT_EQ(bytes[0], 15);
        EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0x80 | 0x0D), bytes.end());
        EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0x80 | 0x0F), bytes.end());
    } else {
        // The common output stays on; the penalised car runs, uncounted.
        EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.begin() + 7),
                  (std::vector<int>{1, 3, 7, 15, 31, 63, 65}));
        EXPECT_GE(t.Lanes[2].LastCrossing - t.RaceStartTick, 3 * kLapMs[2] + 5 * kLapMs[2] - 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Wiring, ScriptedRace, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OneOutputPerLane")
                                               : std::string("CommonOutput");
                         });

} // namespace
