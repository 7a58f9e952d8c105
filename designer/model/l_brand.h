#pragma once

#include "model/l_partdef.h"
#include "model/slot_list.h"

#include <QString>

// One track system ("track definition type") with up to 256 parts.
class L_BRAND {
public:
    static constexpr int MaxParts = 256;

    L_BRAND() { Reset(); }
    L_BRAND(const L_BRAND&) = delete;
    L_BRAND& operator=(const L_BRAND&) = delete;

    void Reset();
    int PartIndex(const L_PARTDEF* part) const;
    // A fresh, reset part at the end; none (nullptr) at 256 parts.
    L_PARTDEF* AddPart();
    [[nodiscard]] bool DeletePart(const L_PARTDEF* part);
    [[nodiscard]] bool MovePartUp(const L_PARTDEF* part);
    [[nodiscard]] bool MovePartDown(const L_PARTDEF* part);

    QString Code;
    QString Description;
    bool Metric;
    int Lanes;
    float DefaultWidth;
    float PartSelectorZoom;
    int PartCount; // the first PartCount of Parts are in use
    SlotList<L_PARTDEF, MaxParts> Parts;
};
