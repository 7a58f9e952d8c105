/*
 * Maps each editing mode to what the window shows for it: the status word, the help text, the
 * cursor and the set of canvases that cursor applies to. ModeInfoOf is a plain lookup without
 * state; it builds a fresh ModeInfo through row or drawing, and a few drag modes then add mouse
 * capture settings. EditController::SetEditMode uses the result to set the status texts and hands
 * it to the host for the cursors.
 */
#include "model/edit/edit_mode.h"

namespace {

// Sets Known, which marks the entry as a real mode; SetEditMode stops early without it. The
// capture fields are not touched, so they keep the defaults of ModeInfo unless the caller changes
// them. Word and help are read as Latin-1, so the literals should stay within that character set.
ModeInfo row(const char* word, const char* help, ModeCursor cursor, unsigned canvases) {
    ModeInfo info;
    info.Known = true;
    info.Word = QString::fromLatin1(word);
    info.Help = QString::fromLatin1(help);
    info.Cursor = cursor;
    info.Canvases = canvases;
    return info;
}

// The freehand tools that add points or corners all show the cross.
ModeInfo drawing(const char* word, const char* help) {
    // mcCurrentCanvas rather than a fixed canvas, since these tools are not tied to the design
    // canvas.
    return row(word, help, ModeCursor::Cross, mcCurrentCanvas);
}

const char* const kPolylineHelp =
    "Left click to add a point to the polyline, right click to stop finish the shape";

} // namespace

ModeInfo ModeInfoOf(EditMode mode) {
    switch (mode) {
    case EditMode::emSelect:
        // The canvases are flags joined by or. Selecting names all four, so going back to this
        // mode resets the cursor on each canvas that another mode may have changed.
        return row(
            "Select", "Click the left mouse button on an item to select or drag the item around",
            ModeCursor::Default, mcTrackCanvas | mcPartSelector | mcRoomCanvas | mcDefineCanvas);
    case EditMode::emMoveStart:
        return row("Move Start",
                   "Click and hold the left mouse button to change the offset or click right "
                   "mouse button to stop moving",
                   ModeCursor::Mover, mcTrackCanvas | mcRoomCanvas);
    case EditMode::emMove:
        return row("Move",
                   "Hold the left mouse button to change the offset or click right mouse button "
                   "to stop moving",
                   ModeCursor::Mover, mcTrackCanvas | mcRoomCanvas);
    // A drag of a track asks for the current mouse capture to be released and then taken by the
    // design canvas, so both fields are set on top of the plain row.
    case EditMode::emDragTrack: {
        ModeInfo info = row("Drag Track",
                            "Move the mouse while holding the left mouse button to move the track",
                            ModeCursor::DragTrack, mcTrackCanvas);
        info.ReleaseCapture = true;
        info.CaptureTo = mcTrackCanvas;
        return info;
    }
    case EditMode::emInsertTrack:
        return row("Insert Track", "Left click on the spot where to insert the new track",
                   ModeCursor::Cross, mcTrackCanvas);
    // Starts in the part selector and ends on the design canvas, so both get the cursor. The
    // capture is released but no new owner is named, unlike in the track drag.
    case EditMode::emDragPart: {
        ModeInfo info = row("Drag Part",
                            "Move the mouse pointer onto the place where to add this track section",
                            ModeCursor::DragPart, mcPartSelector | mcTrackCanvas);
        info.ReleaseCapture = true;
        return info;
    }
    case EditMode::emRotateStart:
        return row("Rotate Start", "Click and hold the left mouse button to start rotating",
                   ModeCursor::SizeNS, mcTrackCanvas);
    // Has the same cursor and canvas as Rotate Start, so the pointer does not change when the
    // rotation begins; only the texts do.
    case EditMode::emRotate:
        return row("Rotate", "Move the mouse up and down to rotate the selected track",
                   ModeCursor::SizeNS, mcTrackCanvas);
    case EditMode::emCopyTrack:
        return row("Copy Track",
                   "Left click on the spot where to insert the copy of the selected track",
                   ModeCursor::Cross, mcTrackCanvas);
    case EditMode::emSplitTrack:
        return row("Split Track",
                   "Left click on the spot where to insert the split part of the selected track",
                   ModeCursor::Cross, mcTrackCanvas);
    case EditMode::emJoinTrackStart:
        return row("Join Track Start",
                   "Drag the track onto the first or last track section of a track you want join "
                   "it with",
                   ModeCursor::HandPoint, mcTrackCanvas);
    case EditMode::emJoinTrack:
        return row("Join Track",
                   "Drop the track onto the first or last track section of a track you want join "
                   "it with",
                   ModeCursor::HandPoint, mcTrackCanvas);
    // Still a known mode: the word is shown with an empty help text, while the cursor stays as it
    // was and no canvas is named.
    case EditMode::emPopup:
        return row("Popup", "", ModeCursor::Unchanged, 0);
    case EditMode::emStartMovePoint:
        return row("Start Move Point",
                   "Click and hold the left mouse button to move a freehand point",
                   ModeCursor::DragPart, mcCurrentCanvas);
    case EditMode::emMovePoint:
        return row("Move Point", "Drag the point to his new position", ModeCursor::DragPart,
                   mcCurrentCanvas);
    // The freehand counterpart of the track drag: the same cursor and capture steps, but for
    // whichever canvas is current.
    case EditMode::emDragShape: {
        ModeInfo info = row("Drag Shape", "Drag the shape to his new position",
                            ModeCursor::DragTrack, mcCurrentCanvas);
        info.ReleaseCapture = true;
        info.CaptureTo = mcCurrentCanvas;
        return info;
    }
    case EditMode::emStartPolyline:
        return drawing("Start Polyline", kPolylineHelp);
    case EditMode::emStartPolygon:
        return drawing("Start Polygon",
                       "Left click to add a point to the polygon, right click to stop finish the "
                       "shape");
    // Shared by polylines and polygons once drawing is under way, which is why its help speaks of
    // a shape in general.
    case EditMode::emNextPoint:
        return drawing("Next Point",
                       "Left click to add a point to the shape, right click to stop finish the "
                       "shape");
    case EditMode::emText:
        return drawing("Text", "Left click onto the position you want to add a text");
    // Rectangles and measurements take two modes each, one waiting for the first click and one for
    // the second, so that the help text can follow the step.
    case EditMode::emStartRectangle:
        return drawing("Start Rectangle", "Left click onto the first corner");
    case EditMode::emRectangle:
        return drawing("Rectangle", "Left click onto the second corner");
    case EditMode::emStartRectangleFill:
        return drawing("Start Rectangle Fill", "Left click onto the first corner");
    case EditMode::emRectangleFill:
        return drawing("Rectangle Fill", "Left click onto the second corner");
    case EditMode::emStartMeasurement:
        return drawing("Start Measurement", "Left click onto the first point");
    case EditMode::emMeasurement:
        return drawing("Measurement", "Left click to measure again or right click to stop");
    // A mode without a row gets a ModeInfo that did not pass through row, so Known is not set
    // here. A new mode needs its own case, or SetEditMode will leave its status texts empty and
    // its cursor unchanged.
    default:
        return ModeInfo{};
    }
}
