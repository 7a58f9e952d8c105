#include "timing/poll_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

xPollPortThread::xPollPortThread(std::function<void()> sweep, QObject* parent)
    : QThread(parent), m_sweep(std::move(sweep)) {}

xPollPortThread::~xPollPortThread() {
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_suspended = true;
        m_wake.wakeAll();
    }
    // The thread may be waiting for us to run its last call: deliver it
    // (it sweeps nothing now) until the thread has left.
    while (!wait(QDeadlineTimer(5)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void xPollPortThread::Resume() {
    QMutexLocker lock(&m_mutex);
    m_suspended = false;
    if (!isRunning())
        start(QThread::HighPriority);
    m_wake.wakeAll();
}

void xPollPortThread::Suspend() {
    // Calls already on their way see the flag and sweep nothing, so no sweep
    // runs after this returns.
    m_suspended = true;
}

void xPollPortThread::sweepOnce() {
    if (m_suspended || m_stop)
        return;
    m_sweep();
    m_sweeps.fetch_add(1, std::memory_order_relaxed);
}

void xPollPortThread::run() {
    while (!m_stop) {
        {
            QMutexLocker lock(&m_mutex);
            while (m_suspended && !m_stop)
                m_wake.wait(&m_mutex);
        }
        if (m_stop)
            break;
        QMetaObject::invokeMethod(
            this, [this] { sweepOnce(); }, Qt::BlockingQueuedConnection);
    }
}
