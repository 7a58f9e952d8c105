#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One byte in or out at an I/O address: what the timing and the outputs need
// of the port hardware. Backends: the simulated track, ppdev, raw port access
// and evdev buttons. The polling thread reads the input word while the
// user-interface thread writes the outputs; the settings reach a port only
// while the polling thread is suspended.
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

    // The input word: a parallel port's status register (at address + 1)
    // with its control register (address + 2) above it, or the game port's
    // byte. Nothing when the port cannot tell what its inputs did then.
    virtual std::optional<quint16> readInputWord(bool parallel, quint16 address) {
        if (!parallel)
            return in8(address);
        const quint8 status = in8(quint16(address + 1));
        const quint8 control = in8(quint16(address + 2));
        return quint16(status | (control << 8));
    }

    // Called on a thread that is about to read, before its first read, so
    // that a read itself never has to wait for access (the polling thread,
    // each time it is resumed).
    virtual void prepareThread() {}
};
