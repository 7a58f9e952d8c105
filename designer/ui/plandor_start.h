#pragma once

#include <functional>

class QApplication;
class TMainForm;

// How the program runs: a quiet start (an automated run) shows no splash, no
// wizard and no modal question, and writes errors to the error output;
// shown, when set, is called once the main window is shown and the event
// loop runs.
struct PlandorStart {
    bool quiet = false;
    std::function<void(TMainForm&)> shown;
};

// Prepares the start-up, creates and shows the main window (after the
// splash) and runs the event loop; the exit code.
int RunPlandor(QApplication& app, const PlandorStart& start = {});
