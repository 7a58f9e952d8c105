// The program as the start-up smoke tests run it: the product's start-up,
// quiet, printing the main window's caption once it shows, then quitting.
#include "common/testing/smoke.h"
#include "ui/main_form.h"
#include "ui/plandor_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlandorStart start;
    start.quiet = true;
    start.shown = [](TMainForm& form) { quitWithCaption([&form] { return form.windowTitle(); }); };
    return RunPlandor(app, start);
}
