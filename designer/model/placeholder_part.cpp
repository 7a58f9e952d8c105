/*
 * Rebuilds the part as a square marker with the brand's default width on both sides, carrying its
 * use count across the reset.
 */
#include "model/placeholder_part.h"

#include "model/l_brand.h"

void SetPlaceholderForBrand(L_PARTDEF& p, const L_BRAND& brand) {
    const int used = p.Used;
    p.Reset();
    p.Used = used;
    p.IsPlaceholder = true;
    p.Code = QStringLiteral("XXXX");
    p.Description = QStringLiteral("XXXX");
    p.Type = PART_MARKER;
    p.StraightWidth = brand.DefaultWidth;
    p.StraightLength = brand.DefaultWidth;
}
