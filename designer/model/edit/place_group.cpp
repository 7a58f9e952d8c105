#include "model/edit/place_group.h"

#include "model/edit/edit_controller.h"

void PlaceGroup::Press(const MouseEvent& e) {
    if (e.Button != mbLeft)
        return;
    switch (Edit.Mode()) {
    case emInsertTrack:
        Edit.InsertTrackAt(e.X, e.Y);
        break;
    case emCopyTrack:
        Edit.CopyTrackAt(e.X, e.Y);
        break;
    case emSplitTrack:
        Edit.SplitTrackAt(e.X, e.Y);
        break;
    default:
        break;
    }
}
