/*
 * Copies the settings the race dialogs need; the lane selection counts from zero, so 3 means 4
 * lanes.
 */
#include "race/race_inputs.h"

#include "race/settings/settings_values.h"

TRaceInputs raceInputsFrom(const XlqSettings& s, int appliedLaneCount) {
    TRaceInputs in;
    in.laneRotation = s.laneRotation;
    in.settingsLaneCount = s.qtyLanes >= 0 ? s.qtyLanes + 1 : appliedLaneCount;
    in.points = s.points;
    in.laneColours = s.laneColours;
    return in;
}
