#pragma once

// Processor time and wake-ups of each thread of this process, from /proc,
// and the load of the machine: what the soak and processor tools report.

#include <QDir>
#include <QFile>
#include <QString>

#include <map>
#include <unistd.h>

struct ThreadUse {
    QString name;
    double cpuSeconds = 0; // user + system
    long long wakeUps = 0; // voluntary context switches: each is a sleep ended
};

inline std::map<int, ThreadUse> readThreadUse() {
    std::map<int, ThreadUse> use;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        ThreadUse u;
        u.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        // Fields after the name: state is field 3; utime 14, stime 15.
        const QList<QByteArray> f = line.mid(close + 2).split(' ');
        if (f.size() > 12)
            u.cpuSeconds = (f[11].toDouble() + f[12].toDouble()) / tick;
        // The scheduler's own count, in nanoseconds, where the kernel keeps it.
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const double ns = schedstat.readAll().split(' ').value(0).toDouble(&ok);
            if (ok)
                u.cpuSeconds = ns * 1e-9;
        }
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& s : status.readAll().split('\n')) {
                if (s.startsWith("voluntary_ctxt_switches:"))
                    u.wakeUps = s.mid(24).trimmed().toLongLong();
            }
        }
        use[tid.toInt()] = u;
    }
    return use;
}

inline QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromUtf8(f.readAll()).section(QLatin1Char(' '), 0, 0);
}
