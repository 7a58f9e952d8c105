#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the simulated track goes beside the main window, so that it covers
// none of the lanes: side by side when the screen is wide enough (the pair
// centred, the main window moving over to make room), else one above the
// other, else at the screen's left edge with the main window at the right
// edge, where it covers the lane numbers and names rather than the lap and
// time columns. Rectangles and sizes are
// of whole windows, frames included.
struct SidePlacement {
    QPoint main; // the main window's new top left
    QPoint sim;  // the simulated track's top left
};
SidePlacement placeBeside(const QRect& main, const QSize& sim, const QRect& screen, int gap = 8);
