#pragma once

// The floor the bench tools hold the polling thread against: a bare loop
// that sleeps to the same deadlines, at the same priority, and does nothing
// else; what the machine itself does to such a thread.

#include "timing/poll_thread.h"

#include <atomic>
#include <ctime>
#include <pthread.h>
#include <sched.h>

// Runs on the calling thread, named "floor", until stop is set; woke is
// called each time a deadline is reached. A stall is caught up as the
// polling thread catches it up.
template <typename Woke> void floorLoop(const std::atomic<bool>& stop, Woke&& woke) {
    pthread_setname_np(pthread_self(), "floor");
    sched_param param{};
    param.sched_priority = 1;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    while (!stop.load(std::memory_order_relaxed)) {
        woke();
        xPollPortThread::nextDeadline(next);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
}

inline void floorLoop(const std::atomic<bool>& stop) {
    floorLoop(stop, [] {});
}
