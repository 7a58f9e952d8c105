/*
 * Builds a rotation of drivers over lane columns and steps through its heats. makeHeatTable draws
 * a random first line-up, derives the other rows by moving drivers along successorRow, and lets
 * heatOrder decide which row each heat uses. HeatState carries the table, the heat count and the
 * current heat from BuildHeatSchedule to the functions that step and read it.
 */
#include "race/heat_schedule.h"

#include "timing/random_source.h"

#include <cstdint>

std::vector<int> successorRow(int n) {
    std::vector<int> row(std::max(n, 0));
    if (n == 3)
        return {3, 1, 2};
    // Byte arithmetic as the rotation was designed: a single cycle through
    // every lane for 1..254 lanes.
    const std::uint8_t count = std::uint8_t(n);
    const int r = n % 4;
    static const int steps[4] = {2, 3, 1, -2};
    // i is a 0-based lane, e the 1-based lane its driver moves to. For n = 4 the raw values are 3,
    // 5, 4, 2; the 5 exceeds the count and becomes 1, which gives the cycle 1, 3, 4, 2 and back to
    // 1.
    for (int i = 0; i < n; ++i) {
        std::uint8_t e = std::uint8_t(i + steps[i % 4] + 1);
        if (e > count) {
            const bool last = i == n - 1;
            switch (r) {
            case 0:
                e = std::uint8_t(e - count);
                break;
            case 1:
                e = std::uint8_t(e - count - 1);
                break;
            case 2:
                e = last ? std::uint8_t(e - count - 2) : std::uint8_t(e - 1);
                break;
            default:
                e = last ? std::uint8_t(e - 2) : std::uint8_t(e - count - 1);
                break;
            }
        }
        row[i] = e;
    }
    return row;
}

std::vector<int> heatOrder(int n) {
    std::vector<int> order;
    if (n <= 0)
        return order;
    order.push_back(1);
    for (int k = 1; k < n; ++k) {
        int h = order.back() + n / 2;
        // For n = 4 the order is 1, 3, 2, 4. Even n needs the extra 1, because two half steps
        // would otherwise land on the same row again.
        if (h > n)
            h = n % 2 == 0 ? h - n + 1 : h - n;
        order.push_back(h);
    }
    return order;
}

THeatTable makeHeatTable(int n, const HeatRandom& random) {
    THeatTable table;
    table.n = n;
    if (n <= 0)
        return table;
    table.rows.assign(n + 1, std::vector<int>(n, 0));
    std::vector<int> pool;
    for (int i = 1; i <= n; ++i)
        pool.push_back(i);
    for (int j = 0; j < n; ++j) {
        int pick = random(int(pool.size()));
        // An index outside the pool falls back to its first entry, so the line-up stays a full
        // permutation whatever random returns.
        if (pick < 0 || pick >= int(pool.size()))
            pick = 0;
        table.rows[1][j] = pool[pick];
        pool.erase(pool.begin() + pick);
    }
    table.rows[0] = successorRow(n);
    // The driver in column j moves to the successor column in the next row, so with n = 4 the row
    // 2, 4, 1, 3 is followed by 4, 3, 2, 1. As the successors form a single cycle, n rows bring
    // each driver to each column once.
    for (int k = 2; k <= n; ++k)
        for (int j = 0; j < n; ++j)
            table.rows[k][table.rows[0][j] - 1] = table.rows[k - 1][j];
    table.order = heatOrder(n);
    table.built = true;
    return table;
}

void BuildHeatSchedule(HeatState& heats, int driverCount, const HeatRandom& random) {
    heats.HeatCount = std::max(driverCount, 0);
    heats.HeatTable = makeHeatTable(heats.HeatCount, random);
    // An empty roster still counts as built, so the dialog does not rebuild it
    // on every showing.
    heats.HeatTable.built = true;
}

void BuildHeatSchedule(HeatState& heats, int driverCount, RandomSource& random) {
    random.randomize();
    BuildHeatSchedule(heats, driverCount, [&random](int size) { return random.random(size); });
}

std::array<int, 8> heatLineUp(const HeatState& heats, int heat, int laneCount) {
    std::array<int, 8> drivers{};
    const THeatTable& table = heats.HeatTable;
    if (table.n <= 0 || heat < 1 || heat > int(table.order.size()))
        return drivers;
    const int row = table.order[heat - 1];
    if (row < 1 || row > table.n)
        return drivers;
    for (int lane = 1; lane <= 8; ++lane) {
        // Lane 1 is filled whatever laneCount says; drivers in columns past laneCount sit this
        // heat out.
        if (lane > 1 && laneCount < lane)
            continue;
        if (lane <= table.n)
            drivers[lane - 1] = table.rows[row][lane - 1];
    }
    return drivers;
}

int advanceHeat(HeatState& heats, bool isRace) {
    int& CurrentHeat = heats.CurrentHeat;
    if (!isRace)
        CurrentHeat = 0;
    else if (CurrentHeat < heats.HeatCount)
        CurrentHeat = CurrentHeat + 1;
    else
        CurrentHeat = heats.HeatCount > 0 ? 1 : 0;
    return CurrentHeat;
}

void takeBackHeat(HeatState& heats) {
    // Undoing the wrap from the last heat to heat 1 gives 0, not the last heat; the next race
    // still advances to heat 1.
    if (heats.CurrentHeat > 0)
        heats.CurrentHeat = heats.CurrentHeat - 1;
}
