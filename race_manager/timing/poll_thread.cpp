#include "timing/poll_thread.h"

#include "platform/clock.h"

#include <ctime>
#include <pthread.h>
#include <sched.h>

namespace {
constexpr size_t kMaxQueued = 1u << 16; // a chattering input cannot eat the memory

void addMicroseconds(timespec& t, long us) {
    t.tv_nsec += us * 1000;
    while (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
}

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}
} // namespace

xPollPortThread::xPollPortThread(Clock& clock, std::function<quint16()> read,
                                 std::function<void()> sweep, QObject* parent)
    : QObject(parent), m_clock(clock), m_read(std::move(read)), m_sweep(std::move(sweep)) {}

xPollPortThread::~xPollPortThread() {
    {
        std::lock_guard lock(m_stateMutex);
        m_stop = true;
        m_suspended = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void xPollPortThread::Resume() {
    {
        std::lock_guard read(m_readMutex);
        m_haveLast = false; // the first read after a resume is always a sample
    }
    {
        std::lock_guard lock(m_stateMutex);
        m_suspended = false;
    }
    if (!m_stepped && !m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void xPollPortThread::Suspend() {
    {
        std::lock_guard lock(m_stateMutex);
        m_suspended = true;
    }
    // Wait for a read in progress, then take what is queued now.
    { std::lock_guard read(m_readMutex); }
    sweepNow();
}

bool xPollPortThread::sampleOnce() {
    std::lock_guard read(m_readMutex);
    return sampleLocked();
}

bool xPollPortThread::sampleLocked() {
    const quint16 word = m_read();
    const qint64 tick = m_clock.nowMs();
    m_reads.fetch_add(1, std::memory_order_relaxed);
    if (m_haveLast && word == m_last)
        return false;
    m_haveLast = true;
    m_last = word;
    std::lock_guard queue(m_queueMutex);
    if (m_queue.size() < kMaxQueued)
        m_queue.push_back({tick, word});
    return true;
}

std::vector<InputSample> xPollPortThread::takeSamples() {
    std::vector<InputSample> taken;
    std::lock_guard queue(m_queueMutex);
    taken.swap(m_queue);
    return taken;
}

void xPollPortThread::requestSweep() {
    if (m_sweepPending.exchange(true))
        return; // one is on its way already
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_sweepPending = false;
            if (!m_suspended)
                sweepNow();
        },
        Qt::QueuedConnection);
}

bool xPollPortThread::sweepDue() {
    qint64 at = m_sweepAt.load(std::memory_order_relaxed);
    if (at == NoSweep || m_clock.nowMs() < at)
        return false;
    // Once: unless the sweep has asked for another moment meanwhile.
    return m_sweepAt.compare_exchange_strong(at, NoSweep);
}

void xPollPortThread::sweepNow() {
    if (m_sweep)
        m_sweep();
    m_sweeps.fetch_add(1, std::memory_order_relaxed);
}

void xPollPortThread::run() {
    // A real-time slot where the system grants one (it sleeps between reads,
    // so it cannot starve anything); a busy machine then cannot hold a read
    // back past a short pulse. Without the right it runs as an ordinary thread.
    sched_param param{};
    param.sched_priority = 1;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    while (true) {
        {
            std::unique_lock lock(m_stateMutex);
            m_wake.wait(lock, [this] { return !m_suspended || m_stop; });
            if (m_stop)
                return;
        }
        timespec next{};
        clock_gettime(CLOCK_MONOTONIC, &next);
        while (!m_suspended && !m_stop) {
            bool changed = false;
            {
                std::lock_guard read(m_readMutex);
                if (m_suspended)
                    break;
                changed = sampleLocked();
            }
            if (changed || sweepDue())
                requestSweep();
            addMicroseconds(next, PeriodMicroseconds);
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            if (before(next, now))
                next = now; // fell behind (the machine was busy): no burst of reads
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
    }
}
