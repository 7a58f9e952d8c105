#include "race/sound/sound_effects.h"

#include "platform/wave_device.h"

namespace {

// Slots as numbered in the settings ("Sound1" = slot 1).
constexpr int kStartSlot = 1;
constexpr int kFinishSlot = 2;
constexpr int kCountdownSlot = 3;
constexpr int kFirstLaneSlot = 4;
constexpr int kFastestLapSlot = 8;

constexpr int kStartChannel = 0;
constexpr int kCountdownChannel = 2;
constexpr int kFirstLaneChannel = 3;

} // namespace

SoundEffects::SoundEffects(WaveDevice& device) : m_device(device) {
    m_device.setFinishedHandler([this](int channel) { channelFinished(channel); });
}

SoundEffects::~SoundEffects() {
    m_device.setFinishedHandler({});
    m_device.haltAll();
    freeWaves();
}

QString SoundEffects::failure() const {
    return m_device.failure();
}

void SoundEffects::freeWaves() {
    for (int& handle : WaveHandles) {
        if (handle != 0)
            m_device.freeWave(handle);
        handle = 0;
    }
}

QStringList SoundEffects::LoadSoundEffects(const std::array<QString, SlotCount>& fileNames) {
    // Nothing may still play or wait for a wave that is about to be freed.
    FlushChannels();
    freeWaves();
    QStringList errors;
    if (!m_device.failure().isEmpty())
        return errors;
    for (int i = 0; i < SlotCount; ++i) {
        if (fileNames[i].isEmpty())
            continue;
        QString error;
        WaveHandles[i] = m_device.openWave(fileNames[i], &error);
        if (WaveHandles[i] == 0)
            errors << error;
    }
    return errors;
}

int SoundEffects::waveHandle(int slot) const {
    return slot >= 1 && slot <= SlotCount ? WaveHandles[slot - 1] : 0;
}

int SoundEffects::laneChannel(int lane) {
    if (lane < 1 || lane > 8)
        return -1;
    return kFirstLaneChannel + (lane - 1) % 4;
}

void SoundEffects::PlayStartSound() {
    play(kStartSlot, kStartChannel);
}

void SoundEffects::PlayCountdownSound() {
    play(kCountdownSlot, kCountdownChannel);
}

void SoundEffects::PlayLaneSound(int lane) {
    if (laneChannel(lane) >= 0)
        play(kFirstLaneSlot + (lane - 1) % 4, laneChannel(lane));
}

void SoundEffects::PlayFinishSound(int lane) {
    if (laneChannel(lane) >= 0)
        play(kFinishSlot, laneChannel(lane));
}

void SoundEffects::PlayFastestLapSound(int lane) {
    if (laneChannel(lane) >= 0)
        play(kFastestLapSlot, laneChannel(lane));
}

void SoundEffects::play(int slot, int channel) {
    const int handle = WaveHandles[slot - 1];
    if (handle == 0) {
        m_device.beep();
        return;
    }
    if (!m_active)
        return;
    if (m_device.isPlaying(channel) || !m_waiting[channel].empty())
        m_waiting[channel].push_back(handle);
    else
        m_device.start(channel, handle);
}

void SoundEffects::channelFinished(int channel) {
    if (channel < 0 || channel >= ChannelCount)
        return;
    // A late word from a wave that was halted while a newer one already
    // plays: the newer one says when it is done.
    if (m_device.isPlaying(channel) || m_waiting[channel].empty())
        return;
    const int next = m_waiting[channel].front();
    m_waiting[channel].pop_front();
    m_device.start(channel, next);
}

void SoundEffects::FlushChannels() {
    for (auto& waiting : m_waiting)
        waiting.clear();
    m_device.haltAll();
}

void SoundEffects::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    if (!active)
        FlushChannels();
}
