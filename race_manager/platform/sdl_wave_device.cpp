/*
 * Loads wave files into SDL_mixer chunks, plays them on numbered channels and passes on the news
 * that a channel has finished. openWave stores a chunk in a map and returns its handle, which
 * start and freeWave look up again. When a channel ends, channelDone posts a call to the receiver
 * object, whose thread then calls notifyFinished on the live device. If the constructor cannot
 * open the audio output, m_open stays false, no chunk is loaded and the playing calls do nothing.
 */
#include "platform/sdl_wave_device.h"

#include "platform/tone_wave.h"
#include "platform/wave_file_check.h"

#include <QMetaObject>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>

namespace {

constexpr int kChannels = 8;
constexpr int kBeepChannel = kChannels; // outside the eight the race uses

// Where the audio thread reports finished channels (the live device's receiver).
std::atomic<QObject*> g_receiver{nullptr};
std::atomic<SdlWaveDevice*> g_device{nullptr};

// The stream only points into bytes, and the 1 makes the loader close it. The chunk holds its own
// decoded samples, so bytes may go afterwards.
Mix_Chunk* chunkFromBytes(const QByteArray& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

} // namespace

SdlWaveDevice::SdlWaveDevice() : m_receiver(std::make_unique<QObject>()) {
    // Ctrl-C and the session's signals stay with the program, not with SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_failure = QString("No audio output: %1").arg(SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        m_failure = QString("No audio output: %1").arg(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // At 44100 Hz, two channels and 16 bits this gives 44100 * 2 * 16 / 8 = 176400.
    m_bytesPerSecond = qint64(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8;
    if (m_bytesPerSecond <= 0)
        m_bytesPerSecond = MixerBytesPerSecond;
    Mix_AllocateChannels(kChannels + 1);
    m_beep = chunkFromBytes(toneWave(880, 120));
    g_device = this;
    g_receiver = m_receiver.get();
    Mix_ChannelFinished(&SdlWaveDevice::channelDone);
}

SdlWaveDevice::~SdlWaveDevice() {
    if (!m_open)
        return;
    // No report may reach a device that is gone.
    SdlWaveDevice* self = this;
    // A mismatch overwrites self, hence the copy of this. If a later device has registered itself,
    // its callback and receiver stay in place.
    if (g_device.compare_exchange_strong(self, nullptr)) {
        // Cleared before the halt below, since halting a playing channel also calls the finish
        // callback.
        Mix_ChannelFinished(nullptr);
        g_receiver = nullptr;
    }
    Mix_HaltChannel(-1);
    for (auto& [handle, chunk] : m_waves)
        Mix_FreeChunk(chunk);
    if (m_beep)
        Mix_FreeChunk(m_beep);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWaveDevice::channelDone(int channel) {
    QObject* receiver = g_receiver;
    if (!receiver || channel < 0 || channel >= kChannels)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [channel] {
            // Looked up again on delivery, because the device may have gone since the call was
            // queued.
            if (SdlWaveDevice* device = g_device)
                device->notifyFinished(channel);
        },
        Qt::QueuedConnection);
}

int SdlWaveDevice::openWave(const QString& fileName, QString* error) {
    // Read whole and judged first; the mixer decodes the bytes in memory.
    const WaveFileBytes wave =
        readWaveFile(fileName, m_open ? m_bytesPerSecond : MixerBytesPerSecond);
    if (!wave.ok()) {
        *error = wave.refusal;
        return 0;
    }
    if (!m_open) {
        *error = m_failure;
        return 0;
    }
    Mix_Chunk* chunk = chunkFromBytes(wave.bytes);
    if (!chunk) {
        *error = QString("This is not a WAVE file: %1").arg(fileName);
        return 0;
    }
    // Handles start at 1, which leaves 0 to mean failure.
    const int handle = m_nextHandle++;
    m_waves[handle] = chunk;
    return handle;
}

void SdlWaveDevice::freeWave(int handle) {
    const auto it = m_waves.find(handle);
    if (it == m_waves.end())
        return;
    // SDL stops every channel that still plays the chunk before freeing it.
    Mix_FreeChunk(it->second);
    m_waves.erase(it);
}

void SdlWaveDevice::start(int channel, int handle) {
    const auto it = m_waves.find(handle);
    if (it != m_waves.end() && channel >= 0 && channel < kChannels)
        Mix_PlayChannel(channel, it->second, 0);
}

bool SdlWaveDevice::isPlaying(int channel) const {
    return m_open && channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

// The beep's channel 8 is left out, so a beep under way plays on.
void SdlWaveDevice::haltAll() {
    if (m_open)
        for (int channel = 0; channel < kChannels; ++channel)
            Mix_HaltChannel(channel);
}

void SdlWaveDevice::beep() {
    if (m_beep)
        Mix_PlayChannel(kBeepChannel, m_beep, 0);
}
