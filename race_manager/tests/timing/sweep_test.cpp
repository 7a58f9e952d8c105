/*
 * A pulse set on the fake port's registers is read by sampleOnce, taken by Poll as a pending
 * crossing, and turned by UpdateDispTimer into laps, lap times, cell texts and sounds, which the
 * recording host keeps for the checks. The clock stands still unless a test advances it, so every
 * expected time is exact. Some tests skip the port and trigger laps by hand or set lane fields
 * directly. The display tick ends a session only while the polling thread is resumed, so the tests
 * about the session's end resume it first.
 */
#include "timing/lane_timing.h"

#include "timing/start_lights.h"
#include "timing/time_text.h"
#include "timing/timing_test_support.h"

namespace {

class SweepTest : public TimingTest {
protected:
    // The base set-up must come first: it installs the port and host and leaves each lane
    // finished, and giveDrivers then opens lanes 1 to 4 for crossings.
    void SetUp() override {
        TimingTest::SetUp();
        giveDrivers(4);
        t.RaceStartTick = now();
        t.LatestGreenTick = now();
    }
    // Sweeps every millisecond for ms milliseconds.
    void sweepFor(qint64 ms) {
        for (qint64 i = 0; i < ms; ++i) {
            sweep();
            clock.advance(1);
        }
    }
    // Lane 1 crosses: sensor active for one sweep, then a tick processes it.
    void crossLane1() {
        sweep(); // the latch of the last crossing lets go when its time is up
        setStatusLane(1, true);
        sweep();
        setStatusLane(1, false); // a short pulse: gone at the next read

        // This read finds the sensor idle while the crossing still waits in LapPending, so the
        // tick below must count a pulse that is already over.
        sweep();
        UpdateDispTimer(t);
    }
};

// With a crossing at 0, the sweep at 5001 is the first with more than 5000 ms behind it and only
// frees the latch; the one at 5002 counts. The next round adds 5002 again, and a fourth crossing
// at 15006 would lie beyond the 12000 sweeps.
TEST_F(SweepTest, HeldSensorCrossesOncePerResetDelay) {
    t.settings.ResetDelayMs = 5000;
    std::vector<qint64> stamps;
    const qint64 start = now();
    setStatusLane(1, true);
    for (qint64 i = 0; i < 12000; ++i) {
        sweep();
        if (t.Lanes[1].LapPending) {
            stamps.push_back(t.Lanes[1].LastCrossing - start);
            // Cleared by hand because no display tick runs in this loop; left set, it would be
            // recorded again on every sweep.
            t.Lanes[1].LapPending = 0;
            t.Lanes[1].Laps += 1; // as the tick would
        }
        clock.advance(1);
    }
    // The hold-off is strict: the latch lets go once more than 5000 ms have
    // passed, and the next sweep takes the still active sensor again.
    EXPECT_EQ(stamps, (std::vector<qint64>{0, 5002, 10004}));
}

// The start crossing already makes the count 1 and lists a zero time, but it is no timed lap: best
// stays at its 99.999 placeholder and the gauge at 0. After three crossings the count is 3 and the
// gauge 2.
TEST_F(SweepTest, StartCrossingThenLapsBestLastAndAverage) {
    t.settings.ResetDelayMs = 1000;
    t.settings.RaceLength = 10;
    crossLane1();
    EXPECT_EQ(t.Lanes[1].Laps, 1);
    EXPECT_EQ(t.LapLists[1], QStringList{" 0.000"});
    EXPECT_EQ(host.cell(1, LaneCell::Lap), "1");
    EXPECT_EQ(host.cell(1, LaneCell::Best), " 99.999");
    EXPECT_EQ(host.cell(1, LaneCell::Average), " 0.000");
    EXPECT_EQ(host.gauges[1], 0);
    EXPECT_EQ(host.events, QStringList{"lap1"});

    // crossLane1 takes no clock time, so the advance between two calls is exactly the lap time.
    clock.advance(10000);
    crossLane1();
    clock.advance(12000);
    crossLane1();
    EXPECT_EQ(t.Lanes[1].Laps, 3);
    EXPECT_EQ(t.Lanes[1].BestLap, 10000);
    EXPECT_EQ(t.Lanes[1].LastLap, 12000);
    EXPECT_EQ(t.Lanes[1].AverageLap, 10666); // (2 x 10000 + 12000) div 3
    EXPECT_EQ(t.LapLists[1], (QStringList{" 0.000", " 10.000", " 12.000"}));
    EXPECT_EQ(host.cell(1, LaneCell::Lap), "3");
    EXPECT_EQ(host.cell(1, LaneCell::Best), " 10.000");
    EXPECT_EQ(host.cell(1, LaneCell::Last), " 12.000");
    EXPECT_EQ(host.cell(1, LaneCell::Average), " 10.666");
    EXPECT_EQ(host.gauges[1], 2);
}

// Three laps need four crossings, as the first only starts the lane. The fourth shows "..." and
// leaves Laps at 3, and the fifth changes nothing: still one finish sound and four lap list
// entries.
TEST_F(SweepTest, LaneFinishesAfterRaceLengthLaps) {
    t.settings.MultipleSignals = true;
    SetOutputSettings(t);
    // Power goes on for the lanes first, so that the output byte can later show lane 1's bit alone
    // cleared.
    WriteOutputByte(t, PowerOnByte(t.outputs));
    t.settings.ResetDelayMs = 100;
    t.settings.RaceLength = 3;
    QStringList shown;
    for (int crossing = 1; crossing <= 5; ++crossing) {
        crossLane1();
        shown << host.cell(1, LaneCell::Lap);
        clock.advance(1000);
    }
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "...", "..."}));
    EXPECT_EQ(t.Lanes[1].Laps, 3);
    EXPECT_EQ(t.Lanes[1].Finished, 1);
    EXPECT_EQ(host.gauges[1], 3);
    EXPECT_EQ(host.events.count("finish1"), 1);
    EXPECT_EQ(t.outputs.OutputByte, 0x0E); // lane 1's power cut
    EXPECT_EQ(t.LapLists[1].size(), 4);
}

// With a race length of 1 the second crossing finishes the only lane that counts. The end is not
// lost while polling is suspended: the first tick after Resume reports it.
TEST_F(SweepTest, SessionEndsWhenEveryLaneHasFinishedWhilePolling) {
    t.settings.ResetDelayMs = 100;
    t.settings.RaceLength = 1;
    t.settings.LaneCount = 1;
    giveDrivers(1);
    crossLane1();
    clock.advance(500);
    crossLane1();
    EXPECT_EQ(t.Lanes[1].Finished, 1);
    EXPECT_EQ(host.sessionEnds, 0); // the polling thread is suspended
    t.PollPortThread().Resume();
    UpdateDispTimer(t);
    EXPECT_EQ(host.sessionEnds, 1);
    EXPECT_FALSE(host.timedEnd);
    t.PollPortThread().Suspend();
}

TEST_F(SweepTest, FastestLapSoundInARaceOnlyBelowEveryLanesBest) {
    t.IsRace = 1;
    t.settings.ResetDelayMs = 100;
    t.settings.RaceLength = 10;
    // Lane 2's best is the mark to beat: 9500 misses it, 8000 beats it, and 8500 then misses lane
    // 1's own 8000.
    t.Lanes[2].BestLap = 9000;
    crossLane1();
    clock.advance(9500);
    crossLane1(); // personal best, but not below lane 2's
    clock.advance(8000);
    crossLane1(); // below every lane's best
    clock.advance(8500);
    crossLane1(); // slower again
    EXPECT_EQ(host.events, (QStringList{"lap1", "lap1", "fastest1", "lap1"}));
    EXPECT_EQ(t.Lanes[1].BestLap, 8000);
}

// Lane 2's 5000 would silence every lap here if practice compared lanes; only lane 1's own best
// counts, so 9500 and 9000 sound as fastest and 9800 does not.
TEST_F(SweepTest, FastestLapSoundInPracticeOnEveryPersonalBest) {
    t.IsRace = 0;
    t.settings.ResetDelayMs = 100;
    t.settings.RaceLength = 10;
    t.Lanes[2].BestLap = 5000;
    crossLane1();
    clock.advance(9500);
    crossLane1(); // the first lap is a personal best
    clock.advance(9800);
    crossLane1();
    clock.advance(9000);
    crossLane1();
    EXPECT_EQ(host.events, (QStringList{"lap1", "fastest1", "lap1", "fastest1"}));
}

// Lane 7 lies beyond the four lanes in use, yet its best still counts. The comparison is strict,
// so a tie is not fastest, and a zero time never is. Without any best lap, NoBestLap itself is the
// bound, which 99998 just beats.
TEST_F(SweepTest, IsRaceFastestLapLooksAtEveryLane) {
    t.Lanes[7].BestLap = 4000;
    EXPECT_FALSE(IsRaceFastestLap(t, 4000));
    EXPECT_TRUE(IsRaceFastestLap(t, 3999));
    EXPECT_FALSE(IsRaceFastestLap(t, 0));
    t.Lanes[7].BestLap = NoBestLap;
    EXPECT_FALSE(IsRaceFastestLap(t, 99999));
    EXPECT_TRUE(IsRaceFastestLap(t, 99998));
}

// 120000 less 45500 leaves 74500 ms, shown as 01:14 with the half second dropped. The 30 s pause
// goes into TickOffset, so session time stands still across it and the limit is reached exactly
// 74500 ms after the green.
TEST_F(SweepTest, TimedClockKeepsItsRemainingTimeAcrossAPause) {
    t.PollPortThread().Resume();
    t.settings.TimeLimited = 1;
    t.settings.RaceLength = 120000;
    t.RaceStartTick = now();
    clock.advance(45500);
    UpdateDispTimer(t);
    EXPECT_EQ(host.clock, "01:14");
    // Space: pause for 30 s, then the lights' green adds it to the offset.
    t.PauseStartTick = clock.nowMs();
    t.PollPortThread().Suspend();
    clock.advance(30000);
    GreenLightStartsTiming(t);
    UpdateDispTimer(t);
    EXPECT_EQ(host.clock, "01:14");
    EXPECT_EQ(t.TickOffset, 30000);
    EXPECT_EQ(t.PauseStartTick, 0);
    clock.advance(74500);
    UpdateDispTimer(t);
    EXPECT_EQ(host.sessionEnds, 1);
    EXPECT_TRUE(host.timedEnd);
    t.PollPortThread().Suspend();
    UpdateDispTimer(t);
    EXPECT_EQ(host.sessionEnds, 1); // suspended: nothing more happens
}

TEST_F(SweepTest, TimedClockShowsHoursWhenThereAreAny) {
    t.settings.TimeLimited = 1;
    t.settings.RaceLength = 2 * 3600000 + 61000;
    t.RaceStartTick = now();
    UpdateCountDownClock(t);
    EXPECT_EQ(host.clock, "02:01:01");
}

// Since no read ever clears lane 5 on this port, the trigger must not leave its sensor active:
// 5000 sweeps with a 1000 ms reset delay would otherwise count it again and again.
TEST_F(SweepTest, ManualLapGivesExactlyOneCrossing) {
    t.settings.PortIsParallel = 0; // the game port never refreshes lane 5
    t.settings.PortAddress = 0x201;
    t.settings.LaneCount = 5;
    giveDrivers(5);
    t.settings.ResetDelayMs = 1000;
    t.settings.RaceLength = 10;
    ManualLapTrigger(t, 5);
    UpdateDispTimer(t);
    sweepFor(5000);
    UpdateDispTimer(t);
    EXPECT_EQ(t.Lanes[5].Laps, 1);
    EXPECT_EQ(t.Lanes[5].Sensor, 0);
    ManualLapTrigger(t, 5);
    UpdateDispTimer(t);
    EXPECT_EQ(t.Lanes[5].Laps, 2);
    EXPECT_EQ(t.Lanes[5].LastLap, 5000);
}

TEST_F(SweepTest, ManualLapRespectsTheLatchAndFinish) {
    t.settings.ResetDelayMs = 1000;
    ManualLapTrigger(t, 2);
    ManualLapTrigger(t, 2); // latched
    UpdateDispTimer(t);
    EXPECT_EQ(t.Lanes[2].Laps, 1);
    t.Lanes[3].Finished = 1;
    ManualLapTrigger(t, 3);
    EXPECT_EQ(t.Lanes[3].LapPending, 0);
}

TEST_F(SweepTest, ResetLaneKeepsDriverAndFinishState) {
    t.settings.ResetDelayMs = 100;
    crossLane1();
    clock.advance(5000);
    crossLane1();
    // Set by hand to tell apart what ResetL clears, the false start, from what it keeps, the
    // finish.
    t.Lanes[1].FalseStartFlag = 1;
    t.Lanes[1].Finished = 1;
    ResetL(t, 1);
    EXPECT_EQ(t.Lanes[1].Laps, 0);
    EXPECT_EQ(t.Lanes[1].BestLap, NoBestLap);
    EXPECT_EQ(t.Lanes[1].FalseStartFlag, 0);
    EXPECT_EQ(t.Lanes[1].Driver, 1);
    EXPECT_EQ(t.Lanes[1].Finished, 1);
    EXPECT_EQ(t.Lanes[1].LastLap, 5000); // kept
    EXPECT_EQ(host.cell(1, LaneCell::Lap), "0");
    EXPECT_EQ(host.cell(1, LaneCell::Best), "0.000");
    EXPECT_EQ(host.gauges[1], 0);
    EXPECT_FALSE(host.markers[1]);
}

TEST_F(SweepTest, LanesWithoutDriverOrBeyondTheCountTakeNothing) {
    t.settings.LaneCount = 4;
    giveDrivers(3);
    // Bit 0x40 is lane 4, active when high. Bit 0x80 is lane 5, active when low, so it is idle
    // here and active once the register reads 0x00.
    port->inputs[0x379] = 0xC0; // lane 4 (no driver) active
    port->inputs[0x37A] = 0x0B;
    sweep();
    EXPECT_EQ(t.Lanes[4].LapPending, 0);
    port->inputs[0x379] = 0x00; // lane 5, beyond the count
    sweep();
    EXPECT_EQ(t.Lanes[5].LapPending, 0);
}

TEST_F(SweepTest, NothingWrapsAfterWeeksOfUptime) {
    // Past 2^31 and 2^32 milliseconds (24.8 and 49.7 days).
    for (qint64 start : {(qint64(1) << 31) - 3000, (qint64(1) << 32) - 3000}) {
        // The first crossing falls 3000 ms before the boundary and the second 1000 ms after it, so
        // the 4000 ms lap spans the point where a 32-bit tick would wrap.
        clock.setNow(start);
        t.TickOffset = 0;
        // Opens the lanes afresh for each round; the second round expects three laps again, not
        // six.
        giveDrivers(4);
        t.settings.ResetDelayMs = 1000;
        t.settings.RaceLength = 10;
        crossLane1();
        clock.advance(4000);
        crossLane1();
        clock.advance(4500);
        crossLane1();
        EXPECT_EQ(t.Lanes[1].Laps, 3);
        EXPECT_EQ(t.Lanes[1].BestLap, 4000);
        EXPECT_EQ(t.Lanes[1].LastLap, 4500);
    }
}

// Setup also leaves the lane finished, which keeps it from taking crossings until it is given a
// driver.
TEST_F(SweepTest, SessionSetupClearsLastAndAverageLap) {
    t.Lanes[2].AverageLap = 8000;
    t.Lanes[2].LastLap = 7000;
    t.InitLaneForSession(2);
    EXPECT_EQ(t.Lanes[2].AverageLap, 0);
    EXPECT_EQ(t.Lanes[2].LastLap, 0);
    EXPECT_EQ(t.Lanes[2].Finished, 1);
}

} // namespace
