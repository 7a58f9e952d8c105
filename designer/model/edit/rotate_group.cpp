/*
 * Turns the selected track with the pointer: a left press in emRotateStart switches to emRotate,
 * each move sets the angle from the pointer's height, and the release returns to emSelect and
 * finishes the edit.
 */
#include "model/edit/rotate_group.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/numeric.h"

int RotationHeading(double abovePixels) {
    // 10 pixels above give 760, which is kept; 2 pixels above give 728, which snaps to 720.
    const int q = truncInt(abovePixels * 4 + 720);
    if (q < 12 || q >= 1428)
        return 0;
    if (q >= 708 && q <= 732)
        return 720;
    if (q >= 348 && q <= 372)
        return 360;
    if (q >= 1068 && q <= 1092)
        return 1080;
    return q;
}

EditResult RotateGroup::Press(const MouseEvent& e) {
    if (e.Button != mbLeft || Edit.Mode() != EditMode::emRotateStart)
        return {};
    Edit.SetEditMode(EditMode::emRotate);
    Edit.App.RedrawActivePanelOutline();
    return {};
}

EditResult RotateGroup::Move(const MouseEvent& e) {
    if (Edit.Mode() != EditMode::emRotate)
        return {};
    const T_TRACK* head = Edit.DragHead();
    if (!head)
        return {};
    const C_PLANDOR& view = Edit.View();
    // Pixel y grows downwards, so this difference is positive while the pointer is above the
    // start.
    Edit.Design().SetTrackAngle(view.SelectedTrack,
                                RotationHeading(double(view.ScreenY(head->Y)) - e.Y));
    Edit.App.RedrawActivePanelOutline();
    return {};
}

EditResult RotateGroup::Release(const MouseEvent&) {
    if (Edit.Mode() != EditMode::emRotate)
        return {};
    Edit.SetEditMode(EditMode::emSelect);
    Edit.FinishEdit();
    return {};
}
