#pragma once

#include "ui/dialogs/dialog_prompts.h"

#include <QStringList>

#include <functional>

class QApplication;
class TFrmMain;

// How the program runs: quiet starts show no modal box (an automated run);
// shown, when set, is called once the main window is shown and the event
// loop runs; prompts are the boxes the windows ask through, the start-up's
// own included (tests record them).
struct XlqStart {
    bool quiet = false;
    std::function<void(TFrmMain&)> shown;
    DialogPrompts prompts = interactiveDialogPrompts();
};

// The command line after the program name, once QApplication has taken its
// own options out of argv.
QStringList XlqArguments(int argc, char** argv);

// Creates the session and the windows (arguments: one names the language
// file of the captions), shows the main window and runs the
// event loop; the exit code. A port that cannot open ends the program with 1,
// saying why on the error output (and through the error prompt unless quiet).
int RunXlq(QApplication& app, const QStringList& arguments, const XlqStart& start = {});
