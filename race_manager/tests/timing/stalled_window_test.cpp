// The window's thread stalls for whole laps while eight lanes keep crossing:
// every crossing still counts, at its own time, and the race comes out as if
// the thread had never stalled. The polling thread reads every millisecond
// of the test clock; the window's thread sweeps every millisecond and runs
// the display tick every 100 ms, except while it stalls. When a stall ends,
// the overdue display tick runs before the waiting sweep.
#include "platform/simulated_track.h"
#include "timing/lane_timing.h"
#include "timing/time_text.h"
#include "timing/timing_test_support.h"

namespace {

struct Scenario {
    const char* name;
    quint8 timeLimited;
    qint32 raceLength; // laps, or milliseconds when time-limited
    qint64 stallFrom;  // ms after the start
};

// What a session left: per lane its lap count and lap list, the lane cells,
// and the sounds and session ends in the order they came.
struct Outcome {
    std::array<qint32, MaxLanes + 1> laps{};
    LapListArray lapLists;
    std::map<std::pair<int, int>, QString> cells;
    QStringList events;
    int sessionEnds = 0;
    bool timedEnd = false;
};

// Ends the session as the main window does: the polling thread stops.
class EndingHost : public RecordingHost {
public:
    TimingSession* timing = nullptr;
    void endSession(bool timed) override {
        RecordingHost::endSession(timed);
        timing->PollPortThread().Suspend();
    }
};

constexpr qint64 kFirstMs = 50;   // lane k first crosses at 50 + 7k ms
constexpr qint64 kRunMs = 7000;   // pulses end here
constexpr qint64 kSettleMs = 800; // then the track is quiet

// Lap j of lane k takes 400 + 11k + (5j mod 9) ms (411 .. 496 ms): no two
// laps in a row alike, so a lap list shows which crossings counted.
qint64 lapMs(int lane, int j) {
    return 400 + 11 * lane + (5 * j) % 9;
}

std::vector<qint64> crossingTimes(int lane) {
    std::vector<qint64> at;
    int j = 0;
    for (qint64 t = kFirstMs + 7 * lane; t < kRunMs; t += lapMs(lane, j++))
        at.push_back(t);
    return at;
}

Outcome runSession(const Scenario& sc, qint64 stallMs) {
    ManualClock clock{1000000};
    ListRandom random;
    TimingSession t{&clock, &random};
    EndingHost host;
    host.timing = &t;
    t.setHost(&host);
    auto owned = std::make_unique<SimulatedTrack>(clock);
    SimulatedTrack* sim = owned.get();
    t.setPort(std::move(owned));
    for (int lane = 1; lane <= MaxLanes; ++lane)
        sim->setCarStopped(lane, true); // only the scripted pulses
    sim->setGridGapMs(1000);
    sim->resetCars();

    setUpParallelTrack(t, {.lanes = 8,
                           .raceLength = sc.raceLength,
                           .timeLimited = sc.timeLimited != 0,
                           .resetDelayMs = 200});
    t.IsRace = 1; // the race-wide fastest lap depends on the order of laps
    giveLanesDrivers(t, MaxLanes);

    const qint64 origin = clock.nowMs();
    for (int lane = 1; lane <= MaxLanes; ++lane)
        for (qint64 at : crossingTimes(lane))
            sim->addPulse(origin + at, lane, 2);
    t.RaceStartTick = t.SessionTime();
    t.LatestGreenTick = t.RaceStartTick;
    t.PollPortThread().setSteppedByCaller(true);
    t.PollPortThread().Resume();

    const qint64 stallEnd = sc.stallFrom + stallMs;
    for (qint64 ms = 1; ms <= kRunMs + kSettleMs && t.PollingRunning(); ++ms) {
        clock.advance(1);
        t.PollPortThread().sampleOnce();
        if (stallMs > 0 && ms > sc.stallFrom && ms < stallEnd)
            continue; // stalled: neither sweep nor display tick
        if (ms == stallEnd && stallMs > 0)
            UpdateDispTimer(t); // the overdue tick comes first
        if (!t.PollingRunning())
            break;
        Poll(t);
        if (ms % 100 == 0)
            UpdateDispTimer(t);
    }
    if (t.PollingRunning()) {
        Poll(t);
        UpdateDispTimer(t);
    }

    Outcome out;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        out.laps[lane] = t.Lanes[lane].Laps;
    out.lapLists = t.LapLists;
    out.cells = host.cells;
    out.events = host.events;
    out.sessionEnds = host.sessionEnds;
    out.timedEnd = host.timedEnd;
    return out;
}

// The lap list a lane shows for the crossings the session counts: the start
// crossing, then each true interval.
QStringList trueLapList(const std::vector<qint64>& counted) {
    QStringList list;
    for (size_t i = 0; i < counted.size(); ++i)
        list << FormatSeconds(i == 0 ? 0 : counted[i] - counted[i - 1]);
    return list;
}

constexpr Scenario kScenarios[] = {
    {"practice-length race, no finish", 0, 1000, 1000},
    {"every lane finishes during the stall", 0, 5, 1500},
    {"time limit runs out during the stall", 1, 2500, 1500},
};

TEST(StalledWindow, EveryCrossingCountsAtItsOwnTimeWhateverTheStall) {
    for (const Scenario& sc : kScenarios) {
        const Outcome reference = runSession(sc, 0);
        for (qint64 stallMs : {150, 1000, 3000}) {
            SCOPED_TRACE(testing::Message() << sc.name << ", stall of " << stallMs << " ms");
            const Outcome stalled = runSession(sc, stallMs);
            for (int lane = 1; lane <= MaxLanes; ++lane) {
                std::vector<qint64> counted = crossingTimes(lane);
                if (sc.timeLimited) // only those before the time is up
                    std::erase_if(counted, [&](qint64 at) { return at >= sc.raceLength; });
                else if (counted.size() > size_t(sc.raceLength) + 1) // up to the finish
                    counted.resize(size_t(sc.raceLength) + 1);
                const qint32 finishedLanes = sc.timeLimited || sc.raceLength > 100 ? 0 : 1;
                EXPECT_EQ(stalled.laps[lane], qint32(counted.size()) - finishedLanes) << lane;
                EXPECT_EQ(stalled.lapLists[lane], trueLapList(counted)) << lane;
            }
            // Sounds, fastest laps and the finish in the same order, the
            // same figures on every lane row, the session ended alike.
            EXPECT_EQ(stalled.events, reference.events);
            EXPECT_EQ(stalled.cells, reference.cells);
            EXPECT_EQ(stalled.sessionEnds, reference.sessionEnds);
            EXPECT_EQ(stalled.timedEnd, reference.timedEnd);
        }
    }
}

TEST(StalledWindow, TheReferenceRunsEndAsTheirSessionsSay) {
    // The comparison above is only as good as its reference.
    const Outcome running = runSession(kScenarios[0], 0);
    EXPECT_EQ(running.sessionEnds, 0);
    const Outcome finished = runSession(kScenarios[1], 0);
    EXPECT_EQ(finished.sessionEnds, 1);
    EXPECT_FALSE(finished.timedEnd);
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        EXPECT_EQ(finished.cells.at({lane, int(LaneCell::Lap)}), "...") << lane;
        EXPECT_EQ(finished.events.count(QStringLiteral("finish%1").arg(lane)), 1) << lane;
    }
    const Outcome timed = runSession(kScenarios[2], 0);
    EXPECT_EQ(timed.sessionEnds, 1);
    EXPECT_TRUE(timed.timedEnd);
}

} // namespace
