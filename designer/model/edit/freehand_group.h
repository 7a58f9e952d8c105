#pragma once

#include "model/edit/mode_group.h"

class FreehandTools;

// The freehand tools as the design canvas's first handler: they see every
// press, move and release before the track modes do.
class FreehandGroup : public ModeGroup {
public:
    FreehandGroup(EditController& edit, FreehandTools& tools) : ModeGroup(edit), m_tools(tools) {}

    bool Handles(EditMode mode) const override { return IsFreehandToolMode(mode); }
    EditResult Press(const MouseEvent& e) override;
    EditResult Move(const MouseEvent& e) override;
    EditResult Release(const MouseEvent& e) override;

private:
    FreehandTools& m_tools;
};
