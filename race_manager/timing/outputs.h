#pragma once

#include <QtGlobal>

#include <array>

#include "timing/lane_data.h"

class TimingSession;

// The output byte and the bit masks of power and lights. Change OutputByte
// only through the functions below: every change is written at once.
struct OutputState {
    quint8 OutputByte = 0;                            // last byte written
    quint8 PowerMask = 1;                             // the power output bits
    std::array<quint8, MaxLanes + 1> LanePowerBits{}; // lanes 1..8; 0 with a common output
    std::array<quint8, 6> RedLightBits{0, 2,  4,
                                       8, 16, 32}; // reds 1..5; 0 where a lane takes the bit
    quint8 GreenLightBit = 64;                     // 0 where a lane takes the bit
    int LightStep = 0;                             // start-light step 0..7
};

// Recomputes the masks from "Multiple Signals" and LaneCount.
void SetOutputSettings(TimingSession& s);

// The byte that powers every lane with all lights off.
quint8 PowerOnByte(const OutputState& o);

// Sets OutputByte and writes it to OutputPort.
void WriteOutputByte(TimingSession& s, quint8 value);

// Bit operations on OutputByte, then written (also when nothing changed).
void SetOutputBits(TimingSession& s, quint8 bits);
void ClearOutputBits(TimingSession& s, quint8 bits);

// A lane's power bit off / on, then written. With a common output the lane
// has no bit of its own and only the write happens.
void LanePowerOff(TimingSession& s, int lane);
void LanePowerOn(TimingSession& s, int lane);

// Shows the lane's red penalty marker in the main window.
void ShowPenaltyMarker(TimingSession& s, int lane);
