/*
 * Sets a brand's defaults and manages its parts, handing PartCount to the slot list for adding,
 * removing and finding, and exchanging neighbours to reorder them.
 */
#include "model/l_brand.h"

void L_BRAND::Reset() {
    Code = QStringLiteral("BRAND");
    Description = QStringLiteral("New BRAND");
    Metric = true;
    Lanes = 2;
    DefaultWidth = 0.0f;
    PartSelectorZoom = 1.0f;
    PartCount = 0;
}

int L_BRAND::PartIndex(const L_PARTDEF* part) const {
    return Parts.indexOf(part, PartCount);
}

L_PARTDEF* L_BRAND::AddPart() {
    return Parts.add(PartCount);
}

bool L_BRAND::DeletePart(const L_PARTDEF* part) {
    return Parts.remove(part, PartCount);
}

bool L_BRAND::MovePartUp(const L_PARTDEF* part) {
    const int index = PartIndex(part);
    // Catches both a part that is not in the brand (-1) and the first part (0), which has nothing
    // above it.
    if (index <= 0)
        return false;
    Parts.exchange(index, index - 1);
    return true;
}

bool L_BRAND::MovePartDown(const L_PARTDEF* part) {
    const int index = PartIndex(part);
    if (index < 0 || index + 1 >= PartCount)
        return false;
    Parts.exchange(index, index + 1);
    return true;
}
