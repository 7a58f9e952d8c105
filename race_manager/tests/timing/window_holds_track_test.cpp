// The window's thread takes the simulated track's lock to look at it, and on
// a busy machine it can be preempted there for longer than a sensor pulse.
// The polling thread must read on meanwhile and stamp every crossing at its
// own time: it never waits for the window's thread.
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "timing/timing_test_support.h"

namespace {

// A gate the window's thread stops at (inside the track's lock) until the
// test opens it.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool open = false;

    void stopHere() {
        std::unique_lock lock(mutex);
        reached = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    bool waitReached() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [this] { return reached; });
    }
    void openUp() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

// Rising sensor edges in the stamped samples, per lane, as (lane, tick).
std::vector<std::pair<int, qint64>> stampedCrossings(TimingSession& t,
                                                     const std::vector<InputSample>& samples) {
    std::vector<std::pair<int, qint64>> found;
    std::array<bool, MaxLanes + 1> was{};
    for (const InputSample& s : samples) {
        DecodeLaneInputs(t, s.word);
        for (int lane = 1; lane <= MaxLanes; ++lane) {
            if (t.Lanes[lane].Sensor && !was[lane])
                found.push_back({lane, s.tick});
            was[lane] = t.Lanes[lane].Sensor;
        }
    }
    return found;
}

TEST(WindowHoldsTrack, ThePollingThreadReadsOnAndStampsEveryCrossingOnTime) {
    ManualClock clock{1000000};
    TimingSession t{&clock};
    auto owned = std::make_unique<SimulatedTrack>(clock);
    SimulatedTrack* sim = owned.get();
    t.setPort(std::move(owned));
    t.settings.LaneCount = 8;
    t.settings.PortIsParallel = 1;
    t.settings.PortAddress = 0x378;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        sim->setLapTimeMs(lane, 450 + 40 * lane);
    sim->resetCars();

    Gate gate;
    std::atomic<std::thread::id> windowThread{};
    // The drivers' signal is asked for under the track's lock: the window's
    // thread stops there, as if preempted while it holds the lock.
    sim->setDriversGo([&] {
        if (std::this_thread::get_id() == windowThread.load())
            gate.stopHere();
        return true;
    });
    sim->out8(0x378, 1); // track power on
    const qint64 start = clock.nowMs();

    xPollPortThread& reader = t.PollPortThread();
    reader.setSteppedByCaller(true);
    reader.Resume();

    std::thread window([&] {
        windowThread = std::this_thread::get_id();
        sim->look();
    });
    ASSERT_TRUE(gate.waitReached()) << "the window's thread never took the track";

    constexpr qint64 kRunMs = 3000;
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool done = false;
    std::thread polling([&] {
        for (qint64 ms = 0; ms < kRunMs; ++ms) {
            clock.advance(1);
            reader.sampleOnce();
        }
        std::lock_guard lock(doneMutex);
        done = true;
        doneChanged.notify_all();
    });
    bool readOn = false;
    {
        std::unique_lock lock(doneMutex);
        readOn = doneChanged.wait_for(lock, std::chrono::seconds(60), [&] { return done; });
    }
    gate.openUp();
    polling.join();
    window.join();
    EXPECT_TRUE(readOn) << "the polling thread waited for the window's thread";

    std::vector<std::pair<int, qint64>> made;
    for (const SimulatedTrack::Crossing& c : sim->crossings()) {
        if (c.atMs > start && c.atMs <= start + kRunMs)
            made.push_back({c.lane, c.atMs});
    }
    std::sort(made.begin(), made.end());
    std::vector<std::pair<int, qint64>> stamped = stampedCrossings(t, reader.takeSamples());
    std::sort(stamped.begin(), stamped.end());
    EXPECT_GE(made.size(), size_t(4 * MaxLanes));
    EXPECT_EQ(stamped, made);
    reader.Suspend();
}

} // namespace
