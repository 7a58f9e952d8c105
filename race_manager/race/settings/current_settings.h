#pragma once

#include "race/settings/settings_apply.h"
#include "race/settings/settings_values.h"

// The settings the program runs with: those last confirmed in the settings
// dialog, or loaded at start-up. The lane rotation, the points per position,
// "Show Settings" and "Multiple Signals" are read from here whenever they are
// needed; a cancelled dialog leaves them as they were.
const XlqSettings& currentSettings();
void setCurrentSettings(const XlqSettings& settings);

// Copies the applied values into the globals the timing reads.
void applyTimingGlobals(const AppliedSettings& values);
