/*
 * Draws the current part by wrapping it in a temporary section and sending that through
 * T_DISPLAYITEM twice. The first pass only measures, its bounds become the panel's offsets, and
 * the second pass draws at the resulting origin. Without a current part, just the ruler and grid
 * are drawn, if they are on.
 */
#include "model/views/c_define.h"

#include "model/t_displayitem.h"
#include "model/t_section.h"
#include "model/views/view_set.h"

void C_DEFINE::Clear() {
    Updating = 0;
    CurrentPart = nullptr;
    CurrentBrand = nullptr;
    DefinitionsChanged = false;
}

void C_DEFINE::ShowCurrentPart() {
    F_FREEHAND* silkscreen = CurrentPart ? CurrentPart->Silkscreen.get() : nullptr;
    // A selected shape that is not in this silkscreen is dropped together with its point, so that
    // no selection from another part's drawing remains.
    if (!silkscreen || silkscreen->ShapeIndex(SelectedShape) < 0) {
        SelectedShape = nullptr;
        SelectedPoint = 0;
    }
    Shapes = silkscreen;
}

void C_DEFINE::Redraw() {
    ClearCanvas();
    Draw();
}

void C_DEFINE::Draw() {
    Render.HighlightShape = SelectedShape;
    Render.Filled = true;
    Render.Printing = false;
    if (Views)
        Render.ShowPoints = Views->DesignView.ShowPoints;

    // The part alone, as a left-hand section with both borders.
    T_SECTION section;
    section.Height = 0;
    section.Status = SECTION_LEFT | SECTION_INNERBORDER | SECTION_OUTERBORDER;
    section.Part = CurrentPart;
    T_DISPLAYITEM item;
    item.X = static_cast<float>(CentreX);
    item.Y = static_cast<float>(CentreY);
    item.Heading = 0;
    item.Colour = clBlack;
    item.Section = &section;

    OffsetX = OffsetY = 0.0f;
    if (CurrentPart) {
        Render.MeasureOnly = true;
        item.Draw(Render);
        Render.MeasureOnly = false;
        // Left and top both still at 10000000 count as nothing measured, and the offsets stay 0.
        // Otherwise they are minus half the size: bounds from 100 to 300 give -100.
        if (Render.BoundsLeft != 10000000 || Render.BoundsTop != 10000000) {
            OffsetX = static_cast<float>(-((Render.BoundsRight - Render.BoundsLeft) / 2));
            OffsetY = static_cast<float>(-((Render.BoundsBottom - Render.BoundsTop) / 2));
        }
    }
    if (Ruler)
        DrawRuler();
    if (Grid)
        DrawGrid();
    if (!CurrentPart)
        return;
    item.X = OriginX();
    item.Y = OriginY();
    item.Draw(Render);
}
