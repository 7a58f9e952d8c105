#pragma once

#include "race/driver_results.h"

#include <QString>

#include <array>
#include <vector>

QString positionText(int position); // "1st" .. "8th"

// One row of the event log for position p (1..8) of driver d with pts
// points, from the heat's lanes, numbered with the event count. A driver who
// drove no lane of the heat shows "N/A" for laps and time.
void AddToResultLog(RaceResults& results, int eventCount, int position, int driver, int points,
                    const LaneArray& lanes, const TSessionFacts& session);
