/*
 * Checks how the single output byte is put together from lane power and start-light bits, and how
 * false starts cut and restore a lane's power. SetOutputSettings derives the bit masks from the
 * settings, so it has to run again after they change; the light steps and lane power calls then
 * alter the byte already in place. The port records each write, and the tests move the clock and
 * run the sweeps themselves, which makes exact bytes and ticks predictable.
 */
#include "timing/outputs.h"

#include "timing/lane_timing.h"
#include "timing/start_lights.h"
#include "timing/timing_test_support.h"

namespace {

class OutputsTest : public TimingTest {
protected:
    // Start dialog closes, the lights run their seven steps, the session ends.
    std::vector<int> lightSequence() {
        // Power is written first because the lights are added to the byte already there. The
        // result has eight entries: power, five reds, green and the final 0; the seventh step
        // writes nothing.
        WriteOutputByte(t, PowerOnByte(t.outputs));
        BeginLightSequence(t);
        for (int step = 1; step <= 7; ++step)
            AdvanceLightSequence(t);
        WriteOutputByte(t, 0);
        return port->writtenValues();
    }
    void perLane(int lanes) {
        t.settings.MultipleSignals = true;
        t.settings.LaneCount = quint8(lanes);
        SetOutputSettings(t);
    }
};

TEST_F(OutputsTest, CommonOutputLightSequence) {
    t.settings.MultipleSignals = false;
    SetOutputSettings(t);
    EXPECT_EQ(lightSequence(), (std::vector<int>{1, 3, 7, 15, 31, 63, 65, 0}));
    for (const auto& w : port->writes)
        EXPECT_EQ(w.first, 0x378);
}

TEST_F(OutputsTest, OneOutputPerLaneLightSequences) {
    // With one lane the reds are 4 to 64 and green is 128, so 125 is followed by 129. With four
    // lanes the first two reds, 4 and 8, fall on power bits and are dropped, so 15 repeats until
    // the third red gives 31. Seven lanes leave room for green alone, eight for no light at all.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {1, 5, 13, 29, 61, 125, 129, 0}},
        {4, {15, 15, 15, 31, 63, 127, 143, 0}},
        {7, {127, 127, 127, 127, 127, 127, 255, 0}},
        {8, {255, 255, 255, 255, 255, 255, 255, 0}},
    };
    for (const auto& [lanes, bytes] : cases) {
        // The port keeps its writes across cases, so the list must be emptied to compare one
        // sequence at a time.
        port->writes.clear();
        perLane(lanes);
        EXPECT_EQ(lightSequence(), bytes) << lanes << " lanes";
    }
}

TEST_F(OutputsTest, MasksForEveryLaneCount) {
    for (int lanes = 1; lanes <= 8; ++lanes) {
        perLane(lanes);
        EXPECT_EQ(t.outputs.PowerMask, (1 << lanes) - 1);
        EXPECT_EQ(PowerOnByte(t.outputs), t.outputs.PowerMask);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.outputs.LanePowerBits[k], k <= lanes ? 1 << (k - 1) : 0);
        for (int k = 1; k <= 5; ++k) {
            // Power wins where the two overlap: with four lanes the second red, 8, is masked to 0,
            // while the third, 16, survives.
            EXPECT_EQ(t.outputs.RedLightBits[k], (4 << (k - 1)) & ~t.outputs.PowerMask & 0xFF);
            EXPECT_EQ(t.outputs.RedLightBits[k] & t.outputs.PowerMask, 0);
        }
        // Green shares bit 128 with lane 8's power, so it is given up when all eight lanes are in
        // use.
        EXPECT_EQ(t.outputs.GreenLightBit, lanes == 8 ? 0 : 128);
    }
}

TEST_F(OutputsTest, LanePowerWithoutBitsOfItsOwnStillWrites) {
    perLane(4);
    WriteOutputByte(t, PowerOnByte(t.outputs));
    t.settings.MultipleSignals = false;
    // The byte stays at 15, but the lanes no longer have bits of their own, so both calls below
    // write it unchanged.
    SetOutputSettings(t); // switched back to a common output
    port->writes.clear();
    LanePowerOff(t, 2);
    LanePowerOn(t, 3);
    EXPECT_EQ(port->writtenValues(), (std::vector<int>{15, 15}));
}

TEST_F(OutputsTest, LanePowerUsesBitOperations) {
    perLane(4);
    // Lane 2 is bit 0x02. Subtracting it twice would turn 0x4D into 0x4B and hit other lanes'
    // bits; clearing it twice leaves 0x4D, and the stray 0x40 is untouched.
    WriteOutputByte(t, 0x0F | 0x40); // a stray light bit
    LanePowerOff(t, 2);
    LanePowerOff(t, 2); // already clear: the same byte is written again
    LanePowerOn(t, 2);
    LanePowerOn(t, 2);
    EXPECT_EQ(port->writtenValues(), (std::vector<int>{0x4F, 0x4D, 0x4D, 0x4F, 0x4F}));
}

TEST_F(OutputsTest, LightsDoNotCarryIntoPowerWhenARedIsAlreadySet) {
    t.settings.MultipleSignals = false;
    SetOutputSettings(t);
    // The byte starts at 1 + 32 = 33. The fifth step sets a bit that is already on; adding it
    // would turn 63 into 95, whereas setting it keeps 63.
    WriteOutputByte(t, PowerOnByte(t.outputs) |
                           t.outputs.RedLightBits[5]); // e.g. left over by a pause
    BeginLightSequence(t);
    for (int step = 1; step <= 6; ++step)
        AdvanceLightSequence(t);
    EXPECT_EQ(t.outputs.OutputByte, 65);
}

TEST_F(OutputsTest, RandomHoldStaysWithinItsSteps) {
    std::vector<int> holds;
    for (int r = 0; r < 15; ++r) {
        random.values = {r};
        // Rewinds the list so that the draw takes the new r, giving a hold of 500 + 200 * r ms.
        random.next = 0;
        holds.push_back(RandomHoldMs(t.random()));
    }
    EXPECT_EQ(holds.front(), 500);
    EXPECT_EQ(holds.back(), 3300);
    for (size_t i = 1; i < holds.size(); ++i)
        EXPECT_EQ(holds[i] - holds[i - 1], 200);
    EXPECT_EQ(random.randomizeCalls, 15);

    StdRandomSource standard(clock);
    // Real draws cannot be predicted, so only the range and the 200 ms grid are checked.
    for (int i = 0; i < 2000; ++i) {
        const int hold = RandomHoldMs(standard);
        EXPECT_GE(hold, 500);
        EXPECT_LE(hold, 3300);
        EXPECT_EQ((hold - 500) % 200, 0);
    }
}

TEST_F(OutputsTest, StepsPlayTheirSoundsAndSetTheHold) {
    random.values = {7};
    BeginLightSequence(t);
    std::vector<int> intervals;
    std::vector<bool> closes;
    for (int step = 1; step <= 7; ++step) {
        const LightStepResult r = AdvanceLightSequence(t);
        intervals.push_back(r.nextIntervalMs);
        closes.push_back(r.close);
    }
    // The fifth step returns the random hold, 500 + 7 * 200 = 1900 ms, and green returns 1000 ms
    // before the seventh step asks to close. The other steps return 0.
    EXPECT_EQ(intervals, (std::vector<int>{0, 0, 0, 0, 1900, 1000, 0}));
    EXPECT_EQ(closes, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_EQ(host.events, (QStringList{"countdown", "countdown", "countdown", "countdown",
                                        "countdown", "start"}));
    EXPECT_TRUE(host.displayTimer);
    EXPECT_EQ(t.RaceStartTick, now());
}

TEST_F(OutputsTest, FalseStartCutsAndRestoresALanesPower) {
    perLane(4);
    giveDrivers(4);
    t.settings.FalseStartDelayMs = 5000;
    t.settings.ResetDelayMs = 1000;
    WriteOutputByte(t, PowerOnByte(t.outputs));
    BeginLightSequence(t);
    AdvanceLightSequence(t);
    AdvanceLightSequence(t);
    setStatusLane(3, true); // lane 3 jumps
    DetectfalseStart(t);
    DetectfalseStart(t); // flagged once only
    // Both reds lit so far fall on power bits, so the byte is power alone: 0x0F less lane 3's
    // 0x04.
    EXPECT_EQ(t.outputs.OutputByte, 0x0F & ~0x04);
    EXPECT_EQ(t.Lanes[3].FalseStartFlag, 1);
    EXPECT_EQ(t.Lanes[3].PenaltyRunning, 1);
    EXPECT_TRUE(host.markers[3]);
    for (int step = 3; step <= 6; ++step) {
        clock.advance(1000);
        AdvanceLightSequence(t);
    }
    EXPECT_EQ(t.outputs.OutputByte, 0x80 | 0x0B); // green, lane 3 still cut
    // The penalty counts from green, not from the jump four seconds earlier. At exactly green +
    // 5000 it still holds; it takes one more millisecond to lift.
    const qint64 green = now();
    // The lane takes no crossings while its penalty runs.
    clock.advance(5000);
    sweep();
    EXPECT_EQ(t.outputs.OutputByte, 0x8B);
    EXPECT_EQ(t.Lanes[3].LapPending, 0);
    clock.advance(1);
    sweep(); // the first sweep past green + delay restores the power
    EXPECT_EQ(t.outputs.OutputByte, 0x8F);
    EXPECT_EQ(t.Lanes[3].PenaltyRunning, 0);
    EXPECT_EQ(t.Lanes[3].LapPending, 0);
    sweep(); // the car still on the sensor now starts its lap
    EXPECT_EQ(t.Lanes[3].LapPending, 1);
    EXPECT_EQ(t.Lanes[3].LastCrossing, green + 5001);
}

TEST_F(OutputsTest, CommonOutputFalseStartKeepsPower) {
    giveDrivers(4);
    WriteOutputByte(t, PowerOnByte(t.outputs));
    setStatusLane(2, true);
    DetectfalseStart(t);
    // The common output feeds every lane, so the penalty is only flagged and the power bit stays
    // on.
    EXPECT_EQ(t.outputs.OutputByte, 1);
    EXPECT_EQ(t.Lanes[2].PenaltyRunning, 1);
}

TEST_F(OutputsTest, PenaltyAfterAPauseRunsFromTheLatestGreen) {
    perLane(2);
    t.settings.LaneCount = 2;
    giveDrivers(2);
    t.settings.FalseStartDelayMs = 3000;
    t.settings.ResetDelayMs = 500;
    t.settings.RaceLength = 10;
    // First green at session time g0; lane 1 laps twice, 10 s each.
    GreenLightStartsTiming(t);
    const qint64 g0 = now();
    // Each pass takes 1 + 999 + 9000 ms, so the crossings fall at g0, g0 + 10000 and g0 + 20000.
    // The first starts the timing and the other two complete laps.
    for (int crossing = 0; crossing < 3; ++crossing) {
        setStatusLane(1, true);
        sweep();
        clock.advance(1);
        setStatusLane(1, false);
        sweep(); // the car has passed
        clock.advance(999);
        sweep(); // lets go of the latch
        UpdateDispTimer(t);
        clock.advance(9000);
    }
    // Paused 30 s into the race (10 s after lane 1's last crossing), resumed
    // after 60 s; lane 1 jumps the lights.
    t.PauseStartTick = clock.nowMs();
    clock.advance(60000);
    setStatusLane(1, true);
    DetectfalseStart(t);
    setStatusLane(1, false);
    GreenLightStartsTiming(t);
    EXPECT_EQ(t.TickOffset, 60000);
    sweep();
    // Counted from the first green, 30 s of session time ago, the 3000 ms penalty would already be
    // over; it has to count from the second.
    EXPECT_EQ(t.Lanes[1].PenaltyRunning, 1); // not lifted at once
    clock.advance(3001);
    sweep();
    EXPECT_EQ(t.Lanes[1].PenaltyRunning, 0);
    clock.advance(2000);
    setStatusLane(1, true);
    sweep();
    UpdateDispTimer(t);
    // The lap runs from the last crossing to now, less the pause: never < 0.
    EXPECT_EQ(t.Lanes[1].LastLap, now() - (g0 + 20000));
    EXPECT_GT(t.Lanes[1].LastLap, 0);
    EXPECT_EQ(t.Lanes[1].BestLap, 10000);
}

} // namespace
