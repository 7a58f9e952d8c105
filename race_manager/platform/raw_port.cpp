/*
 * Gives in8, out8 and readInputWord direct access to I/O ports, each of them passing through grant
 * first. grant checks the address against the port's permitted blocks, then asks the kernel for
 * the block unless the calling thread has already noted it as granted. The notes are thread-local
 * and carry the port's serial number, so one port never relies on another's grant. open must get
 * the block of its base address granted before it hands out a port, and the destructor takes back
 * what its own thread still has noted.
 */
#include "platform/raw_port.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define XLQ_RAW_PORTS 1
#endif

namespace {

// The block an address belongs to: the game port alone, or the three
// registers of a parallel port.
void blockOf(quint16 address, quint16* first, int* count) {
    // 0x379 and 0x37A both give first 0x378 with count 3. 0x37B gives the same block although it
    // lies outside it, so the caller must still compare the offset with count.
    if (address == 0x201) {
        *first = 0x201;
        *count = 1;
    } else {
        *first = quint16(address & ~0x3);
        *count = 3;
    }
}

int blockLength(quint16 first) {
    return first == 0x201 ? 1 : 3;
}

// Counting starts at 1 so that an empty note, whose serial is 0, matches no port.
std::atomic<quint64> g_nextSerial{1};

// The blocks this thread has been granted, by port; a few suffice (one port
// has two blocks). A note pushed out only costs one more grant.
struct ThreadGrant {
    quint64 serial = 0;
    quint16 first = 0;
};
thread_local std::array<ThreadGrant, 4> t_grants{};
thread_local size_t t_nextGrant = 0;

class KernelPortAccess : public RawPortAccess {
public:
    int permit(quint16 first, int count, bool on) override {
#ifdef XLQ_RAW_PORTS
        return ioperm(first, count, on ? 1 : 0);
#else
        Q_UNUSED(first)
        Q_UNUSED(count)
        Q_UNUSED(on)
        errno = ENOSYS;
        return -1;
#endif
    }
    quint8 in(quint16 address) override {
#ifdef XLQ_RAW_PORTS
        return inb(address);
#else
        Q_UNUSED(address)
        return 0xFF;
#endif
    }
    void out(quint16 address, quint8 value) override {
#ifdef XLQ_RAW_PORTS
        // outb takes the value first and the port second, the reverse of this method's order.
        outb(value, address);
#else
        Q_UNUSED(address)
        Q_UNUSED(value)
#endif
    }
};

} // namespace

RawPortAccess& kernelPortAccess() {
    static KernelPortAccess access;
    return access;
}

RawPort::RawPort(quint16 base, RawPortAccess& access)
    : m_access(access), m_serial(g_nextSerial.fetch_add(1)), m_base(base) {
    quint16 first = 0;
    int count = 0;
    blockOf(base, &first, &count);
    m_allowed = {first, quint16(0x201)};
}

std::unique_ptr<RawPort> RawPort::open(quint16 parallelBase, QString* error,
                                       RawPortAccess* access) {
#ifndef XLQ_RAW_PORTS
    if (!access) {
        if (error)
            *error = QStringLiteral("raw port access exists on x86 only");
        return nullptr;
    }
#endif
    if (parallelBase == 0) {
        if (error)
            *error = QStringLiteral("raw port access needs a port address");
        return nullptr;
    }
    std::unique_ptr<RawPort> port(new RawPort(parallelBase, access ? *access : kernelPortAccess()));
    if (!port->grant(parallelBase)) {
        if (error)
            *error = QStringLiteral("raw port access to 0x%1 refused (needs CAP_SYS_RAWIO): %2")
                         .arg(parallelBase, 0, 16)
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // Release the control lines high so that sensors on them can pull them.
    if (parallelBase != 0x201)
        port->m_access.out(quint16(parallelBase + 2), 0x04);
    return port;
}

RawPort::~RawPort() {
    // Only this thread's grants can be taken back; another thread's end
    // with that thread.
    for (ThreadGrant& g : t_grants) {
        if (g.serial == m_serial) {
            m_access.permit(g.first, blockLength(g.first), false);
            g = {};
        }
    }
}

void RawPort::prepareThread() {
    for (quint16 first : m_allowed)
        grant(first);
}

bool RawPort::grant(quint16 address) {
    if (address == 0)
        return false;
    quint16 first = 0;
    int count = 0;
    blockOf(address, &first, &count);
    // With a port at 0x378, address 0x37A has offset 2 and passes, while 0x37B has offset 3 and is
    // refused before the kernel is asked.
    if (address - first >= count || (first != m_allowed[0] && first != m_allowed[1]))
        return false; // not a register of ours
    if (grantedHere(first))
        return true;
    if (m_access.permit(first, count, true) != 0)
        return false;
    // Noted only after success, so a refused block is asked for again at the next access.
    noteGrantedHere(first);
    return true;
}

bool RawPort::grantedHere(quint16 first) const {
    for (const ThreadGrant& g : t_grants) {
        if (g.serial == m_serial && g.first == first)
            return true;
    }
    return false;
}

void RawPort::noteGrantedHere(quint16 first) const {
    // The counter runs on and the remainder picks the place: the fifth note, at counter 4,
    // overwrites the first.
    t_grants[t_nextGrant++ % t_grants.size()] = {m_serial, first};
}

quint8 RawPort::in8(quint16 address) {
    return grant(address) ? m_access.in(address) : quint8(0xFF);
}

// For a parallel port at 0x378 the word needs 0x379 and 0x37A, so both are checked before the base
// class reads; the second check normally finds the note the first one made.
std::optional<quint16> RawPort::readInputWord(bool parallel, quint16 address) {
    const quint16 first = parallel ? quint16(address + 1) : address;
    const quint16 last = parallel ? quint16(address + 2) : address;
    if (!grant(first) || !grant(last))
        return std::nullopt;
    return PortIO::readInputWord(parallel, address);
}

void RawPort::out8(quint16 address, quint8 value) {
    if (grant(address))
        m_access.out(address, value);
}

QString RawPort::description() const {
    return QStringLiteral("port 0x%1 (raw access)").arg(m_base, 0, 16);
}
