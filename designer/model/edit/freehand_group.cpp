#include "model/edit/freehand_group.h"

#include "model/edit/freehand_tools.h"

void FreehandGroup::Press(const MouseEvent& e) {
    if (e.Button == mbLeft || e.Button == mbRight)
        m_tools.MouseDown(e.Button == mbRight, e.X, e.Y);
}

void FreehandGroup::Move(const MouseEvent& e) {
    m_tools.MouseMove(e.X, e.Y);
}

void FreehandGroup::Release(const MouseEvent&) {
    m_tools.MouseUp();
}
