#pragma once

#include "race/driver_results.h"

#include <QString>

#include <array>
#include <vector>

// The event log: one row per finishing position confirmed in the finish
// dialog. Rows are only ever added; it lives for the whole run.
struct TEventRow {
    // Event, Posn, Name, Laps, Time, F.Lap, A.Lap, Points
    std::array<QString, 8> cells;
};
extern std::vector<TEventRow> ResultLog;

QString positionText(int position); // "1st" .. "8th"

// One row for position p (1..8) of driver d with pts points, from the heat's
// lanes. A driver who drove no lane of the heat shows "N/A" for laps and time.
void AddToResultLog(int position, int driver, int points, const LaneArray& lanes,
                    const TSessionFacts& session);
void AddToResultLog(int position, int driver, int points); // current lanes and session
