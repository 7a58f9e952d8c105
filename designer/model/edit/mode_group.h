#pragma once

#include "model/edit/edit_mode.h"
#include "model/edit/mouse_event.h"

class EditController;

// One group of edit modes with what it does on the design canvas: a press,
// a move and a release while one of its modes is current, and a cancel when
// the right button or a tab change leaves its modes.
class ModeGroup {
public:
    explicit ModeGroup(EditController& edit) : Edit(edit) {}
    virtual ~ModeGroup() = default;
    ModeGroup(const ModeGroup&) = delete;
    ModeGroup& operator=(const ModeGroup&) = delete;

    virtual bool Handles(int mode) const = 0;
    virtual void Press(const MouseEvent&) {}
    virtual void Move(const MouseEvent&) {}
    virtual void Release(const MouseEvent&) {}
    virtual void Cancel() {}

protected:
    EditController& Edit;
};
