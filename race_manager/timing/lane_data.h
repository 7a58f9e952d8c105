#pragma once

#include <QStringList>
#include <QtGlobal>

#include <array>

inline constexpr int MaxLanes = 8;

// One record per lane. Times are milliseconds in the session time base
// (tick count less the paused time), kept in 64 bits so they never wrap.
struct TLaneData {
    quint8 Sensor = 0;         // the lane's input was active at the last read
    quint8 Latched = 0;        // a crossing was taken; input ignored until the reset delay
    quint8 PenaltyRunning = 0; // a false-start penalty holds the lane
    quint8 LapPending = 0;     // a crossing waits for the display tick
    qint64 LastCrossing = 0;   // session time of the latest crossing
    qint64 PrevCrossing = 0;   // session time of the crossing before it
    qint32 Laps = 0;           // crossings counted
    quint8 Driver = 0;         // 1-based driver-list position; 0 = no driver
    qint64 BestLap = 99999;    // best lap; 99999 = none yet
    qint64 LastLap = 0;        // latest lap time
    qint64 AverageLap = 0;     // running average lap
    quint8 FalseStartFlag = 0; // the lane jumped the start in this session
    quint8 Finished = 0;       // takes no more crossings (finished, or no driver)
};

inline constexpr qint64 NoBestLap = 99999;

// Lanes 1..8; element 0 is unused so that lane numbers index directly.
using LaneArray = std::array<TLaneData, MaxLanes + 1>;

// One lap list per lane (1..8; element 0 unused): each processed crossing
// appends its lap time as " %4.3f" seconds; entry 0 is the start crossing.
using LapListArray = std::array<QStringList, MaxLanes + 1>;

// Clears what a session start and a lane reset both clear: the lap count,
// both crossings, the best lap and the pending and latched flags.
void ClearLapCount(TLaneData& lane);

// The record and lap list of one lane as at a session start: no driver,
// finished, no best lap, no penalty, empty lap list. The caller then runs
// ResetL and gives the lanes with a driver their Driver and Finished = 0.
void InitLaneForSession(TLaneData& lane, QStringList& lapList);

// True for 1..MaxLanes.
inline bool isLane(int lane) {
    return lane >= 1 && lane <= MaxLanes;
}
