// Wave files judged by their headers before they are read, and files that
// are no files at all.
#include "platform/sdl_wave_device.h"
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

// Wave headers store numbers with the low byte first, whatever the host's order: 0x0102 becomes 02
// 01.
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
// Takes the declared size apart from the body, so that a header can claim more than follows it. No
// pad byte is added here.
QByteArray chunk(const char* id, const QByteArray& body, quint32 declared) {
    return QByteArray(id) + le32(declared) + body;
}
// An odd body gets one pad byte that the declared size leaves out: "abc" declares 3 and takes 12
// bytes with its 8-byte header.
QByteArray chunk(const char* id, const QByteArray& body) {
    return chunk(id, body, quint32(body.size())) + QByteArray(body.size() % 2, '\0');
}
QByteArray format(quint16 channels, quint32 rate, quint16 bits) {
    // Bytes of one sample across the channels: 2 channels of 4 bits make 1, 2 of 16 bits make 4.
    const quint16 block = quint16(channels * bits / 8);
    // The leading 1 is the tag for plain PCM samples.
    return chunk("fmt ", le16(1) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) +
                             le16(bits));
}
// A data chunk of `bytes` bytes of silence.
QByteArray data(int bytes) {
    return chunk("data", QByteArray(bytes, '\x80'));
}
QByteArray riff(const QByteArray& chunks) {
    // The size counts the 4 bytes of "WAVE" and the chunks, not the 8 bytes in front of them.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
// Empty chunks of no meaning.
QByteArray junk(int count) {
    return chunk("JUNK", {}).repeated(count);
}

class WaveFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one. The file is closed, and so fully written, before the caller uses the path.
    QString write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WaveFiles, AWaveIsJudgedByItsChunkHeaders) {
    constexpr int MB = 1024 * 1024;
    // 8-bit mono at 100 Hz grows 1764 times at 44.1 kHz 16-bit stereo: the
    // cap of 64 MB lies between 38043 and 38044 bytes of it.
    const QByteArray slow = format(1, 100, 8);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString refusal; // "%1" stands for the file's name
    };
    // Filled in two steps: arg("%1", "1764") replaces both places at once and leaves a new %1
    // behind, which the loop replaces with the file's name.
    const QString tooLarge = "The wave file %1 is too large for a sound effect: converted for "
                             "playing it would take %2 MB (at most 64 MB).";
    // A LIST chunk that claims 4000000000 bytes just ends the search, so the missing format chunk
    // is what gets reported; a data chunk past the end is told with both sizes.
    const QString broken = "The wave file %1 cannot be used: %2.";
    // Growth is the rate ratio times the frame size ratio. 100 Hz 8-bit mono gives 441 x 4 = 1764;
    // 11025 Hz 4-bit stereo has 1-byte frames and gives 4 x 4 = 16, so 5 MB become 80. The case
    // just over the cap comes to 38044 x 1764 = 67109616 bytes, 752 too many, and still shows as
    // 64 MB. The chunk limit counts the format and data chunks: 254 empty ones and these two make
    // 256 and pass, 255 make 257.
    const std::vector<Case> cases{
        {"a megabyte at 100 Hz", riff(slow + data(MB)), tooLarge.arg("%1", "1764")},
        {"just under the cap", riff(slow + data(38043)), ""},
        {"just over the cap", riff(slow + data(38044)), tooLarge.arg("%1", "64")},
        {"a megabyte in the mixer's own format", riff(format(2, 44100, 16) + data(MB)), ""},
        {"4-bit stereo at 11 kHz", riff(format(2, 11025, 4) + data(5 * MB)),
         tooLarge.arg("%1", "80")},
        {"other chunks first, one of odd length",
         riff(chunk("LIST", "abc") + slow + chunk("fact", le32(0)) + data(MB)),
         tooLarge.arg("%1", "1764")},
        {"no format chunk", riff(data(100)), broken.arg("%1", "it has no format chunk")},
        {"no data chunk", riff(slow), broken.arg("%1", "it has no data chunk")},
        {"no channels", riff(format(0, 8000, 8) + data(100)),
         broken.arg("%1", "its format chunk gives 0 channels, 8000 samples a second and 8 bits")},
        {"no rate", riff(format(1, 0, 16) + data(100)),
         broken.arg("%1", "its format chunk gives 1 channels, 0 samples a second and 16 bits")},
        {"a format chunk cut short", riff(chunk("fmt ", le16(1) + le16(1)) + data(100)),
         broken.arg("%1", "its format chunk is cut short")},
        {"a chunk that runs past the end", riff(chunk("LIST", "ab", 4000000000u)),
         broken.arg("%1", "it has no format chunk")},
        {"a kilobyte that claims 4 GB of sound",
         riff(slow + chunk("data", QByteArray(1000, '\x80'), 4000000000u)),
         broken.arg("%1", "its data chunk runs past the file's end (it claims 4000000000 "
                          "bytes; 1000 follow its header)")},
        {"a data chunk one byte short", riff(slow + chunk("data", QByteArray(16, '\x80'), 17)),
         broken.arg("%1", "its data chunk runs past the file's end (it claims 17 bytes; 16 "
                          "follow its header)")},
        {"empty chunks up to the limit", riff(junk(MaxWaveChunks - 2) + slow + data(100)), ""},
        {"one empty chunk more", riff(junk(MaxWaveChunks - 1) + slow + data(100)),
         broken.arg("%1", "it has over 256 chunks before its format and data chunks")},
        {"no RIFF header", "RIFX" + riff(slow + data(100)).mid(4), "This is not a WAVE file: %1"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = write(qPrintable(QString("w%1.wav").arg(n++)), c.bytes);
        const QString expected = c.refusal.isEmpty() ? QString() : c.refusal.arg(name);
        const WaveFileBytes read = readWaveFile(name);
        EXPECT_EQ(read.refusal.toStdString(), expected.toStdString()) << c.what;
        // An accepted wave comes back as the whole file, headers included; a refused one comes
        // back with no bytes.
        EXPECT_EQ(read.bytes, read.ok() ? c.bytes : QByteArray()) << c.what;
    }
}

// A 61 MB file of eight million empty chunks before its format and data
// chunks, and a kilobyte that claims 4 GB of sound: each is refused with
// what is wrong with it, the first without walking its chunks.
TEST_F(WaveFiles, TheMixerRefusesBrokenChunksWithTheirReason) {
    SdlWaveDevice device;
    // Stops here when there is no audio output, so that the refusals below are about the files.
    ASSERT_EQ(device.failure(), "");
    const QString empty = write("empty.wav", riff(junk(8000000) + format(1, 8000, 8) + data(100)));
    const QString claims =
        write("claims.wav",
              riff(format(1, 8000, 8) + chunk("data", QByteArray(1000, '\0'), 4000000000u)));
    QString error;
    // A handle of 0 means refused, with the reason in error, which the next refusal overwrites.
    EXPECT_EQ(device.openWave(empty, &error), 0);
    EXPECT_EQ(error, "The wave file " + empty +
                         " cannot be used: it has over 256 chunks before its format and data "
                         "chunks.");
    EXPECT_EQ(device.openWave(claims, &error), 0);
    EXPECT_EQ(error, "The wave file " + claims +
                         " cannot be used: its data chunk runs past the file's end (it claims "
                         "4000000000 bytes; 1000 follow its header).");
}

TEST_F(WaveFiles, TheMixerRefusesAWaveTooLargeOnceConverted) {
    SdlWaveDevice device;
    ASSERT_EQ(device.failure(), "");
    // 1 MB on disk, but 1764 MB once converted: the size of the file alone would not give it away.
    const QString name = write("long.wav", riff(format(1, 100, 8) + data(1024 * 1024)));
    QString error;
    EXPECT_EQ(device.openWave(name, &error), 0);
    EXPECT_TRUE(error.startsWith("The wave file " + name + " is too large for a sound effect"))
        << error.toStdString();
    // A short wave of the same kind still opens.
    const QString small = write("small.wav", riff(format(1, 8000, 8) + chunk("data", "abcd")));
    // Four samples at 8000 Hz convert to less than a hundred bytes, far below the cap.
    EXPECT_GT(device.openWave(small, &error), 0) << error.toStdString();
}

// Opening a pipe waits for a writer: the device must refuse it unopened.
TEST_F(WaveFiles, APipeOrAFolderIsRefusedUnopened) {
    const QString fifo = dir.filePath("pipe.wav");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SdlWaveDevice device;
    QString error;
    // Runs on a thread of its own so that an open that blocks can be timed out here instead of
    // hanging the test.
    auto opened = std::async(std::launch::async, [&] { return device.openWave(fifo, &error); });
    if (opened.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Let the blocked open through so that the test can end.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails instead of waiting when nobody has the pipe open
        // for reading, hence the check.
        if (writer >= 0)
            ::close(writer);
        // The task uses device, fifo and error by reference, so it has to end before FAIL returns
        // from the test.
        opened.wait();
        FAIL() << "opening the pipe blocked";
    }
    // get() also makes the other thread's write to error visible before it is compared below.
    EXPECT_EQ(opened.get(), 0);
    EXPECT_EQ(error, "The wave file " + fifo + " is not a regular file.");

    // A folder exists and gets the same refusal as the pipe, while a path with nothing behind it
    // gets the message for a failed open.
    EXPECT_EQ(device.openWave(dir.path(), &error), 0);
    EXPECT_EQ(error, "The wave file " + dir.path() + " is not a regular file.");
    const QString missing = dir.filePath("missing.wav");
    EXPECT_EQ(device.openWave(missing, &error), 0);
    EXPECT_EQ(error, "Failed to open wave file " + missing);
}
