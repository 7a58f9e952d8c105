// Wave files judged by their headers before they are read, and files that
// are no files at all.
#include "platform/sdl_wave_device.h"
#include "platform/tone_wave.h"
#include "platform/wave_file_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace {

QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray chunk(const char* id, const QByteArray& body, quint32 declared) {
    return QByteArray(id) + le32(declared) + body;
}
QByteArray chunk(const char* id, const QByteArray& body) {
    return chunk(id, body, quint32(body.size())) + QByteArray(body.size() % 2, '\0');
}
QByteArray format(quint16 channels, quint32 rate, quint16 bits) {
    const quint16 block = quint16(channels * bits / 8);
    return chunk("fmt ", le16(1) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) +
                             le16(bits));
}
// A few bytes of sound under a data header that declares `declared` bytes.
QByteArray data(quint32 declared) {
    return chunk("data", QByteArray(16, '\x80'), declared);
}
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

class WaveFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WaveFiles, AWaveIsJudgedByItsSizeOnceConverted) {
    constexpr quint32 MB = 1024 * 1024;
    // 8-bit mono at 8 kHz grows 22.05 times at 44.1 kHz 16-bit stereo: the
    // cap of 64 MB lies between 3043485 and 3043486 bytes of it.
    struct Case {
        const char* what;
        QByteArray bytes;
        QString refusal; // "%1" stands for the file's name
    };
    const std::vector<Case> cases{
        {"two hours at 8 kHz", riff(format(1, 8000, 8) + data(60 * MB)),
         "The wave file %1 is too large for a sound effect: converted for playing it would take "
         "1323 MB (at most 64 MB)."},
        {"just under the cap", riff(format(1, 8000, 8) + data(3043485)), ""},
        {"just over the cap", riff(format(1, 8000, 8) + data(3043486)),
         "The wave file %1 is too large for a sound effect: converted for playing it would take "
         "64 MB (at most 64 MB)."},
        {"60 MB in the mixer's own format", riff(format(2, 44100, 16) + data(60 * MB)), ""},
        {"4-bit stereo at 11 kHz", riff(format(2, 11025, 4) + data(5 * MB)),
         "The wave file %1 is too large for a sound effect: converted for playing it would take "
         "80 MB (at most 64 MB)."},
        {"other chunks first, one of odd length",
         riff(chunk("LIST", "abc") + format(1, 8000, 8) + chunk("fact", le32(0)) + data(60 * MB)),
         "The wave file %1 is too large for a sound effect: converted for playing it would take "
         "1323 MB (at most 64 MB)."},
        {"no format chunk", riff(data(100)),
         "The wave file %1 cannot be used: it has no format chunk."},
        {"no data chunk", riff(format(1, 8000, 8)),
         "The wave file %1 cannot be used: it has no data chunk."},
        {"no channels", riff(format(0, 8000, 8) + data(100)),
         "The wave file %1 cannot be used: its format chunk gives 0 channels, 8000 samples a "
         "second and 8 bits."},
        {"no rate", riff(format(1, 0, 16) + data(100)),
         "The wave file %1 cannot be used: its format chunk gives 1 channels, 0 samples a second "
         "and 16 bits."},
        {"a format chunk cut short", riff(chunk("fmt ", le16(1) + le16(1)) + data(100)),
         "The wave file %1 cannot be used: its format chunk is cut short."},
        {"a chunk that runs past the end", riff(chunk("LIST", "ab", 4000000000u)),
         "The wave file %1 cannot be used: it has no format chunk."},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = write(qPrintable(QString("w%1.wav").arg(n++)), c.bytes);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString expected = c.refusal.isEmpty() ? QString() : c.refusal.arg(name);
        EXPECT_EQ(waveFileRefusal(file).toStdString(), expected.toStdString()) << c.what;
        EXPECT_EQ(file.pos(), 0) << c.what;
    }
}

TEST_F(WaveFiles, TheMixerRefusesAWaveTooLargeOnceConvertedUnread) {
    SdlWaveDevice device;
    ASSERT_EQ(device.failure(), "");
    const QString name = write("long.wav", riff(format(1, 8000, 8) + data(60 * 1024 * 1024)));
    QString error;
    EXPECT_EQ(device.openWave(name, &error), 0);
    EXPECT_TRUE(error.startsWith("The wave file " + name + " is too large for a sound effect"))
        << error.toStdString();
    // A short wave of the same kind still opens.
    const QString small = write("small.wav", riff(format(1, 8000, 8) + chunk("data", "abcd")));
    EXPECT_GT(device.openWave(small, &error), 0) << error.toStdString();
}

// Opening a pipe waits for a writer: the device must refuse it unopened.
TEST_F(WaveFiles, APipeOrAFolderIsRefusedUnopened) {
    const QString fifo = dir.filePath("pipe.wav");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SdlWaveDevice device;
    QString error;
    auto opened = std::async(std::launch::async, [&] { return device.openWave(fifo, &error); });
    if (opened.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Let the blocked open through so that the test can end.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        opened.wait();
        FAIL() << "opening the pipe blocked";
    }
    EXPECT_EQ(opened.get(), 0);
    EXPECT_EQ(error, "The wave file " + fifo + " is not a regular file.");

    EXPECT_EQ(device.openWave(dir.path(), &error), 0);
    EXPECT_EQ(error, "The wave file " + dir.path() + " is not a regular file.");
    // A missing file is no kind at all: opening it says so.
    EXPECT_EQ(waveFileKindRefusal(dir.filePath("missing.wav")), "");
    EXPECT_EQ(waveFileKindRefusal(write("tone.wav", toneWave(440, 20))), "");
}
