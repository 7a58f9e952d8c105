// The program as the start-up smoke tests run it: the product's start-up,
// quiet, printing the main window's caption once it shows, then quitting.
#include "common/testing/smoke.h"
#include "ui/main/frm_main.h"
#include "ui/main/xlq_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    XlqStart start;
    start.quiet = true;
    start.shown = [](TFrmMain& form) { quitWithCaption([&form] { return form.windowTitle(); }); };
    return RunXlq(app, XlqArguments(argc, argv), start);
}
