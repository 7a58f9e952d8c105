#include "timing/outputs.h"

#include "platform/port_backend.h"
#include "timing/settings_globals.h"
#include "timing/timing_host.h"

quint8 OutputByte = 0;
quint8 PowerMask = 1;
std::array<quint8, MaxLanes + 1> LanePowerBits{};
std::array<quint8, 6> RedLightBits{0, 2, 4, 8, 16, 32};
quint8 GreenLightBit = 64;
int LightStep = 0;

void SetOutputSettings() {
    if (!MultipleSignals()) {
        PowerMask = 1;
        LanePowerBits.fill(0);
        for (int k = 1; k <= 5; ++k)
            RedLightBits[k] = quint8(1u << k);
        GreenLightBit = 64;
        return;
    }
    const int lanes = qBound(0, int(LaneCount), MaxLanes);
    PowerMask = quint8((1u << lanes) - 1u);
    LanePowerBits[0] = 0;
    for (int k = 1; k <= MaxLanes; ++k)
        LanePowerBits[k] = quint8(PowerMask & (1u << (k - 1)));
    RedLightBits[0] = 0;
    for (int k = 1; k <= 5; ++k)
        RedLightBits[k] = quint8((4u << (k - 1)) & ~unsigned(PowerMask));
    GreenLightBit = quint8(128u & ~unsigned(PowerMask));
}

quint8 PowerOnByte() {
    if (PowerMask == 1)
        return 1;
    quint8 byte = 0;
    for (int k = 1; k <= MaxLanes; ++k)
        byte |= LanePowerBits[k];
    return byte;
}

void WriteOutputByte(quint8 value) {
    OutputByte = value;
    currentPort().out8(OutputPort, OutputByte);
}

void SetOutputBits(quint8 bits) {
    WriteOutputByte(quint8(OutputByte | bits));
}

void ClearOutputBits(quint8 bits) {
    WriteOutputByte(quint8(OutputByte & ~unsigned(bits)));
}

void LanePowerOff(int lane) {
    ClearOutputBits(isLane(lane) ? LanePowerBits[lane] : 0);
}

void LanePowerOn(int lane) {
    SetOutputBits(isLane(lane) ? LanePowerBits[lane] : 0);
}

void ShowPenaltyMarker(int lane) {
    if (isLane(lane))
        timingHost().setPenaltyMarkerVisible(lane, true);
}
