// The SDL2_mixer device on SDL's dummy audio driver (set by ctest): waves
// are decoded and "played" in real time, so the tests wait for the device's
// reports, never for a fixed time.
#include "platform/sdl_wave_device.h"

#include "platform/tone_wave.h"
#include "race/settings/settings_values.h"
#include "race/sound/sound_effects.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SdlDevice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    QString write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Runs the event loop until the condition holds (a generous cap only
    // guards against a hang).
    static bool waitFor(const std::function<bool()>& done) {
        QDeadlineTimer cap(30000);
        while (!done() && !cap.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    QTemporaryDir dir;
};

// Passes every call on to the SDL device and logs the starts and the
// finished reports in the order they happen.
class LoggingDevice : public WaveDevice {
public:
    explicit LoggingDevice(WaveDevice& inner) : m_inner(inner) {
        m_inner.setFinishedHandler([this](int channel) {
            log << QString("done %1").arg(channel);
            notifyFinished(channel);
        });
    }
    ~LoggingDevice() override { m_inner.setFinishedHandler({}); }
    QString failure() const override { return m_inner.failure(); }
    int openWave(const QString& name, QString* error) override {
        return m_inner.openWave(name, error);
    }
    void freeWave(int handle) override { m_inner.freeWave(handle); }
    void start(int channel, int handle) override {
        log << QString("start %1").arg(channel);
        m_inner.start(channel, handle);
    }
    bool isPlaying(int channel) const override { return m_inner.isPlaying(channel); }
    void haltAll() override { m_inner.haltAll(); }
    void beep() override { m_inner.beep(); }
    QStringList log;

private:
    WaveDevice& m_inner;
};

} // namespace

TEST_F(SdlDevice, OpensWavesAndNamesTheFilesItCannotOpen) {
    SdlWaveDevice device;
    ASSERT_EQ(device.failure(), "");
    QString error;
    const QString missing = dir.filePath("missing.wav");
    EXPECT_EQ(device.openWave(missing, &error), 0);
    EXPECT_EQ(error, "Failed to open wave file " + missing);

    const QString text = write("notes.wav", "not a sound at all");
    EXPECT_EQ(device.openWave(text, &error), 0);
    EXPECT_EQ(error, "This is not a WAVE file: " + text);

    const int a = device.openWave(write("a.wav", toneWave(440, 50)), &error);
    const int b = device.openWave(write("b.wav", toneWave(660, 50)), &error);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    device.freeWave(a);
    device.freeWave(a); // a second free of the same handle is harmless
}

TEST_F(SdlDevice, AHugeFileIsRefusedFromItsSizeUnread) {
    SdlWaveDevice device;
    ASSERT_EQ(device.failure(), "");
    // Sparse 3 GB files: they take no room on the disk, but reading one
    // whole would take gigabytes of memory.
    auto sparse = [this](const char* name, const QByteArray& header) {
        const QString fileName = write(name, header);
        QFile f(fileName);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.resize(qint64(3) * 1024 * 1024 * 1024));
        return fileName;
    };
    QString error;
    for (const QString& name :
         {sparse("zeros.wav", {}), sparse("huge.wav", toneWave(440, 50).left(44))}) {
        EXPECT_EQ(device.openWave(name, &error), 0);
        EXPECT_EQ(error,
                  "The wave file " + name +
                      " is too large (3221225472 bytes) for a sound effect (at most 64 MB).");
    }
    // A short file is no wave, and a real one still opens.
    EXPECT_EQ(device.openWave(write("short.wav", "RIFF"), &error), 0);
    EXPECT_TRUE(error.startsWith("This is not a WAVE file"));
    EXPECT_GT(device.openWave(write("ok.wav", toneWave(440, 50)), &error), 0);
}

TEST_F(SdlDevice, AQueuedSoundPlaysAfterTheFirstOnItsChannel) {
    SdlWaveDevice sdl;
    ASSERT_EQ(sdl.failure(), "");
    LoggingDevice device(sdl);
    SoundEffects sounds(device);
    sounds.setActive(true);
    std::array<QString, 8> files;
    files[1] = write("finish.wav", toneWave(440, 60));
    ASSERT_TRUE(sounds.LoadSoundEffects(files).isEmpty());

    // Lanes 3 and 7 finish together: channel 5 plays one, then the other.
    sounds.PlayFinishSound(3);
    sounds.PlayFinishSound(7);
    EXPECT_EQ(device.log, QStringList{"start 5"});
    ASSERT_TRUE(waitFor([&] { return device.log.size() == 4; }))
        << device.log.join(", ").toStdString();
    EXPECT_EQ(device.log, (QStringList{"start 5", "done 5", "start 5", "done 5"}));
    EXPECT_FALSE(sdl.isPlaying(5));
}

TEST_F(SdlDevice, FlushStopsTheChannelsAndTheBeepNeedsNoSlot) {
    SdlWaveDevice sdl;
    LoggingDevice device(sdl);
    SoundEffects sounds(device);
    sounds.setActive(true);
    std::array<QString, 8> files;
    files[0] = write("start.wav", toneWave(440, 5000));
    sounds.LoadSoundEffects(files);
    sounds.PlayStartSound();
    sounds.PlayStartSound();
    EXPECT_TRUE(sdl.isPlaying(0));
    sounds.FlushChannels();
    EXPECT_FALSE(sdl.isPlaying(0));
    // The halted wave's report comes late and starts nothing.
    ASSERT_TRUE(waitFor([&] { return device.log.contains("done 0"); }));
    EXPECT_EQ(device.log, (QStringList{"start 0", "done 0"}));
    sounds.PlayCountdownSound(); // empty slot: the beep, on no race channel
    for (int channel = 0; channel < 8; ++channel)
        EXPECT_FALSE(sdl.isPlaying(channel));
}

TEST_F(SdlDevice, NoAudioOutputIsNotFatal) {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlWaveDevice sdl;
    qputenv("SDL_AUDIODRIVER", "dummy");
    EXPECT_TRUE(sdl.failure().startsWith("No audio output: ")) << sdl.failure().toStdString();
    SoundEffects sounds(sdl);
    sounds.setActive(true);
    std::array<QString, 8> files;
    files[0] = write("start.wav", toneWave(440, 50));
    EXPECT_TRUE(sounds.LoadSoundEffects(files).isEmpty()) << "nothing to report per file";
    sounds.PlayStartSound();
    sounds.PlayLaneSound(1);
    sounds.FlushChannels();
    EXPECT_FALSE(sdl.isPlaying(0));
}

TEST_F(SdlDevice, TheShippedSoundsAreTheDefaultsAndAllOpen) {
    SdlWaveDevice sdl;
    SoundEffects sounds(sdl);
    std::array<QString, 8> files;
    for (int i = 0; i < 8; ++i)
        files[i] = QDir(DATA_DIR).filePath(XlqSettings{}.sounds[i]);
    EXPECT_TRUE(sounds.LoadSoundEffects(files).isEmpty());
    for (int slot = 1; slot <= 8; ++slot)
        EXPECT_NE(sounds.waveHandle(slot), 0) << "slot " << slot;
}
