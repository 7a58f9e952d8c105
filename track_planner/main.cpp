#include <QApplication>
#include <QPointer>

#include "common/smoke.h"
#include "ui/start_up.h"
#include "ui/veramo_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Automated runs (the smoke test) must not stop at a modal window.
    QPointer<TVeramoForm> form = StartVeramo(!isSmokeRun());
    quitWithCaptionWhenSmokeRun([&form] { return form->windowTitle(); });
    const int result = app.exec();
    delete form; // still there when the loop was left without closing it
    return result;
}
