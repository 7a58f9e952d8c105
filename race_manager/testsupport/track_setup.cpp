/*
 * Puts a timing session into a known state for tests and tools, first its settings, then its
 * lanes.
 */
#include "testsupport/track_setup.h"

#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/timing_session.h"

void setUpParallelTrack(TimingSession& t, const TrackSetUp& setUp) {
    TimingSettings& set = t.settings;
    set.LaneCount = quint8(setUp.lanes);
    set.RaceLength = setUp.raceLength;
    set.ProgressMax = setUp.progressMax;
    set.TimeLimited = setUp.timeLimited ? 1 : 0;
    set.ResetDelayMs = setUp.resetDelayMs;
    set.FalseStartDelayMs = setUp.falseStartDelayMs;
    set.PortIsParallel = 1;
    set.PortAddress = 0x378;
    set.OutputPort = 0x378;
    set.InvertInput = 0;
    set.MultipleSignals = false;
    // Comes last because the output masks depend on the settings above.
    SetOutputSettings(t);
}

void giveLanesDrivers(TimingSession& t, int drivers) {
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        t.InitLaneForSession(lane);
        // Writes to the session's host, which must therefore be set already.
        ResetL(t, lane);
    }
    // A second pass, since the first leaves lanes driverless and finished; 10 drivers fill 8
    // lanes.
    for (int lane = 1; lane <= qMin(drivers, MaxLanes); ++lane) {
        t.Lanes[lane].Driver = quint8(lane);
        t.Lanes[lane].Finished = 0;
    }
}
