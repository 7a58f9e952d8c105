#pragma once

#include "race/driver_roster.h"
#include "timing/lane_data.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

// One result record per driver of the roster, addressed by driver number.
struct TDriverResult {
    qint32 Laps = 0;            // laps summed over all sessions
    QString Name;               // the roster line, cut to 20 characters
    qint64 BestLap = NoBestLap; // best lap over all sessions, ms
    qint64 TotalTime = 0;       // summed session times (lap-limited sessions), ms
    qint64 PointsTotal = 0;     // points from the finish dialog
    qint64 LastAverage = 0;     // average lap of the driver's latest session, ms
    qint32 Heats = 0;           // sessions recorded
    bool DNF = false;           // failed to finish a lap-limited race heat
};

inline constexpr int ResultNameLength = 20;

// Element 0 unused, so driver numbers index directly.
extern std::array<TDriverResult, MaxDrivers + 1> DriverResults;
// Drivers set up by the last InitResults (the roster's size then).
extern int ResultDriverCount;

// What a session's results depend on besides the lanes.
struct TSessionFacts {
    bool isRace = false;
    bool timeLimited = false;
    qint64 raceStartTick = 0;
    qint64 falseStartDelayMs = 0;
    bool multipleSignals = false; // one power output per lane: false starts already paid
};
// From the timing's globals and the "Multiple Signals" setting.
TSessionFacts currentSessionFacts();

using LaneArray = std::array<TLaneData, MaxLanes + 1>;

// Heat order: the heat's lanes in finishing order (the finish dialog reads it).
extern std::vector<int> SortList2;

void InitResults(const QStringList& roster);
void InitResults(); // from DriverRoster

void UpdateResults(const LaneArray& lanes, const TSessionFacts& session);
void UpdateResults(); // from Lanes and the current session

std::vector<int> heatOrderOf(const LaneArray& lanes, const TSessionFacts& session);
void CalcHeatWinner(const LaneArray& lanes, const TSessionFacts& session);
void CalcHeatWinner(); // from Lanes and the current session

// True for a driver number that has a result record.
bool hasResult(int driver);
