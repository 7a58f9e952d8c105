#pragma once

#include <QString>

#include <functional>

// The wave mixer behind the sound effects: opens wave files, plays one wave
// at a time on each of its channels and says when a channel has finished.
// The program uses SDL2_mixer; tests use a recording one.
class WaveDevice {
public:
    virtual ~WaveDevice() = default;

    // Why the device plays nothing (no audio output); empty when it works.
    virtual QString failure() const = 0;

    // Opens a wave file. Returns a handle above 0, or 0 with *error saying why.
    virtual int openWave(const QString& fileName, QString* error) = 0;
    virtual void freeWave(int handle) = 0;

    // Starts a wave on an idle channel; the finished handler is called (on
    // the thread that owns the device) once it has played out or was halted.
    virtual void start(int channel, int handle) = 0;
    virtual bool isPlaying(int channel) const = 0;
    // Stops every channel at once.
    virtual void haltAll() = 0;

    // A short warning tone outside the eight channels (the slot has no wave).
    virtual void beep() = 0;

    void setFinishedHandler(std::function<void(int channel)> handler) {
        m_finished = std::move(handler);
    }

protected:
    void notifyFinished(int channel) {
        if (m_finished)
            m_finished(channel);
    }

private:
    std::function<void(int)> m_finished;
};
