/*
 * Turns the key events of an input device into a button byte, read at 0x201. Opening accepts a
 * device only if it reports at least one mapped button, then takes over the buttons already held.
 * After that each read of 0x201 drains the queued events into two flags per button, held and
 * pressed since the last read, and builds the byte from both. Building the byte clears the second
 * flag, so a read uses up what it reports.
 */
#include "platform/evdev_port.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr int kLongBits = int(sizeof(unsigned long) * 8);

// The kernel fills such bit sets in units of unsigned long: with 64-bit longs, code 288 is bit 32
// of word 4.
bool testBit(const unsigned long* bits, int n) {
    return (bits[n / kLongBits] >> (n % kLongBits)) & 1UL;
}
} // namespace

int EvdevPort::bitOfKey(int code) {
    switch (code) {
    case BTN_TRIGGER:
    case BTN_SOUTH:
        return 4;
    case BTN_THUMB:
    case BTN_EAST:
        return 5;
    case BTN_THUMB2:
    case BTN_NORTH:
        return 6;
    case BTN_TOP:
    case BTN_WEST:
        return 7;
    default:
        return -1;
    }
}

std::unique_ptr<EvdevPort> EvdevPort::open(const QString& device, QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<EvdevPort>();
    };
    if (device.isEmpty())
        return fail(QStringLiteral("evdev needs a device, e.g. evdev:/dev/input/event3"));
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QStringLiteral("cannot open %1: %2")
                        .arg(device, QString::fromLocal8Bit(std::strerror(errno))));
    unsigned long keys[KEY_MAX / kLongBits + 1] = {};
    if (::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof(keys)), keys) < 0) {
        ::close(fd);
        return fail(QStringLiteral("%1 is not an input device").arg(device));
    }
    bool hasButtons = false;
    for (int code :
         {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP, BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST})
        hasButtons = hasButtons || testBit(keys, code);
    if (!hasButtons) {
        ::close(fd);
        return fail(QStringLiteral("%1 has no joystick or pad buttons").arg(device));
    }
    int clock = CLOCK_MONOTONIC;
    ::ioctl(fd, EVIOCSCLOCKID, &clock);
    // From here the port owns the descriptor and its destructor closes it; the failure paths above
    // must close it themselves.
    std::unique_ptr<EvdevPort> port(new EvdevPort(fd, device));
    // Buttons already held when we start count as held.
    unsigned long state[KEY_MAX / kLongBits + 1] = {};
    if (::ioctl(fd, EVIOCGKEY(sizeof(state)), state) >= 0) {
        for (int code : {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP, BTN_SOUTH, BTN_EAST,
                         BTN_NORTH, BTN_WEST}) {
            if (testBit(state, code))
                port->keyEvent(code, 1);
        }
    }
    return port;
}

EvdevPort::~EvdevPort() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void EvdevPort::keyEvent(int code, int value) {
    const int bit = bitOfKey(code);
    if (bit < 0)
        return;
    // Bits 4 to 7 become indexes 0 to 3 of the two flag arrays.
    const int i = bit - 4;
    // Any value but 0 counts as held, so auto-repeat (2) does too. A release leaves the press flag
    // set, which is how a short tap lasts until the next read.
    m_down[i] = value != 0;
    if (value != 0)
        m_pressedSinceRead[i] = true;
}

quint8 EvdevPort::takeButtonByte() {
    quint8 byte = 0x0F; // axis one-shots idle
    for (int i = 0; i < 4; ++i) {
        const bool pressed = m_down[i] || m_pressedSinceRead[i];
        // Released buttons read 1: with only button index 1 down the byte is 0x0F + 0x10 + 0x40 +
        // 0x80 = 0xDF.
        if (!pressed)
            byte |= quint8(0x10 << i);
        m_pressedSinceRead[i] = false;
    }
    return byte;
}

void EvdevPort::drainEvents() {
    input_event events[64];
    for (;;) {
        const ssize_t got = ::read(m_fd, events, sizeof(events));
        // The descriptor is non-blocking, so an empty queue ends the loop here instead of waiting.
        // An error ends it too, as does the -1 of a port without a device, and the flags stay as
        // they were.
        if (got <= 0)
            return;
        const int count = int(got / ssize_t(sizeof(input_event)));
        for (int i = 0; i < count; ++i) {
            if (events[i].type == EV_KEY)
                keyEvent(events[i].code, events[i].value);
        }
    }
}

quint8 EvdevPort::in8(quint16 address) {
    if (address != 0x201)
        return 0xFF;
    drainEvents();
    return takeButtonByte();
}

void EvdevPort::out8(quint16, quint8) {}

QString EvdevPort::description() const {
    return QStringLiteral("buttons of %1 (evdev)").arg(m_device);
}
