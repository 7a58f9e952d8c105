#pragma once

#include "model/edit/mode_group.h"

// Move Start (2) and Move (3): the left button held pans the view.
class PanGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(int mode) const override { return mode == emMoveStart || mode == emMove; }
    void Press(const MouseEvent& e) override;
    void Move(const MouseEvent& e) override;
    void Release(const MouseEvent& e) override;
};
