#include "timing/lane_timing.h"

#include "platform/port_backend.h"
#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/settings_globals.h"
#include "timing/time_text.h"
#include "timing/timing_host.h"

namespace {

int activeLanes() {
    return qBound(0, int(LaneCount), MaxLanes);
}

void readParallelPort(PortIO& port) {
    quint8 status = port.in8(quint16(PortAddress + 1)) & 0xF8;
    if (InvertInput)
        status ^= 0xF8;
    Lanes[1].Sensor = (status & 0x08) != 0;
    Lanes[2].Sensor = (status & 0x10) != 0;
    Lanes[3].Sensor = (status & 0x20) != 0;
    Lanes[4].Sensor = (status & 0x40) != 0;
    Lanes[5].Sensor = (status & 0x80) == 0; // the busy line reads inverted

    quint8 control = port.in8(quint16(PortAddress + 2)) & 0x0F;
    if (InvertInput)
        control ^= 0x0F;
    Lanes[6].Sensor = (control & 0x01) == 0;
    Lanes[7].Sensor = (control & 0x02) == 0;
    Lanes[8].Sensor = (control & 0x04) != 0;
}

void readGamePort(PortIO& port) {
    quint8 buttons = port.in8(PortAddress) & 0xF0;
    if (InvertInput)
        buttons ^= 0xF0;
    for (int lane = 1; lane <= 4; ++lane)
        Lanes[lane].Sensor = (buttons & (0x10 << (lane - 1))) != 0;
}

// Takes a crossing when the sensor is active and the lane is free, then
// releases the latch once the reset delay has passed since the crossing.
void takeCrossing(TLaneData& l, qint64 now) {
    if (l.Sensor && !l.Latched && !l.Finished) {
        l.PrevCrossing = l.Laps != 0 ? l.LastCrossing : now;
        l.LastCrossing = now;
        l.LapPending = 1;
        l.Latched = 1;
    }
    if (l.Latched && now > l.LastCrossing + ResetDelayMs)
        l.Latched = 0;
}

} // namespace

void ReadLaneInputs() {
    PortIO& port = currentPort();
    if (PortIsParallel)
        readParallelPort(port);
    else
        readGamePort(port);
}

void Poll() {
    const qint64 now = SessionTime();
    ReadLaneInputs();
    for (int lane = 1; lane <= activeLanes(); ++lane) {
        TLaneData& l = Lanes[lane];
        if (l.PenaltyRunning) {
            // The penalty runs from the latest green, so a resumed race does
            // not lift it at once; the crossing shift only matters before the
            // lane's first crossing, and later it would shorten a lap below 0.
            if (now > LatestGreenTick + FalseStartDelayMs) {
                if (l.Laps == 0 && !l.LapPending)
                    l.LastCrossing += FalseStartDelayMs;
                l.PenaltyRunning = 0;
                LanePowerOn(lane);
            }
            continue;
        }
        takeCrossing(l, now);
    }
}

void DetectfalseStart() {
    ReadLaneInputs();
    for (int lane = 1; lane <= activeLanes(); ++lane) {
        TLaneData& l = Lanes[lane];
        if (!l.Sensor || l.PenaltyRunning || l.Finished)
            continue;
        if (MultipleSignals())
            LanePowerOff(lane);
        l.FalseStartFlag = 1;
        ShowPenaltyMarker(lane);
        l.PenaltyRunning = 1;
    }
}

void UpdateDispTimer() {
    for (int lane = 1; lane <= activeLanes(); ++lane) {
        if (Lanes[lane].LapPending) {
            ProcessLap(lane);
            Lanes[lane].LapPending = 0;
        }
    }
    if (TimeLimited)
        UpdateCountDownClock();
    else
        CheckForFinish();
}

void ProcessLap(int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = Lanes[lane];
    if (l.Finished)
        return;
    TimingHost& host = timingHost();
    l.Laps += 1;
    const qint32 n = l.Laps;
    const qint64 d = l.LastCrossing - l.PrevCrossing;

    bool fastest = false;
    if (IsRace) {
        fastest = IsRaceFastestLap(d);
        if (d < l.BestLap && d != 0)
            l.BestLap = d;
    } else if (d < l.BestLap && d != 0) {
        l.BestLap = d;
        fastest = true;
    }

    QString lapText;
    if (!TimeLimited && n > RaceLength) {
        host.playFinishSound(lane);
        LanePowerOff(lane);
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
    LapLists[lane].append(FormatSeconds(d));

    host.setLaneCell(lane, LaneCell::Lap, lapText);
    host.setLaneCell(lane, LaneCell::Best, FormatSeconds(l.BestLap));
    host.setLaneCell(lane, LaneCell::Last, FormatSeconds(d));
    host.setLaneCell(lane, LaneCell::Average, FormatSeconds(l.AverageLap));
    host.repaintLaneRow(lane);
    host.setLapGauge(lane, n - 1);
}

bool IsRaceFastestLap(qint64 lapMs) {
    qint64 m = NoBestLap;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        m = qMin(m, Lanes[lane].BestLap);
    return lapMs < m && lapMs != 0;
}

void UpdateCountDownClock() {
    const qint64 remaining = RaceLength - (SessionTime() - RaceStartTick);
    if (remaining > 0) {
        const qint64 h = remaining / 3600000;
        const qint64 m = (remaining % 3600000) / 60000;
        const qint64 s = (remaining % 3600000 % 60000) / 1000;
        timingHost().showRaceClock(h != 0 ? QString::asprintf("%2.2lld:%2.2lld:%2.2lld", h, m, s)
                                          : QString::asprintf("%2.2lld:%2.2lld", m, s));
    } else if (PollingRunning()) {
        timingHost().endSession(true);
    }
}

void CheckForFinish() {
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        if (!Lanes[lane].Finished)
            return;
    }
    if (PollingRunning())
        timingHost().endSession(false);
}

void ManualLapTrigger(int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = Lanes[lane];
    const qint64 now = SessionTime();
    // Exactly one crossing: the key's "sensor" is not left set, or lanes that
    // no read refreshes would take a crossing after every reset delay.
    const quint8 sensor = l.Sensor;
    l.Sensor = 1;
    takeCrossing(l, now);
    l.Sensor = sensor;
}

void ResetL(int lane) {
    if (!isLane(lane))
        return;
    TLaneData& l = Lanes[lane];
    ClearLapCount(l);
    l.FalseStartFlag = 0;
    TimingHost& host = timingHost();
    host.setLaneCell(lane, LaneCell::Lap, QStringLiteral("0"));
    host.setLaneCell(lane, LaneCell::Best, QStringLiteral("0.000"));
    host.setLaneCell(lane, LaneCell::Last, QStringLiteral("0.000"));
    host.setLaneCell(lane, LaneCell::Average, QStringLiteral("0.000"));
    host.setLapGauge(lane, 0);
    host.setPenaltyMarkerVisible(lane, false);
}
