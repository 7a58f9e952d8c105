#pragma once

#include <QString>

#include <memory>
#include <set>

#include "platform/port_io.h"

// Direct port access with ioperm and inb/outb (x86 only; needs the raw-I/O
// capability, e.g. root or setcap cap_sys_rawio). Access is granted only to
// the three registers of a parallel port (data, status, control) or to the
// game port's one byte, block by block as the program addresses them.
class RawPort : public PortIO {
public:
    static std::unique_ptr<RawPort> open(quint16 parallelBase, QString* error);
    ~RawPort() override;

    quint8 in8(quint16 address) override;
    void out8(quint16 address, quint8 value) override;
    QString description() const override;

private:
    explicit RawPort(quint16 base) : m_base(base) {}
    bool grant(quint16 address);

    quint16 m_base;
    std::set<quint16> m_granted; // first address of each granted block
};
