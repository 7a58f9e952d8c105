// Where the timing could not see the sensors, the race director is told:
// at once through the host, and in the notice at the session's end, with
// when (from the session's start, paused time left out) and how long.
#include "timing/timing_interruptions.h"

#include "timing/timing_test_support.h"

namespace {

class NoticeHost : public RecordingHost {
public:
    QStringList notices;
    void timingInterrupted(const QString& text) override { notices << text; }
};

class Interruptions : public TimingTest {
protected:
    NoticeHost noticeHost;
    void SetUp() override {
        TimingTest::SetUp();
        t.setHost(&noticeHost);
        giveDrivers(4);
        t.IsRace = 0;
        t.TickOffset = 2000;                       // paused for 2 s before
        t.RaceStartTick = t.SessionTime() - 83000; // 83 s into the session
        t.PollPortThread().Resume();
    }
    // The machine does not run the polling thread for ms.
    void heldBack(qint64 ms) {
        clock.advance(ms);
        sweep();
    }
};

TEST_F(Interruptions, EachGapIsSaidAtOnceAndListedAtTheEnd) {
    clock.advance(1);
    sweep();
    heldBack(xPollPortThread::ShortestPulseMs); // short enough: nothing to say
    EXPECT_TRUE(noticeHost.notices.isEmpty());
    heldBack(112);
    clock.advance(1);
    sweep();
    heldBack(2104);
    EXPECT_EQ(noticeHost.notices,
              (QStringList{"Timing interrupted at 01.23.021 for 112 ms: a crossing then may be "
                           "lost.",
                           "Timing interrupted at 01.23.134 for 2.104 s: a crossing then may be "
                           "lost."}));
    EXPECT_EQ(InterruptionsNotice(t.Interruptions),
              "The timing was interrupted 2 times in this session (times from its start):\n"
              "  at 01.23.021 for 112 ms\n"
              "  at 01.23.134 for 2.104 s\n"
              "A crossing in such a moment may be lost: the lap across it then shows about twice "
              "its usual time.");
    t.Interruptions.clear();
    EXPECT_EQ(InterruptionsNotice(t.Interruptions), "") << "nothing to say";
}

// A machine that barely runs the timing cannot fill the memory with notes:
// past a hundred they are only counted.
TEST_F(Interruptions, PastAHundredTheyAreCounted) {
    const size_t n = TimingInterruptions::Kept + 5;
    for (size_t i = 0; i < n; ++i)
        heldBack(50);
    EXPECT_EQ(t.Interruptions.list.size(), TimingInterruptions::Kept);
    EXPECT_EQ(t.Interruptions.count(), n);
    EXPECT_EQ(noticeHost.notices.size(), qsizetype(n));
    EXPECT_TRUE(InterruptionsNotice(t.Interruptions).contains("\n  and 5 more\n"));
}

TEST_F(Interruptions, AFullQueueIsSaidAsDroppedChanges) {
    TimingInterruptions kept;
    kept.list.push_back({1500, 340, GapCause::QueueFull});
    EXPECT_EQ(InterruptionText(kept.list[0]),
              "Timing fell behind and dropped sensor changes at 01.500 for 340 ms: a crossing "
              "then may be lost.");
    EXPECT_TRUE(InterruptionsNotice(kept).startsWith(
        "The timing was interrupted once in this session (times from its start):\n"
        "  at 01.500 for 340 ms, sensor changes dropped\n"));
}

} // namespace
