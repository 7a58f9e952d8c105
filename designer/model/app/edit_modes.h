#pragma once

// The editing modes of every canvas, each with a fixed number: the design
// view's tools 1 to 13 and the freehand tools of all three views 20 to 33
// (22 is unused).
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
constexpr bool IsFreehandToolMode(EditMode mode) {
    return mode >= EditMode::emStartMovePoint && mode <= EditMode::emMeasurement;
}
