#pragma once

#include "platform/clock.h"
#include "timing/lane_timing.h"
#include "timing/poll_thread.h"
#include "timing/timing_session.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Runs a session's timing on a manual clock from the event loop, so a race
// does not depend on the machine's speed: each turn of the loop the clock
// moves one millisecond, the polling thread (stepped, no thread of its own)
// reads once and the sweep runs; every 100 ms of that clock `tick` runs (the
// display tick, where the test wants it on the same clock).
class SteppedTiming : public QObject {
public:
    SteppedTiming(ManualClock& clock, TimingSession& timing, std::function<void()> tick = {})
        : m_clock(clock), m_timing(timing), m_tick(std::move(tick)) {
        m_timing.PollPortThread().setSteppedByCaller(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer.start(0);
    }

    void step() {
        m_clock.advance(1);
        if (m_timing.PollingRunning()) {
            m_timing.PollPortThread().sampleOnce();
            Poll(m_timing);
        }
        if (++m_ms % 100 == 0 && m_tick)
            m_tick();
    }

private:
    ManualClock& m_clock;
    TimingSession& m_timing;
    std::function<void()> m_tick;
    QTimer m_timer;
    qint64 m_ms = 0;
};
