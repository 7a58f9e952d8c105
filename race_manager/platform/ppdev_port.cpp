/*
 * Reaches a parallel port's registers through the kernel's ppdev device. Opening takes the named
 * device, else the one whose base address matches, else the first port, and claims it until the
 * destructor releases it. Reads and writes then pick a register from the low bits of the address,
 * not from the full address.
 */
#include "platform/ppdev_port.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

QString PpdevPort::deviceForBase(quint16 base, const QString& procRoot) {
    const QString root = procRoot.isEmpty() ? QStringLiteral("/proc/sys/dev/parport") : procRoot;
    for (int n = 0; n < 8; ++n) {
        QFile file(QStringLiteral("%1/parport%2/base-addr").arg(root).arg(n));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The line's first number is the base in decimal: "888 1912" gives 888, which matches
        // 0x378.
        const QByteArray first = file.readLine().simplified().split(' ').value(0);
        bool ok = false;
        const uint value = first.toUInt(&ok);
        if (ok && value == base)
            return QStringLiteral("/dev/parport%1").arg(n);
    }
    return {};
}

std::unique_ptr<PpdevPort> PpdevPort::open(const QString& device, quint16 parallelBase,
                                           QString* error) {
    QString path = device;
    if (path.isEmpty())
        path = deviceForBase(parallelBase);
    if (path.isEmpty())
        path = QStringLiteral("/dev/parport0");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // The register calls below need the port claimed first.
    if (::ioctl(fd, PPCLAIM) != 0) {
        if (error)
            *error = QStringLiteral("cannot claim %1: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<PpdevPort>(new PpdevPort(fd, path));
}

PpdevPort::~PpdevPort() {
    ::ioctl(m_fd, PPRELEASE);
    ::close(m_fd);
}

quint8 PpdevPort::in8(quint16 address) {
    unsigned char value = 0xFF;
    // Covers 0x200 to 0x207. Without this test 0x201 would pass as a status read, since its low
    // two bits are 1.
    if ((address & ~0x7) == 0x200)
        return value; // no game port behind a parallel port
    // With base 0x378, addresses 0x378, 0x379 and 0x37A give 0, 1 and 2: data, status and control.
    switch (address & 3) {
    // If the call fails, value keeps its 0xFF; the status read works the same way.
    case 0:
        ::ioctl(m_fd, PPRDATA, &value);
        return value;
    case 1:
        ::ioctl(m_fd, PPRSTATUS, &value);
        return value;
    case 2:
        // The kernel would give back its copy of our own writes, not the
        // pins: report lanes 6-8 idle in the configured polarity.
        return m_activeLow ? 0xCC : 0xC3;
    default:
        return 0xFF;
    }
}

void PpdevPort::out8(quint16 address, quint8 value) {
    unsigned char byte = value;
    // Only data register writes reach the port; a write to another register is dropped without
    // notice.
    if ((address & 3) == 0)
        ::ioctl(m_fd, PPWDATA, &byte);
}

QString PpdevPort::description() const {
    return QStringLiteral("parallel port %1 (ppdev, lanes 1-5)").arg(m_device);
}
