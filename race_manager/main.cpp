#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "ui/frm_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TFrmMain form;
    form.show();
    // The smoke test starts the program, reads the caption and lets it quit.
    if (qEnvironmentVariableIsSet("SLOTSUITE_SMOKE")) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("caption: %s\n", form.windowTitle().toUtf8().constData());
            std::fflush(stdout);
            app.quit();
        });
    }
    return app.exec();
}
