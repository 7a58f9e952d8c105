#pragma once

#include <QObject>

#include <atomic>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "timing/sample_ring.h"

class Clock;
class QSocketNotifier;

// The polling thread: while resumed it reads the input word of the port at
// least every half millisecond, stamps each change with the clock and queues
// it. It never waits for the user-interface thread and shares no lock with
// it: the samples go through a ring that neither side locks, and the thread
// asks for a sweep (coalesced) by a write to an event counter that the
// user-interface thread watches; the sweep takes the samples in order. It
// wakes that thread only for a change, or at the moment the sweep asked for
// (a penalty that lifts); the display tick sweeps too. Suspended, the thread
// sleeps. What the reads need (the port, its address) is handed over at each
// Resume, while the thread cannot read, never taken from the live settings.
// A read later than the shortest sensor pulse after the one before is noted
// as a gap: a crossing may have passed unseen. Resume, Suspend, takeSamples,
// takeGaps and sweepAt are called from the user-interface thread that
// created it.
class xPollPortThread : public QObject {
    Q_OBJECT
public:
    // read gives the current input word, or nothing when the port cannot
    // tell what its inputs did; sweep runs on the user-interface thread.
    // Created suspended.
    xPollPortThread(Clock& clock, std::function<std::optional<quint16>()> read,
                    std::function<void()> sweep, QObject* parent = nullptr);
    ~xPollPortThread() override;

    // handOver runs on the user-interface thread in Resume, before the thread
    // reads again (and before each read the caller steps while suspended);
    // prepare runs on the polling thread after each Resume, before its first
    // read (a port grants that thread its access there).
    void setHandOver(std::function<void()> handOver, std::function<void()> prepare = {});

    void Resume();
    // Stops sampling, then sweeps what was already queued, so no sample
    // outlives the session and no sweep runs after this returns.
    void Suspend();
    bool Suspended() const { return m_state.load() != Running; }

    // One read: a word that differs from the last one queued (or the first
    // read after a resume) is stamped and queued; true when it asks for a
    // sweep. A word the full queue refuses is queued again at a later read.
    // The thread runs this; a test steps it by hand instead of resuming the
    // thread.
    bool sampleOnce();
    // No thread of its own: whoever owns the clock calls sampleOnce (tests
    // on a manual clock). Resume and Suspend still say whether timing runs.
    void setSteppedByCaller(bool stepped) { m_stepped = stepped; }

    // The queued samples in the order they were seen; the queue is emptied.
    std::vector<InputSample> takeSamples();
    // The gaps noted since the last call, oldest first, and how many more
    // there were than the queue for them could hold.
    std::vector<ReadGap> takeGaps();
    quint64 gapsNotQueued() const { return m_gaps.refused(); }

    // A pulse at least this long is always seen by some read: a car over a
    // lap sensor at racing speed holds it longer (the simulated track's
    // pulse is 30 ms). Reads further apart than this are a gap.
    static constexpr qint64 ShortestPulseMs = 20;

    // Asks for one sweep when the clock reaches tick even if nothing changes
    // (NoSweep: none); each call replaces the last.
    void sweepAt(qint64 tick) { m_sweepAt.store(tick); }
    static constexpr qint64 NoSweep = std::numeric_limits<qint64>::max();

    // Reads and sweeps so far (for measurements).
    quint64 readCount() const { return m_reads.load(); }
    quint64 sweepCount() const { return m_sweeps.load(); }

    // Every half millisecond: a 2 ms pulse is read several times, and each
    // wake-up costs processor time even when nothing changed.
    static constexpr int PeriodMicroseconds = 500;
    // Moves a read's deadline (CLOCK_MONOTONIC) one period on; a deadline
    // already past, when the machine held the thread back, becomes now, so
    // the thread rejoins its pace without a burst of reads.
    static void nextDeadline(timespec& next);

    // Whether the polling thread got the real-time priority it asks for
    // (starts the thread, suspended, to find out). Without a thread of its
    // own (stepped by the caller) there is nothing to say: true.
    bool realTimeGranted();
    // How the thread asks for its priority; true when granted. Tests make
    // it fail; set before the thread starts.
    void setPriorityRequest(bool (*request)()) { m_requestPriority = request; }
    static bool requestRealTime();

private:
    void startThread();
    void run();
    void noteRead(qint64 tick);
    void endRefusal(qint64 tick); // notes the full queue's stretch, if one is open
    void requestSweep();
    bool sweepDue(); // the moment asked for by sweepAt has come (once)
    void sweepNow();

    Clock& m_clock;
    std::function<std::optional<quint16>()> m_read;
    std::function<void()> m_sweep;
    std::function<void()> m_handOver;
    std::function<void()> m_prepare;
    bool (*m_requestPriority)() = &requestRealTime;

    void sweepRequested(); // on the user-interface thread

    enum RunState { Suspended_ = 0, Running = 1, Stopping = 2 };

    std::thread m_thread;
    std::atomic<int> m_state{Suspended_}; // the thread sleeps on it while suspended
    std::atomic<bool> m_reading{false};   // a read is in progress
    std::atomic<bool> m_fresh{true};      // the next sample is the first since a resume
    enum PriorityAnswer { NotAsked = 0, Granted = 1, Refused = 2 };
    std::atomic<int> m_priority{NotAsked};
    std::atomic<quint64> m_resumes{0}; // the thread prepares itself once for each
    std::atomic<bool> m_sweepPending{false};
    std::atomic<qint64> m_sweepAt{NoSweep};
    bool m_stepped = false;
    int m_wakeFd = -1; // eventfd: the thread asks for a sweep
    QSocketNotifier* m_wakeNotifier = nullptr;

    SampleRing m_ring;
    GapRing m_gaps;
    // The reading thread's only (set by Resume while it cannot read):
    quint16 m_last = 0; // the word last queued
    static constexpr qint64 NoTick = std::numeric_limits<qint64>::min();
    qint64 m_lastKnown = NoTick;    // tick of the last read that told
    qint64 m_refusedSince = NoTick; // first refusal of a full queue

    std::atomic<quint64> m_reads{0};
    std::atomic<quint64> m_sweeps{0};
};
