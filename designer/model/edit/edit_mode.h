#pragma once

#include <QString>

// The editing modes of every canvas (the design view's tools and the
// freehand tools of all three views), with the numbers the program has always
// used for them (22 has no meaning).
enum class EditMode : int {
    emSelect = 1,
    emMoveStart = 2,
    emMove = 3,
    emDragTrack = 4,
    emInsertTrack = 5,
    emDragPart = 6,
    emRotateStart = 7,
    emRotate = 8,
    emCopyTrack = 9,
    emSplitTrack = 10,
    emJoinTrackStart = 11,
    emJoinTrack = 12,
    emPopup = 13,
    emStartMovePoint = 20,
    emMovePoint = 21,
    emDragShape = 23,
    emStartPolyline = 24,
    emStartPolygon = 25,
    emNextPoint = 26,
    emText = 27,
    emStartRectangle = 28,
    emRectangle = 29,
    emStartRectangleFill = 30,
    emRectangleFill = 31,
    emStartMeasurement = 32,
    emMeasurement = 33,
};

// The freehand tools' own modes (Select they share with the design view's).
constexpr bool IsFreehandMode(EditMode mode) {
    return mode >= EditMode::emStartMovePoint && mode <= EditMode::emMeasurement;
}

// The cursor a mode shows. The two program cursors are the mover (-30) and
// the track drag (-31); the others are the platform's.
enum class ModeCursor {
    Unchanged,
    Default,
    Mover,     // program cursor -30
    DragTrack, // program cursor -31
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
