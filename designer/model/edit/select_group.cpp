/*
 * Turns clicks into selections and drags into track moves, and shows lane lengths while the right
 * button is held. A left press on a section selects at once and notes a pending drag, which Move
 * turns into emDragTrack when the threshold is passed. During the drag, positions are computed
 * from the press and the head's first position, not step by step. Release returns to emSelect from
 * the drag and the popup, but only the drag finishes an edit.
 */
#include "model/edit/select_group.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/info/info_tables.h"

bool SelectGroup::Handles(EditMode mode) const {
    return mode == EditMode::emSelect || mode == EditMode::emDragTrack || mode == EditMode::emPopup;
}

// A click outside the range extends it: with 6 sections and 2..4 selected, 5 gives 2..5 and 0
// gives 0..4, while 3 changes nothing. Repeated clicks on section 2 alone go round in a cycle:
// 0..5, 2..5, 0..2 and back to 2..2.
void ClickSelection(int a, int sectionCount, int& first, int& last) {
    if (a < first) {
        first = a;
    } else if (a > last) {
        last = a;
    } else if (a == first && a == last) {
        first = 0;
        last = sectionCount - 1;
    } else if (a == first && last == sectionCount - 1) {
        first = 0;
        last = a;
    } else if (first == 0 && last == sectionCount - 1) {
        first = a;
    } else if (first == 0 && a == last) {
        first = last = a;
    }
}

EditResult SelectGroup::Press(const MouseEvent& e) {
    if (Edit.Mode() != EditMode::emSelect)
        return {};
    if (e.Button == mbLeft)
        select(e);
    else if (e.Button == mbRight)
        popup(e);
    return {};
}

void SelectGroup::select(const MouseEvent& e) {
    C_PLANDOR& view = Edit.View();
    const T_DISPLAYITEM* item = Edit.HitItem(e.X, e.Y);
    // A click on empty canvas drops the selection and notes no pending drag.
    if (!item) {
        view.SelectedTrack = nullptr;
        Edit.App.DrawActivePanel();
        Edit.Host.UpdateToolButtons();
        return;
    }
    int a = 0;
    T_TRACK* track = Edit.TrackOf(item, &a);
    if (!track)
        return;
    if (track != view.SelectedTrack) {
        view.SelectedTrack = track;
        view.SelectFirst = view.SelectLast = a;
    } else {
        ClickSelection(a, track->SectionCount, view.SelectFirst, view.SelectLast);
    }
    Edit.App.DrawActivePanel();
    Edit.Host.UpdateToolButtons();
    Edit.State.Pending = PendingDrag{PendingDrag::Track, QPoint(e.X, e.Y), a};
}

void SelectGroup::popup(const MouseEvent& e) {
    T_TRACK* track = Edit.TrackOf(Edit.HitItem(e.X, e.Y));
    if (!track)
        return;
    // The lengths are read from the track below, so they are computed anew for its present
    // sections first.
    Edit.Design().ComputeLaneLengths();
    const bool metric = Edit.App.Metric;
    Edit.Host.SetCanvasHint(QString());
    Edit.Host.ShowTrackPopup(LaneLengthText(track->Lane1Length, metric),
                             LaneLengthText(track->Lane2Length, metric));
    Edit.SetEditMode(EditMode::emPopup);
}

void SelectGroup::hint(const MouseEvent& e) {
    const T_DISPLAYITEM* item = Edit.HitItem(e.X, e.Y);
    // Sections without a part, or with the design's placeholder, clear the hint just as empty
    // canvas does.
    if (!item || !item->Section->Part || item->Section->Part == &Edit.Design().Placeholder) {
        Edit.Host.SetCanvasHint(QString());
        return;
    }
    const T_SECTION& s = *item->Section;
    const QString direction = (s.Status & SECTION_RIGHT)  ? QStringLiteral("R")
                              : (s.Status & SECTION_LEFT) ? QStringLiteral("L")
                                                          : QString();
    Edit.Host.SetCanvasHint(s.Part->Code + " - " + s.Part->Description + " - " +
                            QString::number(int(s.Height)) + " " + direction);
}

EditResult SelectGroup::Move(const MouseEvent& e) {
    EditState& state = Edit.State;
    switch (Edit.Mode()) {
    case EditMode::emPopup:
        Edit.Host.MoveTrackPopup();
        return {};
    case EditMode::emSelect:
        if (state.Pending.What != PendingDrag::Track) {
            hint(e);
            return {};
        }
        if (!Edit.LeftDragThreshold(e))
            return {};
        {
            // The press became a drag: the track (or its group) follows the
            // pointer from where the press was.
            T_TRACK* head = Edit.DragHead();
            // The drag counts from the pixel of the press, not the present one, so the fall
            // through below makes up the distance covered while the threshold was being reached.
            state.DragStart = state.Pending.Start;
            state.Pending.What = PendingDrag::None;
            if (!head)
                return {};
            state.DragOrigin = QPointF(head->X, head->Y);
            Edit.SetEditMode(EditMode::emDragTrack);
            // On a track already selected, the press has gone through ClickSelection and may have
            // widened the range; a drag narrows it to the pressed section.
            Edit.View().SelectFirst = Edit.View().SelectLast = state.Pending.Index;
        }
        [[fallthrough]];
    case EditMode::emDragTrack: {
        T_TRACK* head = Edit.DragHead();
        if (!head)
            return {};
        const float zoom = Edit.View().Zoom;
        // Dividing by the zoom turns pixels into the track's units: at zoom 2, a pointer 30 pixels
        // to the right moves the head by 15.
        head->X = float(state.DragOrigin.x() - (state.DragStart.x() - e.X) / zoom);
        head->Y = float(state.DragOrigin.y() - (state.DragStart.y() - e.Y) / zoom);
        Edit.Design().SetTrackAngle(head, head->Angle);
        Edit.App.RedrawTrackDrag(Edit.DraggedTracks());
        return {};
    }
    default:
        return {};
    }
    return {};
}

EditResult SelectGroup::Release(const MouseEvent&) {
    // Cleared in every mode, so that a press that stayed a click cannot become a drag on a later
    // move.
    Edit.State.Pending.What = PendingDrag::None;
    switch (Edit.Mode()) {
    case EditMode::emPopup:
        Edit.Host.HideTrackPopup();
        Edit.SetEditMode(EditMode::emSelect);
        return {};
    case EditMode::emDragTrack:
        Edit.SetEditMode(EditMode::emSelect);
        Edit.FinishEdit();
        return {};
    default:
        return {};
    }
    return {};
}
