#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/port_io.h"

// Direct port access with ioperm and inb/outb (x86 only; needs the raw-I/O
// capability, e.g. root or setcap cap_sys_rawio). Access is granted only to
// the three registers (data, status, control) of the parallel port given at
// opening and to the game port's one byte; any other address reads 0xFF and
// takes no writes, so a mistyped address cannot reach another device. A
// changed port address takes effect when the port is opened again. The
// kernel grants access to one thread at a time: each thread that reads or
// writes (the polling thread, the window's) gets its own grant. A thread
// looks up its own grants without a lock: the polling thread never waits for
// the window's thread.
class RawPort : public PortIO {
public:
    static std::unique_ptr<RawPort> open(quint16 parallelBase, QString* error);
    ~RawPort() override;

    quint8 in8(quint16 address) override;
    void out8(quint16 address, quint8 value) override;
    QString description() const override;

private:
    explicit RawPort(quint16 base);
    bool grant(quint16 address);
    bool grantedHere(quint16 first) const;
    void noteGrantedHere(quint16 first) const;

    const quint64 m_serial; // tells this port from an earlier one at the same address
    quint16 m_base;
    std::set<quint16> m_allowed; // first address of each block we may use
    std::mutex m_grantMutex;     // taken once per thread and block
    std::set<std::pair<std::thread::id, quint16>> m_granted; // blocks granted, per thread
};
