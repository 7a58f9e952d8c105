#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// The polling thread: while resumed it asks the thread that created it (the
// user-interface thread) to run one sweep, synchronously, again and again
// with no pause. Suspended, it sleeps on a condition. All calls below are
// made from the user-interface thread.
class xPollPortThread : public QThread {
    Q_OBJECT
public:
    // Created suspended; sweep is what each call runs.
    explicit xPollPortThread(std::function<void()> sweep, QObject* parent = nullptr);
    ~xPollPortThread() override;

    void Resume();
    void Suspend();
    bool Suspended() const { return m_suspended.load(); }

    // Sweeps run so far (for measurements).
    quint64 sweepCount() const { return m_sweeps.load(); }

protected:
    void run() override;

private:
    void sweepOnce();

    std::function<void()> m_sweep;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::atomic<bool> m_suspended{true};
    std::atomic<bool> m_stop{false};
    std::atomic<quint64> m_sweeps{0};
};
