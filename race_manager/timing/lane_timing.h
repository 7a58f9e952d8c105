#pragma once

#include <QString>
#include <QtGlobal>

class TimingSession;

// Reads the sensor inputs of the configured port into the lanes' Sensor
// flags: all eight from a parallel port, lanes 1..4 from the game port.
void ReadLaneInputs(TimingSession& s);

// One sweep: stamps new crossings, applies the reset-delay hold-off and lifts
// false-start penalties. Run back to back by the polling thread.
void Poll(TimingSession& s);

// One false-start sample, every 100 ms while the start lights run.
void DetectfalseStart(TimingSession& s);

// The 100 ms display tick: processes pending crossings, then the race clock
// (time-limited) or the finish test.
void UpdateDispTimer(TimingSession& s);

void ProcessLap(TimingSession& s, int lane);
bool IsRaceFastestLap(const TimingSession& s, qint64 lapMs);
void UpdateCountDownClock(TimingSession& s);
void CheckForFinish(TimingSession& s);

// The keys '1'..'8': one crossing for the lane, as if its sensor fired once.
void ManualLapTrigger(TimingSession& s, int lane);

// F1..F8 and the resets: the lane's count restarts at 0 with no best lap.
void ResetL(TimingSession& s, int lane);
