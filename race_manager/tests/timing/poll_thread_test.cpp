#include "timing/poll_thread.h"

#include "platform/clock.h"
#include "timing/sample_ring.h"
#include "timing/timing_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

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

TEST(PollThread, ReadsOffTheUiThreadAndSweepsOnItOnlyWhileResumed) {
    SteadyClock clock;
    std::atomic<int> reads{0};
    std::atomic<bool> readOffThread{true};
    int sweeps = 0;
    bool sweepOffThread = false;
    xPollPortThread thread(
        clock,
        [&] {
            ++reads;
            if (QThread::currentThread() == qApp->thread())
                readOffThread = false;
            return quint16(reads.load() / 8); // a change every few reads
        },
        [&] {
            ++sweeps;
            thread.takeSamples();
            sweepOffThread = sweepOffThread || QThread::currentThread() != qApp->thread();
        });
    EXPECT_TRUE(thread.Suspended());
    QCoreApplication::processEvents();
    EXPECT_EQ(reads.load(), 0); // created suspended

    thread.Resume();
    EXPECT_FALSE(thread.Suspended());
    ASSERT_TRUE(runUntil([&] { return sweeps >= 20 && reads.load() >= 200; }));
    thread.Suspend(); // takes what is queued with one last sweep
    const int atSuspend = sweeps;
    const int readsAtSuspend = reads.load();
    EXPECT_TRUE(thread.takeSamples().empty());
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(sweeps, atSuspend) << "a sweep already on its way does nothing";
    EXPECT_EQ(reads.load(), readsAtSuspend);
    EXPECT_TRUE(readOffThread.load());
    EXPECT_FALSE(sweepOffThread);

    thread.Resume(); // and again
    ASSERT_TRUE(runUntil([&] { return sweeps >= atSuspend + 10; }));
    thread.Suspend();
}

TEST(PollThread, AnInputThatDoesNotChangeGetsOneSweepAtTheMomentAskedFor) {
    // A lifting penalty needs its sweep on time, with no change to wake it.
    SteadyClock clock;
    std::vector<qint64> sweepTicks;
    xPollPortThread thread(
        clock, [] { return quint16(0x80); }, [&] { sweepTicks.push_back(clock.nowMs()); });
    thread.Resume();
    ASSERT_TRUE(runUntil([&] { return sweepTicks.size() >= 1; })) << "the first read";
    const qint64 at = clock.nowMs() + 30;
    thread.sweepAt(at);
    ASSERT_TRUE(runUntil([&] { return sweepTicks.size() >= 2; }));
    EXPECT_GE(sweepTicks[1], at);
    thread.Suspend();
}

TEST(PollThread, StampsEachChangeOnceInOrder) {
    ManualClock clock(5000);
    quint16 word = 0x80;
    xPollPortThread thread(clock, [&] { return word; }, {});
    EXPECT_TRUE(thread.sampleOnce()) << "the first read is always a sample";
    clock.advance(1);
    EXPECT_FALSE(thread.sampleOnce());
    word = 0x88;
    clock.advance(1);
    EXPECT_TRUE(thread.sampleOnce());
    word = 0x80;
    clock.advance(2);
    EXPECT_TRUE(thread.sampleOnce());
    const std::vector<InputSample> samples = thread.takeSamples();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].tick, 5000);
    EXPECT_EQ(samples[1].tick, 5002);
    EXPECT_EQ(samples[1].word, 0x88);
    EXPECT_EQ(samples[2].tick, 5004);
    EXPECT_TRUE(thread.takeSamples().empty());
    EXPECT_EQ(thread.readCount(), 4u);
}

// Destroyed while it reads and while a sweep it asked for waits for the
// user-interface thread (which runs no events here): the destructor stops
// the thread and returns, and nothing of it runs afterwards.
TEST(PollThread, DestroyingARunningThreadStopsItWithoutTheUiThread) {
    SteadyClock clock;
    std::atomic<int> reads{0};
    std::atomic<bool> destroyed{false};
    std::atomic<int> afterDestruction{0};
    int sweeps = 0;
    auto thread = std::make_unique<xPollPortThread>(
        clock,
        [&] {
            if (destroyed.load())
                ++afterDestruction;
            return quint16(++reads); // a change at every read: sweeps asked for
        },
        [&] { ++sweeps; });
    thread->Resume();
    while (reads.load() < 10)
        std::this_thread::yield();
    thread.reset();
    destroyed = true;
    const int readsAtDestruction = reads.load();
    QCoreApplication::processEvents(); // a sweep still on its way would run now
    EXPECT_EQ(afterDestruction.load(), 0);
    EXPECT_EQ(reads.load(), readsAtDestruction);
    EXPECT_EQ(sweeps, 0) << "no sweep ran: the UI thread never served one";
}

// The queue is full when the sweep has fallen a whole ring behind. A change
// then waits at the polling thread and is queued, at the first read with
// room, with the level it has then; the stretch in which changes could not
// be queued is noted with when and how long, never dropped without a word.
TEST(PollThread, AFullQueueKeepsTheChangeForLaterAndNotesTheStretch) {
    ManualClock clock(5000);
    quint16 word = 0;
    xPollPortThread thread(clock, [&] { return std::optional<quint16>(word); }, {});
    thread.setSteppedByCaller(true);
    thread.Resume();
    for (size_t i = 0; i < SampleRing::Capacity; ++i) {
        word = quint16(i & 1); // a chattering input fills the queue
        ASSERT_TRUE(thread.sampleOnce()) << i;
    }
    const quint16 filled = word;
    word = 0x88; // a sensor becomes active: refused
    clock.advance(1);
    const qint64 refusedAt = clock.nowMs();
    EXPECT_TRUE(thread.sampleOnce()) << "a refused change asks for a sweep";
    clock.advance(1);
    EXPECT_TRUE(thread.sampleOnce()) << "and is tried again at the next read";

    EXPECT_EQ(thread.takeSamples().size(), SampleRing::Capacity);
    EXPECT_TRUE(thread.takeGaps().empty()) << "still refusing: its end is not known yet";
    clock.advance(3);
    EXPECT_TRUE(thread.sampleOnce());
    const std::vector<InputSample> after = thread.takeSamples();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(filled, 0x88);
    EXPECT_EQ(after[0].word, 0x88) << "the level that was refused";
    EXPECT_EQ(after[0].tick, refusedAt + 4);
    const std::vector<ReadGap> gaps = thread.takeGaps();
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].cause, GapCause::QueueFull);
    EXPECT_EQ(gaps[0].fromTick, refusedAt);
    EXPECT_EQ(gaps[0].toTick, refusedAt + 4);
    clock.advance(1);
    EXPECT_FALSE(thread.sampleOnce()) << "queued once";
}

// Reads further apart than the shortest pulse are a gap from the last read
// that told to the next; a read the port cannot answer tells nothing; the
// time from the resume to the first read counts too, and a stretch still
// open at the suspension ends there.
TEST(PollThread, ReadsFurtherApartThanTheShortestPulseAreNotedAsGaps) {
    ManualClock clock(10000);
    std::optional<quint16> word = quint16(0x80);
    xPollPortThread thread(clock, [&] { return word; }, {});
    thread.setSteppedByCaller(true);
    thread.Resume();
    const qint64 resumed = clock.nowMs();
    constexpr qint64 pulse = xPollPortThread::ShortestPulseMs;
    clock.advance(pulse + 1); // the first read came late
    thread.sampleOnce();
    clock.advance(pulse); // on time, just
    thread.sampleOnce();
    const qint64 lastTold = clock.nowMs();
    word.reset(); // the port cannot tell for a while
    for (int i = 0; i < 3; ++i) {
        clock.advance(5);
        EXPECT_FALSE(thread.sampleOnce());
    }
    word = quint16(0x80);
    clock.advance(10);
    thread.sampleOnce();
    // Suspended while a stretch without a reading is open: it ends there.
    word.reset();
    clock.advance(pulse + 5);
    thread.sampleOnce();
    thread.Suspend();
    const std::vector<ReadGap> gaps = thread.takeGaps();
    ASSERT_EQ(gaps.size(), 3u);
    EXPECT_EQ(gaps[0].fromTick, resumed);
    EXPECT_EQ(gaps[0].toTick, resumed + pulse + 1);
    EXPECT_EQ(gaps[1].fromTick, lastTold);
    EXPECT_EQ(gaps[1].toTick, lastTold + 25);
    EXPECT_EQ(gaps[1].cause, GapCause::NotRead);
    EXPECT_EQ(gaps[2].fromTick, lastTold + 25);
    EXPECT_EQ(gaps[2].toTick, lastTold + 25 + pulse + 5);
    thread.Suspend();
    EXPECT_TRUE(thread.takeGaps().empty()) << "nothing more once suspended";
}

// A deadline ahead moves one period, into the next second when it must; one
// already past (the thread was held back) becomes now, not a burst of reads.
TEST(PollThread, TheNextDeadlineKeepsThePaceAndRejoinsItAfterAStall) {
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    struct Case {
        const char* what;
        timespec deadline;
        timespec next; // {0, 0}: now
    };
    const Case cases[] = {
        {"ahead", {before.tv_sec + 100, 0}, {before.tv_sec + 100, 500000}},
        {"ahead, at a second's end",
         {before.tv_sec + 100, 999800000},
         {before.tv_sec + 101, 300000}},
        {"long past", {before.tv_sec - 100, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timespec next = c.deadline;
        xPollPortThread::nextDeadline(next);
        timespec after{};
        clock_gettime(CLOCK_MONOTONIC, &after);
        const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
        if (c.next.tv_sec != 0) {
            EXPECT_EQ(ns(next), ns(c.next));
        } else {
            EXPECT_GE(ns(next), ns(before));
            EXPECT_LE(ns(next), ns(after));
        }
    }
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
