/*
 * Holds the process-wide clock behind TickCount(); setClock() swaps it without taking ownership,
 * and null brings the steady clock back.
 */
#include "timing/clock.h"

#include <chrono>

qint64 SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
SteadyClock g_steady;
Clock* g_clock = &g_steady;
} // namespace

void setClock(Clock* clock) {
    g_clock = clock ? clock : &g_steady;
}

Clock& currentClock() {
    return *g_clock;
}

qint64 TickCount() {
    return g_clock->nowMs();
}
