#pragma once

#include <QString>

class QImage;

// Reasons a GIF file could not be written (0: written).
enum GifWriteError {
    GIF_WRITTEN = 0,
    GIF_CANNOT_CREATE = 1,    // the file could not be written
    GIF_TOO_MANY_COLOURS = 4, // more than 256 colours in the picture
    GIF_ENCODING_FAILED = 5,  // the encoder gave up
};

// Writes the picture as a GIF file holding that one image, its colours
// exactly (a GIF palette holds at most 256). The file is replaced only when
// the whole picture was encoded and written. Returns a GifWriteError; with
// GIF_CANNOT_CREATE, reason (when given) receives the system's reason.
[[nodiscard]] int SaveToFileSingle(const QImage& picture, const QString& path,
                                   QString* reason = nullptr);
