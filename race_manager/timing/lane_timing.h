#pragma once

#include <QString>
#include <QtGlobal>

// Reads the sensor inputs of the configured port into the lanes' Sensor
// flags: all eight from a parallel port, lanes 1..4 from the game port.
void ReadLaneInputs();

// One sweep: stamps new crossings, applies the reset-delay hold-off and lifts
// false-start penalties. Run back to back by the polling thread.
void Poll();

// One false-start sample, every 100 ms while the start lights run.
void DetectfalseStart();

// The 100 ms display tick: processes pending crossings, then the race clock
// (time-limited) or the finish test.
void UpdateDispTimer();

void ProcessLap(int lane);
bool IsRaceFastestLap(qint64 lapMs);
void UpdateCountDownClock();
void CheckForFinish();

// The keys '1'..'8': one crossing for the lane, as if its sensor fired once.
void ManualLapTrigger(int lane);

// F1..F8 and the resets: the lane's count restarts at 0 with no best lap.
void ResetL(int lane);
