#pragma once

#include <QString>

#include <array>
#include <memory>

#include "platform/port_io.h"

// Game-port style buttons from a Linux input device (/dev/input/eventN):
// joystick buttons trigger, thumb, thumb 2 and top (or a pad's south, east,
// north and west) become bits 4 to 7 of the game port's byte at 0x201, which
// reads 1 while a button is released, as the game port does. A press that
// comes and goes between two reads is still seen once. It has no outputs.
class EvdevPort : public PortIO {
public:
    static std::unique_ptr<EvdevPort> open(const QString& device, QString* error);
    // A port with no device, fed through keyEvent only.
    EvdevPort() = default;
    ~EvdevPort() override;

    quint8 in8(quint16 address) override;
    void out8(quint16 address, quint8 value) override;
    QString description() const override;

    // The button bit (4..7) of an input key code, or -1.
    static int bitOfKey(int code);

    // Feeds one key event (used by in8 and by tests).
    void keyEvent(int code, int value);
    // The byte at 0x201 from the buttons seen since the last call.
    quint8 takeButtonByte();

private:
    EvdevPort(int fd, QString device) : m_fd(fd), m_device(std::move(device)) {}
    void drainEvents();

    int m_fd = -1;
    QString m_device;
    std::array<bool, 4> m_down{};
    std::array<bool, 4> m_pressedSinceRead{};
};
