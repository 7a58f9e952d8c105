#pragma once

#include <QtGlobal>

// The applied settings that the timing, the outputs and the sessions read.
// They start at zero, as before the first apply; the settings apply step
// fills them.
struct TimingSettings {
    quint8 LaneCount = 0;         // 1 to 8
    qint32 RaceLength = 0;        // laps, or milliseconds when TimeLimited
    qint32 ProgressMax = 0;       // maximum of the lap gauges
    quint8 TimeLimited = 0;       // 1 = time-limited sessions
    qint32 ResetDelayMs = 0;      // sensor hold-off after a crossing
    qint32 FalseStartDelayMs = 0; // false-start penalty
    quint8 PortIsParallel = 0;    // 1 = parallel port, 0 = game port
    quint16 PortAddress = 0;      // input port base address
    quint16 OutputPort = 0;       // address that receives OutputByte
    quint8 InvertInput = 0;       // 1 = sensors are active low
    bool MultipleSignals = false; // one power output per lane
};
