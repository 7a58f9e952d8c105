#pragma once

#include <QtGlobal>

#include <functional>

// Values the settings apply step sets and the timing, outputs and sessions
// read. They start at zero, as before the first apply.
extern quint8 LaneCount;         // 1 to 8
extern qint32 RaceLength;        // laps, or milliseconds when TimeLimited
extern qint32 ProgressMax;       // maximum of the lap gauges
extern quint8 TimeLimited;       // 1 = time-limited sessions
extern qint32 ResetDelayMs;      // sensor hold-off after a crossing
extern qint32 FalseStartDelayMs; // false-start penalty
extern quint8 PortIsParallel;    // 1 = parallel port, 0 = game port
extern quint16 PortAddress;      // input port base address
extern quint16 OutputPort;       // address that receives OutputByte
extern quint8 InvertInput;       // 1 = sensors are active low

// "Multiple Signals" (one power output per lane) has no global of its own:
// it is read from the settings dialog's check box whenever it is needed. The
// settings window installs a reader of that check box here; without one it
// reads false.
void setMultipleSignalsSource(std::function<bool()> source);
bool MultipleSignals();
