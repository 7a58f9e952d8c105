#pragma once

#include <QImage>
#include <QString>

// Reads the template picture drawn under a circuit. Returns the message to
// show, in `language`, or an empty text when `picture` holds the picture.
// A picture too large to show is refused from its size alone, before any
// of it is decoded.
QString ReadTemplatePicture(const QString& path, int language, QImage& picture);
