#pragma once

#include "race/driver_roster.h"
#include "timing/lane_data.h"

#include <QString>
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

// One row of the event log: a finishing position confirmed in the finish
// dialog. Event, Posn, Name, Laps, Time, F.Lap, A.Lap, Points.
struct TEventRow {
    std::array<QString, 8> cells;
};

// The results of the run: the drivers' records, the latest heat's order,
// the event log (rows are only ever added) and the finish dialog's memory.
struct RaceResults {
    // Element 0 unused, so driver numbers index directly.
    std::array<TDriverResult, MaxDrivers + 1> DriverResults;
    // Drivers set up by the last InitResults (the roster's size then).
    int ResultDriverCount = 0;
    // Heat order: the heat's lanes in finishing order (the finish dialog reads it).
    std::vector<int> SortList2;
    std::vector<TEventRow> ResultLog;
    // The driver each finish position held when it last took the focus
    // holding a driver; kept for the whole run.
    std::array<int, 9> EnteredDriver{};

    // True for a driver number that has a result record.
    bool hasResult(int driver) const { return driver >= 1 && driver <= ResultDriverCount; }
};
