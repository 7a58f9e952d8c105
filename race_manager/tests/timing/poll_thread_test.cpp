#include "timing/poll_thread.h"

#include "timing/timing_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Runs the event loop until done() holds (or a generous guard expires).
template <typename Done> bool runUntil(Done done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    check.start(1);
    guard.start(10000);
    loop.exec();
    return !timedOut;
}

TEST(PollThread, SweepsRunOnTheUiThreadOnlyWhileResumed) {
    int sweeps = 0;
    bool offThread = false;
    xPollPortThread thread([&] {
        ++sweeps;
        offThread = offThread || QThread::currentThread() != qApp->thread();
    });
    EXPECT_TRUE(thread.Suspended());
    QCoreApplication::processEvents();
    EXPECT_EQ(sweeps, 0); // created suspended

    thread.Resume();
    EXPECT_FALSE(thread.Suspended());
    ASSERT_TRUE(runUntil([&] { return sweeps >= 200; }));
    thread.Suspend();
    const int atSuspend = sweeps;
    // A call already on its way when we suspended sweeps nothing.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(sweeps, atSuspend);
    EXPECT_FALSE(offThread);
    EXPECT_EQ(thread.sweepCount(), quint64(sweeps));

    thread.Resume(); // and again
    ASSERT_TRUE(runUntil([&] { return sweeps >= atSuspend + 100; }));
    thread.Suspend();
}

TEST(PollThread, DestroyingARunningThreadReturns) {
    std::atomic<int> sweeps{0};
    auto thread = std::make_unique<xPollPortThread>([&] { ++sweeps; });
    thread->Resume();
    ASSERT_TRUE(runUntil([&] { return sweeps >= 10; }));
    thread.reset(); // must not wait forever for the UI thread
    SUCCEED();
}

TEST(PollThread, PollingRunningFollowsTheSessionsThread) {
    TimingSession t;
    EXPECT_FALSE(t.PollingRunning());
    t.PollPortThread().Resume();
    EXPECT_TRUE(t.PollingRunning());
    t.PollPortThread().Suspend();
    EXPECT_FALSE(t.PollingRunning());
}

} // namespace
