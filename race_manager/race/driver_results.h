#pragma once

#include "race/race_results.h"

#include <QStringList>

#include <vector>

class TimingSession;

// What a session's results depend on besides the lanes.
struct TSessionFacts {
    bool isRace = false;
    bool timeLimited = false;
    qint64 raceStartTick = 0;
    qint64 falseStartDelayMs = 0;
    bool multipleSignals = false; // one power output per lane: false starts already paid
};
// From the timing session and its settings.
TSessionFacts sessionFacts(const TimingSession& timing);

void InitResults(RaceResults& results, const QStringList& roster);

void UpdateResults(RaceResults& results, const LaneArray& lanes, const TSessionFacts& session);

std::vector<int> heatOrderOf(const LaneArray& lanes, const TSessionFacts& session);
void CalcHeatWinner(RaceResults& results, const LaneArray& lanes, const TSessionFacts& session);
