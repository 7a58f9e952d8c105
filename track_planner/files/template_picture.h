#pragma once

#include <QImage>
#include <QString>

// Reads the template picture drawn under a circuit. Returns the message to
// show, in `language`, or an empty text when `picture` holds the picture.
// A file larger than TemplateFileLimit() is refused unread, and a picture
// too large to show from its size alone, before any of it is decoded.
QString ReadTemplatePicture(const QString& path, int language, QImage& picture);
