/*
 * Drives the simulated track with a manual clock and checks what its registers, sensors and lamps
 * show at exact milliseconds. A write to the data register powers lanes, the clock is moved on,
 * and crossings, pass counts or sensor levels are compared with times worked out by hand. Some
 * tests call advanceTo to bring the cars up to the clock first. Lane decoding goes through
 * ReadLaneInputs, so there the track and the session must agree on polarity.
 */
#include "platform/simulated_track.h"

#include <QFile>

#include "timing/lane_timing.h"
#include "timing/timing_test_support.h"

namespace {

class SimulatedTrackTest : public TimingTest {
protected:
    SimulatedTrack* sim = nullptr;

    void SetUp() override {
        TimingTest::SetUp();
        sim = useSimulatedTrack();
        sim->setKeepLogs(true);
        sim->setGridGapMs(400);
        // Lane 1 laps in 1100 ms, lane 3 in 1300. With the 400 ms gap to the sensor, lane 1
        // crosses 400, 1500 and 2600 ms after its power comes on.
        for (int lane = 1; lane <= 8; ++lane)
            sim->setLapTimeMs(lane, 1000 + 100 * lane);
        sim->resetCars();
        t.settings.LaneCount = 8;
    }

    int sensorMask() {
        // Refreshes the Sensor flags from the port; without it the mask would show an earlier
        // reading. Lanes count from 1 and bits from 0, so lane 3 gives 0x04.
        ReadLaneInputs(t);
        int mask = 0;
        for (int lane = 1; lane <= MaxLanes; ++lane) {
            if (t.Lanes[lane].Sensor)
                mask |= 1 << (lane - 1);
        }
        return mask;
    }

    static QString fixture(const char* name) {
        QFile file(QStringLiteral(FIXTURES_DIR "/timing/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(SimulatedTrackTest, EachSensorDecodesToItsLaneInBothPolarities) {
    for (bool activeLow : {false, true}) {
        sim->setSensorsActiveLow(activeLow);
        t.settings.InvertInput = activeLow;
        for (bool parallel : {true, false}) {
            t.settings.PortIsParallel = parallel;
            t.settings.PortAddress = parallel ? 0x378 : 0x201;
            // The game port has lines for four lanes, so only the low bits are compared there: (1
            // << 4) - 1 = 0x0F, against 0xFF for the parallel port.
            const int lanes = parallel ? 8 : 4;
            EXPECT_EQ(sensorMask() & ((1 << lanes) - 1), 0) << activeLow << parallel;
            for (int lane = 1; lane <= lanes; ++lane) {
                sim->setSensorStuck(lane, true);
                EXPECT_EQ(sensorMask() & ((1 << lanes) - 1), 1 << (lane - 1))
                    << "lane " << lane << " active low " << activeLow << " parallel " << parallel;
                sim->setSensorStuck(lane, false);
            }
        }
    }
}

TEST_F(SimulatedTrackTest, RegistersHaveThePcPolarities) {
    // Idle sensors with lines pulled low: busy reads 1, strobe/autofeed/select 1.
    EXPECT_EQ(sim->in8(0x379) & 0xF8, 0x80);
    EXPECT_EQ(sim->in8(0x37A) & 0x0F, 0x0B);
    EXPECT_EQ(sim->in8(0x201) & 0xF0, 0x00);
    sim->setSensorsActiveLow(true); // lines idle high
    // The lines have flipped, so each masked value is the complement of the idle-low one: 0x80
    // becomes 0x78 within 0xF8, and 0x0B becomes 0x04 within 0x0F.
    EXPECT_EQ(sim->in8(0x379) & 0xF8, 0x78);
    EXPECT_EQ(sim->in8(0x37A) & 0x0F, 0x04);
    EXPECT_EQ(sim->in8(0x201) & 0xF0, 0xF0);
    sim->out8(0x378, 0x41);
    EXPECT_EQ(sim->in8(0x378), 0x41);
    EXPECT_EQ(sim->in8(0x3BC), 0x41); // any base: the register is the low bits
}

TEST_F(SimulatedTrackTest, CarsRunOnlyWhileTheirLaneHasPower) {
    sim->setWiring(true, 4);
    clock.advance(5000);
    EXPECT_EQ(sim->passes(1), 0);
    sim->out8(0x378, 0x05); // lanes 1 and 3
    const qint64 on = clock.nowMs();
    clock.advance(400);
    sim->advanceTo(clock.nowMs());
    EXPECT_EQ(sim->passes(1), 1);
    EXPECT_EQ(sim->passes(2), 0);
    EXPECT_EQ(sim->passes(3), 1);
    clock.advance(1100 + 1300);
    // This is 2800 ms after power on. Lane 1 would next cross at 3700 and lane 3 at 3000, so
    // switching off here must keep the earlier crossings and prevent those two.
    sim->out8(0x378, 0x00);
    clock.advance(10000);
    EXPECT_EQ(sim->passes(1), 3); // at 400, 1500, 2600
    EXPECT_EQ(sim->passes(3), 2); // at 400, 1700
    std::vector<qint64> lane1;
    for (const auto& c : sim->crossings()) {
        if (c.lane == 1)
            lane1.push_back(c.atMs - on);
    }
    EXPECT_EQ(lane1, (std::vector<qint64>{400, 1500, 2600}));
    EXPECT_TRUE(sim->lanePowered(1) == false);
}

// A lap time set during a lap leaves that lap as it was: no lap of a length
// between the two, or cut short because the car is already past the new one.
TEST_F(SimulatedTrackTest, ANewLapTimeTakesEffectFromTheNextLap) {
    sim->out8(0x378, 1);
    const qint64 on = clock.nowMs();
    clock.advance(1000); // past the sensor at 400, 600 ms into a lap of 1100
    sim->setLapTimeMs(1, 300);
    EXPECT_EQ(sim->lapTimeMs(1), 300);
    clock.advance(1200);
    sim->setLapTimeMs(1, 2000); // at 2200, 100 ms into a lap of 300
    clock.advance(3000);
    sim->advanceTo(clock.nowMs());
    std::vector<qint64> lane1;
    for (const auto& c : sim->crossings()) {
        if (c.lane == 1)
            lane1.push_back(c.atMs - on);
    }
    // The lap under way at 1000 still ends at 400 + 1100 = 1500. Laps of 300 follow to 1800 and
    // 2100, the one running at 2200 ends at 2400, and only then comes a lap of 2000, to 4400.
    EXPECT_EQ(lane1, (std::vector<qint64>{400, 1500, 1800, 2100, 2400, 4400}));
}

TEST_F(SimulatedTrackTest, CommonOutputPowersEveryLaneAndLampsDecode) {
    sim->setWiring(false, 4);
    // With common wiring bit 0 powers the whole track, which leaves bit 1 for red lamp 1 and bit 6
    // for green. With four separate lanes the low four bits are power, bit 4 is red lamp 3 and
    // green moves to bit 7.
    sim->out8(0x378, 1 | 2 | 64);
    EXPECT_TRUE(sim->lanePowered(4));
    EXPECT_TRUE(sim->redLamp(1));
    EXPECT_FALSE(sim->redLamp(2));
    EXPECT_TRUE(sim->greenLamp());
    sim->setWiring(true, 4);
    sim->out8(0x378, 0x0F | 0x10 | 0x80);
    EXPECT_FALSE(sim->redLamp(1)); // four lanes leave reds 1 and 2 without a bit
    EXPECT_TRUE(sim->redLamp(3));
    EXPECT_TRUE(sim->greenLamp());
}

TEST_F(SimulatedTrackTest, DriversWaitForTheGoSignal) {
    bool go = false;
    sim->setDriversGo([&go] { return go; });
    sim->out8(0x378, 1);
    clock.advance(3000);
    EXPECT_EQ(sim->passes(1), 0);
    go = true;
    // Lets the track see the signal at this moment, so that the 400 ms to the sensor count from
    // here and not from power on.
    sim->advanceTo(clock.nowMs());
    clock.advance(400);
    EXPECT_TRUE(sim->sensorActive(1));
    EXPECT_EQ(sim->passes(1), 1);
}

TEST_F(SimulatedTrackTest, JumpStartParksTheCarOnItsSensor) {
    bool go = false;
    sim->setDriversGo([&go] { return go; });
    sim->out8(0x378, 1);
    sim->jumpStart(2);
    clock.advance(2000);
    EXPECT_TRUE(sim->sensorActive(2));
    ASSERT_EQ(sim->crossings().size(), 1u);
    EXPECT_TRUE(sim->crossings()[0].jump);
    go = true;
    sim->advanceTo(clock.nowMs());
    clock.advance(sim->pulseMs());
    EXPECT_FALSE(sim->sensorActive(2)); // drove off
}

TEST_F(SimulatedTrackTest, StoppedCarStaysPut) {
    sim->out8(0x378, 1);
    sim->setCarStopped(1, true);
    clock.advance(5000);
    EXPECT_EQ(sim->passes(1), 0);
    EXPECT_GT(sim->passes(2), 0);
    sim->setCarStopped(1, false);
    clock.advance(400);
    EXPECT_EQ(sim->passes(1), 1);
}

TEST_F(SimulatedTrackTest, JitterVariesLapsWithinItsBounds) {
    sim->setJitterMs(50);
    sim->setSeed(7);
    sim->out8(0x378, 1);
    clock.advance(60000);
    sim->advanceTo(clock.nowMs());
    std::vector<qint64> times;
    for (const auto& c : sim->crossings()) {
        if (c.lane == 1)
            times.push_back(c.atMs);
    }
    // Even at 1150 ms a lap, 60 s give about 52 crossings. Too few would leave the loop below with
    // little or nothing to check.
    ASSERT_GT(times.size(), 40u);
    bool varied = false;
    for (size_t i = 1; i < times.size(); ++i) {
        const qint64 lap = times[i] - times[i - 1];
        EXPECT_GE(lap, 1100 - 50);
        EXPECT_LE(lap, 1100 + 50);
        varied = varied || lap != 1100;
    }
    EXPECT_TRUE(varied);
}

TEST_F(SimulatedTrackTest, BouncingContactGivesShortPulses) {
    sim->bounce(3, 3, 2);
    std::vector<bool> levels;
    for (int i = 0; i < 9; ++i) {
        levels.push_back(sim->sensorActive(3));
        clock.advance(1);
    }
    EXPECT_EQ(levels,
              (std::vector<bool>{true, false, false, true, false, false, true, false, false}));
}

TEST_F(SimulatedTrackTest, ScriptedPulsesFollowTheClock) {
    QString error;
    const qint64 origin = clock.nowMs();
    ASSERT_TRUE(sim->loadScript(fixture("race_script.txt"), origin, &error)) << error.toStdString();
    EXPECT_TRUE(sim->sensorActive(1));
    EXPECT_FALSE(sim->sensorActive(2));
    clock.setNow(origin + 29);
    EXPECT_TRUE(sim->sensorActive(1));
    // The end of a pulse is exclusive: 30 ms from 0 covers 0 to 29.
    clock.setNow(origin + 30);
    EXPECT_FALSE(sim->sensorActive(1));
    clock.setNow(origin + 260);
    EXPECT_TRUE(sim->sensorActive(2));
    clock.setNow(origin + 1000);
    EXPECT_TRUE(sim->sensorActive(1));
}

TEST_F(SimulatedTrackTest, BadScriptAddsNothingAndNamesTheLine) {
    QString error;
    EXPECT_FALSE(sim->loadScript(fixture("bad_script.txt"), clock.nowMs(), &error));
    EXPECT_EQ(error, "line 2: expected \"t_ms lane pulse_ms\"");
    EXPECT_FALSE(sim->sensorActive(1));
    EXPECT_FALSE(sim->loadScript("10 1", 0, &error));
    EXPECT_FALSE(sim->loadScript("x 1 30", 0, &error));
    EXPECT_FALSE(sim->loadScript("-5 1 30", 0, &error));
    // A start this late would overflow qint64 once the pulse length is added.
    EXPECT_FALSE(sim->loadScript("9223372036854775807 1 30", 0, &error));
    EXPECT_FALSE(sim->loadScript("0 1 2147483647", 0, &error));
    EXPECT_TRUE(sim->loadScript("\n# nothing\n", 0, &error));
}

TEST_F(SimulatedTrackTest, UnconfiguredAddressesDriveNothing) {
    // Address 0 has the low bits of a data register, yet the byte must not get there; the write is
    // still logged.
    sim->out8(0, 0xFF);
    EXPECT_EQ(sim->dataByte(), 0);
    EXPECT_EQ(sim->in8(0), 0xFF);
    EXPECT_EQ(sim->writes().size(), 1u);
}

} // namespace

// The program's track runs for days: it keeps no log of its crossings and
// writes unless asked, so that it does not grow.
TEST(SimulatedTrackLogs, KeptOnlyWhenAsked) {
    ManualClock clock(1000);
    SimulatedTrack sim(clock);
    sim.out8(0x378, 1);
    sim.jumpStart(2);
    sim.addPulse(clock.nowMs() + 10, 3, 5);
    clock.advance(60000);
    EXPECT_TRUE(sim.crossings().empty());
    EXPECT_TRUE(sim.writes().empty());
    EXPECT_GT(sim.passes(1), 5) << "the cars drove all the same";

    // Logging starts from here: the earlier write is not added afterwards, so just the next one is
    // listed.
    sim.setKeepLogs(true);
    sim.out8(0x378, 1);
    clock.advance(10000);
    EXPECT_FALSE(sim.crossings().empty());
    EXPECT_EQ(sim.writes().size(), 1u);
}
