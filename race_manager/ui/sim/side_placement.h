#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window as the simulated track must leave it readable: its frame
// (title bar included), where its lane rows begin under the menu and tool
// bars, and where its lap and time columns begin. All in screen coordinates.
struct MainWindowParts {
    QRect frame;
    int lanesTop = 0;       // first row under the tool bar
    int lapColumnsLeft = 0; // first column right of the lane numbers and names

    // The parts the simulated track may never cover: the title, menu and
    // tool bars, and the lap and time columns.
    QRect bars() const;
    QRect lapColumns() const;
};

// Where the simulated track goes beside the main window: side by side when
// the screen is wide enough (the pair centred, the main window moving over
// to make room), else one above the other. Else the main window moves to the
// screen's right edge and the track lies over its lane numbers and names,
// under its tool bar: as far left as needed to keep clear of the lap and
// time columns, partly off the screen's left edge when it must be (its title
// bar still shows, so it can be moved), and with the main window raised as
// far as needed for the track to fit above the screen's bottom. Sizes are of
// whole windows, frames included.
struct SidePlacement {
    QPoint main; // the main window's new top left
    QPoint sim;  // the simulated track's top left
};
SidePlacement placeBeside(const MainWindowParts& main, const QSize& sim, const QRect& screen,
                          int gap = 8);
