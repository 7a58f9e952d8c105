#pragma once

#include "model/edit/mode_group.h"

class P_PANEL;

// Move Start (2) and Move (3): the left button held pans a view, the design
// view on its canvas or the room view on the room canvas.
class PanGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(EditMode mode) const override {
        return mode == EditMode::emMoveStart || mode == EditMode::emMove;
    }
    EditResult Press(const MouseEvent& e) override;
    EditResult Move(const MouseEvent& e) override;
    EditResult Release(const MouseEvent& e) override;

    // A press on another view's canvas.
    void PressOn(P_PANEL& view, const MouseEvent& e);

private:
    // The view being panned, from the press on.
    P_PANEL* m_view = nullptr;
};
