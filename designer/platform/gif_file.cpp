/*
 * Turns a picture into a GIF in memory and hands the finished bytes to saveFileSafely. toIndexed
 * builds the palette and one index per pixel, encode passes both to giflib, and appendToBuffer
 * collects the output. Nothing is written to the path unless both steps succeed.
 */
#include "platform/gif_file.h"

#include "common/safe_save.h"

#include <QByteArray>
#include <QHash>
#include <QImage>

#include <gif_lib.h>

#include <vector>

namespace {

// UserData is the QByteArray given to EGifOpen. giflib takes a returned count smaller than the one
// asked for as a write error.
int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// Bits per pixel for a palette of n colours; GIF palettes hold 2^bits entries.
int paletteBits(int n) {
    // Five colours give 3 bits, a palette of 8; a single colour still gets 1 bit, a palette of 2.
    int bits = 1;
    while ((1 << bits) < n)
        ++bits;
    return bits;
}

struct Indexed {
    std::vector<QRgb> palette;
    std::vector<GifPixelType> pixels;
};

// The picture as palette indexes; false when it has more than 256 colours.
bool toIndexed(const QImage& rgb, Indexed& out) {
    QHash<QRgb, int> index;
    out.pixels.resize(size_t(rgb.width()) * size_t(rgb.height()));
    size_t k = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The top byte is dropped so that only red, green and blue tell colours apart.
            const QRgb c = line[x] & 0xFFFFFF;
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // The 257th colour ends the search, leaving out only partly filled.
                if (out.palette.size() == 256)
                    return false;
                it = index.insert(c, int(out.palette.size()));
                out.palette.push_back(c);
            }
            out.pixels[k++] = GifPixelType(it.value());
        }
    }
    return true;
}

bool encode(const QImage& rgb, const Indexed& picture, QByteArray& data) {
    int error = 0;
    GifFileType* gif = EGifOpen(&data, appendToBuffer, &error);
    if (!gif)
        return false;
    const int bits = paletteBits(int(picture.palette.size()));
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    bool ok = map != nullptr;
    if (ok) {
        for (int i = 0; i < map->ColorCount; ++i) {
            // Entries past the last colour, there only to fill up the power of two, are black.
            const QRgb c = i < int(picture.palette.size()) ? picture.palette[size_t(i)] : 0;
            map->Colors[i] =
                GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        }
        ok = EGifPutScreenDesc(gif, rgb.width(), rgb.height(), bits, 0, map) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
        // giflib takes a writable line though it only reads it.
        std::vector<GifPixelType> line(size_t(rgb.width()));
        for (int y = 0; ok && y < rgb.height(); ++y) {
            const auto first = picture.pixels.begin() + ptrdiff_t(y) * rgb.width();
            std::copy(first, first + rgb.width(), line.begin());
            ok = EGifPutLine(gif, line.data(), rgb.width()) == GIF_OK;
        }
        // giflib made its own copy of the map when the screen was described, so this one can go
        // before the file is closed.
        GifFreeMapObject(map);
    }
    // Closing comes first in the condition so that it also happens after a failure: it frees gif.
    // It still writes to data, which must live until then.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

} // namespace

int SaveToFileSingle(const QImage& picture, const QString& path, QString* reason) {
    if (picture.isNull())
        return GIF_ENCODING_FAILED;
    // toIndexed reads each line as 32-bit QRgb values, which this format guarantees.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Indexed indexed;
    if (!toIndexed(rgb, indexed))
        return GIF_TOO_MANY_COLOURS;
    QByteArray data;
    if (!encode(rgb, indexed, data))
        return GIF_ENCODING_FAILED;
    const QString failure = saveFileSafely(path, data);
    if (!failure.isEmpty()) {
        if (reason)
            *reason = failure;
        return GIF_CANNOT_CREATE;
    }
    return GIF_WRITTEN;
}
