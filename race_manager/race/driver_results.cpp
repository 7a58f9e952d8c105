#include "race/driver_results.h"

#include "timing/timing_session.h"

#include <algorithm>
#include <tuple>

TSessionFacts sessionFacts(const TimingSession& timing) {
    TSessionFacts facts;
    facts.isRace = timing.IsRace != 0;
    facts.timeLimited = timing.settings.TimeLimited != 0;
    facts.raceStartTick = timing.RaceStartTick;
    facts.falseStartDelayMs = timing.settings.FalseStartDelayMs;
    facts.multipleSignals = timing.settings.MultipleSignals;
    return facts;
}

void InitResults(RaceResults& results, const QStringList& roster) {
    if (roster.isEmpty()) {
        results.ResultDriverCount = 0;
        return;
    }
    results.ResultDriverCount = std::min(int(roster.size()), MaxDrivers);
    for (int d = 1; d <= MaxDrivers; ++d) {
        TDriverResult record;
        if (d <= results.ResultDriverCount)
            record.Name = roster.at(d - 1).left(ResultNameLength);
        results.DriverResults[d] = record;
    }
}

void UpdateResults(RaceResults& results, const LaneArray& lanes, const TSessionFacts& session) {
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        const TLaneData& l = lanes[lane];
        if (!results.hasResult(l.Driver))
            continue;
        TDriverResult& r = results.DriverResults[l.Driver];
        const bool paid = session.multipleSignals; // the power cut was the penalty
        if (!session.timeLimited) {
            const qint64 penalty = paid ? 0 : l.FalseStartFlag * session.falseStartDelayMs;
            // A practice has no finish to miss: it normally ends by Space
            // with every lane still running, and its laps and best lap count
            // but must not mark the driver "DNF" in the races that follow.
            if (!l.Finished && session.isRace)
                r.DNF = true;
            // A lane that never crossed has no heat time to add.
            const qint64 heatTime = l.Laps > 0 ? l.LastCrossing - session.raceStartTick : 0;
            r.TotalTime += heatTime + penalty;
            r.Laps += l.Laps;
        } else {
            const qint64 penaltyLaps =
                paid ? 0 : l.FalseStartFlag * session.falseStartDelayMs / 1000;
            r.Laps += qint32(l.Laps - penaltyLaps);
        }
        if (l.BestLap < r.BestLap)
            r.BestLap = l.BestLap;
        r.LastAverage = l.AverageLap;
        r.Heats += 1;
    }
}

std::vector<int> heatOrderOf(const LaneArray& lanes, const TSessionFacts& session) {
    // Numeric keys: finished lanes by race time, then the others by laps, more
    // laps first; equal laps go to the lane that got there first.
    auto key = [&](int lane) {
        const TLaneData& l = lanes[lane];
        const bool finished = !session.timeLimited && l.Finished;
        const qint64 raceTime = l.LastCrossing - session.raceStartTick;
        return std::make_tuple(finished ? 0 : 1, finished ? raceTime : 0, -qint64(l.Laps),
                               finished ? 0 : l.LastCrossing, lane);
    };
    std::vector<int> order;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        if (lanes[lane].Driver != 0)
            order.push_back(lane);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

void CalcHeatWinner(RaceResults& results, const LaneArray& lanes, const TSessionFacts& session) {
    results.SortList2 = heatOrderOf(lanes, session);
}
