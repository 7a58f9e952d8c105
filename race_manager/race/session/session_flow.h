#pragma once

#include "timing/lane_data.h"

#include <QString>

#include <array>
#include <functional>

// What a session needs from the windows: the modal dialogs it opens, the
// start lights and the driver name cells. The main window implements it;
// tests put a scripted one in its place.
class SessionWindows {
public:
    enum class PauseChoice { Resume, Completed };

    virtual ~SessionWindows() = default;
    virtual bool showStartDialog() = 0;        // modal; true when closed with OK
    virtual PauseChoice showPauseDialog() = 0; // modal "Race Paused"
    virtual bool showFinishDialog() = 0;       // modal; true when the points were awarded
    virtual void showResults() = 0;            // modal results window
    virtual void showStartLights() = 0;        // modeless; its green starts the timing
    virtual void setDriverNameCell(int lane, const QString& text) = 0;
    virtual void restoreCursor() {}
    // Runs a step once the current event handler has returned (the end of a
    // session is noticed inside the display tick; its dialogs open after it).
    virtual void defer(std::function<void()> step) { step(); }
};

// nullptr removes the windows (calls that need them then do nothing).
void setSessionWindows(SessionWindows* windows);

// Menu and toolbar: start a race (or the next heat) or a practice. The start
// dialog sets the lanes up; whatever it answers, the track is then powered.
void Race1Click();
void Practice1Click();

// The start dialog's OK: lanes 1..8 get their drivers (0 = no driver).
void SetupLanes(const std::array<int, MaxLanes + 1>& laneDrivers);

// After the start dialog's OK has set the lanes up: a race starts its lights
// (whose green starts the timing), a practice is timed at once.
void StartSessionTiming();

// Space: pauses a session that is being timed; does nothing otherwise.
// Returns true when a session was paused.
bool PauseKey();

// Buttons of the pause dialog.
void CmdResumeClick();
void CmdFinishClick();

// Every lane has finished or the time has run out (while timing runs).
void EndSession(bool timedEnd);

// Reset menu: stop timing the current heat; clear all results.
void CurrentHeat1Click();
void Results2Click();

// Toolbar Exit: all power and lights off before the program ends.
void SwitchOutputsOff();

// Start-up block of the main window's first activation, after the settings:
// the driver roster from "drivers.dat", the results, the heat counter.
// Returns a message about the driver file, empty when all went well.
QString LoadRosterAndResults();
