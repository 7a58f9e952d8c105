#include "platform/raw_port.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The kernel's part as a test sees it: the grants asked for, by thread, and
// registers that answer with their low address byte. A grant asked for by
// the thread named `stalls` waits inside the call until released, as a
// thread preempted there would.
class FakeAccess : public RawPortAccess {
public:
    struct Grant {
        std::thread::id thread;
        quint16 first;
        int count;
        bool on;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Grant> grants;
    std::vector<std::pair<quint16, quint8>> written;
    std::thread::id stalls{};
    bool stalled = false;
    bool released = false;
    int refuse = 0; // errno to refuse every grant with; 0 grants

    int permit(quint16 first, int count, bool on) override {
        std::unique_lock lock(mutex);
        grants.push_back({std::this_thread::get_id(), first, count, on});
        if (std::this_thread::get_id() == stalls) {
            stalled = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
        }
        if (refuse != 0) {
            errno = refuse;
            return -1;
        }
        return 0;
    }
    quint8 in(quint16 address) override { return quint8(address); }
    void out(quint16 address, quint8 value) override {
        std::lock_guard lock(mutex);
        written.push_back({address, value});
    }
    int grantsOn(std::thread::id thread) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const Grant& g : grants)
            n += g.thread == thread && g.on;
        return n;
    }
};

// The window's thread is inside a grant of its own (preempted there): a
// polling thread prepared and reading meanwhile does not wait for it.
TEST(RawPort, ThePollingThreadSharesNoLockWithTheWindowsThread) {
    FakeAccess access;
    QString error;
    auto port = RawPort::open(0x378, &error, &access);
    ASSERT_TRUE(port) << error.toStdString();

    std::thread window;
    {
        std::unique_lock lock(access.mutex);
        window = std::thread([&] { port->out8(0x201, 0); }); // its first use of the game port
        access.stalls = window.get_id();
        lock.unlock();
    }
    bool windowStalled = false;
    {
        std::unique_lock lock(access.mutex);
        windowStalled =
            access.changed.wait_for(lock, std::chrono::seconds(60), [&] { return access.stalled; });
    }
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    int readStatus = -1;
    std::thread polling([&] {
        port->prepareThread();
        const int status = port->in8(0x379);
        std::lock_guard lock(doneMutex);
        readStatus = status;
        doneChanged.notify_all();
    });
    bool readOn = false;
    {
        std::unique_lock lock(doneMutex);
        readOn =
            doneChanged.wait_for(lock, std::chrono::seconds(60), [&] { return readStatus >= 0; });
    }
    {
        std::lock_guard lock(access.mutex);
        access.released = true;
        access.changed.notify_all();
    }
    const std::thread::id pollingId = polling.get_id();
    polling.join();
    window.join();
    ASSERT_TRUE(windowStalled);
    EXPECT_TRUE(readOn) << "the polling thread waited for the window's thread";
    EXPECT_EQ(readStatus, 0x79);
    EXPECT_EQ(access.grantsOn(pollingId), 2) << "both blocks, before the first read";
}

// A thread prepared once reads and writes without another grant; addresses
// outside the port's two blocks read 0xFF, give no input word and take
// nothing.
TEST(RawPort, APreparedThreadNeedsNoFurtherGrantAndStrayAddressesDriveNothing) {
    FakeAccess access;
    QString error;
    auto port = RawPort::open(0x278, &error, &access);
    ASSERT_TRUE(port) << error.toStdString();
    std::map<quint16, int> read;
    std::vector<std::optional<quint16>> words;
    int grantsAfterPrepare = 0;
    std::thread reader([&] {
        port->prepareThread();
        grantsAfterPrepare = access.grantsOn(std::this_thread::get_id());
        for (quint16 address : {0x279, 0x27A, 0x201, 0x379, 0x27B, 0x200})
            read[address] = port->in8(address);
        words = {port->readInputWord(true, 0x278), port->readInputWord(false, 0x201),
                 port->readInputWord(true, 0x378), port->readInputWord(true, 0x27A)};
        port->out8(0x278, 0x55);
        port->out8(0x378, 0xAA);
        EXPECT_EQ(access.grantsOn(std::this_thread::get_id()), grantsAfterPrepare);
    });
    reader.join();
    EXPECT_EQ(grantsAfterPrepare, 2);
    EXPECT_EQ(read, (std::map<quint16, int>{{0x279, 0x79},
                                            {0x27A, 0x7A},
                                            {0x201, 0x01},
                                            {0x379, 0xFF},
                                            {0x27B, 0xFF},
                                            {0x200, 0xFF}}));
    // A word from another port's registers is no word at all, never 0xFF
    // (which reads as active lanes).
    EXPECT_EQ(words,
              (std::vector<std::optional<quint16>>{0x7A79, 0x01, std::nullopt, std::nullopt}));
    // The control lines released at opening, then the one write in range.
    EXPECT_EQ(access.written,
              (std::vector<std::pair<quint16, quint8>>{{0x27A, 0x04}, {0x278, 0x55}}));
}

TEST(RawPort, ARefusedGrantIsSaidAtOpening) {
    FakeAccess access;
    access.refuse = EPERM;
    QString error;
    EXPECT_FALSE(RawPort::open(0x378, &error, &access));
    EXPECT_TRUE(error.startsWith("raw port access to 0x378 refused (needs CAP_SYS_RAWIO): "))
        << error.toStdString();
}

} // namespace
