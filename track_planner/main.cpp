#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "ui/start_up.h"
#include "ui/veramo_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Automated runs (the smoke test) must not stop at a modal window.
    const bool smoke = qEnvironmentVariableIsSet("SLOTSUITE_SMOKE");
    QPointer<TVeramoForm> form = StartVeramo(!smoke);
    if (smoke) {
        QTimer::singleShot(0, &app, [&app, &form] {
            std::printf("caption: %s\n", form->windowTitle().toUtf8().constData());
            std::fflush(stdout);
            app.quit();
        });
    }
    const int result = app.exec();
    delete form; // still there when the loop was left without closing it
    return result;
}
