#include "ui/sim/side_placement.h"

#include <algorithm>

namespace {

// The start of two lengths laid end to end and centred in [start, start + room).
int centred(int start, int room, int total) {
    return start + (room - total) / 2;
}

} // namespace

SidePlacement placeBeside(const QRect& main, const QSize& sim, const QRect& screen, int gap) {
    const int wide = main.width() + gap + sim.width();
    if (wide <= screen.width()) {
        const int left = centred(screen.left(), screen.width(), wide);
        const int lowest = std::max(screen.top(), screen.bottom() + 1 - sim.height());
        const int simTop = std::clamp(main.top(), screen.top(), lowest);
        return {{left, main.top()}, {left + main.width() + gap, simTop}};
    }
    const int tall = main.height() + gap + sim.height();
    if (tall <= screen.height()) {
        const int top = centred(screen.top(), screen.height(), tall);
        return {{main.left(), top}, {main.left(), top + main.height() + gap}};
    }
    // Overlapping: the main window at the right edge, the track at the left.
    const int mainLeft = std::max(screen.left(), screen.right() + 1 - main.width());
    return {{mainLeft, main.top()}, {screen.left(), main.top()}};
}
