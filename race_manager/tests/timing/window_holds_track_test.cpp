// The window's thread takes the simulated track's lock to look at it, and on
// a busy machine it can be preempted there for longer than a sensor pulse.
// The polling thread must read on meanwhile and stamp every crossing at its
// own time: it never waits for the window's thread. Held past the reach of
// the track's schedule, the reads cannot tell: that stretch is noted as a
// gap, never read as idle sensors.
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <iterator>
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

// A window's thread that holds the track's lock until released: the drivers'
// signal is asked for under the lock, and it stops there, as if preempted
// while it holds the lock. Released and joined on every way out of a test, a
// failed ASSERT included.
class WindowHoldingTrack {
public:
    explicit WindowHoldingTrack(SimulatedTrack& sim) : m_sim(sim) {
        sim.setDriversGo([this] {
            if (std::this_thread::get_id() == m_id.load())
                m_gate.stopHere();
            return true;
        });
        m_thread = std::thread([this] {
            m_id = std::this_thread::get_id();
            m_sim.look();
        });
    }
    ~WindowHoldingTrack() {
        release();
        m_sim.setDriversGo({});
    }
    bool holding() { return m_gate.waitReached(); }
    void release() {
        m_gate.openUp();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    SimulatedTrack& m_sim;
    Gate m_gate;
    std::atomic<std::thread::id> m_id{};
    std::thread m_thread;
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

struct HeldRun {
    std::vector<std::pair<int, qint64>> made;    // (lane, tick), sorted
    std::vector<std::pair<int, qint64>> stamped; // (lane, tick), sorted
    std::vector<ReadGap> gaps;
    quint64 readsPastHorizon = 0;
    qint64 start = 0;
    bool readOn = false; // the polling thread read on while the window held the track
};

// Eight lanes lapping in 490 to 770 ms; the window's thread holds the track
// for heldMs of the test clock while the polling thread reads every
// millisecond (stepped on a thread of its own), then lets go, and one more
// read follows.
HeldRun runHeld(qint64 heldMs) {
    HeldRun run;
    ManualClock clock{1000000};
    TimingSession t{&clock};
    auto owned = std::make_unique<SimulatedTrack>(clock);
    SimulatedTrack* sim = owned.get();
    t.setPort(std::move(owned));
    setUpParallelTrack(t, {.lanes = 8});
    sim->setKeepLogs(true);
    for (int lane = 1; lane <= MaxLanes; ++lane)
        sim->setLapTimeMs(lane, 450 + 40 * lane);
    sim->resetCars();
    sim->out8(0x378, 1); // track power on
    run.start = clock.nowMs();

    xPollPortThread& reader = t.PollPortThread();
    reader.setSteppedByCaller(true);
    reader.Resume();
    {
        WindowHoldingTrack window(*sim);
        if (!window.holding())
            return run;
        std::mutex doneMutex;
        std::condition_variable doneChanged;
        bool done = false;
        std::jthread polling([&] {
            for (qint64 ms = 0; ms < heldMs; ++ms) {
                clock.advance(1);
                reader.sampleOnce();
            }
            std::lock_guard lock(doneMutex);
            done = true;
            doneChanged.notify_all();
        });
        // The reads run their course while the window holds the track; a
        // polling thread that waited for it would never get there.
        {
            std::unique_lock lock(doneMutex);
            run.readOn = doneChanged.wait_for(lock, std::chrono::seconds(60), [&] { return done; });
        }
        window.release();
    }
    clock.advance(1);
    reader.sampleOnce();

    for (const SimulatedTrack::Crossing& c : sim->crossings()) {
        if (c.atMs > run.start && c.atMs <= run.start + heldMs)
            run.made.push_back({c.lane, c.atMs});
    }
    std::sort(run.made.begin(), run.made.end());
    run.stamped = stampedCrossings(t, reader.takeSamples());
    std::sort(run.stamped.begin(), run.stamped.end());
    run.gaps = reader.takeGaps();
    run.readsPastHorizon = sim->readsPastHorizon();
    reader.Suspend();
    return run;
}

TEST(WindowHoldsTrack, ThePollingThreadReadsOnAndStampsEveryCrossingOnTime) {
    const HeldRun run = runHeld(3000);
    ASSERT_TRUE(run.readOn) << "the polling thread waited for the window's thread";
    EXPECT_GE(run.made.size(), size_t(4 * MaxLanes));
    EXPECT_EQ(run.stamped, run.made);
    EXPECT_TRUE(run.gaps.empty());
    EXPECT_EQ(run.readsPastHorizon, 0u);
}

// Held for twice the schedule's reach: what the reads could not tell is one
// gap from the schedule's horizon to the first read after the window let go,
// and every crossing is either stamped on time or inside it.
TEST(WindowHoldsTrack, ReadsPastTheScheduleAreAGapNeverIdleSensors) {
    constexpr qint64 kHeldMs = 2 * SimulatedTrack::ScheduleHorizonMs;
    const HeldRun run = runHeld(kHeldMs);
    ASSERT_TRUE(run.readOn) << "the polling thread waited for the window's thread";
    EXPECT_GT(run.readsPastHorizon, 0u);
    ASSERT_EQ(run.gaps.size(), 1u);
    const ReadGap& gap = run.gaps[0];
    EXPECT_EQ(gap.cause, GapCause::NotRead);
    EXPECT_LE(gap.fromTick, run.start + SimulatedTrack::ScheduleHorizonMs);
    EXPECT_GE(gap.fromTick, run.start + SimulatedTrack::ScheduleHorizonMs / 2);
    EXPECT_EQ(gap.toTick, run.start + kHeldMs + 1);

    // Before the gap every crossing, on time; inside it nothing made up (a
    // car still on its sensor when the reads tell again is stamped then, at
    // the gap's end).
    const auto before = [&](const std::vector<std::pair<int, qint64>>& crossings) {
        std::vector<std::pair<int, qint64>> kept;
        std::copy_if(crossings.begin(), crossings.end(), std::back_inserter(kept),
                     [&](const auto& c) { return c.second <= gap.fromTick; });
        return kept;
    };
    for (const auto& c : run.stamped)
        EXPECT_TRUE(c.second <= gap.fromTick || c.second == gap.toTick)
            << "lane " << c.first << " stamped at " << c.second - run.start;
    const auto made = before(run.made);
    EXPECT_GE(made.size(), size_t(8 * MaxLanes));
    EXPECT_LT(made.size(), run.made.size()) << "crossings inside the gap";
    EXPECT_EQ(before(run.stamped), made);
}

} // namespace
