/*
 * Pans a view by storing the pixel of the press and the view's offset at that moment, and working
 * out each new offset from those two rather than adding up steps. A press acts only in emMoveStart
 * and switches to emMove. Moves and the release act only in emMove.
 */
#include "model/edit/pan_group.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"

EditResult PanGroup::Press(const MouseEvent& e) {
    PressOn(Edit.View(), e);
    return {};
}

void PanGroup::PressOn(P_PANEL& view, const MouseEvent& e) {
    if (e.Button != mbLeft || Edit.Mode() != EditMode::emMoveStart)
        return;
    m_view = &view;
    Edit.SetEditMode(EditMode::emMove);
    Edit.State.DragStart = QPoint(e.X, e.Y);
    Edit.State.DragOrigin = QPointF(view.OffsetX, view.OffsetY);
    Edit.App.RedrawActivePanelOutline();
}

EditResult PanGroup::Move(const MouseEvent& e) {
    if (Edit.Mode() != EditMode::emMove || !m_view)
        return {};
    const EditState& state = Edit.State;
    // With an origin of 100 and a press at x = 40, a pointer at 55 gives 100 - (40 - 55) = 115.
    m_view->OffsetX = float(state.DragOrigin.x() - (state.DragStart.x() - e.X));
    m_view->OffsetY = float(state.DragOrigin.y() - (state.DragStart.y() - e.Y));
    Edit.App.RedrawMovedPanel(true);
    return {};
}

EditResult PanGroup::Release(const MouseEvent&) {
    if (Edit.Mode() != EditMode::emMove)
        return {};
    // The pan tool stays armed for the next pan.
    Edit.SetEditMode(EditMode::emMoveStart);
    // Only the design's offset is part of its undo steps.
    if (m_view == &Edit.View())
        Edit.FinishEdit();
    else
        Edit.App.RedrawActivePanel();
    return {};
}
