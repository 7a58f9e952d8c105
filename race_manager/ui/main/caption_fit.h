#pragma once

#include <QString>

#include <vector>

class QFontMetrics;

// Captions of a bar that must fit its window: the short ones keep their
// width and the long ones share what is left, shortened with an ellipsis.

// The widest a caption may stay so that captions of these widths, side by
// side, take at most `available` pixels (INT_MAX when all of them fit).
int captionCap(std::vector<int> widths, int available);

// The caption's width as shown ("&" marks the accelerator and takes no room).
int captionWidth(const QString& text, const QFontMetrics& metrics);

// The caption cut to at most maxWidth pixels, keeping its accelerator.
QString elideCaption(const QString& text, const QFontMetrics& metrics, int maxWidth);
