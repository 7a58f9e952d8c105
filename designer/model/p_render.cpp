/*
 * Gives a render context its starting state, for the constructor as well as for reuse; the plain
 * members have no initialisers of their own, so a new one needs a line here.
 */
#include "model/p_render.h"

void P_RENDER::Reset() {
    Scale = 1.0f;
    OriginX = 0.0f;
    OriginY = 0.0f;
    Rotation = 0;
    ShowPoints = false;
    Filled = true;
    Printing = false;
    Canvas = nullptr;
    Colour = clBlack;
    HighlightColour = clBlue;
    HighlightShape = nullptr;
    SelectedTrack = nullptr;
    SelectFirst = -1;
    SelectLast = -1;
    MeasureOnly = false;
    ShowPartCodes = false;
    BoundsLeft = 0;
    BoundsTop = 0;
    BoundsRight = 0;
    BoundsBottom = 0;
    PrintMono = false;
}
