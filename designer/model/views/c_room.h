#pragma once

#include "model/f_freehand.h"
#include "model/views/p_panel.h"

#include <QString>

// The room view: the room outline and the room file's name.
class C_ROOM : public P_PANEL {
public:
    C_ROOM() { Reset(); }
    void Reset();
    void Redraw();
    void Draw();

    QString RoomFileName;
    F_FREEHAND Outline;
    // The outline was drawn or edited since the room was started, read or
    // saved.
    bool Changed = false;
};
