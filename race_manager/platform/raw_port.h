#pragma once

#include <QString>

#include <array>
#include <memory>

#include "platform/port_io.h"

// The kernel's raw port access: a grant of a range of I/O addresses to the
// calling thread, and the byte reads and writes. Tests put their own in its
// place, since the real one needs the raw-I/O capability.
class RawPortAccess {
public:
    virtual ~RawPortAccess() = default;
    // Grants (on) or takes back (off) [first, first + count) for the calling
    // thread; 0 on success, else -1 with errno set.
    virtual int permit(quint16 first, int count, bool on) = 0;
    virtual quint8 in(quint16 address) = 0;
    virtual void out(quint16 address, quint8 value) = 0;
};

// ioperm with inb/outb; on other machines than x86 every grant fails.
RawPortAccess& kernelPortAccess();

// Direct port access with ioperm and inb/outb (x86 only; needs the raw-I/O
// capability, e.g. root or setcap cap_sys_rawio). Access is granted only to
// the three registers (data, status, control) of the parallel port given at
// opening and to the game port's one byte; any other address reads 0xFF and
// takes no writes, so a mistyped address cannot reach another device. A
// changed port address takes effect when the port is opened again. The
// kernel grants access to one thread at a time: each thread that reads or
// writes gets its own grant, the polling thread before its first read
// (prepareThread). A thread keeps note of its own grants: no lock is shared
// between threads and nothing is allocated on a read.
class RawPort : public PortIO {
public:
    // access: nullptr uses the kernel's (the caller keeps one it passes).
    static std::unique_ptr<RawPort> open(quint16 parallelBase, QString* error,
                                         RawPortAccess* access = nullptr);
    ~RawPort() override;

    quint8 in8(quint16 address) override;
    void out8(quint16 address, quint8 value) override;
    QString description() const override;
    // Nothing for registers outside this port's blocks (an address changed
    // since it was opened): never a word of 0xFF, which would read as lanes
    // the timing would count.
    std::optional<quint16> readInputWord(bool parallel, quint16 address) override;
    // Grants the calling thread both blocks of this port.
    void prepareThread() override;

private:
    RawPort(quint16 base, RawPortAccess& access);
    bool grant(quint16 address);
    bool grantedHere(quint16 first) const;
    void noteGrantedHere(quint16 first) const;

    RawPortAccess& m_access;
    const quint64 m_serial; // tells this port from an earlier one at the same address
    quint16 m_base;
    std::array<quint16, 2> m_allowed{}; // first address of each block we may use
};
