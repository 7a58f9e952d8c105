#include "ui/sim/side_placement.h"

#include <algorithm>

namespace {

// The start of two lengths laid end to end and centred in [start, start + room).
int centred(int start, int room, int total) {
    return start + (room - total) / 2;
}

// The main window moved to the screen's right edge, raised until the track
// fits under its tool bar where it can, and the track over its names.
SidePlacement overTheNames(const MainWindowParts& main, const QSize& sim, const QRect& screen) {
    const QRect& frame = main.frame;
    const int barsHeight = main.lanesTop - frame.top();
    const int namesWidth = main.lapColumnsLeft - frame.left();
    const int mainLeft = std::max(screen.left(), screen.right() + 1 - frame.width());
    const int highest = screen.bottom() + 1 - barsHeight - sim.height();
    const int mainTop = std::max(screen.top(), std::min(frame.top(), highest));
    const int simLeft = std::min(screen.left(), mainLeft + namesWidth - sim.width());
    return {{mainLeft, mainTop}, {simLeft, mainTop + barsHeight}};
}

} // namespace

QRect MainWindowParts::bars() const {
    return QRect(frame.topLeft(), QPoint(frame.right(), lanesTop - 1));
}

QRect MainWindowParts::lapColumns() const {
    return QRect(QPoint(lapColumnsLeft, frame.top()), frame.bottomRight());
}

SidePlacement placeBeside(const MainWindowParts& main, const QSize& sim, const QRect& screen,
                          int gap) {
    const QRect& frame = main.frame;
    const int wide = frame.width() + gap + sim.width();
    if (wide <= screen.width()) {
        const int left = centred(screen.left(), screen.width(), wide);
        const int lowest = std::max(screen.top(), screen.bottom() + 1 - sim.height());
        const int simTop = std::clamp(frame.top(), screen.top(), lowest);
        return {{left, frame.top()}, {left + frame.width() + gap, simTop}};
    }
    const int tall = frame.height() + gap + sim.height();
    if (tall <= screen.height()) {
        const int top = centred(screen.top(), screen.height(), tall);
        return {{frame.left(), top}, {frame.left(), top + frame.height() + gap}};
    }
    return overTheNames(main, sim, screen);
}
