/*
 * Carries a part from the selector to the design, by drag or by double-click. Moving over the
 * selector sets HoverItem, and the press, the drag and the double-click all work from that entry.
 * A press only notes a pending drag; past the drag threshold, startDrag copies the part into a
 * ghost that follows the pointer. The ghost is drawn by XOR, so each drawing needs a second,
 * identical one to erase it before anything about it changes. Release takes the ghost away and
 * leaves the change of the track to drop.
 */
#include "model/edit/part_drag_group.h"

#include "model/app/a_appl.h"
#include "model/capacity_messages.h"
#include "model/edit/edit_controller.h"
#include "model/l_brand.h"

namespace {

// The design display item that shows section k of the track, or none.
const T_DISPLAYITEM* itemOf(const T_DISPLAYLIST& list, const T_TRACK& track, int k) {
    // For an empty track, preview asks for section -1 as the last one; it gets none here and draws
    // nothing.
    if (k < 0 || k >= track.SectionCount)
        return nullptr;
    const T_SECTION* section = &track.Sections[k];
    // Items are matched by the address of their section, so a copy with equal contents is not
    // found.
    for (int i = 0; i < list.Count; ++i)
        if (list.Items[i].Section == section)
            return &list.Items[i];
    return nullptr;
}

// A double-click adds at the end of the track nearer the selection; the
// front only when the track has more than one section.
bool atFront(const C_PLANDOR& view, const T_TRACK& track) {
    // Of 5 sections with index 2 selected, 2 < 5 - 2 holds and the part goes to the front; with
    // index 3 selected, 3 < 5 - 3 fails and it goes to the end.
    return view.SelectFirst < track.SectionCount - view.SelectLast && track.SectionCount > 1;
}

} // namespace

// Runs the part twice. The first pass starts at heading 0 and finds how far the part turns; the
// second starts at the track's heading less that turn and gives the extent. A turn of 120 before a
// track at 60 gives 60 - 120 = -60, which becomes 1380.
void PartBeforeStart(const T_DISPLAYITEM& part, int trackAngle, float scale, int& heading,
                     float& dx, float& dy) {
    float x = 0;
    float y = 0;
    int d = 0;
    part.Advance(x, y, d, 1.0f);
    heading = trackAngle - d;
    if (heading < 0)
        heading += 1440;
    dx = dy = 0;
    // Advance moves the heading on to the part's end, so it gets a copy and the start heading
    // stays intact for the caller.
    int h = heading;
    part.Advance(dx, dy, h, scale);
}

void PartDragGroup::hover(const MouseEvent& e) {
    EditState& state = Edit.State;
    PartSelector& selector = Edit.Selector;
    // The old preview belongs to the entry hovered before, so it goes first, also when no entry is
    // found below.
    Edit.ErasePreview();
    const T_DISPLAYITEM* entry = selector.HitTest(e.X, e.Y);
    if (!entry) {
        unhover();
        return;
    }
    const L_PARTDEF& part = *entry->Section->Part;
    Edit.Host.SetSelectorHint(part.Code + " - " + part.Description +
                              " - Free: " + QString::number(part.Stock - part.Used));
    // The entry left behind gets its stored colour back before the new one turns red, so that one
    // entry at a time is highlighted.
    if (state.HoverItem && state.HoverItem != entry)
        selector.DrawEntry(*state.HoverItem, state.HoverItem->Colour);
    selector.DrawEntry(*entry, clRed);
    state.HoverItem = entry;
    Edit.Host.SelectorChanged();
    preview(*entry);
}

void PartDragGroup::unhover() {
    EditState& state = Edit.State;
    Edit.Host.SetSelectorHint(QString());
    if (state.HoverItem)
        Edit.Selector.DrawEntry(*state.HoverItem, state.HoverItem->Colour);
    state.HoverItem = nullptr;
    Edit.Host.SelectorChanged();
}

// The pointer left the selector: its red entry and the preview go, as when
// it rests on no entry. A press or a drag under way keeps them.
void PartDragGroup::SelectorLeave() {
    if (Edit.Mode() == EditMode::emDragPart || Edit.State.Pending.What == PendingDrag::Part)
        return;
    Edit.ErasePreview();
    unhover();
}

// The part drawn where a double-click would put it.
void PartDragGroup::preview(const T_DISPLAYITEM& entry) {
    C_PLANDOR& view = Edit.View();
    const T_TRACK* track = view.SelectedTrack;
    if (!track)
        return;
    EditState& state = Edit.State;
    // The preview points to a section copied into the state, so it does not depend on the
    // selector's sections, which a repaint fills anew.
    state.PreviewSection = *entry.Section;
    state.PreviewItem = T_DISPLAYITEM{0, 0, 0, clBlack, &state.PreviewSection};
    const T_DISPLAYLIST& list = Edit.App.DisplayList;
    if (atFront(view, *track)) {
        const T_DISPLAYITEM* first = itemOf(list, *track, 0);
        if (!first)
            return;
        float dx = 0;
        float dy = 0;
        PartBeforeStart(state.PreviewItem, track->Angle, view.Zoom, state.PreviewItem.Heading, dx,
                        dy);
        // Starting one extent before the first item makes the preview end exactly where the track
        // begins.
        state.PreviewItem.X = first->X - dx;
        state.PreviewItem.Y = first->Y - dy;
    } else {
        const T_DISPLAYITEM* last = itemOf(list, *track, track->SectionCount - 1);
        if (!last)
            return;
        state.PreviewItem.X = last->X;
        state.PreviewItem.Y = last->Y;
        state.PreviewItem.Heading = last->Heading;
        // Advance carries the last item's start on to its end, which is the position and heading
        // for the next part.
        last->Advance(state.PreviewItem.X, state.PreviewItem.Y, state.PreviewItem.Heading,
                      view.Zoom);
    }
    state.PreviewShown = true;
    state.PreviewRedraws = view.Redraws;
    Edit.DrawItemXor(state.PreviewItem, view.Render);
}

// A drag under way comes before a pending press, and both before plain hovering, so the pressed
// entry stays the hovered one until the button is released.
void PartDragGroup::SelectorMove(const MouseEvent& e) {
    EditState& state = Edit.State;
    if (Edit.Mode() == EditMode::emDragPart) {
        // Back over the selector: the ghost follows the pointer here.
        Edit.DrawItemXor(state.PartGhost, Edit.Selector.PartSelectorRender);
        state.PartGhost.X = float(e.X);
        state.PartGhost.Y = float(e.Y);
        // The canvas changes only after the old ghost was drawn over on the canvas it stood on,
        // which may be the design's.
        Edit.Selector.PartSelectorRender.Canvas = Edit.Selector.Canvas;
        drawGhost();
        return;
    }
    if (state.Pending.What == PendingDrag::Part) {
        if (Edit.LeftDragThreshold(e))
            startDrag();
        return;
    }
    hover(e);
}

void PartDragGroup::SelectorDown(const MouseEvent& e) {
    EditState& state = Edit.State;
    if (!state.HoverItem || e.Button != mbLeft)
        return;
    Edit.Selector.DrawEntry(*state.HoverItem, clBlue);
    Edit.Host.SelectorChanged();
    // Only a note of the press: SelectorMove starts the drag once the pointer has gone far enough,
    // so a plain click makes no ghost.
    state.Pending = PendingDrag{PendingDrag::Part, QPoint(e.X, e.Y), 0};
}

void PartDragGroup::startDrag() {
    EditState& state = Edit.State;
    state.Pending.What = PendingDrag::None;
    if (!state.HoverItem)
        return;
    Edit.SetEditMode(EditMode::emDragPart);
    Edit.Host.SetSelectorHint(QString());
    // The ghost gets its own copy of the section, since the entry's section belongs to the
    // selector and is rewritten by a repaint.
    state.GhostSection = *state.HoverItem->Section;
    state.PartGhost = *state.HoverItem;
    state.PartGhost.Section = &state.GhostSection;
    // A target left from an earlier drag must not be carried into this one.
    state.TargetItem = nullptr;
    drawGhost();
}

// Shows the ghost or, called again with place, heading, scale and canvas unchanged, erases it.
void PartDragGroup::drawGhost() {
    Edit.DrawItemXor(Edit.State.PartGhost, Edit.Selector.PartSelectorRender);
}

EditResult PartDragGroup::SelectorUp(const MouseEvent&) {
    EditState& state = Edit.State;
    // Cleared even if no drag began, or the next move would still find the press and could start
    // one.
    state.Pending.What = PendingDrag::None;
    if (state.HoverItem)
        Edit.Selector.DrawEntry(*state.HoverItem, state.HoverItem->Colour);
    Edit.Host.SelectorChanged();
    if (Edit.Mode() != EditMode::emDragPart)
        return {};
    // Released over the selector: nothing is added.
    Edit.SetEditMode(EditMode::emSelect);
    drawGhost();
    Edit.PaintPartSelector();
    return {};
}

EditResult PartDragGroup::Move(const MouseEvent& e) {
    EditState& state = Edit.State;
    C_PLANDOR& view = Edit.View();
    T_DISPLAYITEM& ghost = state.PartGhost;
    // Erases the ghost while its position, heading, scale and canvas are still those of the last
    // drawing.
    drawGhost();
    Edit.RestoreTarget();
    ghost.X = float(e.X);
    ghost.Y = float(e.Y);
    if (T_DISPLAYITEM* item = Edit.HitItem(e.X, e.Y)) {
        Edit.MarkTarget(*item);
        const int side = item->HitTest(view.Render, e.X, e.Y);
        int k = 0;
        const T_TRACK* track = Edit.TrackOf(item, &k);
        if (side == HIT_FIRSTHALF && track) {
            if (k != 0) {
                ghost.Heading = item->Heading;
            } else {
                // Before the track's first section the ghost's end, not its start, is held at the
                // pointer: with an extent of 30 in x and the pointer at 200, it starts at 170.
                float dx = 0;
                float dy = 0;
                PartBeforeStart(ghost, track->Angle, view.Zoom, ghost.Heading, dx, dy);
                ghost.X = e.X - dx;
                ghost.Y = e.Y - dy;
            }
        } else if (side == HIT_SECONDHALF) {
            // Only the heading is wanted: the new part begins with the heading the section ends
            // with, so x and y are thrown away.
            float x = 0;
            float y = 0;
            ghost.Heading = item->Heading;
            item->Advance(x, y, ghost.Heading, 1.0f);
        }
    }
    // Set after the erasing draw above, which needed the earlier scale and canvas. The design's
    // zoom gives the ghost the size the placed part would have.
    P_RENDER& render = Edit.Selector.PartSelectorRender;
    render.Scale = view.Zoom;
    render.Canvas = view.Canvas;
    drawGhost();
    return {};
}

EditResult PartDragGroup::Release(const MouseEvent& e) {
    Edit.SetEditMode(EditMode::emSelect);
    // Takes the ghost off. This has to precede drop, whose redraw would wipe the ghost, so that a
    // later draw would show it again instead of erasing it.
    drawGhost();
    // A drop that changes nothing (a full track) redraws nothing either: the
    // red target goes now.
    Edit.RestoreTarget();
    Edit.PaintPartSelector();
    return drop(e);
}

EditResult PartDragGroup::drop(const MouseEvent& e) {
    C_PLANDOR& view = Edit.View();
    EditState& state = Edit.State;
    const T_DISPLAYITEM* item = Edit.HitItem(e.X, e.Y);
    state.TargetItem = nullptr;
    if (!item)
        return {};
    T_TRACK* track = Edit.TrackOf(item);
    const int side = item->HitTest(view.Render, e.X, e.Y);
    if (!track || side == HIT_NONE)
        return {};
    T_SECTION* placed = nullptr;
    if (Edit.Host.OverwriteChecked()) {
        // Display items point to const sections, but TrackOf found this one in a track of the
        // design, where it may be changed.
        placed = const_cast<T_SECTION*>(item->Section);
        placed->Status = state.GhostSection.Status;
        placed->Part = state.GhostSection.Part;
        // An overwritten section is a change: quitting asks before it is lost.
        track->Changed = true;
    } else if (side == HIT_FIRSTHALF) {
        placed = track->InsertBeforeAnchored(item->Section, state.GhostSection);
    } else {
        placed = track->InsertAfterAnchored(item->Section, state.GhostSection);
    }
    // Only the two inserts can give null; overwriting adds no section, so it also works on a full
    // track.
    if (!placed) {
        return EditResult::Refused(TrackSectionsFullMessage());
    }
    // An overwritten section loses its old height too.
    placed->Height = 0;
    view.SelectedTrack = track;
    view.SelectFirst = view.SelectLast = track->IndexOf(placed);
    // The track tools follow the new selection.
    Edit.Host.UpdateToolButtons();
    Edit.App.RedrawActivePanel();
    Edit.RefreshSelector();
    view.PushUndo();
    return {};
}

EditResult PartDragGroup::SelectorDblClick() {
    C_PLANDOR& view = Edit.View();
    T_TRACK* track = view.SelectedTrack;
    const T_DISPLAYITEM* entry = Edit.State.HoverItem;
    if (!track || !entry)
        return {};
    // Decided before the insert, which changes the SectionCount that atFront compares with.
    const bool front = atFront(view, *track);
    const T_SECTION part = *entry->Section;
    // With no neighbour given, the part goes to the very front or the very end, which the
    // selection below relies on.
    T_SECTION* placed = front ? track->InsertBeforeAnchored(nullptr, part)
                              : track->InsertAfterAnchored(nullptr, part);
    if (!placed) {
        return EditResult::Refused(TrackSectionsFullMessage());
    }
    placed->Height = 0;
    view.SelectFirst = view.SelectLast = front ? 0 : track->SectionCount - 1;
    // The redraw paints the preview away, so only the flag is cleared; a second XOR draw
    // afterwards would bring it back.
    Edit.State.PreviewShown = false;
    Edit.App.RedrawActivePanel();
    Edit.RefreshSelector();
    view.PushUndo();
    return {};
}
