#pragma once

#include <QString>

#include <memory>

#include "platform/port_io.h"

// The parallel port through the Linux ppdev driver (/dev/parportN), the
// standard way that needs no special privilege beyond the device's group.
//
// The kernel answers reads of the control register from its own copy of
// the last value written, never from the pins, so the three lanes wired to
// the control lines (6, 7 and 8) cannot be read: this backend reads them as
// idle. Lanes 1 to 5 (the status register) and all outputs work.
class PpdevPort : public PortIO {
public:
    // device empty: the /dev/parportN whose base address is parallelBase.
    static std::unique_ptr<PpdevPort> open(const QString& device, quint16 parallelBase,
                                           QString* error);
    ~PpdevPort() override;

    quint8 in8(quint16 address) override;
    void out8(quint16 address, quint8 value) override;
    QString description() const override;
    void setSensorsActiveLow(bool activeLow) override { m_activeLow = activeLow; }

    static constexpr int ReadableLanes = 5;

    // The device whose base address is base, from /proc (empty if none).
    static QString deviceForBase(quint16 base, const QString& procRoot = QString());

private:
    PpdevPort(int fd, QString device) : m_fd(fd), m_device(std::move(device)) {}
    int m_fd;
    QString m_device;
    bool m_activeLow = false;
};
