#pragma once

#include <QImage>
#include <QString>

// What a refused picture leaves on screen, as its message tells: no
// template, or the one shown before.
enum class TemplateLeft { None, Previous };

// Reads the template picture drawn under a circuit. Returns the message to
// show, in `language`, or an empty text when `picture` holds the picture
// (a refusal leaves it as it was).
// A file larger than TemplateFileLimit() is refused unread, and a picture
// too large to show from its size alone, before any of it is decoded.
QString ReadTemplatePicture(const QString& path, int language, QImage& picture,
                            TemplateLeft left = TemplateLeft::None);
