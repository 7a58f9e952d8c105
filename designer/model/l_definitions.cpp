/*
 * Manages the library's brands through a slot list and its count, and finds brands or parts by
 * exact, case-sensitive code, the first match winning.
 */
#include "model/l_definitions.h"

void L_DEFINITIONS::Clear() {
    BrandCount = 0;
}

int L_DEFINITIONS::BrandIndex(const L_BRAND* brand) const {
    return Brands.indexOf(brand, BrandCount);
}

L_BRAND* L_DEFINITIONS::AddBrand() {
    return Brands.add(BrandCount);
}

bool L_DEFINITIONS::DeleteBrand(const L_BRAND* brand) {
    return Brands.remove(brand, BrandCount);
}

L_BRAND* L_DEFINITIONS::FindBrand(const QString& code) {
    for (int i = 0; i < BrandCount; ++i)
        if (Brands[i].Code == code)
            return &Brands[i];
    return nullptr;
}

L_PARTDEF* L_DEFINITIONS::FindPart(const QString& brandCode, const QString& partCode) {
    for (int i = 0; i < BrandCount; ++i) {
        L_BRAND& brand = Brands[i];
        // The search goes on past a brand that lacks the part, so a later brand with the same code
        // is tried too.
        if (brand.Code != brandCode)
            continue;
        for (int j = 0; j < brand.PartCount; ++j)
            if (brand.Parts[j].Code == partCode)
                return &brand.Parts[j];
    }
    return nullptr;
}
