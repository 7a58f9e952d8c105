#pragma once

#include "ui/dialogs/dialog_prompts.h"

#include <QStringList>

#include <memory>

class Clock;
class RaceSession;
class TFrmMain;
class TFrmSettings;
class TFrmDrivers;
class TFrmFinish;
class TFrmStart;
class TFrmLights;
class TFrmResults;
class TFrmPause;
class TFrmSimTrack;

// The program's session and its windows, created in their fixed order and
// wired together.
struct XlqWindows {
    std::unique_ptr<RaceSession> session;
    // The boxes every window asks through (tests change the answers here).
    DialogPrompts prompts;
    TFrmMain* main = nullptr;
    TFrmSettings* settings = nullptr;
    TFrmDrivers* drivers = nullptr; // creates the driver edit dialog after itself
    TFrmFinish* finish = nullptr;
    TFrmStart* start = nullptr;
    TFrmLights* lights = nullptr;
    TFrmResults* results = nullptr;
    TFrmPause* pause = nullptr;
    TFrmSimTrack* simTrack = nullptr; // only with the simulated track

    // clock: the session's clock (nullptr: the steady clock).
    XlqWindows(Clock* clock, DialogPrompts prompts);
    ~XlqWindows();
};

// Creates the session and the windows. When the port cannot be opened only
// the main window exists (portOpened() false) and the caller ends the program.
// The arguments are the command line's after the program name and Qt's own
// options: one names the language file of the captions.
// clock: a clock for the whole run (tests run a race on a manual clock);
// nullptr is the steady clock. prompts: the boxes the windows ask through.
std::unique_ptr<XlqWindows> createXlqWindows(const QStringList& arguments = {},
                                             Clock* clock = nullptr,
                                             DialogPrompts prompts = interactiveDialogPrompts());
