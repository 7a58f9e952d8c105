/*
 * Carries one track onto an end of another. A press on an end section is remembered, Move turns it
 * into a drag past the threshold and shifts the source track, and Release puts the source back,
 * copies its sections into the target and deletes it. The index of the grabbed section travels in
 * the view's SelectFirst, from which join tells the start from the end.
 */
#include "model/edit/join_group.h"

#include "model/app/a_appl.h"
#include "model/capacity_messages.h"
#include "model/edit/edit_controller.h"

T_TRACK* JoinGroup::endOf(const T_DISPLAYITEM* item, int& index) const {
    if (!item || item->Section->Part == &Edit.Design().Placeholder)
        return nullptr;
    T_TRACK* track = Edit.TrackOf(item, &index);
    // In a track of one section, index 0 is both ends; join later takes it as grabbed at the
    // start.
    if (!track || (index != 0 && index != track->SectionCount - 1))
        return nullptr;
    return track;
}

EditResult JoinGroup::Press(const MouseEvent& e) {
    if (e.Button != mbLeft || Edit.Mode() != EditMode::emJoinTrackStart)
        return {};
    int a = 0;
    if (endOf(Edit.HitItem(e.X, e.Y), a))
        Edit.State.Pending = PendingDrag{PendingDrag::Join, QPoint(e.X, e.Y), a};
    return {};
}

void JoinGroup::Cancel() {
    Edit.State.Pending.What = PendingDrag::None;
}

EditResult JoinGroup::startDrag() {
    EditState& state = Edit.State;
    state.Pending.What = PendingDrag::None;
    int a = 0;
    // The press pixel is hit again instead of trusting the stored index. Start can still be read,
    // as just What was reset.
    T_TRACK* source = endOf(Edit.HitItem(state.Pending.Start.x(), state.Pending.Start.y()), a);
    if (!source)
        return {};
    if (source->Group)
        return EditResult::Refused("You cannot use a multi-lane group as a source to join!");
    C_PLANDOR& view = Edit.View();
    view.SelectedTrack = source;
    state.DragStart = state.Pending.Start;
    state.DragOrigin = QPointF(source->X, source->Y);
    state.TargetItem = nullptr;
    Edit.SetEditMode(EditMode::emJoinTrack);
    view.SelectFirst = view.SelectLast = a;
    // The drag's first step: the picture of the rest is kept for the next.
    Edit.App.RedrawTrackDrag({source});
    return {};
}

// The end a join drag would land on is drawn red.
void JoinGroup::highlight(const MouseEvent& e) {
    // The last target gets its colour back before another is marked, so red does not stay behind
    // on an end the pointer has left.
    Edit.RestoreTarget();
    T_DISPLAYITEM* item = Edit.HitItem(e.X, e.Y);
    int k = 0;
    T_TRACK* track = endOf(item, k);
    if (!track || track->Group)
        return;
    Edit.MarkTarget(*item);
}

EditResult JoinGroup::Move(const MouseEvent& e) {
    EditState& state = Edit.State;
    if (Edit.Mode() == EditMode::emJoinTrackStart) {
        if (state.Pending.What == PendingDrag::Join) {
            return Edit.LeftDragThreshold(e) ? startDrag() : EditResult{};
        }
        highlight(e);
        return {};
    }
    if (Edit.Mode() != EditMode::emJoinTrack || !Edit.View().SelectedTrack)
        return {};
    T_TRACK& source = *Edit.View().SelectedTrack;
    const float zoom = Edit.View().Zoom;
    // With DragOrigin.x 100, zoom 4 and the pointer 40 pixels right of DragStart, X becomes 110.
    source.X = float(state.DragOrigin.x() - (state.DragStart.x() - e.X) / zoom);
    source.Y = float(state.DragOrigin.y() - (state.DragStart.y() - e.Y) / zoom);
    // Only the source moves: the rest is kept from the drag's first step.
    Edit.App.RedrawTrackDrag({&source});
    return {};
}

EditResult JoinGroup::Release(const MouseEvent& e) {
    Edit.State.Pending.What = PendingDrag::None;
    if (Edit.Mode() != EditMode::emJoinTrack)
        return {};
    // The result is held back so that the mode and the edit are finished even when the join is
    // refused.
    const EditResult result = join(e);
    Edit.SetEditMode(EditMode::emSelect);
    Edit.FinishEdit();
    return result;
}

bool JoinTracks(T_TRACK& source, T_TRACK& target, int k, bool grabbedAtStart) {
    const int count = source.SectionCount;
    // Checked before the first insert, so a refusal leaves the target whole.
    if (target.SectionCount + count > T_TRACK::MaxSections)
        return false;
    T_SECTION section;
    if (k == 0) {
        // Each insert goes in front of the earlier ones. A source A B C grabbed at A ends up as C
        // B A before the target, each section flipped; grabbed at C, the countdown gives A B C
        // unflipped.
        if (grabbedAtStart) {
            for (int i = 0; i < count; ++i) {
                section = source.Sections[i];
                target.InsertBeforeAnchored(nullptr, *FlipSection(&section));
            }
        } else {
            for (int n = count - 1; n >= 0; --n)
                target.InsertBeforeAnchored(nullptr, source.Sections[n]);
        }
    } else if (grabbedAtStart) {
        for (int i = 0; i < count; ++i)
            target.InsertAfterAnchored(nullptr, source.Sections[i]);
    } else {
        // Appending C, B, A puts the grabbed end C against the target. The flip works on the
        // inserted section, so the source keeps its own.
        for (int n = count - 1; n >= 0; --n)
            FlipSection(target.InsertAfterAnchored(nullptr, source.Sections[n]));
    }
    return true;
}

EditResult JoinGroup::join(const MouseEvent& e) {
    C_PLANDOR& view = Edit.View();
    T_TRACK* source = view.SelectedTrack;
    if (!source)
        return {};
    // The source goes back to where it was; only a join moves its sections.
    source->X = float(Edit.State.DragOrigin.x());
    source->Y = float(Edit.State.DragOrigin.y());
    Edit.State.TargetItem = nullptr;
    // Redrawn with the source at its old place, so the hit test below finds what lies under the
    // pointer and not the dragged track. TargetItem points into the display list and is dropped
    // first.
    Edit.App.RedrawActivePanel();
    const T_DISPLAYITEM* item = Edit.HitItem(e.X, e.Y);
    if (!item || item->Section->Part == &Edit.Design().Placeholder)
        return {};
    int k = 0;
    T_TRACK* target = Edit.TrackOf(item, &k);
    if (!target || target == source)
        return {};
    if (k != 0 && k != target->SectionCount - 1)
        return {};
    // A join past the track's capacity would lose sections of the source:
    // it is refused and both tracks stay.
    if (!JoinTracks(*source, *target, k, view.SelectFirst == 0))
        return EditResult::Refused(TrackSectionsFullMessage());
    (void)Edit.Design().DeleteTrack(source); // the source is one of the design's
    // The track was just deleted, so its pointer goes before the buttons are updated.
    view.SelectedTrack = nullptr;
    Edit.Host.UpdateToolButtons();
    return {};
}
