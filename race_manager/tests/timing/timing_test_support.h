#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/clock.h"
#include "platform/simulated_track.h"
#include "testsupport/track_setup.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/random_source.h"
#include "timing/timing_host.h"
#include "timing/timing_session.h"

// Readable QString output in failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(QStringLiteral("|")).toStdString() << '}';
}

// A port whose input registers the test sets and whose writes it reads back.
class FakePort : public PortIO {
public:
    std::map<quint16, quint8> inputs;
    std::vector<std::pair<quint16, quint8>> writes;
    int reads = 0;

    quint8 in8(quint16 address) override {
        ++reads;
        auto it = inputs.find(address);
        return it == inputs.end() ? 0xFF : it->second;
    }
    void out8(quint16 address, quint8 value) override { writes.push_back({address, value}); }
    QString description() const override { return QStringLiteral("fake"); }

    std::vector<int> writtenValues() const {
        std::vector<int> values;
        for (const auto& w : writes)
            values.push_back(w.second);
        return values;
    }
};

// Records what the timing asks the windows and the sound to do.
class RecordingHost : public TimingHost {
public:
    std::map<std::pair<int, int>, QString> cells; // (lane, cell) -> text
    std::map<int, int> gauges;
    std::map<int, bool> markers;
    QStringList events; // sounds and session steps in order
    QString clock;
    int sessionEnds = 0;
    bool timedEnd = false;
    bool displayTimer = false;

    void setLaneCell(int lane, LaneCell cell, const QString& text) override {
        cells[{lane, int(cell)}] = text;
    }
    void setLapGauge(int lane, int progress) override { gauges[lane] = progress; }
    void setPenaltyMarkerVisible(int lane, bool visible) override { markers[lane] = visible; }
    void showRaceClock(const QString& text) override { clock = text; }
    void playLaneSound(int lane) override { events << QStringLiteral("lap%1").arg(lane); }
    void playFastestLapSound(int lane) override { events << QStringLiteral("fastest%1").arg(lane); }
    void playFinishSound(int lane) override { events << QStringLiteral("finish%1").arg(lane); }
    void playCountdownSound() override { events << QStringLiteral("countdown"); }
    void playStartSound() override { events << QStringLiteral("start"); }
    void setDisplayTimerEnabled(bool enabled) override { displayTimer = enabled; }
    void endSession(bool timed) override {
        ++sessionEnds;
        timedEnd = timed;
    }
    QString cell(int lane, LaneCell c) const {
        auto it = cells.find({lane, int(c)});
        return it == cells.end() ? QString() : it->second;
    }
};

// A random source that answers from a list (then repeats the last value).
class ListRandom : public RandomSource {
public:
    std::vector<int> values{0};
    size_t next = 0;
    int randomizeCalls = 0;
    void randomize() override { ++randomizeCalls; }
    int random(int range) override {
        const int v = values[qMin(next, values.size() - 1)];
        ++next;
        return range > 0 ? v % range : 0;
    }
};

// One timing session on a manual clock, with a fake port and a recording
// host, its settings as a four-lane parallel-port track.
class TimingTest : public ::testing::Test {
protected:
    ManualClock clock{1000000};
    ListRandom random;
    TimingSession t{&clock, &random};
    FakePort* port = nullptr;
    RecordingHost host;

    // Puts a simulated track on the session's port in place of the fake port.
    SimulatedTrack* useSimulatedTrack() {
        auto owned = std::make_unique<SimulatedTrack>(clock);
        SimulatedTrack* sim = owned.get();
        t.setPort(std::move(owned));
        return sim;
    }

    void SetUp() override {
        auto owned = std::make_unique<FakePort>();
        port = owned.get();
        t.setPort(std::move(owned));
        t.setHost(&host);
        t.PollPortThread().setSteppedByCaller(true);
        setUpParallelTrack(t,
                           {.lanes = 4, .raceLength = 5, .resetDelayMs = 5000, .progressMax = 5});
        t.IsRace = 1;
        idleInputs();
        for (int lane = 1; lane <= MaxLanes; ++lane)
            t.InitLaneForSession(lane);
    }

    // Nothing on any sensor (sensors active high).
    void idleInputs() {
        port->inputs[0x379] = 0x80;
        port->inputs[0x37A] = 0x0B;
        port->inputs[0x201] = 0x00;
    }

    // Lanes 1..n get drivers 1..n and may take crossings.
    void giveDrivers(int n) { giveLanesDrivers(t, n); }

    // Sets one of lanes 1..5 active or idle on the status register.
    void setStatusLane(int lane, bool active) {
        quint8& s = port->inputs[0x379];
        const quint8 bit = quint8(0x08 << (lane - 1));
        if (lane == 5)
            active ? s &= quint8(~0x80) : s |= 0x80;
        else
            active ? s |= bit : s &= quint8(~bit);
    }

    // The polling thread reads once (stepped by the test), then the sweep
    // takes what it saw.
    void sweep() {
        t.PollPortThread().sampleOnce();
        Poll(t);
    }

    // Session time now (clock less the pause).
    qint64 now() const { return clock.nowMs() - t.TickOffset; }
};
