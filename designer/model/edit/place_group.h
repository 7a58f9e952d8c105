#pragma once

#include "model/edit/mode_group.h"

// Insert Track (5), Copy Track (9) and Split Track (10): the next left
// click puts the new track where it is.
class PlaceGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(EditMode mode) const override {
        return mode == EditMode::emInsertTrack || mode == EditMode::emCopyTrack ||
               mode == EditMode::emSplitTrack;
    }
    EditResult Press(const MouseEvent& e) override;
};
