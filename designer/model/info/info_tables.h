#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class L_BRAND;
class L_PARTDEF;
class T_DESIGN;
struct T_SECTION;

// The facts the Info page (and the report) shows about a design: the stock
// of the active brand's parts against what the design uses, the lane lengths
// of its tracks and the list of its sections.

struct StockRow {
    L_PARTDEF* Part = nullptr;
    int Stock = 0;
    int Used = 0;
    long long Free = 0; // Stock - Used, may be negative
};

// Recounts Used for every part of the brand (zeroed, then one per section of
// the design) and gives one row per part in brand order. No brand, no rows.
std::vector<StockRow> CountStock(const T_DESIGN& design, L_BRAND* brand);

struct LaneLengthRow {
    int Number = 0; // 1, 2, ... over the tracks in use, in slot order
    float Lane1 = 0.0f;
    float Lane2 = 0.0f;
};

// Computes the lane lengths and gives one row per track in use.
std::vector<LaneLengthRow> LaneLengths(T_DESIGN& design);

// A lane length in cm as metres ("%-1.2f m") or feet ("%-1.2f ft").
QString LaneLengthText(float centimetres, bool metric);

struct SectionRow {
    int Track = 0; // the track's number among the tracks in use
    const T_SECTION* Section = nullptr;
};

// Every section of every track in use, in slot and section order, leaving
// out the sections that show the placeholder part.
std::vector<SectionRow> SectionList(const T_DESIGN& design, const L_PARTDEF* placeholder);

// The seven cells of a section row: number, code, description, "  L" / "  R"
// (right wins when both are set) or empty, height, " x" or empty for the
// inner and the outer border.
QStringList SectionListCells(const SectionRow& row);

// Stores a stock count typed into the stock column for part `index` of the
// brand (a leading integer, no number giving 0). False when the row names no
// part or the number does not fit; the stock then stays as it was.
[[nodiscard]] bool StoreTypedStock(L_BRAND* brand, int index, const QString& text);

// A grid spacing typed on the Info page: stored when it is a finite number at
// least the lower limit, otherwise the old value stays. Returns the spacing
// as the edit then shows it ("%-1.4f").
[[nodiscard]] QString StoreGridSpacing(float& spacing, const QString& text, float lowerLimit);

// The lower limits of the design and room spacings and of the part view's.
constexpr float ViewGridLowerLimit = 1.0f;
constexpr float DefineGridLowerLimit = 0.1f;
