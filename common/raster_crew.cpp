/*
 * Hands one job at a time to threads that stay alive between jobs. launch() stores the job and
 * raises the round number under the mutex; a woken thread compares that number with the last one
 * it saw, runs the job unlocked and counts m_running down, and the zero ends wait().
 */
#include "common/raster_crew.h"

#include <algorithm>

namespace {

constexpr int MaxHelpers = 7;

} // namespace

RasterCrew::~RasterCrew() {
    wait();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

int RasterCrew::available() {
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, MaxHelpers);
}

void RasterCrew::launch(int helpers, std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        while (int(m_threads.size()) < helpers) {
            const int index = int(m_threads.size());
            m_threads.emplace_back([this, index] { serve(index); });
        }
        m_job = std::move(job);
        m_wanted = helpers;
        m_running = helpers;
        ++m_round;
    }
    m_wake.notify_all();
}

void RasterCrew::wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_running == 0; });
}

void RasterCrew::serve(int index) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Rounds start at 1, so a thread that launch() has just created still takes the current job as
    // new.
    std::uint64_t seen = 0;
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || m_round != seen; });
        if (m_stop)
            return;
        seen = m_round;
        // Not counted in m_running, so it must not count down.
        if (index >= m_wanted)
            continue;
        const std::function<void()> job = m_job;
        lock.unlock();
        job();
        lock.lock();
        if (--m_running == 0)
            m_done.notify_all();
    }
}
