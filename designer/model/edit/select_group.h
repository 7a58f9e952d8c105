#pragma once

#include "model/edit/mode_group.h"

// Select (1), Drag Track (4) and the lane-length popup (13): clicks select
// sections and tracks, a drag moves the track (or its whole group), the
// right button shows the lane lengths while it is held.
class SelectGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(EditMode mode) const override;
    EditResult Press(const MouseEvent& e) override;
    EditResult Move(const MouseEvent& e) override;
    EditResult Release(const MouseEvent& e) override;

private:
    void select(const MouseEvent& e);
    void popup(const MouseEvent& e);
    void hint(const MouseEvent& e);
};

// The selection after a click on section `a` of the selected track.
void ClickSelection(int a, int sectionCount, int& first, int& last);
