#pragma once

#include <QString>
#include <QtGlobal>

class TimingSession;
struct InputSample;

// Decodes an input word into the lanes' Sensor flags: all eight from a
// parallel port, lanes 1..4 from the game port.
void DecodeLaneInputs(TimingSession& s, quint16 word);
// Reads the port now and decodes what it reads (a port that cannot tell
// leaves the flags as they are).
void ReadLaneInputs(TimingSession& s);

// The rules of one sweep at session time `now` on the Sensor flags as they
// stand: stamps new crossings, applies the reset-delay hold-off and lifts
// false-start penalties.
void PollAt(TimingSession& s, qint64 now);

// One input change as the polling thread saw it: the rules run on it at its
// own stamp (after what the clock alone brought about before it).
void PollSample(TimingSession& s, const InputSample& sample);

// The sweep on the user-interface thread: every queued sample in order, each
// at its own stamp, then the rules at the session time now; the gaps the
// polling thread noted go to the session's interruptions.
void Poll(TimingSession& s);

// One false-start sample, every 100 ms while the start lights run.
void DetectfalseStart(TimingSession& s);

// The 100 ms display tick: sweeps what the polling thread has seen,
// processes the pending crossings, then the race clock (time-limited) or the
// finish test.
void UpdateDispTimer(TimingSession& s);

// Every crossing waiting for the display, oldest first (lanes in order when
// two came at the same moment), as if the display had taken each at once. A
// time-limited session drops those made after its time was up.
void ProcessPendingLaps(TimingSession& s);

void ProcessLap(TimingSession& s, int lane);
bool IsRaceFastestLap(const TimingSession& s, qint64 lapMs);
void UpdateCountDownClock(TimingSession& s);
void CheckForFinish(TimingSession& s);

// The keys '1'..'8': one crossing for the lane, as if its sensor fired once.
void ManualLapTrigger(TimingSession& s, int lane);

// F1..F8 and the resets: the lane's count restarts at 0 with no best lap.
void ResetL(TimingSession& s, int lane);
