#pragma once

#include <QtGlobal>

#include <atomic>

// Monotonic milliseconds in 64 bits, so nothing wraps however long the
// program runs. The timing reads the time only through this seam; tests put
// a ManualClock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

// The system's monotonic clock (never goes back, never jumps with the date).
class SteadyClock : public Clock {
public:
    qint64 nowMs() const override;
};

// A clock that moves only when told to; tests and scripted runs use it.
class ManualClock : public Clock {
public:
    explicit ManualClock(qint64 startMs = 1000000) : m_now(startMs) {}
    qint64 nowMs() const override { return m_now.load(); }
    void setNow(qint64 ms) { m_now.store(ms); }
    void advance(qint64 ms) { m_now.fetch_add(ms); }

private:
    std::atomic<qint64> m_now; // tests may step it on one thread and read it on another
};
