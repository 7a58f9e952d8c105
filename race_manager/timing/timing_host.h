#pragma once

#include <QString>

// Cells of a lane row that the timing fills (the lap, best, last and average
// cells, L<n>P3 to L<n>P6 of the main window).
enum class LaneCell { Lap = 3, Best = 4, Last = 5, Average = 6 };

// Everything the timing asks of the windows and the sound: what to show in
// the lane rows, gauges, penalty markers and race clock, which sound to play,
// and the session steps that belong to the main window. The main window
// implements it and hands itself to the timing session; every call has a
// do-nothing default so that tests override only what they watch.
// All calls come on the user-interface thread.
class TimingHost {
public:
    virtual ~TimingHost() = default;

    // Lane rows.
    virtual void setLaneCell(int lane, LaneCell cell, const QString& text) {
        Q_UNUSED(lane)
        Q_UNUSED(cell)
        Q_UNUSED(text)
    }
    virtual void setLapGauge(int lane, int progress) {
        Q_UNUSED(lane)
        Q_UNUSED(progress)
    }
    virtual void repaintLaneRow(int lane) { Q_UNUSED(lane) }
    virtual void setPenaltyMarkerVisible(int lane, bool visible) {
        Q_UNUSED(lane)
        Q_UNUSED(visible)
    }
    virtual void showRaceClock(const QString& text) { Q_UNUSED(text) } // TimerPanel

    // Sounds.
    virtual void playLaneSound(int lane) { Q_UNUSED(lane) }
    virtual void playFastestLapSound(int lane) { Q_UNUSED(lane) }
    virtual void playFinishSound(int lane) { Q_UNUSED(lane) }
    virtual void playCountdownSound() {}
    virtual void playStartSound() {}
    // A session starts: sounds still playing or waiting are dropped.
    virtual void flushSounds() {}

    // The timing may have lost a crossing: a stretch in which it could not
    // see the sensors (the text says when and how long).
    virtual void timingInterrupted(const QString& text) { Q_UNUSED(text) }

    // Session steps of the main window.
    virtual void setDisplayTimerEnabled(bool enabled) { Q_UNUSED(enabled) } // UpdateDisp
    // The session has ended (every lane finished, or the time ran out; the
    // polling thread was running). timedEnd: the time ran out, so the finish
    // sound of lane 1 follows the outputs being switched off.
    virtual void endSession(bool timedEnd) { Q_UNUSED(timedEnd) }
};
