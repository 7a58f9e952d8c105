#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <deque>

class WaveDevice;

// The eight sound slots and the plays of the race: the start and countdown
// lights, laps, fastest laps and finishes. Each sound plays on its own mixer
// channel; a sound for a channel that is still busy waits until the sounds
// before it have played. A slot without a wave gives a beep instead.
class SoundEffects {
public:
    static constexpr int SlotCount = 8;
    static constexpr int ChannelCount = 8;

    explicit SoundEffects(WaveDevice& device);
    ~SoundEffects(); // gives every wave back to the device
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Opens the waves of slots 1..8 (the settings "Sound1" to "Sound8"). The
    // old waves are freed first; an empty name leaves its slot empty. Returns
    // one message for each file that could not be opened (its slot stays
    // empty); the other slots are loaded all the same.
    QStringList LoadSoundEffects(const std::array<QString, SlotCount>& fileNames);

    void PlayStartSound();
    void PlayCountdownSound();
    void PlayLaneSound(int lane);
    void PlayFinishSound(int lane);
    void PlayFastestLapSound(int lane);

    // Drops every sound that is playing or waiting (a session starts).
    void FlushChannels();

    // The mixer plays only while the program is active; requests made while
    // it is not are dropped (they do not beep).
    void setActive(bool active);
    bool active() const { return m_active; }

    // Why nothing can be heard; empty when the sound output works.
    QString failure() const;

    // The wave handle of slot 1..8 (0: empty), for tests and the dialog.
    int waveHandle(int slot) const;

    // The channel of a lane's lap, finish and fastest-lap sounds: 3..6 for
    // lanes 1/5, 2/6, 3/7, 4/8; -1 outside 1..8.
    static int laneChannel(int lane);

private:
    void play(int slot, int channel);
    void channelFinished(int channel);
    void freeWaves();

    WaveDevice& m_device;
    std::array<int, SlotCount> WaveHandles{};
    std::array<std::deque<int>, ChannelCount> m_waiting;
    bool m_active = false;
};
