#pragma once

#include <QColor>

// Colours that stay readable on a lane's colour: the lane colours are the
// user's, so the marks drawn on them adapt instead.

// How far apart two colours are in brightness (1 = the same, 21 = black on
// white), as the usual accessibility contrast ratio.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on the background.
QColor contrastingColour(const QColor& background);

// The text colour itself where it is readable on the background, else
// black or white.
QColor readableOn(const QColor& text, const QColor& background);
