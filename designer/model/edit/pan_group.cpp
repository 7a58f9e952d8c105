#include "model/edit/pan_group.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"

void PanGroup::Press(const MouseEvent& e) {
    if (e.Button != mbLeft || Edit.Mode() != emMoveStart)
        return;
    Edit.SetEditMode(emMove);
    Edit.State.DragStart = QPoint(e.X, e.Y);
    Edit.State.DragOrigin = QPointF(Edit.View().OffsetX, Edit.View().OffsetY);
    Edit.App.RedrawActivePanelOutline();
}

void PanGroup::Move(const MouseEvent& e) {
    if (Edit.Mode() != emMove)
        return;
    C_PLANDOR& view = Edit.View();
    const EditState& state = Edit.State;
    view.OffsetX = float(state.DragOrigin.x() - (state.DragStart.x() - e.X));
    view.OffsetY = float(state.DragOrigin.y() - (state.DragStart.y() - e.Y));
    Edit.App.RedrawActivePanelOutline();
}

void PanGroup::Release(const MouseEvent&) {
    if (Edit.Mode() != emMove)
        return;
    // The pan tool stays armed for the next pan.
    Edit.SetEditMode(emMoveStart);
    Edit.FinishEdit();
}
