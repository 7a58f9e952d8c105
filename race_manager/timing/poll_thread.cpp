#include "timing/poll_thread.h"

#include "platform/clock.h"

#include <QSocketNotifier>

#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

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

xPollPortThread::xPollPortThread(Clock& clock, std::function<std::optional<quint16>()> read,
                                 std::function<void()> sweep, QObject* parent)
    : QObject(parent), m_clock(clock), m_read(std::move(read)), m_sweep(std::move(sweep)),
      m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

xPollPortThread::~xPollPortThread() {
    m_state.store(Stopping);
    m_state.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    delete m_wakeNotifier;
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void xPollPortThread::setHandOver(std::function<void()> handOver, std::function<void()> prepare) {
    m_handOver = std::move(handOver);
    m_prepare = std::move(prepare);
}

void xPollPortThread::Resume() {
    if (m_state.load() == Running)
        return;
    // The thread does not read now: what it reads with is handed over here,
    // and its store of the state below publishes it to the thread.
    if (m_handOver)
        m_handOver();
    m_fresh.store(true);           // the first read after a resume is always a sample
    m_lastKnown = m_clock.nowMs(); // a first read held back is a gap too
    m_refusedSince = NoTick;
    m_resumes.fetch_add(1);
    if (!m_stepped && !m_wakeNotifier && m_wakeFd >= 0) {
        m_wakeNotifier = new QSocketNotifier(m_wakeFd, QSocketNotifier::Read);
        connect(m_wakeNotifier, &QSocketNotifier::activated, this,
                &xPollPortThread::sweepRequested);
    }
    m_state.store(Running);
    m_state.notify_all();
    startThread();
}

void xPollPortThread::startThread() {
    if (!m_stepped && !m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

bool xPollPortThread::realTimeGranted() {
    if (m_stepped)
        return true;
    startThread();
    m_priority.wait(NotAsked); // the thread answers as it starts
    return m_priority.load() == Granted;
}

bool xPollPortThread::requestRealTime() {
    sched_param param{};
    param.sched_priority = 1;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

void xPollPortThread::Suspend() {
    const bool wasRunning = m_state.exchange(Suspended_) == Running;
    // The thread sees the flag before its next read; wait out a read in
    // progress (a few microseconds), then take what is queued now.
    while (m_reading.load())
        std::this_thread::yield();
    // The thread reads no more: a stretch still open (no read told since, or
    // a full queue still refusing) is said now, up to this moment.
    if (wasRunning) {
        const qint64 now = m_clock.nowMs();
        endRefusal(now);
        noteRead(now);
    }
    sweepNow();
}

bool xPollPortThread::sampleOnce() {
    // Stepped by the caller while suspended: no thread reads, so the caller
    // reads with the settings as they stand.
    if (m_stepped && m_handOver && m_state.load(std::memory_order_relaxed) != Running)
        m_handOver();
    const std::optional<quint16> word = m_read();
    const qint64 tick = m_clock.nowMs();
    m_reads.fetch_add(1, std::memory_order_relaxed);
    if (!word)
        return false; // the stretch without a reading goes on
    noteRead(tick);
    const bool first = m_fresh.load(std::memory_order_relaxed);
    if (!first && *word == m_last)
        return false;
    if (!m_ring.put({tick, *word})) {
        // Not queued: m_last stays, so this level is queued at the first read
        // with room, and the stretch is said once it is.
        if (m_refusedSince == NoTick)
            m_refusedSince = tick;
        return true;
    }
    endRefusal(tick);
    m_fresh.store(false, std::memory_order_relaxed);
    m_last = *word;
    return true;
}

void xPollPortThread::noteRead(qint64 tick) {
    if (m_lastKnown != NoTick && tick - m_lastKnown > ShortestPulseMs)
        m_gaps.put({m_lastKnown, tick, GapCause::NotRead});
    m_lastKnown = tick;
}

void xPollPortThread::endRefusal(qint64 tick) {
    if (m_refusedSince == NoTick)
        return;
    m_gaps.put({m_refusedSince, tick, GapCause::QueueFull});
    m_refusedSince = NoTick;
}

std::vector<InputSample> xPollPortThread::takeSamples() {
    return m_ring.takeAll();
}

std::vector<ReadGap> xPollPortThread::takeGaps() {
    return m_gaps.takeAll();
}

void xPollPortThread::requestSweep() {
    if (m_sweepPending.exchange(true))
        return; // one is on its way already
    const quint64 one = 1;
    // Never blocks: the counter only fills after 2^64 requests.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

void xPollPortThread::sweepRequested() {
    quint64 count = 0;
    [[maybe_unused]] const ssize_t got = ::read(m_wakeFd, &count, sizeof count);
    // An exchange, so that it synchronises with the polling thread's.
    m_sweepPending.exchange(false);
    if (!Suspended())
        sweepNow();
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

void xPollPortThread::nextDeadline(timespec& next) {
    addMicroseconds(next, PeriodMicroseconds);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (before(next, now))
        next = now;
}

void xPollPortThread::run() {
    // A real-time slot where the system grants one (it sleeps between reads,
    // so it cannot starve anything); a busy machine then cannot hold a read
    // back past a short pulse. Without the right it runs as an ordinary thread.
    pthread_setname_np(pthread_self(), "xlq-poll"); // for ps, top and the tools in bench/
    m_priority.store(m_requestPriority() ? Granted : Refused);
    m_priority.notify_all();
    quint64 prepared = 0; // the resume the thread was last prepared for
    for (;;) {
        int state = m_state.load();
        while (state == Suspended_) {
            m_state.wait(Suspended_);
            state = m_state.load();
        }
        if (state == Stopping)
            return;
        timespec next{};
        clock_gettime(CLOCK_MONOTONIC, &next);
        for (;;) {
            // Suspend sets the state, then waits while m_reading is set: one
            // of the two sees the other.
            m_reading.store(true);
            if (m_state.load() != Running) {
                m_reading.store(false);
                break;
            }
            // Resumed since the last read (it may not have seen the suspension).
            if (const quint64 resumes = m_resumes.load(); resumes != prepared) {
                if (m_prepare)
                    m_prepare();
                prepared = resumes;
            }
            const bool changed = sampleOnce();
            m_reading.store(false);
            if (changed || sweepDue())
                requestSweep();
            nextDeadline(next);
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
    }
}
