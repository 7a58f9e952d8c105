#include "timing/lane_data.h"

void ClearLapCount(TLaneData& l) {
    l.Laps = 0;
    l.LastCrossing = 0;
    l.PrevCrossing = 0;
    l.BestLap = NoBestLap;
    l.LapPending = 0;
    l.Latched = 0;
}

void InitLaneForSession(TLaneData& l, QStringList& lapList) {
    ClearLapCount(l);
    l.Driver = 0;
    l.PenaltyRunning = 0;
    l.Finished = 1;
    // A driver who never crosses must not inherit the previous session's
    // figures as his last average.
    l.LastLap = 0;
    l.AverageLap = 0;
    lapList.clear();
}
