#pragma once

#include "model/l_partdef.h"
#include "model/views/p_panel.h"

class L_BRAND;

// The part view of the part editor: the current brand and part drawn alone,
// centred by a measuring pass.
class C_DEFINE : public P_PANEL {
public:
    C_DEFINE() { Clear(); }
    void Clear();
    void Redraw();
    void Draw();
    // The current part as the part editor shows it: its silkscreen is the
    // drawing edited here, and a shape selected in another drawing is no
    // longer selected. The part is left as it is: one without a silkscreen
    // gets one only when a shape is drawn on it.
    void ShowCurrentPart();

    int Updating = 0;
    L_PARTDEF* CurrentPart = nullptr;
    L_BRAND* CurrentBrand = nullptr;
    bool DefinitionsChanged = false;
    L_PARTDEF PartClipboard;
};
