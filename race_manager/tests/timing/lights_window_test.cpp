/*
 * Runs the start-lights window through its countdown on a scaled-down timer and checks what it
 * leaves behind: the bytes on the port, a jumped lane's penalty, the pause offset and the window's
 * own timers. The fixture owns the polling thread and publishes it through the global
 * PollPortThread, and a scripted random source fixes the length of the hold before green.
 */
#include "ui/lights/frm_lights.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "timing/lane_timing.h"
#include "timing/start_lights.h"
#include "timing_test_support.h"

namespace {

class LightsWindowTest : public TimingTest {
protected:
    ListRandom random;
    std::unique_ptr<xPollPortThread> thread;
    std::unique_ptr<TFrmLights> lights;

    void SetUp() override {
        TimingTest::SetUp();
        random.values = {3};
        setRandomSource(&random);
        thread = std::make_unique<xPollPortThread>([] {});
        PollPortThread = thread.get();
        lights = std::make_unique<TFrmLights>();
        lights->setTimeScale(0.01);
    }
    void TearDown() override {
        // The window goes first, and the global pointer is cleared before the thread it points to
        // is destroyed, so it never dangles.
        lights.reset();
        thread->Suspend();
        PollPortThread = nullptr;
        thread.reset();
        TimingTest::TearDown();
    }
    // Shows the window and runs the event loop until it closes itself.
    bool runSequence() {
        QEventLoop loop;
        QObject::connect(lights.get(), &TFrmLights::sequenceFinished, &loop, &QEventLoop::quit);
        bool timedOut = false;
        // The loop is the timer's context object, so this lambda, which refers to locals, cannot
        // fire once runSequence has returned.
        QTimer::singleShot(10000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        lights->show();
        loop.exec();
        return !timedOut;
    }
};

TEST_F(LightsWindowTest, CountsDownThenGreenStartsTheTiming) {
    WriteOutputByte(PowerOnByte());
    bool greenSeen = false;
    QObject::connect(lights.get(), &TFrmLights::greenShown, [&] {
        greenSeen = true;
        EXPECT_FALSE(thread->Suspended());
        EXPECT_EQ(lights->lamps()[0], Lamp::Green);
    });
    ASSERT_TRUE(runSequence());
    EXPECT_TRUE(greenSeen);
    // Power is 1 and the reds add 2, 4, 8, 16 and 32 up to 63; green swaps them for 64, giving 65.
    EXPECT_EQ(port->writtenValues(), (std::vector<int>{1, 3, 7, 15, 31, 63, 65}));
    EXPECT_FALSE(lights->isVisible());
    EXPECT_FALSE(lights->Timer1->isActive());
    EXPECT_FALSE(lights->FalseStart->isActive());
    EXPECT_EQ(LightStep, 7);
    EXPECT_TRUE(host.displayTimer);
    EXPECT_EQ(host.events.count("countdown"), 5);
    EXPECT_EQ(host.events.count("start"), 1);
}

TEST_F(LightsWindowTest, SamplesFalseStartsUntilGreen) {
    multipleSignals = true;
    LaneCount = 4;
    SetOutputSettings();
    giveDrivers(4);
    WriteOutputByte(PowerOnByte());
    setStatusLane(4, true); // lane 4 sits on its sensor before the start
    ASSERT_TRUE(runSequence());
    EXPECT_EQ(Lanes[4].FalseStartFlag, 1);
    EXPECT_EQ(Lanes[4].PenaltyRunning, 1);
    EXPECT_TRUE(host.markers[4]);
    EXPECT_EQ(Lanes[3].FalseStartFlag, 0);
    // Lane 4's power bit is 0x08, so 0x0F without it is 0x07.
    EXPECT_EQ(OutputByte, 0x80 | 0x07); // green, lane 4 still cut
}

TEST_F(LightsWindowTest, ResumedRaceAddsThePauseToTheOffset) {
    RaceStartTick = 5000;
    // A nonzero pause tick marks a resumed race: green adds the 40000 ms to the offset and keeps
    // the old start tick.
    PauseStartTick = clock.nowMs() - 40000;
    ASSERT_TRUE(runSequence());
    EXPECT_EQ(TickOffset, 40000);
    EXPECT_EQ(PauseStartTick, 0);
    EXPECT_EQ(RaceStartTick, 5000);
}

TEST_F(LightsWindowTest, ActivationRestartsTheWaitAtOneSecond) {
    random.values = {14}; // the longest hold, 3300 ms
    lights->setTimeScale(1.0);
    lights->show();
    EXPECT_EQ(lights->Timer1->interval(), 1000);
    // Emitting the timeouts by hand reaches the fifth red, where the hold is set, without waiting
    // in real time.
    for (int step = 1; step <= 5; ++step)
        QMetaObject::invokeMethod(lights->Timer1, "timeout");
    EXPECT_EQ(LightStep, 5);
    EXPECT_EQ(lights->Timer1->interval(), 3300);
    lights->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(lights->isActiveWindow());
    EXPECT_EQ(lights->Timer1->interval(), 1000);
    EXPECT_TRUE(lights->Timer1->isActive());
    lights->hide();
}

} // namespace
