#include "timing/lane_timing.h"

#include <algorithm>
#include <array>
#include <limits>

#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/time_text.h"
#include "timing/timing_session.h"

namespace {

int activeLanes(const TimingSession& s) {
    return qBound(0, int(s.settings.LaneCount), MaxLanes);
}

void decodeParallel(TimingSession& s, quint16 word) {
    LaneArray& Lanes = s.Lanes;
    const bool invert = s.settings.InvertInput != 0;
    quint8 status = quint8(word) & 0xF8;
    if (invert)
        status ^= 0xF8;
    Lanes[1].Sensor = (status & 0x08) != 0;
    Lanes[2].Sensor = (status & 0x10) != 0;
    Lanes[3].Sensor = (status & 0x20) != 0;
    Lanes[4].Sensor = (status & 0x40) != 0;
    Lanes[5].Sensor = (status & 0x80) == 0; // the busy line reads inverted

    quint8 control = quint8(word >> 8) & 0x0F;
    if (invert)
        control ^= 0x0F;
    Lanes[6].Sensor = (control & 0x01) == 0;
    Lanes[7].Sensor = (control & 0x02) == 0;
    Lanes[8].Sensor = (control & 0x04) != 0;
}

void decodeGamePort(TimingSession& s, quint16 word) {
    quint8 buttons = quint8(word) & 0xF0;
    if (s.settings.InvertInput)
        buttons ^= 0xF0;
    for (int lane = 1; lane <= 4; ++lane)
        s.Lanes[lane].Sensor = (buttons & (0x10 << (lane - 1))) != 0;
}

// A time-limited session counts only the crossings made before its time is
// up, however late the display gets to them.
bool countsForSession(const TimingSession& s, const TLaneData& l) {
    return !s.settings.TimeLimited || l.LastCrossing - s.RaceStartTick < s.settings.RaceLength;
}

// Takes a crossing when the sensor is active and the lane is free, then
// releases the latch once the reset delay has passed since the crossing. A
// crossing that the display has not shown yet is processed first, never
// overwritten (the window's thread may have been busy for several laps).
void takeCrossing(TimingSession& s, int lane, qint64 now) {
    TLaneData& l = s.Lanes[lane];
    if (l.Sensor && !l.Latched && !l.Finished) {
        if (l.LapPending)
            ProcessPendingLaps(s);
        // The crossing processed just now may have been the lane's finish.
        if (!l.Finished) {
            l.PrevCrossing = l.Laps != 0 ? l.LastCrossing : now;
            l.LastCrossing = now;
            l.LapPending = 1;
            l.Latched = 1;
        }
    }
    if (l.Latched && now > l.LastCrossing + s.settings.ResetDelayMs)
        l.Latched = 0;
}

} // namespace

void DecodeLaneInputs(TimingSession& s, quint16 word) {
    if (s.settings.PortIsParallel)
        decodeParallel(s, word);
    else
        decodeGamePort(s, word);
}

void ReadLaneInputs(TimingSession& s) {
    const auto word =
        s.port().readInputWord(s.settings.PortIsParallel != 0, s.settings.PortAddress);
    if (word)
        DecodeLaneInputs(s, *word);
}

void PollAt(TimingSession& s, qint64 now) {
    const qint32 FalseStartDelayMs = s.settings.FalseStartDelayMs;
    for (int lane = 1; lane <= activeLanes(s); ++lane) {
        TLaneData& l = s.Lanes[lane];
        if (l.PenaltyRunning) {
            // The penalty runs from the latest green, so a resumed race does
            // not lift it at once; the crossing shift only matters before the
            // lane's first crossing, and later it would shorten a lap below 0.
            if (now > s.LatestGreenTick + FalseStartDelayMs) {
                if (l.Laps == 0 && !l.LapPending)
                    l.LastCrossing += FalseStartDelayMs;
                l.PenaltyRunning = 0;
                LanePowerOn(s, lane);
            }
            continue;
        }
        takeCrossing(s, lane, now);
    }
}

namespace {

// The first moment before `until` at which the rules change something with
// the inputs as they stand: a latch that lets go or a penalty that lifts.
qint64 nextDeadline(const TimingSession& s, qint64 until) {
    qint64 next = until;
    for (int lane = 1; lane <= activeLanes(s); ++lane) {
        const TLaneData& l = s.Lanes[lane];
        if (l.PenaltyRunning)
            next = qMin(next, s.LatestGreenTick + s.settings.FalseStartDelayMs + 1);
        else if (l.Latched)
            next = qMin(next, l.LastCrossing + qMax<qint64>(0, s.settings.ResetDelayMs) + 1);
    }
    return next;
}

// The tick count at which a running penalty lifts, or none.
qint64 penaltyLiftTick(const TimingSession& s) {
    for (int lane = 1; lane <= activeLanes(s); ++lane) {
        if (s.Lanes[lane].PenaltyRunning)
            return s.LatestGreenTick + s.settings.FalseStartDelayMs + 1 + s.TickOffset;
    }
    return xPollPortThread::NoSweep;
}

// What back-to-back sweeps would have done between two samples: at each
// deadline the rules run, and once more, so that a sensor still held takes
// its next crossing at that moment.
void catchUp(TimingSession& s, qint64 until) {
    qint64 last = std::numeric_limits<qint64>::min();
    for (qint64 d = nextDeadline(s, until); d < until && d > last; d = nextDeadline(s, until)) {
        PollAt(s, d);
        PollAt(s, d);
        last = d;
    }
}

} // namespace

void PollSample(TimingSession& s, const InputSample& sample) {
    const qint64 at = sample.tick - s.TickOffset;
    catchUp(s, at);
    DecodeLaneInputs(s, sample.word);
    PollAt(s, at);
}

void Poll(TimingSession& s) {
    xPollPortThread& thread = s.PollPortThread();
    for (const InputSample& sample : thread.takeSamples())
        PollSample(s, sample);
    TakeReadGaps(s);
    const qint64 now = s.SessionTime();
    catchUp(s, now);
    PollAt(s, now);
    // Nothing else needs a sweep before the display tick; a penalty must
    // give the lane its power back on time.
    thread.sweepAt(penaltyLiftTick(s));
}

void DetectfalseStart(TimingSession& s) {
    ReadLaneInputs(s);
    for (int lane = 1; lane <= activeLanes(s); ++lane) {
        TLaneData& l = s.Lanes[lane];
        if (!l.Sensor || l.PenaltyRunning || l.Finished)
            continue;
        if (s.settings.MultipleSignals)
            LanePowerOff(s, lane);
        l.FalseStartFlag = 1;
        ShowPenaltyMarker(s, lane);
        l.PenaltyRunning = 1;
    }
}

void ProcessPendingLaps(TimingSession& s) {
    std::array<int, MaxLanes> waiting{};
    int count = 0;
    for (int lane = 1; lane <= activeLanes(s); ++lane) {
        if (s.Lanes[lane].LapPending)
            waiting[count++] = lane;
    }
    std::stable_sort(waiting.begin(), waiting.begin() + count, [&s](int a, int b) {
        return s.Lanes[a].LastCrossing < s.Lanes[b].LastCrossing;
    });
    for (int i = 0; i < count; ++i) {
        TLaneData& l = s.Lanes[waiting[i]];
        if (countsForSession(s, l))
            ProcessLap(s, waiting[i]);
        l.LapPending = 0;
    }
}

void UpdateDispTimer(TimingSession& s) {
    // Everything the polling thread has seen is swept first: after a busy
    // spell the tick may come before the waiting sweep, and it must not end
    // a session without the crossings made before the end.
    if (s.PollingRunning())
        Poll(s);
    ProcessPendingLaps(s);
    if (s.settings.TimeLimited)
        UpdateCountDownClock(s);
    else
        CheckForFinish(s);
}

void ProcessLap(TimingSession& s, int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = s.Lanes[lane];
    if (l.Finished)
        return;
    TimingHost& host = s.host();
    l.Laps += 1;
    const qint32 n = l.Laps;
    const qint64 d = l.LastCrossing - l.PrevCrossing;

    bool fastest = false;
    if (s.IsRace) {
        fastest = IsRaceFastestLap(s, d);
        if (d < l.BestLap && d != 0)
            l.BestLap = d;
    } else if (d < l.BestLap && d != 0) {
        l.BestLap = d;
        fastest = true;
    }

    QString lapText;
    if (!s.settings.TimeLimited && n > s.settings.RaceLength) {
        host.playFinishSound(lane);
        LanePowerOff(s, lane);
        l.Finished = 1;
        lapText = QStringLiteral("...");
        l.Laps -= 1;
    } else {
        lapText = QString::number(n);
        if (fastest)
            host.playFastestLapSound(lane);
        else
            host.playLaneSound(lane);
    }

    const qint64 a = l.AverageLap == 0 ? d : l.AverageLap;
    l.AverageLap = ((n - 1) * a + d) / n;
    l.LastLap = d;
    s.LapLists[lane].append(FormatSeconds(d));

    host.setLaneCell(lane, LaneCell::Lap, lapText);
    host.setLaneCell(lane, LaneCell::Best, FormatSeconds(l.BestLap));
    host.setLaneCell(lane, LaneCell::Last, FormatSeconds(d));
    host.setLaneCell(lane, LaneCell::Average, FormatSeconds(l.AverageLap));
    host.repaintLaneRow(lane);
    host.setLapGauge(lane, n - 1);
}

bool IsRaceFastestLap(const TimingSession& s, qint64 lapMs) {
    qint64 m = NoBestLap;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        m = qMin(m, s.Lanes[lane].BestLap);
    return lapMs < m && lapMs != 0;
}

void UpdateCountDownClock(TimingSession& s) {
    const qint64 remaining = s.settings.RaceLength - (s.SessionTime() - s.RaceStartTick);
    if (remaining > 0) {
        const qint64 h = remaining / 3600000;
        const qint64 m = (remaining % 3600000) / 60000;
        const qint64 sec = (remaining % 3600000 % 60000) / 1000;
        s.host().showRaceClock(h != 0 ? QString::asprintf("%2.2lld:%2.2lld:%2.2lld", h, m, sec)
                                      : QString::asprintf("%2.2lld:%2.2lld", m, sec));
    } else if (s.PollingRunning()) {
        s.host().endSession(true);
    }
}

void CheckForFinish(TimingSession& s) {
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        if (!s.Lanes[lane].Finished)
            return;
    }
    if (s.PollingRunning())
        s.host().endSession(false);
}

void ManualLapTrigger(TimingSession& s, int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = s.Lanes[lane];
    const qint64 now = s.SessionTime();
    // Exactly one crossing: the key's "sensor" is not left set, or lanes that
    // no read refreshes would take a crossing after every reset delay.
    const quint8 sensor = l.Sensor;
    l.Sensor = 1;
    takeCrossing(s, lane, now);
    l.Sensor = sensor;
}

void ResetL(TimingSession& s, int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = s.Lanes[lane];
    ClearLapCount(l);
    l.FalseStartFlag = 0;
    TimingHost& host = s.host();
    host.setLaneCell(lane, LaneCell::Lap, QStringLiteral("0"));
    host.setLaneCell(lane, LaneCell::Best, QStringLiteral("0.000"));
    host.setLaneCell(lane, LaneCell::Last, QStringLiteral("0.000"));
    host.setLaneCell(lane, LaneCell::Average, QStringLiteral("0.000"));
    host.setLapGauge(lane, 0);
    host.setPenaltyMarkerVisible(lane, false);
}
