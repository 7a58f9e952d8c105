#include "files/template_picture.h"

#include "file_test_support.h"
#include "texts/own_texts.h"
#include "texts/text_table.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString picturePath(const QString& name) {
    return QStringLiteral(FIXTURES_DIR "/pictures/") + name;
}

// A bitmap of 8 bits a pixel whose pixels take no room on disk (a sparse
// file of the right length).
bool writeSparseBitmap(const QString& path, qint32 width, qint32 height) {
    const qint32 rowBytes = (width * 8 + 31) / 32 * 4;
    const qint32 offset = 14 + 40 + 256 * 4;
    QByteArray header("BM");
    auto put = [&header](qint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += char((value >> (8 * i)) & 0xff);
    };
    put(offset + qint64(rowBytes) * height, 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(8, 2);
    header += QByteArray(4 * 6, '\0'); // no compression, sizes, colours
    header += QByteArray(256 * 4, '\0');
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(header) == header.size() &&
           f.resize(offset + qint64(rowBytes) * height);
}

} // namespace

// Each kind of bitmap header reads at its own size. A picture whose image
// would pass the reader's limit, in the format it decodes to, is refused as
// too large; a bitmap cut short, a pipe and a folder are refused as
// unreadable before anything waits on them. A refusal leaves the picture as
// it was.
TEST(TemplatePicture, ReadsEachHeaderAndRefusesWhatCannotBeShown) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe.BMP"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The reader decodes 8 bits a pixel at four bytes a pixel: 144 MB.
    const QString eightBits = folder.filePath(QStringLiteral("eight_bits.BMP"));
    ASSERT_TRUE(writeSparseBitmap(eightBits, 3000, 12000));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(128);

    enum Outcome { Read, TooLarge, Unreadable };
    struct Case {
        QString path;
        Outcome outcome;
        QSize size; // read, or refused as too large
    };
    const Case cases[] = {
        {picturePath("small.BMP"), Read, {3, 2}},
        {picturePath("top_down.BMP"), Read, {2, 2}},
        {picturePath("oldest_header.BMP"), Read, {2, 2}},
        {picturePath("too_large.BMP"), TooLarge, {40000, 30000}},
        // 16 bits a channel: eight bytes a pixel, 200 MB.
        {picturePath("deep_colour.png"), TooLarge, {5000, 5000}},
        {eightBits, TooLarge, {3000, 12000}},
        // A row of 65535 bits a pixel times the height passes any integer.
        {picturePath("overflowing_header.BMP"), TooLarge, {7680000, 402653440}},
        {picturePath("truncated.BMP"), Unreadable, {}},
        // A JPEG header broken off: the reader tells no size and leaves its
        // format unset (fresh heap memory, which the address sanitizer fills
        // with 0xbe).
        {picturePath("damaged.jpg"), Unreadable, {}},
        {pipe, Unreadable, {}},
        {folder.path(), Unreadable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QImage picture(1, 1, QImage::Format_RGB32);
        const QString error = ReadTemplatePicture(c.path, LangEnglish, picture);
        const QString shown = QDir::toNativeSeparators(c.path);
        switch (c.outcome) {
        case Read:
            EXPECT_EQ(error, QString());
            EXPECT_EQ(picture.size(), c.size);
            continue;
        case TooLarge:
            EXPECT_EQ(error, QStringLiteral("The template picture \"%1\" is too large to show "
                                            "(%2 x %3 pixels); the circuit is shown without it.")
                                 .arg(shown)
                                 .arg(c.size.width())
                                 .arg(c.size.height()));
            break;
        case Unreadable:
            EXPECT_EQ(error, QStringLiteral("The template picture \"%1\" could not be read; "
                                            "the circuit is shown without it.")
                                 .arg(shown));
            break;
        }
        EXPECT_EQ(picture.size(), QSize(1, 1));
    }
    QImageReader::setAllocationLimit(limit);
}

// A file larger than any picture the reader decodes is refused from its
// size, before a byte of it is read.
TEST(TemplatePicture, AHugeFileIsRefusedUnread) {
    QTemporaryDir folder;
    const QString huge = folder.filePath(QStringLiteral("huge.BMP"));
    if (!makeHugeFile(huge))
        GTEST_SKIP() << "no sparse files here";
    QImage picture;
    const QString shown = QDir::toNativeSeparators(huge);
    EXPECT_EQ(ReadTemplatePicture(huge, LangSpanish, picture),
              QString::fromUtf8("La plantilla \"%1\" es demasiado grande (3221225472 bytes); el "
                                "circuito se muestra sin ella.")
                  .arg(shown));
    EXPECT_TRUE(picture.isNull());
}
