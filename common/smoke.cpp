/*
 * A zero timer puts off the caption until the event loop runs, so it is the one current then and
 * quit() has a loop to end.
 */
#include "common/smoke.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

bool isSmokeRun() {
    return qEnvironmentVariableIsSet("SLOTSUITE_SMOKE");
}

void quitWithCaptionWhenSmokeRun(std::function<QString()> caption) {
    if (!isSmokeRun())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [caption = std::move(caption)] {
        std::printf("caption: %s\n", caption().toUtf8().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
