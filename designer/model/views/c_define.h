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

    int Updating = 0;
    L_PARTDEF* CurrentPart = nullptr;
    L_BRAND* CurrentBrand = nullptr;
    bool DefinitionsChanged = false;
    L_PARTDEF PartClipboard;
};
