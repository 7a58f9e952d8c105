#include "timing/outputs.h"

#include "timing/lane_timing.h"
#include "timing/start_lights.h"
#include "timing_test_support.h"

namespace {

class OutputsTest : public TimingTest {
protected:
    // Start dialog closes, the lights run their seven steps, the session ends.
    std::vector<int> lightSequence() {
        WriteOutputByte(PowerOnByte());
        BeginLightSequence();
        for (int step = 1; step <= 7; ++step)
            AdvanceLightSequence();
        WriteOutputByte(0);
        return port->writtenValues();
    }
    void perLane(int lanes) {
        multipleSignals = true;
        LaneCount = quint8(lanes);
        SetOutputSettings();
    }
};

TEST_F(OutputsTest, CommonOutputLightSequence) {
    multipleSignals = false;
    SetOutputSettings();
    EXPECT_EQ(lightSequence(), (std::vector<int>{1, 3, 7, 15, 31, 63, 65, 0}));
    for (const auto& w : port->writes)
        EXPECT_EQ(w.first, 0x378);
}

TEST_F(OutputsTest, OneOutputPerLaneLightSequences) {
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {1, 5, 13, 29, 61, 125, 129, 0}},
        {4, {15, 15, 15, 31, 63, 127, 143, 0}},
        {7, {127, 127, 127, 127, 127, 127, 255, 0}},
        {8, {255, 255, 255, 255, 255, 255, 255, 0}},
    };
    for (const auto& [lanes, bytes] : cases) {
        port->writes.clear();
        perLane(lanes);
        EXPECT_EQ(lightSequence(), bytes) << lanes << " lanes";
    }
}

TEST_F(OutputsTest, MasksForEveryLaneCount) {
    for (int lanes = 1; lanes <= 8; ++lanes) {
        perLane(lanes);
        EXPECT_EQ(PowerMask, (1 << lanes) - 1);
        EXPECT_EQ(PowerOnByte(), PowerMask);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(LanePowerBits[k], k <= lanes ? 1 << (k - 1) : 0);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(RedLightBits[k], (4 << (k - 1)) & ~PowerMask & 0xFF);
            EXPECT_EQ(RedLightBits[k] & PowerMask, 0);
        }
        EXPECT_EQ(GreenLightBit, lanes == 8 ? 0 : 128);
    }
}

TEST_F(OutputsTest, LanePowerWithoutBitsOfItsOwnStillWrites) {
    perLane(4);
    WriteOutputByte(PowerOnByte());
    multipleSignals = false;
    SetOutputSettings(); // switched back to a common output
    port->writes.clear();
    LanePowerOff(2);
    LanePowerOn(3);
    EXPECT_EQ(port->writtenValues(), (std::vector<int>{15, 15}));
}

TEST_F(OutputsTest, LanePowerUsesBitOperations) {
    perLane(4);
    WriteOutputByte(0x0F | 0x40); // a stray light bit
    LanePowerOff(2);
    LanePowerOff(2); // already clear: the same byte is written again
    LanePowerOn(2);
    LanePowerOn(2);
    EXPECT_EQ(port->writtenValues(), (std::vector<int>{0x4F, 0x4D, 0x4D, 0x4F, 0x4F}));
}

TEST_F(OutputsTest, LightsDoNotCarryIntoPowerWhenARedIsAlreadySet) {
    multipleSignals = false;
    SetOutputSettings();
    WriteOutputByte(PowerOnByte() | RedLightBits[5]); // e.g. left over by a pause
    BeginLightSequence();
    for (int step = 1; step <= 6; ++step)
        AdvanceLightSequence();
    EXPECT_EQ(OutputByte, 65);
}

TEST_F(OutputsTest, RandomHoldStaysWithinItsSteps) {
    ListRandom random;
    setRandomSource(&random);
    std::vector<int> holds;
    for (int r = 0; r < 15; ++r) {
        random.values = {r};
        random.next = 0;
        holds.push_back(RandomHoldMs());
    }
    EXPECT_EQ(holds.front(), 500);
    EXPECT_EQ(holds.back(), 3300);
    for (size_t i = 1; i < holds.size(); ++i)
        EXPECT_EQ(holds[i] - holds[i - 1], 200);
    EXPECT_EQ(random.randomizeCalls, 15);

    setRandomSource(nullptr);
    for (int i = 0; i < 2000; ++i) {
        const int hold = RandomHoldMs();
        EXPECT_GE(hold, 500);
        EXPECT_LE(hold, 3300);
        EXPECT_EQ((hold - 500) % 200, 0);
    }
}

TEST_F(OutputsTest, StepsPlayTheirSoundsAndSetTheHold) {
    ListRandom random;
    random.values = {7};
    setRandomSource(&random);
    BeginLightSequence();
    std::vector<int> intervals;
    std::vector<bool> closes;
    for (int step = 1; step <= 7; ++step) {
        const LightStepResult r = AdvanceLightSequence();
        intervals.push_back(r.nextIntervalMs);
        closes.push_back(r.close);
    }
    EXPECT_EQ(intervals, (std::vector<int>{0, 0, 0, 0, 1900, 1000, 0}));
    EXPECT_EQ(closes, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_EQ(host.events, (QStringList{"countdown", "countdown", "countdown", "countdown",
                                        "countdown", "start"}));
    EXPECT_TRUE(host.displayTimer);
    EXPECT_EQ(RaceStartTick, now());
}

TEST_F(OutputsTest, FalseStartCutsAndRestoresALanesPower) {
    perLane(4);
    giveDrivers(4);
    FalseStartDelayMs = 5000;
    ResetDelayMs = 1000;
    WriteOutputByte(PowerOnByte());
    BeginLightSequence();
    AdvanceLightSequence();
    AdvanceLightSequence();
    setStatusLane(3, true); // lane 3 jumps
    DetectfalseStart();
    DetectfalseStart(); // flagged once only
    EXPECT_EQ(OutputByte, 0x0F & ~0x04);
    EXPECT_EQ(Lanes[3].FalseStartFlag, 1);
    EXPECT_EQ(Lanes[3].PenaltyRunning, 1);
    EXPECT_TRUE(host.markers[3]);
    for (int step = 3; step <= 6; ++step) {
        clock.advance(1000);
        AdvanceLightSequence();
    }
    EXPECT_EQ(OutputByte, 0x80 | 0x0B); // green, lane 3 still cut
    const qint64 green = now();
    // The lane takes no crossings while its penalty runs.
    clock.advance(5000);
    Poll();
    EXPECT_EQ(OutputByte, 0x8B);
    EXPECT_EQ(Lanes[3].LapPending, 0);
    clock.advance(1);
    Poll(); // the first sweep past green + delay restores the power
    EXPECT_EQ(OutputByte, 0x8F);
    EXPECT_EQ(Lanes[3].PenaltyRunning, 0);
    EXPECT_EQ(Lanes[3].LapPending, 0);
    Poll(); // the car still on the sensor now starts its lap
    EXPECT_EQ(Lanes[3].LapPending, 1);
    EXPECT_EQ(Lanes[3].LastCrossing, green + 5001);
}

TEST_F(OutputsTest, CommonOutputFalseStartKeepsPower) {
    giveDrivers(4);
    WriteOutputByte(PowerOnByte());
    setStatusLane(2, true);
    DetectfalseStart();
    EXPECT_EQ(OutputByte, 1);
    EXPECT_EQ(Lanes[2].PenaltyRunning, 1);
}

TEST_F(OutputsTest, PenaltyAfterAPauseRunsFromTheLatestGreen) {
    perLane(2);
    LaneCount = 2;
    giveDrivers(2);
    FalseStartDelayMs = 3000;
    ResetDelayMs = 500;
    RaceLength = 10;
    // First green at session time g0; lane 1 laps twice, 10 s each.
    GreenLightStartsTiming();
    const qint64 g0 = now();
    for (int crossing = 0; crossing < 3; ++crossing) {
        setStatusLane(1, true);
        Poll();
        setStatusLane(1, false);
        clock.advance(1000);
        Poll(); // lets go of the latch
        UpdateDispTimer();
        clock.advance(9000);
    }
    // Paused 30 s into the race (10 s after lane 1's last crossing), resumed
    // after 60 s; lane 1 jumps the lights.
    PauseStartTick = clock.nowMs();
    clock.advance(60000);
    setStatusLane(1, true);
    DetectfalseStart();
    setStatusLane(1, false);
    GreenLightStartsTiming();
    EXPECT_EQ(TickOffset, 60000);
    Poll();
    EXPECT_EQ(Lanes[1].PenaltyRunning, 1); // not lifted at once
    clock.advance(3001);
    Poll();
    EXPECT_EQ(Lanes[1].PenaltyRunning, 0);
    clock.advance(2000);
    setStatusLane(1, true);
    Poll();
    UpdateDispTimer();
    // The lap runs from the last crossing to now, less the pause: never < 0.
    EXPECT_EQ(Lanes[1].LastLap, now() - (g0 + 20000));
    EXPECT_GT(Lanes[1].LastLap, 0);
    EXPECT_EQ(Lanes[1].BestLap, 10000);
}

} // namespace
