#include "platform/raw_port.h"

#include <array>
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
    if (address == 0x201) {
        *first = 0x201;
        *count = 1;
    } else {
        *first = quint16(address & ~0x3);
        *count = 3;
    }
}

std::atomic<quint64> g_nextSerial{1};

// The blocks this thread has been granted, by port; a few suffice (one port
// has two blocks).
struct ThreadGrant {
    quint64 serial = 0;
    quint16 first = 0;
};
thread_local std::array<ThreadGrant, 4> t_grants{};
thread_local size_t t_nextGrant = 0;

} // namespace

RawPort::RawPort(quint16 base) : m_serial(g_nextSerial.fetch_add(1)), m_base(base) {
    quint16 first = 0;
    int count = 0;
    blockOf(base, &first, &count);
    m_allowed = {first, quint16(0x201)};
}

std::unique_ptr<RawPort> RawPort::open(quint16 parallelBase, QString* error) {
#ifdef XLQ_RAW_PORTS
    if (parallelBase == 0) {
        if (error)
            *error = QStringLiteral("raw port access needs a port address");
        return nullptr;
    }
    std::unique_ptr<RawPort> port(new RawPort(parallelBase));
    if (!port->grant(parallelBase)) {
        if (error)
            *error = QStringLiteral("raw port access to 0x%1 refused (needs CAP_SYS_RAWIO): %2")
                         .arg(parallelBase, 0, 16)
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // Release the control lines high so that sensors on them can pull them.
    if (parallelBase != 0x201)
        outb(0x04, parallelBase + 2);
    return port;
#else
    Q_UNUSED(parallelBase)
    if (error)
        *error = QStringLiteral("raw port access exists on x86 only");
    return nullptr;
#endif
}

RawPort::~RawPort() {
#ifdef XLQ_RAW_PORTS
    // Only this thread's grants can be taken back; another thread's end
    // with that thread.
    for (const auto& [thread, first] : m_granted)
        if (thread == std::this_thread::get_id())
            ioperm(first, first == 0x201 ? 1 : 3, 0);
#endif
}

bool RawPort::grant(quint16 address) {
#ifdef XLQ_RAW_PORTS
    if (address == 0)
        return false;
    quint16 first = 0;
    int count = 0;
    blockOf(address, &first, &count);
    if (address - first >= count || !m_allowed.count(first))
        return false; // not a register of ours
    if (grantedHere(first))
        return true;
    const std::lock_guard lock(m_grantMutex);
    const auto key = std::make_pair(std::this_thread::get_id(), first);
    if (!m_granted.count(key)) {
        if (ioperm(first, count, 1) != 0)
            return false;
        m_granted.insert(key);
    }
    noteGrantedHere(first);
    return true;
#else
    Q_UNUSED(address)
    return false;
#endif
}

bool RawPort::grantedHere(quint16 first) const {
    for (const ThreadGrant& g : t_grants) {
        if (g.serial == m_serial && g.first == first)
            return true;
    }
    return false;
}

void RawPort::noteGrantedHere(quint16 first) const {
    t_grants[t_nextGrant++ % t_grants.size()] = {m_serial, first};
}

quint8 RawPort::in8(quint16 address) {
#ifdef XLQ_RAW_PORTS
    if (grant(address))
        return inb(address);
#endif
    Q_UNUSED(address)
    return 0xFF;
}

void RawPort::out8(quint16 address, quint8 value) {
#ifdef XLQ_RAW_PORTS
    if (grant(address))
        outb(value, address);
#endif
    Q_UNUSED(address)
    Q_UNUSED(value)
}

QString RawPort::description() const {
    return QStringLiteral("port 0x%1 (raw access)").arg(m_base, 0, 16);
}
