#pragma once

#include "model/edit/mode_group.h"

// Rotate Start (7) and Rotate (8): the pointer's height above the track's
// start sets the heading, one degree per pixel, snapping to the quarters.
class RotateGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(EditMode mode) const override {
        return mode == EditMode::emRotateStart || mode == EditMode::emRotate;
    }
    EditResult Press(const MouseEvent& e) override;
    EditResult Move(const MouseEvent& e) override;
    EditResult Release(const MouseEvent& e) override;
};

// The heading (quarter degrees) for a pointer `abovePixels` above the start:
// level gives 720; near 0, 360, 720 and 1080 it snaps, past a turn it is 0.
int RotationHeading(double abovePixels);
