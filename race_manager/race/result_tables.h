#pragma once

#include "race/driver_results.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Columns of the overall results view (the hidden sort column is 0).
enum ResultColumn {
    ColSort = 0,
    ColPosn,
    ColName,
    ColLaps,
    ColTime,
    ColFLap,
    ColALap,
    ColHeats,
    ColPoints,
    ResultColumnCount
};

// One row of the overall results: the texts as shown, and the numbers they
// stand for, so that sorting is by value ("N/A" and "DNF" go last).
struct TResultRow {
    int driver = 0;
    std::array<QString, ResultColumnCount> cells;
    qint64 laps = 0;
    int timeRank = 0; // 0 a time, 1 DNF, 2 N/A
    qint64 time = 0;
    qint64 bestLap = 0; // 0 = none
    qint64 average = 0; // 0 = none
    qint64 heats = 0;
    qint64 points = 0;
};

struct TSessionKind {
    bool isRace = false;
    bool timeLimited = false;
};
TSessionKind sessionKind(const TimingSession& timing);

std::vector<TResultRow> overallRows(const RaceResults& results, const TSessionKind& kind);
int defaultSortColumn(const TSessionKind& kind);
// Sorts the rows by a column and numbers them again. Laps, Heats and Points
// go down, the others up; rows that compare equal keep their order.
void SortResults(std::vector<TResultRow>& rows, int column);
// The rows as first shown: every driver, sorted by the session's column.
std::vector<TResultRow> DisplayOverallResults(const RaceResults& results, const TSessionKind& kind);

// Lap-times rows: lap number and the eight lanes' lap texts (empty when a
// lane has no such lap). As many rows as the most laps of any lane.
using TLapRow = std::array<QString, MaxLanes + 1>;
std::vector<TLapRow> lapTimeRows(const LapListArray& lapLists, const LaneArray& lanes);
std::vector<TLapRow> DisplayLapTimes(const TimingSession& timing); // its LapLists and Lanes

// Headers as the views and exports show them.
QStringList overallHeaders(); // Posn .. Points
QStringList eventHeaders();   // Event .. Points
