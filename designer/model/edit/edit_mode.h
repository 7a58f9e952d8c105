#pragma once

#include "model/app/edit_modes.h"

#include <QString>

// The cursor a mode shows. The mover and the track drag are the designer's
// own cursors (ui/cursors.h); the others are the platform's.
enum class ModeCursor {
    Unchanged,
    Default,
    Mover,     // the designer's crMover
    DragTrack, // the designer's crDrag
    DragPart,  // the platform's drag cursor
    Cross,
    SizeNS,
    HandPoint,
};

// Which canvases take the mode's cursor.
enum ModeCanvas : unsigned {
    mcTrackCanvas = 1,
    mcPartSelector = 2,
    mcRoomCanvas = 4,
    mcDefineCanvas = 8,
    mcCurrentCanvas = 16, // the canvas of the active tab's view
};

// What SetEditMode shows and sets for a mode.
struct ModeInfo {
    bool Known = false; // false for numbers without a row (22)
    QString Word;       // status panel 0
    QString Help;       // status panel 3
    ModeCursor Cursor = ModeCursor::Unchanged;
    unsigned Canvases = 0;       // ModeCanvas bits
    bool ReleaseCapture = false; // the mouse capture is released first
    unsigned CaptureTo = 0;      // then captured to this canvas (ModeCanvas bit), or none
};

[[nodiscard]] ModeInfo ModeInfoOf(EditMode mode);
