/*
 * Holds the one settings object of the program and copies applied values into the timing globals.
 * The object is created on first use, with default values until settings are set.
 */
#include "race/settings/current_settings.h"

#include "timing/settings_globals.h"

namespace {
XlqSettings& storage() {
    static XlqSettings settings;
    return settings;
}
} // namespace

const XlqSettings& currentSettings() {
    return storage();
}

void setCurrentSettings(const XlqSettings& settings) {
    storage() = settings;
    // The callback reads the stored object at each call, so it follows later changes.
    setMultipleSignalsSource([] { return storage().multipleSignals; });
}

void applyTimingGlobals(const AppliedSettings& v) {
    LaneCount = v.laneCount;
    RaceLength = v.raceLength;
    ProgressMax = v.progressMax;
    TimeLimited = v.timeLimited ? 1 : 0;
    ResetDelayMs = v.resetDelayMs;
    FalseStartDelayMs = v.falseStartDelayMs;
    PortIsParallel = v.portIsParallel ? 1 : 0;
    PortAddress = v.portAddress;
    OutputPort = v.outputPort;
    InvertInput = v.invertInput ? 1 : 0;
}
