#include "timing/lane_data.h"

#include "timing/clock.h"

std::array<TLaneData, MaxLanes + 1> Lanes;
std::array<QStringList, MaxLanes + 1> LapLists;

qint64 TickOffset = 0;
qint64 RaceStartTick = 0;
qint64 PauseStartTick = 0;
qint64 LatestGreenTick = 0;
quint8 IsRace = 0;

qint64 SessionTime() {
    return TickCount() - TickOffset;
}

void ClearLapCount(TLaneData& l) {
    l.Laps = 0;
    l.LastCrossing = 0;
    l.PrevCrossing = 0;
    l.BestLap = NoBestLap;
    l.LapPending = 0;
    l.Latched = 0;
}

void InitLaneForSession(int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = Lanes[lane];
    ClearLapCount(l);
    l.Driver = 0;
    l.PenaltyRunning = 0;
    l.Finished = 1;
    // A driver who never crosses must not inherit the previous session's
    // figures as his last average.
    l.LastLap = 0;
    l.AverageLap = 0;
    LapLists[lane].clear();
}
