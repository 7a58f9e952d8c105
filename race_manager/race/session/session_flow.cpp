#include "race/session/session_flow.h"

#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "timing/clock.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_host.h"

namespace {

SessionWindows* g_windows = nullptr;

void stopTiming() {
    if (PollPortThread && !PollPortThread->Suspended())
        PollPortThread->Suspend();
    if (g_windows)
        g_windows->restoreCursor();
}

// Steps after the results were recorded: the results window for a practice;
// for a race the finish dialog, then the next heat or the results.
void finishSteps() {
    if (!g_windows)
        return;
    if (!IsRace) {
        g_windows->showResults();
        return;
    }
    CalcHeatWinner();
    const bool awarded = g_windows->showFinishDialog();
    if (awarded && CurrentHeat < HeatCount)
        Race1Click();
    else
        g_windows->showResults();
}

void startSession(bool race) {
    IsRace = race ? 1 : 0;
    if (g_windows)
        g_windows->showStartDialog();
    WriteOutputByte(PowerOnByte());
}

} // namespace

void setSessionWindows(SessionWindows* windows) {
    g_windows = windows;
}

void Race1Click() {
    startSession(true);
}

void Practice1Click() {
    startSession(false);
}

void SetupLanes(const std::array<int, MaxLanes + 1>& laneDrivers) {
    timingHost().flushSounds();
    for (int lane = 1; lane <= MaxLanes; ++lane)
        InitLaneForSession(lane);
    if (g_windows)
        for (int lane = 1; lane <= MaxLanes; ++lane)
            g_windows->setDriverNameCell(lane, QString());
    for (int lane = 1; lane <= MaxLanes; ++lane)
        ResetL(lane);
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        const int d = laneDrivers[lane];
        if (d <= 0 || d > driverCount())
            continue;
        if (g_windows)
            g_windows->setDriverNameCell(lane, " " + driverName(d));
        Lanes[lane].Driver = static_cast<quint8>(d);
        Lanes[lane].Finished = 0;
    }
}

void StartSessionTiming() {
    if (IsRace) {
        TickOffset = 0;
        PauseStartTick = 0;
        if (g_windows)
            g_windows->showStartLights();
        return;
    }
    if (PollPortThread && PollPortThread->Suspended()) {
        TickOffset = 0;
        PauseStartTick = 0;
        RaceStartTick = TickCount();
        PollPortThread->Resume();
        timingHost().setDisplayTimerEnabled(true);
    }
}

bool PauseKey() {
    // Only a session being timed can pause: during the start lights the
    // sequence owns the output byte and the start tick.
    if (!PollingRunning())
        return false;
    PauseStartTick = TickCount();
    WriteOutputByte(RedLightBits[5]);
    stopTiming();
    timingHost().setDisplayTimerEnabled(false);
    if (!g_windows)
        return true;
    if (IsRace) {
        if (g_windows->showPauseDialog() == SessionWindows::PauseChoice::Resume)
            CmdResumeClick();
        else
            CmdFinishClick();
    } else {
        UpdateResults();
        g_windows->showResults();
    }
    return true;
}

void CmdResumeClick() {
    WriteOutputByte(PowerOnByte());
    if (g_windows)
        g_windows->showStartLights();
}

void CmdFinishClick() {
    // The heat's laps and times count, as at a normal end.
    UpdateResults();
    finishSteps();
}

void EndSession(bool timedEnd) {
    stopTiming();
    WriteOutputByte(0);
    if (timedEnd)
        timingHost().playFinishSound(1);
    timingHost().setDisplayTimerEnabled(false);
    UpdateResults();
    if (g_windows)
        g_windows->defer(finishSteps);
}

void CurrentHeat1Click() {
    stopTiming();
    timingHost().setDisplayTimerEnabled(false);
    for (int lane = 1; lane <= MaxLanes; ++lane)
        ResetL(lane);
}

void Results2Click() {
    InitResults();
    for (int lane = 1; lane <= MaxLanes; ++lane)
        ResetL(lane);
    BuildHeatSchedule();
}

void SwitchOutputsOff() {
    WriteOutputByte(0);
}

QString LoadRosterAndResults() {
    const QString message = loadDriverRoster();
    InitResults();
    CurrentHeat = 0;
    return message;
}
