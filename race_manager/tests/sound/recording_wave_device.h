#pragma once

#include "platform/wave_device.h"

#include <QFileInfo>

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

// A wave device that records what it is asked and plays nothing: a started
// wave "plays" until the test finishes its channel. Files named "*.wav" that
// exist open; anything else fails with the device's message.
class RecordingWaveDevice : public WaveDevice {
public:
    QString failure() const override { return failureText; }
    int openWave(const QString& fileName, QString* error) override {
        if (!QFileInfo(fileName).isFile()) {
            *error = "Failed to open wave file " + fileName;
            return 0;
        }
        const int handle = nextHandle++;
        open[handle] = QFileInfo(fileName).fileName();
        return handle;
    }
    void freeWave(int handle) override {
        freed.push_back(open.at(handle));
        open.erase(handle);
        for (int& playing : channels)
            if (playing == handle)
                playing = 0;
    }
    void start(int channel, int handle) override {
        started.emplace_back(channel, open.at(handle));
        channels.at(channel) = handle;
    }
    bool isPlaying(int channel) const override { return channels.at(channel) != 0; }
    void haltAll() override {
        ++halts;
        for (int channel = 0; channel < 8; ++channel)
            if (channels[channel] != 0)
                finish(channel);
    }
    void beep() override { ++beeps; }

    // The wave on the channel has played out.
    void finish(int channel) {
        channels.at(channel) = 0;
        notifyFinished(channel);
    }

    // A late report for a channel (a halted wave's, arriving after a newer
    // wave started there).
    void reportLate(int channel) { notifyFinished(channel); }

    QString failureText;
    std::map<int, QString> open; // handle -> file name
    std::vector<QString> freed;
    std::vector<std::pair<int, QString>> started; // channel, file name
    std::array<int, 8> channels{};
    int beeps = 0;
    int halts = 0;
    int nextHandle = 1;
};
