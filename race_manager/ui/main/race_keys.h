#pragma once

#include <Qt>

// The keys of a running race: Space pauses, '1'..'8' give a lane a lap by
// hand, F1..F8 reset a lane. They work whichever of the program's own
// windows (main window, simulated track, start lights) has the focus.
inline bool isRaceKey(int key) {
    return key == Qt::Key_Space || (key >= Qt::Key_1 && key <= Qt::Key_8) ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F8);
}
