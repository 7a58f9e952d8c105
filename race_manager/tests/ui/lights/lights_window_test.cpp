/*
 * Runs the start light window through its countdown and checks what it does to the timing. A timer
 * steps the lamps, each step writes an output byte to the port, and the green step starts or
 * resumes the race and lets the polling thread run. False starts are sampled while the lights are
 * still red. The sequence runs on real timers with a shortened time scale, so the tests wait in an
 * event loop until the window reports its end.
 */
#include "ui/lights/frm_lights.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include "timing/lane_timing.h"
#include "timing/start_lights.h"
#include "timing/timing_test_support.h"

namespace {

class LightsWindowTest : public TimingTest {
protected:
    std::unique_ptr<TFrmLights> lights;

    void SetUp() override {
        TimingTest::SetUp();
        // Fixes the random hold before green, so each run takes the same time.
        random.values = {3};
        lights = std::make_unique<TFrmLights>(t);
        lights->setTimeScale(0.01);
    }
    // The window goes first, since it refers to the timing object. Green leaves the polling thread
    // running, so it is suspended before the base class cleans up.
    void TearDown() override {
        lights.reset();
        t.PollPortThread().Suspend();
    }
    // Shows the window and runs the event loop until it closes itself.
    bool runSequence() {
        // Returns false if the window has not finished within ten seconds, so a stuck sequence
        // fails the test and does not hang it. The timer is tied to the loop and is dropped with
        // it.
        QEventLoop loop;
        QObject::connect(lights.get(), &TFrmLights::sequenceFinished, &loop, &QEventLoop::quit);
        bool timedOut = false;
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
    WriteOutputByte(t, PowerOnByte(t.outputs));
    bool greenSeen = false;
    QObject::connect(lights.get(), &TFrmLights::greenShown, [&] {
        greenSeen = true;
        // Polling must already run when green is shown, or the first crossings could be missed.
        EXPECT_FALSE(t.PollPortThread().Suspended());
        EXPECT_EQ(lights->lamps()[0], Lamp::Green);
    });
    ASSERT_TRUE(runSequence());
    EXPECT_TRUE(greenSeen);
    // The first value is the test's own write. Each of the five countdown steps then adds a bit,
    // from 1 + 2 = 3 up to 63, and green drops those five and sets the next one: 64 + 1 = 65.
    EXPECT_EQ(port->writtenValues(), (std::vector<int>{1, 3, 7, 15, 31, 63, 65}));
    EXPECT_FALSE(lights->isVisible());
    EXPECT_FALSE(lights->Timer1->isActive());
    EXPECT_FALSE(lights->FalseStart->isActive());
    EXPECT_EQ(t.outputs.LightStep, 7);
    EXPECT_TRUE(host.displayTimer);
    EXPECT_EQ(host.events.count("countdown"), 5);
    EXPECT_EQ(host.events.count("start"), 1);
}

TEST_F(LightsWindowTest, SamplesFalseStartsUntilGreen) {
    t.settings.MultipleSignals = true;
    t.settings.LaneCount = 4;
    // Called after the settings change and before the first write, so that the output byte is made
    // for separate lane signals.
    SetOutputSettings(t);
    giveDrivers(4);
    WriteOutputByte(t, PowerOnByte(t.outputs));
    setStatusLane(4, true); // lane 4 sits on its sensor before the start
    ASSERT_TRUE(runSequence());
    EXPECT_EQ(t.Lanes[4].FalseStartFlag, 1);
    EXPECT_EQ(t.Lanes[4].PenaltyRunning, 1);
    EXPECT_TRUE(host.markers[4]);
    EXPECT_EQ(t.Lanes[3].FalseStartFlag, 0);
    // The low bits stand for the lanes: 0x07 is lanes 1 to 3, and the 0x08 of lane 4 is missing
    // while its penalty runs.
    EXPECT_EQ(t.outputs.OutputByte, 0x80 | 0x07); // green, lane 4 still cut
}

// A race start that is already set marks a resumed race. Its start tick stays and the 40000 ms of
// pause go into the offset, so they do not count as race time.
TEST_F(LightsWindowTest, ResumedRaceAddsThePauseToTheOffset) {
    t.RaceStartTick = 5000;
    t.PauseStartTick = clock.nowMs() - 40000;
    ASSERT_TRUE(runSequence());
    EXPECT_EQ(t.TickOffset, 40000);
    EXPECT_EQ(t.PauseStartTick, 0);
    EXPECT_EQ(t.RaceStartTick, 5000);
}

TEST_F(LightsWindowTest, ActivationRestartsTheWaitAtOneSecond) {
    random.values = {14}; // the longest hold, 3300 ms
    lights->setTimeScale(1.0);
    lights->show();
    EXPECT_EQ(lights->Timer1->interval(), 1000);
    for (int step = 1; step <= 5; ++step)
        QMetaObject::invokeMethod(lights->Timer1, "timeout");
    EXPECT_EQ(t.outputs.LightStep, 5);
    EXPECT_EQ(lights->Timer1->interval(), 3300);
    lights->activateWindow();
    // Activation arrives as an event, so the loop has to run before the interval can change.
    QApplication::processEvents();
    ASSERT_TRUE(lights->isActiveWindow());
    EXPECT_EQ(lights->Timer1->interval(), 1000);
    EXPECT_TRUE(lights->Timer1->isActive());
    lights->hide();
}

} // namespace

namespace {

// Stands in for the main window and records the keys it receives.
struct KeySink : QWidget {
    std::vector<int> keys;
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

// Space, 8 and F1 are passed on in the order pressed. Z is not a race key and stays with the
// lights window.
TEST_F(LightsWindowTest, RaceKeysPressedOnTheLightsGoToTheMainWindow) {
    KeySink sink;
    lights->setKeyTarget(&sink);
    for (int key : {int(Qt::Key_Space), int(Qt::Key_8), int(Qt::Key_F1), int(Qt::Key_Z)}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(lights.get(), &e);
    }
    EXPECT_EQ(sink.keys, (std::vector<int>{Qt::Key_Space, Qt::Key_8, Qt::Key_F1}));
}

} // namespace
