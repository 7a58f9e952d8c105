#pragma once

#include "model/l_brand.h"

#include <QString>

// The part library: up to 32 brands. Brands and parts are referred to by
// identity; deleting or moving changes positions only.
class L_DEFINITIONS {
public:
    static constexpr int MaxBrands = 32;

    L_DEFINITIONS() { Clear(); }
    L_DEFINITIONS(const L_DEFINITIONS&) = delete;
    L_DEFINITIONS& operator=(const L_DEFINITIONS&) = delete;

    void Clear();
    int BrandIndex(const L_BRAND* brand) const;
    // A fresh, reset brand at the end; none (nullptr) at 32 brands.
    L_BRAND* AddBrand();
    [[nodiscard]] bool DeleteBrand(const L_BRAND* brand);
    L_BRAND* FindBrand(const QString& code);
    L_PARTDEF* FindPart(const QString& brandCode, const QString& partCode);

    int BrandCount; // the first BrandCount of Brands are in use
    SlotList<L_BRAND, MaxBrands> Brands;
};
