#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

#include "timing/sample_ring.h"

class TimingSession;

// A stretch of a session in which a crossing could have passed unseen: the
// polling thread read nothing for longer than the shortest sensor pulse (the
// machine did not run it, or the port could not tell), or the sweep fell so
// far behind that changes could not be queued. Such a crossing shows as one
// lap of about twice its usual time.
struct TimingInterruption {
    qint64 at = 0; // session time (from the start) at which it began
    qint64 lengthMs = 0;
    GapCause cause = GapCause::NotRead;
};

// The interruptions of the current session, for the race director.
struct TimingInterruptions {
    // Kept in full; those after them are only counted, so that a machine that
    // barely runs the timing cannot fill the memory with them.
    static constexpr size_t Kept = 100;
    std::vector<TimingInterruption> list; // oldest first
    quint64 notKept = 0;
    quint64 gapsNotQueuedSeen = 0; // the polling thread's count, taken so far

    quint64 count() const { return list.size() + notKept; }
    void clear();
};

// Takes the gaps the polling thread noted since the last call into the
// session's interruptions and tells the host of each (user-interface thread;
// the sweep runs it).
void TakeReadGaps(TimingSession& s);

// "Timing interrupted at 01.23.456 for 112 ms: ..." for the window.
QString InterruptionText(const TimingInterruption& interruption);

// What the race director is told when the session ends; empty when the
// timing was never interrupted.
QString InterruptionsNotice(const TimingInterruptions& interruptions);
