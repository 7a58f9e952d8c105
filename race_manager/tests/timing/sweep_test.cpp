#include "timing/lane_timing.h"

#include "timing/start_lights.h"
#include "timing/time_text.h"
#include "timing_test_support.h"

namespace {

class SweepTest : public TimingTest {
protected:
    void SetUp() override {
        TimingTest::SetUp();
        giveDrivers(4);
        RaceStartTick = now();
        LatestGreenTick = now();
    }
    // Sweeps every millisecond for ms milliseconds.
    void sweepFor(qint64 ms) {
        for (qint64 i = 0; i < ms; ++i) {
            Poll();
            clock.advance(1);
        }
    }
    // Lane 1 crosses: sensor active for one sweep, then a tick processes it.
    void crossLane1() {
        Poll(); // the latch of the last crossing lets go when its time is up
        setStatusLane(1, true);
        Poll();
        setStatusLane(1, false);
        UpdateDispTimer();
    }
};

TEST_F(SweepTest, HeldSensorCrossesOncePerResetDelay) {
    ResetDelayMs = 5000;
    std::vector<qint64> stamps;
    const qint64 start = now();
    setStatusLane(1, true);
    for (qint64 i = 0; i < 12000; ++i) {
        Poll();
        if (Lanes[1].LapPending) {
            stamps.push_back(Lanes[1].LastCrossing - start);
            Lanes[1].LapPending = 0;
            Lanes[1].Laps += 1; // as the tick would
        }
        clock.advance(1);
    }
    // The hold-off is strict: the latch lets go once more than 5000 ms have
    // passed, and the next sweep takes the still active sensor again.
    EXPECT_EQ(stamps, (std::vector<qint64>{0, 5002, 10004}));
}

TEST_F(SweepTest, StartCrossingThenLapsBestLastAndAverage) {
    ResetDelayMs = 1000;
    RaceLength = 10;
    crossLane1();
    EXPECT_EQ(Lanes[1].Laps, 1);
    EXPECT_EQ(LapLists[1], QStringList{" 0.000"});
    EXPECT_EQ(host.cell(1, LaneCell::Lap), "1");
    EXPECT_EQ(host.cell(1, LaneCell::Best), " 99.999");
    EXPECT_EQ(host.cell(1, LaneCell::Average), " 0.000");
    EXPECT_EQ(host.gauges[1], 0);
    EXPECT_EQ(host.events, QStringList{"lap1"});

    clock.advance(10000);
    crossLane1();
    clock.advance(12000);
    crossLane1();
    EXPECT_EQ(Lanes[1].Laps, 3);
    EXPECT_EQ(Lanes[1].BestLap, 10000);
    EXPECT_EQ(Lanes[1].LastLap, 12000);
    EXPECT_EQ(Lanes[1].AverageLap, 10666); // (2 x 10000 + 12000) div 3
    EXPECT_EQ(LapLists[1], (QStringList{" 0.000", " 10.000", " 12.000"}));
    EXPECT_EQ(host.cell(1, LaneCell::Lap), "3");
    EXPECT_EQ(host.cell(1, LaneCell::Best), " 10.000");
    EXPECT_EQ(host.cell(1, LaneCell::Last), " 12.000");
    EXPECT_EQ(host.cell(1, LaneCell::Average), " 10.666");
    EXPECT_EQ(host.gauges[1], 2);
}

TEST_F(SweepTest, LaneFinishesAfterRaceLengthLaps) {
    multipleSignals = true;
    SetOutputSettings();
    WriteOutputByte(PowerOnByte());
    ResetDelayMs = 100;
    RaceLength = 3;
    QStringList shown;
    for (int crossing = 1; crossing <= 5; ++crossing) {
        crossLane1();
        shown << host.cell(1, LaneCell::Lap);
        clock.advance(1000);
    }
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "...", "..."}));
    EXPECT_EQ(Lanes[1].Laps, 3);
    EXPECT_EQ(Lanes[1].Finished, 1);
    EXPECT_EQ(host.gauges[1], 3);
    EXPECT_EQ(host.events.count("finish1"), 1);
    EXPECT_EQ(OutputByte, 0x0E); // lane 1's power cut
    EXPECT_EQ(LapLists[1].size(), 4);
}

TEST_F(SweepTest, SessionEndsWhenEveryLaneHasFinishedWhilePolling) {
    auto thread = std::make_unique<xPollPortThread>([] {});
    PollPortThread = thread.get();
    ResetDelayMs = 100;
    RaceLength = 1;
    LaneCount = 1;
    giveDrivers(1);
    crossLane1();
    clock.advance(500);
    crossLane1();
    EXPECT_EQ(Lanes[1].Finished, 1);
    EXPECT_EQ(host.sessionEnds, 0); // the polling thread is suspended
    thread->Resume();
    UpdateDispTimer();
    EXPECT_EQ(host.sessionEnds, 1);
    EXPECT_FALSE(host.timedEnd);
    thread->Suspend();
    PollPortThread = nullptr;
}

TEST_F(SweepTest, FastestLapSoundInARaceOnlyBelowEveryLanesBest) {
    IsRace = 1;
    ResetDelayMs = 100;
    RaceLength = 10;
    Lanes[2].BestLap = 9000;
    crossLane1();
    clock.advance(9500);
    crossLane1(); // personal best, but not below lane 2's
    clock.advance(8000);
    crossLane1(); // below every lane's best
    clock.advance(8500);
    crossLane1(); // slower again
    EXPECT_EQ(host.events, (QStringList{"lap1", "lap1", "fastest1", "lap1"}));
    EXPECT_EQ(Lanes[1].BestLap, 8000);
}

TEST_F(SweepTest, FastestLapSoundInPracticeOnEveryPersonalBest) {
    IsRace = 0;
    ResetDelayMs = 100;
    RaceLength = 10;
    Lanes[2].BestLap = 5000;
    crossLane1();
    clock.advance(9500);
    crossLane1(); // the first lap is a personal best
    clock.advance(9800);
    crossLane1();
    clock.advance(9000);
    crossLane1();
    EXPECT_EQ(host.events, (QStringList{"lap1", "fastest1", "lap1", "fastest1"}));
}

TEST_F(SweepTest, IsRaceFastestLapLooksAtEveryLane) {
    Lanes[7].BestLap = 4000;
    EXPECT_FALSE(IsRaceFastestLap(4000));
    EXPECT_TRUE(IsRaceFastestLap(3999));
    EXPECT_FALSE(IsRaceFastestLap(0));
    Lanes[7].BestLap = NoBestLap;
    EXPECT_FALSE(IsRaceFastestLap(99999));
    EXPECT_TRUE(IsRaceFastestLap(99998));
}

TEST_F(SweepTest, TimedClockKeepsItsRemainingTimeAcrossAPause) {
    auto thread = std::make_unique<xPollPortThread>([] {});
    PollPortThread = thread.get();
    thread->Resume();
    TimeLimited = 1;
    RaceLength = 120000;
    RaceStartTick = now();
    clock.advance(45500);
    UpdateDispTimer();
    EXPECT_EQ(host.clock, "01:14");
    // Space: pause for 30 s, then the lights' green adds it to the offset.
    PauseStartTick = clock.nowMs();
    thread->Suspend();
    clock.advance(30000);
    GreenLightStartsTiming();
    UpdateDispTimer();
    EXPECT_EQ(host.clock, "01:14");
    EXPECT_EQ(TickOffset, 30000);
    EXPECT_EQ(PauseStartTick, 0);
    clock.advance(74500);
    UpdateDispTimer();
    EXPECT_EQ(host.sessionEnds, 1);
    EXPECT_TRUE(host.timedEnd);
    thread->Suspend();
    UpdateDispTimer();
    EXPECT_EQ(host.sessionEnds, 1); // suspended: nothing more happens
    PollPortThread = nullptr;
}

TEST_F(SweepTest, TimedClockShowsHoursWhenThereAreAny) {
    TimeLimited = 1;
    RaceLength = 2 * 3600000 + 61000;
    RaceStartTick = now();
    UpdateCountDownClock();
    EXPECT_EQ(host.clock, "02:01:01");
}

TEST_F(SweepTest, ManualLapGivesExactlyOneCrossing) {
    PortIsParallel = 0; // the game port never refreshes lane 5
    PortAddress = 0x201;
    LaneCount = 5;
    giveDrivers(5);
    ResetDelayMs = 1000;
    RaceLength = 10;
    ManualLapTrigger(5);
    UpdateDispTimer();
    sweepFor(5000);
    UpdateDispTimer();
    EXPECT_EQ(Lanes[5].Laps, 1);
    EXPECT_EQ(Lanes[5].Sensor, 0);
    ManualLapTrigger(5);
    UpdateDispTimer();
    EXPECT_EQ(Lanes[5].Laps, 2);
    EXPECT_EQ(Lanes[5].LastLap, 5000);
}

TEST_F(SweepTest, ManualLapRespectsTheLatchAndFinish) {
    ResetDelayMs = 1000;
    ManualLapTrigger(2);
    ManualLapTrigger(2); // latched
    UpdateDispTimer();
    EXPECT_EQ(Lanes[2].Laps, 1);
    Lanes[3].Finished = 1;
    ManualLapTrigger(3);
    EXPECT_EQ(Lanes[3].LapPending, 0);
}

TEST_F(SweepTest, ResetLaneKeepsDriverAndFinishState) {
    ResetDelayMs = 100;
    crossLane1();
    clock.advance(5000);
    crossLane1();
    Lanes[1].FalseStartFlag = 1;
    Lanes[1].Finished = 1;
    ResetL(1);
    EXPECT_EQ(Lanes[1].Laps, 0);
    EXPECT_EQ(Lanes[1].BestLap, NoBestLap);
    EXPECT_EQ(Lanes[1].FalseStartFlag, 0);
    EXPECT_EQ(Lanes[1].Driver, 1);
    EXPECT_EQ(Lanes[1].Finished, 1);
    EXPECT_EQ(Lanes[1].LastLap, 5000); // kept
    EXPECT_EQ(host.cell(1, LaneCell::Lap), "0");
    EXPECT_EQ(host.cell(1, LaneCell::Best), "0.000");
    EXPECT_EQ(host.gauges[1], 0);
    EXPECT_FALSE(host.markers[1]);
}

TEST_F(SweepTest, LanesWithoutDriverOrBeyondTheCountTakeNothing) {
    LaneCount = 4;
    giveDrivers(3);
    port->inputs[0x379] = 0xC0; // lane 4 (no driver) active
    port->inputs[0x37A] = 0x0B;
    Poll();
    EXPECT_EQ(Lanes[4].LapPending, 0);
    port->inputs[0x379] = 0x00; // lane 5, beyond the count
    Poll();
    EXPECT_EQ(Lanes[5].LapPending, 0);
}

TEST_F(SweepTest, NothingWrapsAfterWeeksOfUptime) {
    // Past 2^31 and 2^32 milliseconds (24.8 and 49.7 days).
    for (qint64 start : {(qint64(1) << 31) - 3000, (qint64(1) << 32) - 3000}) {
        clock.setNow(start);
        TickOffset = 0;
        giveDrivers(4);
        ResetDelayMs = 1000;
        RaceLength = 10;
        crossLane1();
        clock.advance(4000);
        crossLane1();
        clock.advance(4500);
        crossLane1();
        EXPECT_EQ(Lanes[1].Laps, 3);
        EXPECT_EQ(Lanes[1].BestLap, 4000);
        EXPECT_EQ(Lanes[1].LastLap, 4500);
    }
}

TEST_F(SweepTest, SessionSetupClearsLastAndAverageLap) {
    Lanes[2].AverageLap = 8000;
    Lanes[2].LastLap = 7000;
    InitLaneForSession(2);
    EXPECT_EQ(Lanes[2].AverageLap, 0);
    EXPECT_EQ(Lanes[2].LastLap, 0);
    EXPECT_EQ(Lanes[2].Finished, 1);
}

} // namespace
