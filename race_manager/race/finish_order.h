#pragma once

#include "race/driver_results.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The finish dialog's rows without the widgets: position p (1..8) holds a
// driver-list item index (-1 nothing selected, 0 the no-driver entry, else
// the driver number).
using FinishSelection = std::array<int, 9>; // element 0 unused

// Positions 1..laneCount preset from the heat order; the rest unselected.
FinishSelection presetFinishRows(const std::vector<int>& sortList2, const LaneArray& lanes,
                                 int laneCount);

// A row takes the focus; entered is the results' EnteredDriver.
void finishRowEnter(FinishSelection& rows, int position, std::array<int, 9>& entered);
// A row loses the focus: when its driver changed, the row that held the newly
// chosen driver takes the row's previous one. Returns that row, or 0.
int finishRowExit(FinishSelection& rows, int position, const std::array<int, 9>& entered);

// The lane colour of the highest lane the driver drove in this heat (driver 0:
// the highest lane without a driver); none when no lane matches.
std::optional<std::uint32_t> DriverLaneColour(int driver, const LaneArray& lanes,
                                              const std::array<std::uint32_t, 8>& laneColours);

bool hasDuplicateDriver(const FinishSelection& rows);

// "$" or "0x" hexadecimal, or decimal with an optional sign; none when the
// text is not a whole number that fits in 32 bits.
std::optional<qint32> parsePointsText(const QString& text);

// The points award of the finish dialog's OK: every points text is converted
// first, so a bad one stops the award before anything is paid. Returns an
// error text; on success every placed driver got the position's points and
// an event-log row.
QString awardPoints(RaceResults& results, int eventCount, const FinishSelection& rows,
                    const std::array<QString, 8>& pointTexts, const LaneArray& lanes,
                    const TSessionFacts& session);
