#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Helper threads that stay for the next job: a job is handed to a number of
// them at once, and its launcher goes on until it waits for them. Started
// when first needed; stopped when the crew goes.
class RasterCrew {
public:
    RasterCrew() = default;
    ~RasterCrew();
    RasterCrew(const RasterCrew&) = delete;
    RasterCrew& operator=(const RasterCrew&) = delete;

    // Runs `job` once on each of `helpers` threads; returns at once. The
    // last job must have been waited for.
    void launch(int helpers, std::function<void()> job);
    // Until every helper of the last job is done.
    void wait();
    // How many helpers a job can have on this machine besides its launcher.
    static int available();

private:
    void serve(int index);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::function<void()> m_job;
    std::uint64_t m_round = 0;
    int m_wanted = 0;
    int m_running = 0;
    bool m_stop = false;
};
