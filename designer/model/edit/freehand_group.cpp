/*
 * Passes canvas events on to the freehand tools, naming the button as right or left; other buttons
 * are ignored, and a press alone can be refused.
 */
#include "model/edit/freehand_group.h"

#include "model/edit/freehand_tools.h"

EditResult FreehandGroup::Press(const MouseEvent& e) {
    if (e.Button == mbLeft || e.Button == mbRight)
        return m_tools.MouseDown(e.Button == mbRight, e.X, e.Y);
    return {};
}

EditResult FreehandGroup::Move(const MouseEvent& e) {
    m_tools.MouseMove(e.X, e.Y);
    return {};
}

EditResult FreehandGroup::Release(const MouseEvent&) {
    m_tools.MouseUp();
    return {};
}
