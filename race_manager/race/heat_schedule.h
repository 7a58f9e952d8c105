#pragma once

#include <array>
#include <functional>
#include <vector>

class RandomSource;

// The rotation table: row 0 is the successor row (the lane each lane's driver
// moves to), rows 1..N are line-ups of driver numbers by lane column.
struct THeatTable {
    int n = 0;
    std::vector<std::vector<int>> rows; // rows[r][column], r = 0..n
    std::vector<int> order;             // heat k uses line-up row order[k - 1]
    bool built = false;
};

// The heat state of a race (see the start dialog).
struct HeatState {
    int HeatCount = 0;   // heats of a rotation = drivers when the schedule was built
    int CurrentHeat = 0; // 1..HeatCount for a race being started, 0 for practice
    int EventCount = 0;  // times the start dialog was opened (numbers the event log)
    THeatTable HeatTable;
};

// Random index below `size`; tests pass a fixed one.
using HeatRandom = std::function<int(int size)>;

std::vector<int> successorRow(int n);
std::vector<int> heatOrder(int n);
THeatTable makeHeatTable(int n, const HeatRandom& random);

// Builds the schedule for driverCount drivers (clock-seeded random line-up).
void BuildHeatSchedule(HeatState& heats, int driverCount, RandomSource& random);
void BuildHeatSchedule(HeatState& heats, int driverCount, const HeatRandom& random);

// Driver numbers by lane for a heat (0 = no driver). No schedule, a heat
// outside 1..HeatCount or a lane without a column gives no driver.
std::array<int, 8> heatLineUp(const HeatState& heats, int heat, int laneCount);

// The start dialog's counter step on showing; returns the new CurrentHeat.
// A race after the last heat starts again at heat 1.
int advanceHeat(HeatState& heats, bool isRace);
// Cancel takes the advance back.
void takeBackHeat(HeatState& heats);
