/*
 * Carries out the commands that change the design's tracks, and refuses those for which there is
 * no room or which a group forbids. Insert, copy and split turn a canvas pixel into a world
 * position and leave emSelect set even when refused. The others work on the selected track, most
 * of them on SelectFirst to SelectLast. A change ends with FinishEdit, or with a redraw, a
 * selector refresh and PushUndo.
 */
#include "model/app/a_appl.h"
#include "model/capacity_messages.h"
#include "model/edit/edit_controller.h"

#include <algorithm>

// The track commands: new, copied and split tracks at a click, and the
// commands on the selected range.

namespace {

// Appends copies (part, height, status) of sections first..last of `from`.
void appendCopies(T_TRACK& to, const T_TRACK& from, int first, int last) {
    // The range is cut to the sections that exist, so an empty source copies nothing.
    for (int i = std::max(first, 0); i <= last && i < from.SectionCount; ++i) {
        // Without a neighbour the section goes to the end, which keeps the order. If none can be
        // added, copying stops and the target keeps what it has.
        T_SECTION* s = to.InsertAfter(nullptr);
        if (!s)
            return;
        *s = from.Sections[i];
    }
}

void placeAt(T_TRACK& track, const T_POSE& pose) {
    track.X = pose.X;
    track.Y = pose.Y;
    track.Angle = pose.Heading;
}

} // namespace

EditResult EditController::InsertTrackAt(int x, int y) {
    C_PLANDOR& view = View();
    T_TRACK* track = Design().NewTrack();
    EditResult result;
    if (!track) {
        result = EditResult::Refused(TracksFullMessage());
    } else {
        view.SelectedTrack = track;
        view.SelectFirst = view.SelectLast = 0;
        track->X = view.WorldX(x);
        track->Y = view.WorldY(y);
        Host.UpdateToolButtons();
        FinishEdit();
    }
    SetEditMode(EditMode::emSelect);
    return result;
}

EditResult EditController::CopyTrackAt(int x, int y) {
    C_PLANDOR& view = View();
    const T_TRACK* source = view.SelectedTrack;
    // With no track selected none is made, and the command only returns to emSelect.
    T_TRACK* track = source ? Design().NewTrack() : nullptr;
    EditResult result;
    if (source && !track) {
        result = EditResult::Refused(TracksFullMessage());
    } else if (track) {
        appendCopies(*track, *source, view.SelectFirst, view.SelectLast);
        view.SelectedTrack = track;
        view.SelectFirst = 0;
        view.SelectLast = track->SectionCount - 1;
        track->X = view.WorldX(x);
        track->Y = view.WorldY(y);
        App.RedrawActivePanel();
        RefreshSelector();
        view.PushUndo();
    }
    SetEditMode(EditMode::emSelect);
    return result;
}

EditResult EditController::SplitTrackAt(int x, int y) {
    C_PLANDOR& view = View();
    T_TRACK* source = view.SelectedTrack;
    // Set before the early returns, so that each of them leaves the split tool.
    SetEditMode(EditMode::emSelect);
    if (!source)
        return {};
    const int f = view.SelectFirst;
    const int l = view.SelectLast;
    const int n = source->SectionCount;
    T_TRACK* split = Design().NewTrack();
    if (!split) {
        return EditResult::Refused(TracksFullMessage());
    }
    // Both poses are read while the source is whole; the moves and deletions below would change
    // them.
    const T_POSE startOfRange = source->StartPose(f);
    const T_POSE afterRange = source->StartPose(l + 1);
    appendCopies(*split, *source, f, l);
    // When the front is split off, the source's start moves to where the range ended, so the
    // remaining sections stay in place.
    if (f == 0 && l < n - 1)
        placeAt(*source, afterRange);
    // A range in the middle leaves three tracks: of 6 sections with 2..3 selected, the split gets
    // 2..3, the tail 4..5, and the source keeps 0..1.
    if (f > 0 && l < n - 1) {
        T_TRACK* tail = Design().NewTrack();
        if (!tail) {
            // The split copy goes again: the source keeps its sections.
            (void)Design().DeleteTrack(split); // split was just made in the design
            return EditResult::Refused(TracksFullMessage());
        }
        appendCopies(*tail, *source, l + 1, n - 1);
        (void)source->DeleteRange(l + 1, n - 1); // the range lies within the source
        // The sections behind the range were deleted first, so f and l still name the same
        // sections for the deletion that follows.
        placeAt(*tail, afterRange);
    }
    (void)source->DeleteRange(f, l); // the selection lies within the source
    split->X = view.WorldX(x);
    split->Y = view.WorldY(y);
    // The split moves to the click but keeps the heading its first section had in the source.
    split->Angle = startOfRange.Heading;
    view.SelectedTrack = split;
    view.SelectFirst = 0;
    view.SelectLast = split->SectionCount - 1;
    FinishEdit();
    return {};
}

void EditController::MirrorButtonClick() {
    C_PLANDOR& view = View();
    T_TRACK* track = view.SelectedTrack;
    if (!track)
        return;
    for (int i = view.SelectFirst; i <= view.SelectLast && i < track->SectionCount; ++i)
        if (i >= 0)
            FlipSection(&track->Sections[i]);
    // Mirrored sections are a change: quitting asks before they are lost.
    track->Changed = true;
    App.RedrawActivePanel();
    RefreshSelector();
    view.PushUndo();
}

void EditController::raise(int step) {
    C_PLANDOR& view = View();
    if (!view.SelectedTrack)
        return;
    // If AddHeight reports no change, the edit is not finished.
    if (view.SelectedTrack->AddHeight(view.SelectFirst, view.SelectLast, step))
        FinishEdit();
}

void EditController::RaiseTrackButtonClick() {
    raise(+1);
}

void EditController::LowerTrackButtonClick() {
    raise(-1);
}

void EditController::DeleteSectionButtonClick() {
    C_PLANDOR& view = View();
    T_TRACK* track = view.SelectedTrack;
    if (!track)
        return;
    const int f = view.SelectFirst;
    const int l = view.SelectLast;
    const int n = track->SectionCount;
    // Chooses the neighbour to select next. Of 6 sections, deleting 1..1 gives 6 - 1 > 1, so index
    // 1 stays selected, now the former section 2; deleting 4..4 gives 6 - 4 <= 4, so index 3 is
    // selected.
    const bool back = track->Group || n - l <= f || n <= 1;
    if (!track->DeleteRangeAnchored(f, l))
        return;
    int next = back ? f - 1 : f;
    // The upper limit comes first: an emptied track gives -1 here, which the next test lifts to 0.
    if (next > track->SectionCount - 1)
        next = track->SectionCount - 1;
    if (next < 0)
        next = 0;
    view.SelectFirst = view.SelectLast = next;
    State.PreviewShown = false;
    App.RedrawActivePanel();
    RefreshSelector();
    view.PushUndo();
}

EditResult EditController::DeleteTrackButtonClick() {
    C_PLANDOR& view = View();
    T_TRACK* track = view.SelectedTrack;
    if (!track)
        return {};
    if (track->Group)
        return EditResult::Refused(
            "You cannot delete a track which is member of a multi-lane group!");
    (void)Design().DeleteTrack(track); // the selected track is one of the design's
    // The track is gone from the design, so the selection lets go of it before the buttons and the
    // redraw use it.
    view.SelectedTrack = nullptr;
    Host.UpdateToolButtons();
    State.PreviewShown = false;
    App.RedrawActivePanel();
    RefreshSelector();
    view.PushUndo();
    return {};
}
