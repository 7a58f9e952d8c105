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
    bool DeleteBrand(const L_BRAND* brand);
    L_BRAND* FindBrand(const QString& code);
    L_PARTDEF* FindPart(const QString& brandCode, const QString& partCode);

    // Library files in the given folder ("Plandor.df3", "Stock.df3"). The
    // loaders return an error text, empty when all went well; a missing
    // file is no error (the library, or the stock, stays as it is). The
    // savers return an error text when the file cannot be written; the
    // old file is then left as it was.
    QString LoadDefinitions(const QString& programDir);
    QString SaveDefinitions(const QString& programDir) const;
    QString LoadStock(const QString& programDir);
    QString SaveStock(const QString& programDir) const;

    int BrandCount; // the first BrandCount of Brands are in use
    SlotList<L_BRAND, MaxBrands> Brands;
};

// Replaces the brand's parts with those of an older ".def" part list.
// Returns an error text: empty when all went well or when the file names no
// unit (the brand is then left with no parts, as the format asks).
QString ImportDefFile(const QString& path, L_BRAND& brand);
