// What the polling thread reads with (the port's kind and address, the
// sensors' polarity) reaches it only while it is suspended, at Resume:
// settings changed while it runs leave the running session's reads alone.
#include <QThread>

#include <atomic>
#include <thread>

#include "timing/timing_test_support.h"

namespace {

// A port that tells which status register the polling thread read last and
// the polarity it was given; safe to read from both threads.
class WatchedPort : public PortIO {
public:
    std::atomic<int> lastStatusRead{0};
    std::atomic<int> reads{0};
    std::atomic<bool> activeLow{false};
    std::atomic<int> polarityCalls{0};

    quint8 in8(quint16 address) override {
        if ((address & 3) == 1) {
            lastStatusRead = address;
            ++reads;
        }
        return 0x80;
    }
    void out8(quint16, quint8) override {}
    QString description() const override { return QStringLiteral("watched"); }
    void setSensorsActiveLow(bool low) override {
        activeLow = low;
        ++polarityCalls;
    }

    // Waits (with a generous guard) for n more reads.
    bool readOn(int n) {
        const int target = reads.load() + n;
        for (int i = 0; i < 600000 && reads.load() < target; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        return reads.load() >= target;
    }
};

TEST(HandOver, SettingsReachThePollingThreadOnlyAtResume) {
    ManualClock clock(1000);
    TimingSession t(&clock);
    auto owned = std::make_unique<WatchedPort>();
    WatchedPort* port = owned.get();
    t.setPort(std::move(owned));
    setUpParallelTrack(t, {.lanes = 8});
    t.applyInputPolarity();

    xPollPortThread& thread = t.PollPortThread();
    thread.Resume();
    ASSERT_TRUE(port->readOn(5));
    EXPECT_EQ(port->lastStatusRead.load(), 0x379);

    // As an apply of the settings would, while the session runs.
    t.settings.PortAddress = 0x278;
    t.settings.InvertInput = 1;
    const int polarityCalls = port->polarityCalls.load();
    t.applyInputPolarity();
    ASSERT_TRUE(port->readOn(20));
    EXPECT_EQ(port->lastStatusRead.load(), 0x379) << "the running session keeps its port";
    EXPECT_FALSE(port->activeLow.load());
    EXPECT_EQ(port->polarityCalls.load(), polarityCalls) << "the port is left alone meanwhile";

    thread.Suspend();
    thread.Resume();
    ASSERT_TRUE(port->readOn(5));
    EXPECT_EQ(port->lastStatusRead.load(), 0x279);
    EXPECT_TRUE(port->activeLow.load());
    thread.Suspend();
}

// The thread that reads is prepared for it (a raw port grants it access
// there), each time it is resumed and before its first read.
TEST(HandOver, ThePollingThreadIsPreparedBeforeItsFirstRead) {
    class PreparedPort : public WatchedPort {
    public:
        std::atomic<int> prepared{0};
        std::atomic<bool> readUnprepared{false};
        std::atomic<Qt::HANDLE> preparedOn{nullptr};
        void prepareThread() override {
            preparedOn = QThread::currentThreadId();
            ++prepared;
        }
        quint8 in8(quint16 address) override {
            if (preparedOn.load() != QThread::currentThreadId())
                readUnprepared = true;
            return WatchedPort::in8(address);
        }
    };
    TimingSession t;
    auto owned = std::make_unique<PreparedPort>();
    PreparedPort* port = owned.get();
    t.setPort(std::move(owned));
    setUpParallelTrack(t, {.lanes = 8});
    for (int run = 1; run <= 2; ++run) {
        t.PollPortThread().Resume();
        ASSERT_TRUE(port->readOn(3));
        t.PollPortThread().Suspend();
        EXPECT_EQ(port->prepared.load(), run);
    }
    EXPECT_NE(port->preparedOn.load(), QThread::currentThreadId());
    EXPECT_FALSE(port->readUnprepared.load());
}

} // namespace
