#pragma once

#include "model/p_render.h"
#include "model/t_track.h"
#include "model/views/t_displaylist.h"

class L_BRAND;
class T_DESIGN;
class TCanvas;

// The part selector column: the active brand's parts as small drawings,
// two to a row (a curve as a right and a left entry), coloured by stock.
// Its own display list, render context and track of sections, rebuilt by
// every paint.
class PartSelector {
public:
    PartSelector();

    // Lays out and draws the brand's parts from the scroll position on,
    // as far as the canvas is high.
    void Paint(L_BRAND* brand, const T_DESIGN& design, bool outOfStock);
    // The largest scroll position: the brand's last part can head the column.
    static int ScrollMax(const L_BRAND* brand);
    // The entry under a selector pixel, or none.
    const T_DISPLAYITEM* HitTest(int x, int y) const;
    // Draws one entry in a colour of its own, keeping its stored colour.
    void DrawEntry(const T_DISPLAYITEM& item, TColor colour);

    TCanvas* Canvas = nullptr;
    int Width = 0;
    int Height = 0;
    int ScrollPosition = 0;

    T_DISPLAYLIST PartSelectorList;
    P_RENDER PartSelectorRender;
    T_TRACK PartSelectorTrack;

private:
    const T_DISPLAYITEM& addEntry(float x, float y, L_PARTDEF* part, std::uint8_t status,
                                  TColor colour);
    // The entry's lowest pixel, from a measuring pass.
    int lowest(const T_DISPLAYITEM& item);
};

// The colour of a part in the selector: with stock shown, yellow when more
// are used than owned, grey when some are left, black when all are used.
TColor PartStockColour(const L_PARTDEF& part, bool outOfStock);
