/*
 * Drives the simulated track's window as a user would and checks both directions: what the window
 * shows of the track's output byte, and what its boxes and buttons set in the track. A ManualClock
 * stands in for real time, so laps and pulses move on only when a test advances it. The keyboard
 * tests share a fixture that shows the window and makes a KeySink its key target; the sink's keys
 * and the boxes' text together tell where a key went.
 */
#include "ui/sim/frm_sim_track.h"

#include "platform/clock.h"
#include "platform/simulated_track.h"
#include "race/session/race_session.h"
#include "ui/real_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Records the keys that reach it.
struct KeySink : QWidget {
    std::vector<int> keys;
    // Only the key code is kept, so modifiers are lost. QWidget's handler is not called, as it
    // would ignore the event and let it go on to a parent.
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

} // namespace

TEST(SimTrackWindow, ShowsDecodedOutputsAndDrivesTheCars) {
    ManualClock clock(100000);
    SimulatedTrack track(clock);
    track.setDriversGo([] { return false; }); // on the grid, as during the lights
    RaceSession session(&clock);
    session.timing.settings.MultipleSignals = true;
    session.timing.settings.LaneCount = 4;
    TFrmSimTrack w(&track, session);
    w.followSettings();
    // The window is not shown in this test, so isVisibleTo() asks whether the label would appear
    // if it were.
    EXPECT_TRUE(w.position[4]->isVisibleTo(&w));
    EXPECT_FALSE(w.position[5]->isVisibleTo(&w)) << "only the lanes in use";

    // Lanes 1 and 3 powered, red 5 (64 with one output per lane on 4 lanes).
    track.out8(0x378, 1 | 4 | 64);
    w.refresh();
    EXPECT_TRUE(track.lanePowered(1));
    EXPECT_FALSE(track.lanePowered(2));
    EXPECT_TRUE(track.redLamp(5));
    // The label is decimal: 1 + 4 + 64 = 69.
    EXPECT_EQ(w.dataByte->text(), "Output byte: 69");
    EXPECT_NE(w.powerLed[1]->styleSheet(), w.powerLed[2]->styleSheet());

    w.lapTime[2]->setValue(6.5);
    EXPECT_EQ(track.lapTimeMs(2), 6500);
    w.stopCar[3]->setChecked(true);
    EXPECT_TRUE(track.carStopped(3));
    w.onSensor[1]->click();
    clock.advance(2000);
    EXPECT_TRUE(track.sensorActive(1)) << "the car waits over its sensor";
    EXPECT_EQ(w.onSensor[1]->focusPolicy(), Qt::NoFocus);

    KeySink sink;
    w.setKeyTarget(&sink);
    // Key_A is absent from the expected list below: the window hands on chosen keys, not whatever
    // it receives.
    for (int key : {int(Qt::Key_Space), int(Qt::Key_3), int(Qt::Key_F2), int(Qt::Key_A)}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    EXPECT_EQ(sink.keys, (std::vector<int>{Qt::Key_Space, Qt::Key_3, Qt::Key_F2}));

    // The jitter is set here too.
    w.jitter->setValue(0);
    EXPECT_EQ(track.jitterMs(), 0);
    w.jitter->setValue(120);
    EXPECT_EQ(track.jitterMs(), 120);
}

TEST(SimTrackWindow, RestsWhileNothingMovesAndWakesWhenTheTrackChanges) {
    ManualClock clock(100000);
    SimulatedTrack track(clock);
    RaceSession session(&clock);
    TFrmSimTrack w(&track, session);
    w.followSettings();
    EXPECT_TRUE(w.resting()) << "no power: every car stands";

    track.out8(0x378, 1); // the main window powers the track
    // Lets queued events run before resting() is read, in case the window hears of the change
    // through the event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.resting()) << "the cars drive";
    track.out8(0x378, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.resting());

    // A pulse to come keeps the window up to date until it is over.
    track.addPulse(clock.nowMs() + 100, 2, 30);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.resting());
    // The pulse begins 100 ms ahead, so a step of 200 ms leaves it behind; refresh() then lets the
    // window notice that nothing is left to wait for.
    clock.advance(200);
    w.refresh();
    EXPECT_TRUE(w.resting());
}

namespace {

// The members are built in the order they are declared: the track and the session use the clock,
// and the window uses both, so it must come after them.
class SimTrackKeys : public ::testing::Test {
protected:
    void SetUp() override {
        w.setKeyTarget(&sink);
        ASSERT_TRUE(realinput::showWindow(&w));
    }
    // A point of the box's up arrow, and one of its text.
    static QPoint upArrow(QAbstractSpinBox* box) {
        // Filled in by hand because a spin box's own initOption() is protected. The style then
        // gives the arrow's place in the box's coordinates, whatever the platform's look.
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = box->buttonSymbols();
        return box->style()
            ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box)
            .center();
    }
    static QPoint text(QAbstractSpinBox* box) { return {6, box->height() / 2}; }
    void type(const std::vector<Qt::Key>& keys) {
        for (Qt::Key k : keys)
            realinput::key(&w, k);
    }
    // Returns the keys since the last call and empties the sink, so that each check sees new keys
    // only.
    std::vector<int> take() { return std::exchange(sink.keys, {}); }

    ManualClock clock{100000};
    SimulatedTrack track{clock};
    RaceSession session{&clock};
    TFrmSimTrack w{&track, session};
    KeySink sink;
};

} // namespace

TEST_F(SimTrackKeys, TheArrowsNeverTakeTheKeys) {
    QDoubleSpinBox* box = w.lapTime[1];
    const double before = box->value();
    realinput::click(box, upArrow(box));
    EXPECT_NEAR(box->value(), before + 0.1, 1e-9) << "the arrow works";
    type({Qt::Key_3, Qt::Key_F2, Qt::Key_Space});
    EXPECT_EQ(take(), (std::vector<int>{Qt::Key_3, Qt::Key_F2, Qt::Key_Space}));
    EXPECT_NEAR(box->value(), before + 0.1, 1e-9) << "no digit went into the box";
    realinput::click(w.jitter, upArrow(w.jitter));
    type({Qt::Key_8});
    EXPECT_EQ(take(), std::vector<int>{Qt::Key_8});
}

TEST_F(SimTrackKeys, TypingTakesTheKeysUntilEnterEscapeOrAClickElsewhere) {
    QDoubleSpinBox* box = w.lapTime[2];
    struct Case {
        const char* how;
        std::function<void()> giveBack;
    };
    const std::vector<Case> cases{
        {"Enter", [this] { type({Qt::Key_Return}); }},
        {"Escape", [this] { type({Qt::Key_Escape}); }},
        {"a click elsewhere", [this] { realinput::click(w.dataByte); }},
        {"a click on another box's arrows",
         [this] { realinput::click(w.lapTime[3], upArrow(w.lapTime[3])); }},
    };
    for (const Case& c : cases) {
        realinput::click(box, text(box));
        // Ctrl+A selects the old text, so the 7 replaces it instead of joining it. This also lets
        // the later rounds start from the "7.0" left by the one before.
        realinput::key(&w, Qt::Key_A, Qt::ControlModifier);
        type({Qt::Key_7, Qt::Key_Space, Qt::Key_F1});
        EXPECT_EQ(take(), (std::vector<int>{Qt::Key_Space, Qt::Key_F1}))
            << c.how << ": the digit is typing, Space still pauses";
        EXPECT_EQ(box->text(), "7") << c.how;
        c.giveBack();
        type({Qt::Key_5});
        // The sink was emptied before giveBack(), so a lone 5 also shows that the Enter or Escape
        // that ended the typing was not passed on.
        EXPECT_EQ(take(), std::vector<int>{Qt::Key_5}) << "keys back after " << c.how;
        // Giving the keys back commits the entry, which rewrites "7" with one decimal; the 5 typed
        // afterwards leaves it alone.
        EXPECT_EQ(box->text(), "7.0") << c.how;
        EXPECT_FALSE(box->hasFocus()) << c.how;
    }
    EXPECT_EQ(track.lapTimeMs(2), 7000);
}

// Typing "25" over 30.1 sets no lap time of 2 s on the way: the value applies
// on Enter or when the box loses the focus, and the lap under way keeps its
// length.
TEST_F(SimTrackKeys, ATypedLapTimeAppliesOnEnterOrWhenTheBoxIsLeft) {
    QDoubleSpinBox* box = w.lapTime[1];
    box->setValue(30.1);
    ASSERT_EQ(track.lapTimeMs(1), 30100);
    track.setKeepLogs(true);
    track.resetCars();
    track.out8(0x378, 1);
    // Crossings carry absolute clock times, so the moment of power-on is kept to subtract from
    // them.
    const qint64 start = clock.nowMs();
    clock.advance(10000); // past the sensor at 400 ms, 9.6 s into a lap

    realinput::click(box, text(box));
    realinput::key(&w, Qt::Key_A, Qt::ControlModifier);
    for (Qt::Key k : {Qt::Key_2, Qt::Key_5}) {
        realinput::key(&w, k);
        track.advanceTo(clock.nowMs());
        EXPECT_EQ(track.lapTimeMs(1), 30100) << "typing applies nothing";
    }
    type({Qt::Key_Return});
    EXPECT_EQ(track.lapTimeMs(1), 25000);
    clock.advance(50000);
    track.advanceTo(clock.nowMs());
    std::vector<qint64> passes;
    for (const SimulatedTrack::Crossing& c : track.crossings())
        if (c.lane == 1)
            passes.push_back(c.atMs - start);
    // The first pass comes at 400 ms. The lap then under way keeps its 30100 ms although 25 s was
    // entered at 10000, so it ends at 30500; the next takes 25000 and ends at 55500. Another would
    // end at 80500, past the 60000 ms run.
    EXPECT_EQ(passes, (std::vector<qint64>{400, 30500, 55500}));

    // Leaving the box by a click elsewhere applies what was typed.
    QDoubleSpinBox* other = w.lapTime[2];
    realinput::click(other, text(other));
    realinput::key(&w, Qt::Key_A, Qt::ControlModifier);
    type({Qt::Key_9});
    // Lane 2 still has the lap time it started with, since the typed 9 waits until the box is
    // left.
    EXPECT_EQ(track.lapTimeMs(2), 6300);
    realinput::click(w.dataByte);
    EXPECT_EQ(track.lapTimeMs(2), 9000);
    EXPECT_TRUE(take().empty()) << "the digits went into the boxes";
}
