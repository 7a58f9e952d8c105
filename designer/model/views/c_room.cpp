/*
 * Draws the room outline from the panel's origin, taking the point, fill and ruler settings over
 * from the design view at each Draw when the views are connected.
 */
#include "model/views/c_room.h"

#include "model/views/untitled_names.h"
#include "model/views/view_set.h"

void C_ROOM::Reset() {
    Outline.Clear();
    Changed = false;
    RoomFileName = QString::fromLatin1(UntitledRoomName);
    Render.Rotation = 0;
}

void C_ROOM::Redraw() {
    ClearCanvas();
    Draw();
}

void C_ROOM::Draw() {
    Render.HighlightShape = SelectedShape;
    if (Views) {
        Render.ShowPoints = Views->DesignView.ShowPoints;
        Render.Filled = Views->DesignView.Filled;
        Ruler = Views->DesignView.Ruler;
    }
    Render.OriginX = OriginX();
    Render.OriginY = OriginY();
    if (Ruler)
        DrawRuler();
    // Unlike the ruler, the grid setting is this view's own.
    if (Grid)
        DrawGrid();
    Outline.DrawAll(Render);
}
