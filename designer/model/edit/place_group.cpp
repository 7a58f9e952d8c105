/*
 * Passes the pixel of a left press to the controller's insert, copy or split, as the mode says,
 * and ignores other buttons.
 */
#include "model/edit/place_group.h"

#include "model/edit/edit_controller.h"

EditResult PlaceGroup::Press(const MouseEvent& e) {
    if (e.Button != mbLeft)
        return {};
    switch (Edit.Mode()) {
    case EditMode::emInsertTrack:
        return Edit.InsertTrackAt(e.X, e.Y);
    case EditMode::emCopyTrack:
        return Edit.CopyTrackAt(e.X, e.Y);
    case EditMode::emSplitTrack:
        return Edit.SplitTrackAt(e.X, e.Y);
    default:
        return {};
    }
}
