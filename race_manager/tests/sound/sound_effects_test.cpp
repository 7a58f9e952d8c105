/*
 * Drives SoundEffects against a recording device, so that which wave starts on which channel, what
 * waits and what beeps can be compared as plain data. The fixture creates eight slot files in a
 * temporary folder, activates the sounds and hands out path lists in which chosen slots are left
 * empty. A test loads such a list, requests sounds and reads the device's records. Calling finish
 * on the device ends a channel's sound and so lets the next waiting one start.
 */
#include "race/sound/sound_effects.h"

#include "sound/recording_wave_device.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Started = std::vector<std::pair<int, QString>>;

// Slot files named after what they sound for.
const std::array<QString, 8> kNames{"start.wav",  "finish.wav", "count.wav",  "lane15.wav",
                                    "lane26.wav", "lane37.wav", "lane48.wav", "fastest.wav"};

class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The files have no content but must exist: a path with no file behind it is reported as
        // an error and leaves its slot empty.
        for (const QString& name : kNames) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Requests made while inactive are dropped with neither a sound nor a beep, so this has to
        // come before anything is played.
        sounds.setActive(true);
    }
    // The position in the array decides the event: index 0 is slot 1 (start), index 3 is slot 4
    // (laps of lanes 1 and 5). A 0 in used yields an empty path, which leaves that slot unset.
    std::array<QString, 8> files(std::array<bool, 8> used = {1, 1, 1, 1, 1, 1, 1, 1}) const {
        std::array<QString, 8> f;
        for (int i = 0; i < 8; ++i)
            f[i] = used[i] ? dir.filePath(kNames[i]) : QString();
        return f;
    }
    QTemporaryDir dir;
    // Declared before sounds and therefore destroyed after it: closing the sounds still frees
    // their waves on this device.
    RecordingWaveDevice device;
    SoundEffects sounds{device};
};

} // namespace

TEST_F(Sounds, EverySoundPlaysItsSlotOnItsChannel) {
    ASSERT_TRUE(sounds.LoadSoundEffects(files()).isEmpty());
    struct Case {
        const char* what;
        std::function<void()> play;
        int channel;
        const char* file;
    };
    // Lanes four apart share a channel, from lanes 1 and 5 on channel 3 to lanes 4 and 8 on
    // channel 6. Finish and fastest-lap sounds use the lane's channel too, whatever slot their
    // file comes from: finish 8 plays finish.wav on channel 6.
    const std::vector<Case> cases{
        {"start", [&] { sounds.PlayStartSound(); }, 0, "start.wav"},
        {"countdown", [&] { sounds.PlayCountdownSound(); }, 2, "count.wav"},
        {"lap 1", [&] { sounds.PlayLaneSound(1); }, 3, "lane15.wav"},
        {"lap 5", [&] { sounds.PlayLaneSound(5); }, 3, "lane15.wav"},
        {"lap 2", [&] { sounds.PlayLaneSound(2); }, 4, "lane26.wav"},
        {"lap 6", [&] { sounds.PlayLaneSound(6); }, 4, "lane26.wav"},
        {"lap 3", [&] { sounds.PlayLaneSound(3); }, 5, "lane37.wav"},
        {"lap 7", [&] { sounds.PlayLaneSound(7); }, 5, "lane37.wav"},
        {"lap 4", [&] { sounds.PlayLaneSound(4); }, 6, "lane48.wav"},
        {"lap 8", [&] { sounds.PlayLaneSound(8); }, 6, "lane48.wav"},
        {"finish 2", [&] { sounds.PlayFinishSound(2); }, 4, "finish.wav"},
        {"finish 8", [&] { sounds.PlayFinishSound(8); }, 6, "finish.wav"},
        {"fastest 5", [&] { sounds.PlayFastestLapSound(5); }, 3, "fastest.wav"},
        {"fastest 3", [&] { sounds.PlayFastestLapSound(3); }, 5, "fastest.wav"},
    };
    for (const Case& c : cases) {
        device.started.clear();
        c.play();
        // The slots were loaded with full paths, but the device records the bare file name.
        EXPECT_EQ(device.started, (Started{{c.channel, c.file}})) << c.what;
        // Frees the channel for the next case. Without it lap 5 would wait behind lap 1 on channel
        // 3 and started would stay empty.
        device.finish(c.channel);
    }
    // Lanes outside 1..8 have no channel: nothing plays and nothing beeps.
    device.started.clear();
    for (int lane : {0, 9, -1}) {
        sounds.PlayLaneSound(lane);
        sounds.PlayFinishSound(lane);
        sounds.PlayFastestLapSound(lane);
    }
    EXPECT_TRUE(device.started.empty());
    EXPECT_EQ(device.beeps, 0);
    for (int channel : {1, 7})
        EXPECT_FALSE(device.isPlaying(channel)) << "channel " << channel << " is never used";
}

TEST_F(Sounds, ABusyChannelQueuesWhileOtherChannelsPlayTogether) {
    sounds.LoadSoundEffects(files());
    // Lanes 3 and 7 finish a moment apart: one after the other on channel 5.
    sounds.PlayFinishSound(3);
    sounds.PlayFinishSound(7);
    // Third in line on channel 5. Different sounds share one queue and keep the order of the
    // requests: the finish of lane 7 first, then this lap.
    sounds.PlayLaneSound(7);
    sounds.PlayLaneSound(2); // its own channel: at once
    EXPECT_EQ(device.started, (Started{{5, "finish.wav"}, {4, "lane26.wav"}}));

    // A late report while channel 5 still plays starts nothing early.
    device.reportLate(5);
    EXPECT_EQ(device.started.size(), 2u);

    device.finish(5);
    EXPECT_EQ(device.started.back(), std::make_pair(5, QString("finish.wav")));
    device.finish(5);
    EXPECT_EQ(device.started.back(), std::make_pair(5, QString("lane37.wav")));
    device.finish(5);
    // The queue is empty now, so the last finish starts nothing. The four are finish 3, lap 2,
    // finish 7 and lap 7.
    EXPECT_EQ(device.started.size(), 4u);
    EXPECT_EQ(device.beeps, 0);
}

TEST_F(Sounds, AnEmptySlotBeepsInsteadOfPlaying) {
    // Nothing set: every event beeps and nothing is opened.
    EXPECT_TRUE(sounds.LoadSoundEffects({}).isEmpty());
    EXPECT_TRUE(device.open.empty());
    sounds.PlayStartSound();
    sounds.PlayCountdownSound();
    sounds.PlayLaneSound(1);
    sounds.PlayFinishSound(2);
    sounds.PlayFastestLapSound(3);
    EXPECT_EQ(device.beeps, 5);
    EXPECT_TRUE(device.started.empty());

    // Only the fastest lap set: it plays on the lane's channel, the rest beep.
    sounds.LoadSoundEffects(files({0, 0, 0, 0, 0, 0, 0, 1}));
    device.beeps = 0;
    sounds.PlayFastestLapSound(6);
    sounds.PlayLaneSound(6);
    sounds.PlayFinishSound(6);
    sounds.PlayStartSound();
    // Lane 6 maps to channel 4. The three unset slots asked for after it give one beep each.
    EXPECT_EQ(device.started, (Started{{4, "fastest.wav"}}));
    EXPECT_EQ(device.beeps, 3);
}

TEST_F(Sounds, FlushDropsWhatPlaysAndWaits) {
    sounds.LoadSoundEffects(files());
    sounds.PlayLaneSound(1);
    // Channel 3 is busy with lap 1, so this one waits; the flush has to remove both.
    sounds.PlayLaneSound(5);
    sounds.PlayStartSound();
    sounds.FlushChannels();
    EXPECT_FALSE(device.isPlaying(3));
    EXPECT_FALSE(device.isPlaying(0));
    device.started.clear();
    // With the channel stopped, this report would start a waiting sound if the flush had left one
    // in the queue.
    device.reportLate(3);
    EXPECT_TRUE(device.started.empty()) << "the waiting lap was dropped";
    sounds.PlayLaneSound(5);
    EXPECT_EQ(device.started, (Started{{3, "lane15.wav"}})) << "an emptied channel plays at once";
}

TEST_F(Sounds, ReloadFreesTheOldWavesAndAClearedSlotBeeps) {
    sounds.LoadSoundEffects(files());
    sounds.PlayLaneSound(1);
    // Leaves one sound playing and one waiting on channel 3, so the reload has both to clear.
    sounds.PlayLaneSound(1);
    ASSERT_TRUE(device.isPlaying(3));

    // The lane 1/5 sound is cleared in the settings: every old wave is freed
    // (nothing plays on or waits for one), the slot beeps from now on.
    sounds.LoadSoundEffects(files({1, 1, 1, 0, 1, 1, 1, 1}));
    // Waves of unchanged slots are replaced too: all eight old ones go, and seven new ones open
    // because index 3 is empty.
    EXPECT_EQ(device.freed.size(), 8u);
    EXPECT_EQ(device.open.size(), 7u);
    // Slots count from 1, so index 3 of the list is slot 4. A handle of 0 means the slot has no
    // wave.
    EXPECT_EQ(sounds.waveHandle(4), 0);
    EXPECT_FALSE(device.isPlaying(3));
    device.started.clear();
    sounds.PlayLaneSound(5);
    EXPECT_EQ(device.beeps, 1);
    EXPECT_TRUE(device.started.empty());
    sounds.PlayLaneSound(2);
    EXPECT_EQ(device.started, (Started{{4, "lane26.wav"}})) << "the reloaded slots play";
}

TEST_F(Sounds, AFileThatCannotBeOpenedLeavesItsSlotEmptyAndTheRestLoad) {
    auto names = files();
    // Index 2 is slot 3, the countdown.
    names[2] = dir.filePath("missing.wav");
    const QStringList errors = sounds.LoadSoundEffects(names);
    EXPECT_EQ(errors, QStringList{"Failed to open wave file " + dir.filePath("missing.wav")});
    EXPECT_EQ(sounds.waveHandle(3), 0);
    for (int slot : {1, 2, 4, 5, 6, 7, 8})
        EXPECT_NE(sounds.waveHandle(slot), 0) << "slot " << slot;
    sounds.PlayCountdownSound();
    EXPECT_EQ(device.beeps, 1);
}

TEST_F(Sounds, OnlyAnActiveMixerPlays) {
    sounds.LoadSoundEffects(files());
    sounds.PlayLaneSound(2);
    sounds.PlayLaneSound(2);
    sounds.setActive(false);
    EXPECT_FALSE(device.isPlaying(4)) << "deactivating stops the sounds";
    device.started.clear();
    sounds.PlayStartSound();
    sounds.PlayLaneSound(2);
    EXPECT_TRUE(device.started.empty());
    EXPECT_EQ(device.beeps, 0) << "a dropped request is not a beep";

    sounds.setActive(true);
    // Starts at once and alone: the second lap that waited at deactivation does not come back.
    sounds.PlayLaneSound(2);
    EXPECT_EQ(device.started, (Started{{4, "lane26.wav"}}));
}

TEST_F(Sounds, WithoutAudioOutputNothingIsOpenedOrReported) {
    device.failureText = "No audio output: no device";
    // The list stays empty although no slot was loaded; the cause is read from failure() instead.
    EXPECT_TRUE(sounds.LoadSoundEffects(files()).isEmpty());
    EXPECT_TRUE(device.open.empty());
    EXPECT_EQ(sounds.failure(), "No audio output: no device");
}

TEST_F(Sounds, ClosingFreesEveryWave) {
    {
        // Outlives the inner scope so that its records can be read after the sounds are destroyed.
        RecordingWaveDevice own;
        {
            SoundEffects s(own);
            s.LoadSoundEffects(files());
            s.setActive(true);
            // One wave is in use at the close, so it must be stopped as well as freed.
            s.PlayStartSound();
        }
        EXPECT_EQ(own.freed.size(), 8u);
        EXPECT_TRUE(own.open.empty());
        EXPECT_FALSE(own.isPlaying(0));
    }
}
