#include "model/views/c_room.h"

#include "model/app/a_appl.h"
#include "model/views/untitled_names.h"

void C_ROOM::Reset() {
    Outline.Clear();
    RoomFileName = QString::fromLatin1(UntitledRoomName);
    Render.Rotation = 0;
}

void C_ROOM::Redraw() {
    ClearCanvas();
    Draw();
}

void C_ROOM::Draw() {
    Render.HighlightShape = SelectedShape;
    if (App) {
        Render.ShowPoints = App->DesignView.ShowPoints;
        Render.Filled = App->DesignView.Filled;
        Ruler = App->DesignView.Ruler;
    }
    Render.OriginX = OriginX();
    Render.OriginY = OriginY();
    if (Ruler)
        DrawRuler();
    if (Grid)
        DrawGrid();
    Outline.DrawAll(Render);
}
