#pragma once

#include "model/views/c_define.h"
#include "model/views/c_plandor.h"
#include "model/views/c_room.h"
#include "model/views/t_displaylist.h"

// The three views with what they share: the units, the printing switch and
// the design view's display list. Each view reads the others through the set
// it belongs to; the application object is such a set.
class ViewSet {
public:
    ViewSet();
    ViewSet(const ViewSet&) = delete;
    ViewSet& operator=(const ViewSet&) = delete;

    bool Metric = true;
    bool PrintMono = false;
    C_PLANDOR DesignView;
    C_ROOM RoomView;
    C_DEFINE DefineView;
    T_DISPLAYLIST DisplayList;
};
