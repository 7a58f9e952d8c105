#include "model/placeholder_part.h"

#include "model/l_brand.h"

L_PARTDEF& PlaceholderPart() {
    static L_PARTDEF part;
    return part;
}

void SetPlaceholderForBrand(const L_BRAND& brand) {
    L_PARTDEF& p = PlaceholderPart();
    const int used = p.Used;
    p.Reset();
    p.Used = used;
    p.Code = QStringLiteral("XXXX");
    p.Description = QStringLiteral("XXXX");
    p.Type = PART_MARKER;
    p.StraightWidth = brand.DefaultWidth;
    p.StraightLength = brand.DefaultWidth;
}
