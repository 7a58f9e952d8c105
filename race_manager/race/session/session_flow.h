#pragma once

#include "race/session/race_session.h"
#include "race/session/session_windows.h"
#include "timing/lane_data.h"

#include <QString>

#include <array>

// The session steps of the menu, the toolbar, the keys and the dialogs, on
// the session object; the windows they open are the session's windows.

// Menu and toolbar: start a race (or the next heat) or a practice. The start
// dialog sets the lanes up; whatever it answers, the track is then powered.
void Race1Click(RaceSession& s);
void Practice1Click(RaceSession& s);

// The start dialog's OK: lanes 1..8 get their drivers (0 = no driver).
void SetupLanes(RaceSession& s, const std::array<int, MaxLanes + 1>& laneDrivers);

// After the start dialog's OK has set the lanes up: a race starts its lights
// (whose green starts the timing), a practice is timed at once.
void StartSessionTiming(RaceSession& s);

// Space: pauses a session that is being timed; does nothing otherwise.
// Returns true when a session was paused.
bool PauseKey(RaceSession& s);

// Buttons of the pause dialog.
void CmdResumeClick(RaceSession& s);
void CmdFinishClick(RaceSession& s);

// Every lane has finished or the time has run out (while timing runs).
void EndSession(RaceSession& s, bool timedEnd);

// Reset menu: stop timing the current heat; clear all results.
void CurrentHeat1Click(RaceSession& s);
void Results2Click(RaceSession& s);

// Toolbar Exit: all power and lights off before the program ends.
void SwitchOutputsOff(RaceSession& s);

// The session's results from its lanes (at the end of a session).
void UpdateResults(RaceSession& s);
// The driver list changed: new results and a new heat schedule for it.
void RosterChanged(RaceSession& s, const QStringList& roster);

// Start-up block of the main window's first activation, after the settings:
// the driver roster from driversFile ("drivers.dat"), the results, the heat counter.
// Returns a message about the driver file, empty when all went well.
QString LoadRosterAndResults(RaceSession& s, const QString& driversFile);
