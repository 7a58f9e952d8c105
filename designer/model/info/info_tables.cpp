/*
 * Gathers rows about a design for display and writes typed stock counts and grid spacings back.
 * Stock and section rows point at the live parts and sections instead of copying them, so they are
 * usable only while those objects stay in place. Typed values go through the field readers first,
 * and a refused one leaves the stored value alone.
 */
#include "model/info/info_tables.h"

#include "model/l_brand.h"
#include "model/library/field_input.h"
#include "model/t_design.h"

std::vector<StockRow> CountStock(const T_DESIGN& design, L_BRAND* brand) {
    std::vector<StockRow> rows;
    if (!brand)
        return rows;
    // The counts must be zeroed before the design is counted, or the uses from an earlier call
    // would be added again.
    for (int i = 0; i < brand->PartCount; ++i)
        brand->Parts[i].Used = 0;
    design.CountUsedParts();
    rows.reserve(std::size_t(brand->PartCount));
    for (int i = 0; i < brand->PartCount; ++i) {
        L_PARTDEF& p = brand->Parts[i];
        // Widening before the subtraction avoids int overflow; a stock of 5 with 8 used gives -3.
        rows.push_back({&p, p.Stock, p.Used, (long long)p.Stock - p.Used});
    }
    return rows;
}

std::vector<LaneLengthRow> LaneLengths(T_DESIGN& design) {
    design.ComputeLaneLengths();
    std::vector<LaneLengthRow> rows;
    // Unused slots take no number: with slots 0 and 2 in use, the rows are numbered 1 and 2.
    int number = 0;
    for (const T_TRACK& t : design.Tracks)
        if (t.InUse)
            rows.push_back({++number, t.Lane1Length, t.Lane2Length});
    return rows;
}

QString LaneLengthText(float centimetres, bool metric) {
    if (metric)
        return FixedText(double(centimetres) * 0.01, 2) + QStringLiteral(" m");
    // The factor is feet per centimetre, so 100 cm shows as 3.28 ft.
    return FixedText(double(centimetres) * 0.03280839895013123, 2) + QStringLiteral(" ft");
}

std::vector<SectionRow> SectionList(const T_DESIGN& design, const L_PARTDEF* placeholder) {
    std::vector<SectionRow> rows;
    int number = 0;
    for (const T_TRACK& t : design.Tracks) {
        if (!t.InUse)
            continue;
        ++number;
        for (int i = 0; i < t.SectionCount; ++i) {
            const T_SECTION& s = t.Sections[i];
            if (s.Part && s.Part != placeholder)
                rows.push_back({number, &s});
        }
    }
    return rows;
}

QStringList SectionListCells(const SectionRow& row) {
    const T_SECTION& s = *row.Section;
    QString direction;
    if (s.Status & SECTION_RIGHT)
        direction = QStringLiteral("  R");
    else if (s.Status & SECTION_LEFT)
        direction = QStringLiteral("  L");
    const QString mark = QStringLiteral(" x");
    return {QString::number(row.Track),
            s.Part->Code,
            s.Part->Description,
            direction,
            QString::number(int(s.Height)),
            (s.Status & SECTION_INNERBORDER) ? mark : QString(),
            (s.Status & SECTION_OUTERBORDER) ? mark : QString()};
}

bool StoreTypedStock(L_BRAND* brand, int index, const QString& text) {
    if (!brand || index < 0 || index >= brand->PartCount)
        return false;
    const auto stock = ReadTypedInt(text);
    if (!stock)
        return false;
    brand->Parts[index].Stock = *stock;
    return true;
}

QString StoreGridSpacing(float& spacing, const QString& text, float lowerLimit) {
    const auto value = ReadTypedReal(text);
    // The text "abc" reads as 0, which is below a limit of 1, so the old spacing stays and is
    // shown again.
    if (value && *value >= lowerLimit)
        spacing = *value;
    return FixedText(spacing, 4);
}
