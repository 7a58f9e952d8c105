/*
 * Derives the power and light masks from the settings and routes each output change through one
 * stored byte. SetOutputSettings must run again after a change to the lane count or signal mode,
 * because the other functions use the masks it left. Setting and clearing bits both start from the
 * last byte written, so power and lights share a port without disturbing each other.
 */
#include "timing/outputs.h"

#include "timing/timing_session.h"

void SetOutputSettings(TimingSession& s) {
    OutputState& o = s.outputs;
    if (!s.settings.MultipleSignals) {
        o.PowerMask = 1;
        o.LanePowerBits.fill(0);
        for (int k = 1; k <= 5; ++k)
            o.RedLightBits[k] = quint8(1u << k);
        o.GreenLightBit = 64;
        return;
    }
    const int lanes = qBound(0, int(s.settings.LaneCount), MaxLanes);
    o.PowerMask = quint8((1u << lanes) - 1u);
    o.LanePowerBits[0] = 0;
    for (int k = 1; k <= MaxLanes; ++k)
        o.LanePowerBits[k] = quint8(o.PowerMask & (1u << (k - 1)));
    o.RedLightBits[0] = 0;
    // Power wins over lights: with 4 lanes PowerMask is 15, so the first two reds (4 and 8) become
    // 0 and the others stay 16, 32 and 64.
    for (int k = 1; k <= 5; ++k)
        o.RedLightBits[k] = quint8((4u << (k - 1)) & ~unsigned(o.PowerMask));
    o.GreenLightBit = quint8(128u & ~unsigned(o.PowerMask));
}

quint8 PowerOnByte(const OutputState& o) {
    if (o.PowerMask == 1)
        return 1;
    quint8 byte = 0;
    for (int k = 1; k <= MaxLanes; ++k)
        byte |= o.LanePowerBits[k];
    return byte;
}

void WriteOutputByte(TimingSession& s, quint8 value) {
    s.outputs.OutputByte = value;
    s.port().out8(s.settings.OutputPort, value);
}

void SetOutputBits(TimingSession& s, quint8 bits) {
    WriteOutputByte(s, quint8(s.outputs.OutputByte | bits));
}

void ClearOutputBits(TimingSession& s, quint8 bits) {
    WriteOutputByte(s, quint8(s.outputs.OutputByte & ~unsigned(bits)));
}

void LanePowerOff(TimingSession& s, int lane) {
    ClearOutputBits(s, isLane(lane) ? s.outputs.LanePowerBits[lane] : 0);
}

void LanePowerOn(TimingSession& s, int lane) {
    SetOutputBits(s, isLane(lane) ? s.outputs.LanePowerBits[lane] : 0);
}

void ShowPenaltyMarker(TimingSession& s, int lane) {
    if (isLane(lane))
        s.host().setPenaltyMarkerVisible(lane, true);
}
