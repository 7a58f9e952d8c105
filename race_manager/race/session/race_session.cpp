/*
 * Carries confirmed settings into the timing and tells the windows when a session begins or ends.
 * The settings are kept whole for the dialogs, while the timing gets the converted values.
 */
#include "race/session/race_session.h"

#include "race/session/session_windows.h"

void RaceSession::applySettings(const XlqSettings& confirmed, const AppliedSettings& v) {
    settings = confirmed;
    TimingSettings& t = timing.settings;
    t.LaneCount = v.laneCount;
    t.RaceLength = v.raceLength;
    t.ProgressMax = v.progressMax;
    t.TimeLimited = v.timeLimited ? 1 : 0;
    t.ResetDelayMs = v.resetDelayMs;
    t.FalseStartDelayMs = v.falseStartDelayMs;
    t.PortIsParallel = v.portIsParallel ? 1 : 0;
    t.PortAddress = v.portAddress;
    t.OutputPort = v.outputPort;
    t.InvertInput = v.invertInput ? 1 : 0;
    t.MultipleSignals = confirmed.multipleSignals;
    // These two follow the assignments above because they work on the timing object just filled.
    SetOutputSettings(timing);
    timing.applyInputPolarity();
}

TRaceInputs RaceSession::raceInputs() const {
    return raceInputsFrom(settings, timing.settings.LaneCount);
}

void RaceSession::setUnderway(bool underway) {
    if (m_underway == underway)
        return;
    // Changed before the windows are told, so a handler asking underway() gets the new state.
    m_underway = underway;
    if (windows)
        windows->sessionUnderway(underway);
}
