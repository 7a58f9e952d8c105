#pragma once

#include <QString>
#include <QtGlobal>

// One byte in or out at an I/O address: what the timing and the outputs need
// of the port hardware. Backends: the simulated track, ppdev, raw port access
// and evdev buttons. Used from the user-interface thread only.
class PortIO {
public:
    virtual ~PortIO() = default;
    virtual quint8 in8(quint16 address) = 0;
    virtual void out8(quint16 address, quint8 value) = 0;
    // A short description for messages, e.g. "simulated track".
    virtual QString description() const = 0;
    // The sensors pull their lines low ("Invert Input"): a backend that
    // makes up the level of lines it cannot read reports them idle in this
    // polarity.
    virtual void setSensorsActiveLow(bool activeLow) { Q_UNUSED(activeLow) }
};
