#include "ui/sim/frm_sim_track.h"

#include "platform/simulated_track.h"
#include "race/session/race_session.h"
#include "timing/clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Records the keys that reach it.
struct KeySink : QWidget {
    std::vector<int> keys;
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
    EXPECT_TRUE(w.position[4]->isVisibleTo(&w));
    EXPECT_FALSE(w.position[5]->isVisibleTo(&w)) << "only the lanes in use";

    // Lanes 1 and 3 powered, red 5 (64 with one output per lane on 4 lanes).
    track.out8(0x378, 1 | 4 | 64);
    w.refresh();
    EXPECT_TRUE(track.lanePowered(1));
    EXPECT_FALSE(track.lanePowered(2));
    EXPECT_TRUE(track.redLamp(5));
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
    for (int key : {int(Qt::Key_Space), int(Qt::Key_3), int(Qt::Key_F2), int(Qt::Key_A)}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    EXPECT_EQ(sink.keys, (std::vector<int>{Qt::Key_Space, Qt::Key_3, Qt::Key_F2}));

    // The fields take typing only when clicked into, and give it back when
    // their edit is done; the jitter is set here too.
    for (QAbstractSpinBox* box :
         {static_cast<QAbstractSpinBox*>(w.lapTime[1]), static_cast<QAbstractSpinBox*>(w.jitter)})
        EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    w.jitter->setValue(0);
    EXPECT_EQ(track.jitterMs(), 0);
    w.jitter->setValue(120);
    EXPECT_EQ(track.jitterMs(), 120);
}
