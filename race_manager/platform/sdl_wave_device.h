#pragma once

#include "platform/wave_device.h"

#include <QObject>

#include <map>
#include <memory>

struct Mix_Chunk;

// The wave mixer on SDL2_mixer with eight channels (and one more for the
// beep). Without an audio output the device stays silent and says why; the
// race goes on without sound. One per process: SDL's mixer is process-wide.
class SdlWaveDevice : public WaveDevice {
public:
    SdlWaveDevice();
    ~SdlWaveDevice() override;
    SdlWaveDevice(const SdlWaveDevice&) = delete;
    SdlWaveDevice& operator=(const SdlWaveDevice&) = delete;

    QString failure() const override { return m_failure; }
    int openWave(const QString& fileName, QString* error) override;
    void freeWave(int handle) override;
    void start(int channel, int handle) override;
    bool isPlaying(int channel) const override;
    void haltAll() override;
    void beep() override;

private:
    static void channelDone(int channel);

    QString m_failure;
    bool m_open = false;
    std::map<int, Mix_Chunk*> m_waves;
    int m_nextHandle = 1;
    qint64 m_bytesPerSecond = 0; // of the mixer's output format
    Mix_Chunk* m_beep = nullptr;
    // Finished channels are reported from SDL's audio thread; this object
    // carries them over to the thread that owns the device.
    std::unique_ptr<QObject> m_receiver;
};
