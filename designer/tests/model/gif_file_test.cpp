/*
 * Writes pictures with SaveToFileSingle and reads them back with giflib itself, so the writer is
 * checked by an independent decoder. Generated pictures with a known number of colours cover the
 * palette sizes up to 256, the refusal of one colour more, and a path that cannot be created.
 */
#include "platform/gif_file.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <gtest/gtest.h>

namespace {

// Reads a GIF file back with giflib: the first image as RGB colours.
QImage readGif(const QString& path, int* imageCount) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    // On failure the result is a null image and imageCount keeps the caller's value, which is why
    // callers start it at 0.
    if (!gif)
        return QImage();
    QImage out;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        *imageCount = gif->ImageCount;
        const SavedImage& image = gif->SavedImages[0];
        // An image's own colour table takes precedence over the one shared by the whole file.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const int w = image.ImageDesc.Width;
        const int h = image.ImageDesc.Height;
        out = QImage(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * w + x]];
                out.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    // Reached whether or not the decoding worked, so an opened file is closed in both cases.
    DGifCloseFile(gif, &error);
    return out;
}

// A picture of n distinct colours in a pattern that LZW cannot shorten much.
QImage picture(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Stepping by 7 visits all n values as long as n is not a multiple of 7 and the
            // picture has at least n pixels. Splitting k over red and green keeps 0 and 256 apart.
            const int k = (y * width + x) * 7 % colours;
            image.setPixel(x, y, qRgb(k & 0xFF, k >> 8, (k * 37) & 0xFF));
        }
    return image;
}

} // namespace

TEST(GifFileTest, WritesOneImageThatReadsBackPixelForPixel) {
    QTemporaryDir dir;
    // One colour (the smallest palette), a few, and the full 256.
    for (int colours : {1, 5, 256}) {
        const QImage image = picture(123, 45, colours);
        const QString path = dir.filePath(QString("shot%1.gif").arg(colours));
        ASSERT_EQ(SaveToFileSingle(image, path), GIF_WRITTEN) << colours;
        int count = 0;
        const QImage back = readGif(path, &count);
        EXPECT_EQ(count, 1);
        ASSERT_EQ(back.size(), image.size()) << colours;
        EXPECT_EQ(back, image.convertToFormat(QImage::Format_RGB32)) << colours;
    }
}

TEST(GifFileTest, MoreThan256ColoursIsRefusedAndWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("screen.gif");
    EXPECT_EQ(SaveToFileSingle(picture(40, 40, 257), path), GIF_TOO_MANY_COLOURS);
    // The colours must be counted before the file is created, or an empty file would be left
    // behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(GifFileTest, FileThatCannotBeWrittenGivesItsOwnCode) {
    QTemporaryDir dir;
    // Creates a plain file, which the next path then uses as a folder, so creating the GIF fails
    // whatever the user's rights are.
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    EXPECT_EQ(SaveToFileSingle(picture(4, 4, 2), dir.filePath("file/screen.gif")),
              GIF_CANNOT_CREATE);
}
