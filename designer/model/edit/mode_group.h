#pragma once

#include "model/edit/edit_mode.h"
#include "model/edit/edit_result.h"
#include "model/edit/mouse_event.h"

class EditController;

// One group of edit modes with what it does on the design canvas: a press,
// a move and a release while one of its modes is current, and a cancel when
// the right button or a tab change leaves its modes. Each event returns what
// the window is to show.
class ModeGroup {
public:
    explicit ModeGroup(EditController& edit) : Edit(edit) {}
    virtual ~ModeGroup() = default;
    ModeGroup(const ModeGroup&) = delete;
    ModeGroup& operator=(const ModeGroup&) = delete;

    [[nodiscard]] virtual bool Handles(EditMode mode) const = 0;
    virtual EditResult Press(const MouseEvent&) { return {}; }
    virtual EditResult Move(const MouseEvent&) { return {}; }
    virtual EditResult Release(const MouseEvent&) { return {}; }
    virtual void Cancel() {}

protected:
    EditController& Edit;
};
