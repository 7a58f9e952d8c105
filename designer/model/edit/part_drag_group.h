#pragma once

#include "model/edit/mode_group.h"

class L_BRAND;
struct T_DISPLAYITEM;
class T_TRACK;

// Parts from the selector onto the design: hover highlight with its "Free"
// hint and a preview at the selected track's end, double-click append, and
// the drag (mode Drag Part, 6) whose ghost is dropped before, after or over
// a section of the design canvas.
class PartDragGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(EditMode mode) const override { return mode == EditMode::emDragPart; }
    // On the design canvas.
    EditResult Move(const MouseEvent& e) override;
    EditResult Release(const MouseEvent& e) override;

    // On the selector.
    void SelectorMove(const MouseEvent& e);
    void SelectorDown(const MouseEvent& e);
    EditResult SelectorUp(const MouseEvent& e);
    EditResult SelectorDblClick();
    void SelectorLeave();

private:
    void hover(const MouseEvent& e);
    void unhover();
    void preview(const T_DISPLAYITEM& entry);
    void startDrag();
    void drawGhost();
    EditResult drop(const MouseEvent& e);
};

// Where a part placed in front of a track's first section starts: the
// heading e that ends at the track's heading, and the pixel extent (dx, dy)
// of the part at that heading and scale.
void PartBeforeStart(const T_DISPLAYITEM& part, int trackAngle, float scale, int& heading,
                     float& dx, float& dy);
