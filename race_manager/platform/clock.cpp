/*
 * Reads the steady clock and cuts its time to whole milliseconds.
 */
#include "platform/clock.h"

#include <chrono>

qint64 SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
