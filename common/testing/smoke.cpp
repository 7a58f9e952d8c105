/*
 * Copies the callback into a zero-delay timer, so the caption is asked for only once the event
 * loop runs.
 */
#include "common/testing/smoke.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

void quitWithCaption(const std::function<QString()>& caption) {
    QTimer::singleShot(0, QCoreApplication::instance(), [caption] {
        std::printf("caption: %s\n", caption().toUtf8().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
