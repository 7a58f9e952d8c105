/*
 * Drives a session from the start dialog through timing and pauses to its results, and handles
 * resets and roster changes. Starting only marks the kind of session and opens the dialog; setting
 * up the lanes and starting the timing are separate steps, in that order. At the end the lanes are
 * first turned into results, and the closing dialogs follow. Without windows the dialogs are
 * skipped and the state changes still happen.
 */
#include "race/session/session_flow.h"

#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_interruptions.h"

namespace {

// Polling is suspended only if it runs, so this may be called when nothing is being timed.
void stopTiming(RaceSession& s) {
    if (s.timing.PollingRunning())
        s.timing.PollPortThread().Suspend();
    if (s.windows)
        s.windows->restoreCursor();
}

// The session is over: where its timing was interrupted is said before its
// results are shown.
void sessionEnded(RaceSession& s) {
    s.setUnderway(false);
    const QString notice = InterruptionsNotice(s.timing.Interruptions);
    if (!notice.isEmpty() && s.windows)
        s.windows->showTimingNotice(notice);
}

// Steps after the results were recorded: the results window for a practice;
// for a race the finish dialog, then the next heat or the results.
void finishSteps(RaceSession& s) {
    // The session stops being under way before any dialog opens, since the finish step may lead
    // straight into the next heat.
    sessionEnded(s);
    if (!s.windows)
        return;
    if (!s.timing.IsRace) {
        s.windows->showResults();
        return;
    }
    // The heat is evaluated before the finish dialog opens.
    CalcHeatWinner(s.results, s.timing.Lanes, sessionFacts(s.timing));
    const bool awarded = s.windows->showFinishDialog();
    // With 4 heats and CurrentHeat at 2, awarding the points opens the next start dialog. At heat
    // 4, or when no points were awarded, the results are shown instead.
    if (awarded && s.heats.CurrentHeat < s.heats.HeatCount)
        Race1Click(s);
    else
        s.windows->showResults();
}

void startSession(RaceSession& s, bool race) {
    // Set before the modal dialog opens, because the steps run from it, such as
    // StartSessionTiming, branch on this flag.
    s.timing.IsRace = race ? 1 : 0;
    if (s.windows)
        s.windows->showStartDialog();
    WriteOutputByte(s.timing, PowerOnByte(s.timing.outputs));
}

void resetAllLanes(RaceSession& s) {
    for (int lane = 1; lane <= MaxLanes; ++lane)
        ResetL(s.timing, lane);
}

} // namespace

void Race1Click(RaceSession& s) {
    startSession(s, true);
}

void Practice1Click(RaceSession& s) {
    startSession(s, false);
}

void SetupLanes(RaceSession& s, const std::array<int, MaxLanes + 1>& laneDrivers) {
    TimingSession& t = s.timing;
    t.host().flushSounds();
    for (int lane = 1; lane <= MaxLanes; ++lane)
        t.InitLaneForSession(lane);
    // All name cells are emptied first, so a lane that gets no driver does not keep the name from
    // the heat before.
    if (s.windows)
        for (int lane = 1; lane <= MaxLanes; ++lane)
            s.windows->setDriverNameCell(lane, QString());
    resetAllLanes(s);
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        const int d = laneDrivers[lane];
        // 0 and numbers beyond the roster leave the lane without a driver.
        if (d <= 0 || d > driverCount(s.DriverRoster))
            continue;
        if (s.windows)
            s.windows->setDriverNameCell(lane, " " + driverName(s.DriverRoster, d));
        // Assigned after the lanes were initialised and reset, so that the new driver is the last
        // thing written.
        t.Lanes[lane].Driver = static_cast<quint8>(d);
        t.Lanes[lane].Finished = 0;
    }
}

void StartSessionTiming(RaceSession& s) {
    TimingSession& t = s.timing;
    t.Interruptions.clear();
    s.setUnderway(true);
    if (t.IsRace) {
        // The offsets of an earlier pause must not carry over into a new race.
        t.TickOffset = 0;
        t.PauseStartTick = 0;
        if (s.windows)
            s.windows->showStartLights();
        return;
    }
    // A practice already being polled keeps its start tick.
    if (!t.PollingRunning()) {
        t.TickOffset = 0;
        t.PauseStartTick = 0;
        t.RaceStartTick = t.TickCount();
        t.PollPortThread().Resume();
        t.host().setDisplayTimerEnabled(true);
    }
}

bool PauseKey(RaceSession& s) {
    TimingSession& t = s.timing;
    // Only a session being timed can pause: during the start lights the
    // sequence owns the output byte and the start tick.
    if (!t.PollingRunning())
        return false;
    // Taken before the modal dialog opens, so that the time spent in it falls after this tick.
    t.PauseStartTick = t.TickCount();
    WriteOutputByte(t, t.outputs.RedLightBits[5]);
    stopTiming(s);
    t.host().setDisplayTimerEnabled(false);
    if (!s.windows) {
        if (!t.IsRace)
            s.setUnderway(false); // a paused practice ends
        return true;
    }
    if (t.IsRace) {
        // The dialog blocks until answered. Resume keeps the session under way; the other choice
        // ends the heat through the same steps as a normal end.
        if (s.windows->showPauseDialog() == SessionWindows::PauseChoice::Resume)
            CmdResumeClick(s);
        else
            CmdFinishClick(s);
    } else {
        // A paused practice ends.
        UpdateResults(s);
        // The results are recorded before this, so the results window includes the practice just
        // ended.
        sessionEnded(s);
        s.windows->showResults();
    }
    return true;
}

// Power returns first, then the start lights run again, and their green starts the timing.
void CmdResumeClick(RaceSession& s) {
    WriteOutputByte(s.timing, PowerOnByte(s.timing.outputs));
    if (s.windows)
        s.windows->showStartLights();
}

void CmdFinishClick(RaceSession& s) {
    // The heat's laps and times count, as at a normal end.
    UpdateResults(s);
    finishSteps(s);
}

void EndSession(RaceSession& s, bool timedEnd) {
    TimingSession& t = s.timing;
    // Timing stops before the lanes are read for the results.
    stopTiming(s);
    WriteOutputByte(t, 0);
    if (timedEnd)
        t.host().playFinishSound(1);
    t.host().setDisplayTimerEnabled(false);
    UpdateResults(s);
    // The results are already recorded here; only the dialogs wait. The step holds a reference, so
    // the session object must outlive it.
    if (s.windows)
        s.windows->defer([&s] { finishSteps(s); });
    else
        s.setUnderway(false);
}

// The lanes are cleared without UpdateResults, so the laps of the abandoned heat do not count.
void CurrentHeat1Click(RaceSession& s) {
    stopTiming(s);
    s.timing.host().setDisplayTimerEnabled(false);
    resetAllLanes(s);
    s.setUnderway(false);
}

void Results2Click(RaceSession& s) {
    InitResults(s.results, s.DriverRoster);
    resetAllLanes(s);
    // Cleared results need a fresh schedule, built for the present number of drivers.
    BuildHeatSchedule(s.heats, driverCount(s.DriverRoster), s.timing.random());
}

void SwitchOutputsOff(RaceSession& s) {
    WriteOutputByte(s.timing, 0);
}

void UpdateResults(RaceSession& s) {
    UpdateResults(s.results, s.timing.Lanes, sessionFacts(s.timing));
}

void RosterChanged(RaceSession& s, const QStringList& roster) {
    s.DriverRoster = roster;
    InitResults(s.results, s.DriverRoster);
    BuildHeatSchedule(s.heats, driverCount(s.DriverRoster), s.timing.random());
}

QString LoadRosterAndResults(RaceSession& s, const QString& driversFile) {
    const QString message = loadDriverRoster(s.DriverRoster, driversFile);
    // Runs whatever the loading reported, so the results match the roster now held.
    InitResults(s.results, s.DriverRoster);
    s.heats.CurrentHeat = 0;
    return message;
}
