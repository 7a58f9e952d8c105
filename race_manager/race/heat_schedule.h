#pragma once

#include <array>
#include <functional>
#include <vector>

// Heat counters of a race (see the start dialog).
extern int HeatCount;   // heats of a rotation = drivers when the schedule was built
extern int CurrentHeat; // 1..HeatCount for a race being started, 0 for practice
extern int EventCount;  // times the start dialog was opened (numbers the event log)

// The rotation table: row 0 is the successor row (the lane each lane's driver
// moves to), rows 1..N are line-ups of driver numbers by lane column.
struct THeatTable {
    int n = 0;
    std::vector<std::vector<int>> rows; // rows[r][column], r = 0..n
    std::vector<int> order;             // heat k uses line-up row order[k - 1]
    bool built = false;
};
extern THeatTable HeatTable;

// Random index below `size`; tests pass a fixed one.
using HeatRandom = std::function<int(int size)>;

std::vector<int> successorRow(int n);
std::vector<int> heatOrder(int n);
THeatTable makeHeatTable(int n, const HeatRandom& random);

// Builds the schedule for the roster's drivers (clock-seeded random line-up).
void BuildHeatSchedule();
void BuildHeatSchedule(int driverCount, const HeatRandom& random);

// Driver numbers by lane for CurrentHeat (0 = no driver). No schedule, a heat
// outside 1..HeatCount or a lane without a column gives no driver.
std::array<int, 8> heatLineUp(int heat, int laneCount);

// The start dialog's counter step on showing; returns the new CurrentHeat.
// A race after the last heat starts again at heat 1.
int advanceHeat(bool isRace);
// Cancel takes the advance back.
void takeBackHeat();
