#pragma once

#include <QtGlobal>

#include <array>

#include "timing/lane_data.h"

// The byte last written to the output port (track power and start lights).
// Change it only through the functions below: every change is written at once.
extern quint8 OutputByte;

// Power and light bits, recomputed by SetOutputSettings.
extern quint8 PowerMask;                               // the power output bits
extern std::array<quint8, MaxLanes + 1> LanePowerBits; // lanes 1..8; 0 with a common output
extern std::array<quint8, 6> RedLightBits;             // reds 1..5; 0 where a lane takes the bit
extern quint8 GreenLightBit;                           // 0 where a lane takes the bit
extern int LightStep;                                  // start-light step 0..7

// Recomputes the masks from "Multiple Signals" and LaneCount.
void SetOutputSettings();

// The byte that powers every lane with all lights off.
quint8 PowerOnByte();

// Sets OutputByte and writes it to OutputPort.
void WriteOutputByte(quint8 value);

// Bit operations on OutputByte, then written (also when nothing changed).
void SetOutputBits(quint8 bits);
void ClearOutputBits(quint8 bits);

// A lane's power bit off / on, then written. With a common output the lane
// has no bit of its own and only the write happens.
void LanePowerOff(int lane);
void LanePowerOn(int lane);

// Shows the lane's red penalty marker in the main window.
void ShowPenaltyMarker(int lane);
