/*
 * Checks the figures and texts behind the information tables: stock, lane lengths, the section
 * list and the grid spacings. Each test gets a new fixture with a sample library and an empty
 * design whose active brand is the library's, fills track slots directly, and compares the rows
 * computed from them. The typed-input functions are checked both for what they store and for what
 * they leave alone when they refuse.
 */
#include "model/info/info_tables.h"
#include "model/l_definitions.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct InfoTables : ::testing::Test {
    SampleLibrary t;
    std::unique_ptr<T_DESIGN> design = std::make_unique<T_DESIGN>();

    InfoTables() { design->ActiveBrand = t.brand; }
    // Marks the slot as used without going through NewTrack, so tests can leave gaps between the
    // tracks.
    T_TRACK& track(int slot) {
        T_TRACK& tr = design->Tracks[std::size_t(slot)];
        tr.InUse = true;
        return tr;
    }
};

} // namespace

TEST_F(InfoTables, StockCountsTheDesignAndFreeGoesBelowZero) {
    t.s30->Stock = 1;
    t.c45->Stock = 4;
    t.lc->Used = 99; // a stale count from earlier is recounted
    T_TRACK& a = track(0);
    append(a, t.s30);
    append(a, t.c45);
    append(a, t.s30);
    append(track(2), t.s30);
    // Counts over all tracks: S30 appears twice in the first and once in slot 2, so 3 are used and
    // Free is 1 - 3 = -2. Parts that do not occur go back to 0, whatever count they held before.
    const auto rows = CountStock(*design, t.brand);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Part, t.s30);
    EXPECT_EQ(rows[0].Used, 3);
    EXPECT_EQ(rows[0].Free, -2);
    EXPECT_EQ(rows[1].Used, 1);
    EXPECT_EQ(rows[1].Free, 3);
    EXPECT_EQ(rows[2].Used, 0);
    EXPECT_EQ(rows[2].Free, 0);
    EXPECT_EQ(t.s30->Used, 3); // the counts stay in the parts

    // Extreme stock values do not overflow Free.
    t.s30->Stock = INT_MIN;
    // Free has to be wider than int, since INT_MIN - 3 does not fit in one.
    EXPECT_EQ(CountStock(*design, t.brand)[0].Free, (long long)INT_MIN - 3);
    EXPECT_TRUE(CountStock(*design, nullptr).empty());
}

TEST_F(InfoTables, TypedStockIsStoredPerChange) {
    // Called after each keystroke, so typing 12 first stores 1 and then 12. Row 1 is the brand's
    // second part.
    EXPECT_TRUE(StoreTypedStock(t.brand, 1, "1"));
    EXPECT_EQ(t.c45->Stock, 1);
    EXPECT_TRUE(StoreTypedStock(t.brand, 1, "12"));
    EXPECT_EQ(t.c45->Stock, 12);
    EXPECT_TRUE(StoreTypedStock(t.brand, 1, "")); // no number: 0
    EXPECT_EQ(t.c45->Stock, 0);
    t.c45->Stock = 5;
    // A number too large for an int is refused and the earlier stock of 5 stays, unlike empty
    // text, which stores 0.
    EXPECT_FALSE(StoreTypedStock(t.brand, 1, "99999999999"));
    EXPECT_FALSE(StoreTypedStock(t.brand, 3, "1")); // no such row
    EXPECT_FALSE(StoreTypedStock(t.brand, -1, "1"));
    EXPECT_EQ(t.c45->Stock, 5);
}

TEST_F(InfoTables, LaneLengthsNumberTheTracksInUseInBothUnits) {
    T_TRACK& a = track(0);
    append(a, t.s30);
    append(a, t.c45);
    track(2); // only the placeholder
    design->Tracks[2].Sections[0].Part = &design->Placeholder;
    const auto rows = LaneLengths(*design);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Number, 1);
    EXPECT_FLOAT_EQ(rows[0].Lane1, 48.0f);
    EXPECT_FLOAT_EQ(rows[0].Lane2, 55.0f);
    // Numbers count the tracks in use, not the slots: slot 2 is the second track because slot 1 is
    // free.
    EXPECT_EQ(rows[1].Number, 2);
    EXPECT_EQ(LaneLengthText(rows[1].Lane1, true), "0.00 m");

    // Lengths are held in cm and shown in metres or feet with two decimals: 1000 / 30.48 = 32.81
    // ft, and 72.7627 cm rounds to 0.73 m.
    const struct {
        float cm;
        bool metric;
        const char* text;
    } cases[] = {{1000, true, "10.00 m"},
                 {1000, false, "32.81 ft"},
                 {72.7627f, true, "0.73 m"},
                 {72.7627f, false, "2.39 ft"},
                 {-30, true, "-0.30 m"}};
    for (const auto& c : cases)
        EXPECT_EQ(LaneLengthText(c.cm, c.metric), c.text) << c.cm;
}

TEST_F(InfoTables, SectionListLeavesOutThePlaceholder) {
    track(0).Sections[0].Part = &design->Placeholder;
    T_TRACK& b = track(3);
    append(b, t.s30, SECTION_LEFT | SECTION_INNERBORDER, -2);
    append(b, t.c45, SECTION_LEFT | SECTION_RIGHT | SECTION_OUTERBORDER, 5);
    append(b, t.lc);
    const auto rows = SectionList(*design, &design->Placeholder);
    ASSERT_EQ(rows.size(), 3u);
    // The cells are track number, code, description, direction, height, inner border and outer
    // border. The track in slot 3 shows as 2, being the second in use.
    EXPECT_EQ(SectionListCells(rows[0]),
              QStringList({"2", "S30", "New Part", "  L", "-2", " x", ""}));
    // With both direction bits set, right wins.
    EXPECT_EQ(SectionListCells(rows[1]),
              QStringList({"2", "C45", "New Part", "  R", "5", "", " x"}));
    EXPECT_EQ(SectionListCells(rows[2]), QStringList({"2", "LC", "New Part", "", "0", "", ""}));

    auto empty = std::make_unique<T_DESIGN>();
    empty->Tracks[0].InUse = true;
    empty->Tracks[0].Sections[0].Part = &empty->Placeholder;
    EXPECT_TRUE(SectionList(*empty, &empty->Placeholder).empty());
}

TEST_F(InfoTables, GridSpacingsKeepTheirLowerLimits) {
    // A number at or above the limit is stored; anything else keeps the old spacing of 10. Text
    // after the number is ignored, as in 2.5cm, and 1e39 is refused because it does not fit in a
    // float.
    const struct {
        float limit;
        const char* text;
        float kept;
        const char* shown;
    } cases[] = {
        {ViewGridLowerLimit, "0.5", 10.0f, "10.0000"},
        {ViewGridLowerLimit, "1", 1.0f, "1.0000"},
        {ViewGridLowerLimit, "2.5cm", 2.5f, "2.5000"},
        {ViewGridLowerLimit, "", 10.0f, "10.0000"},
        {ViewGridLowerLimit, "inf", 10.0f, "10.0000"},
        {ViewGridLowerLimit, "1e39", 10.0f, "10.0000"},
        {DefineGridLowerLimit, "0.5", 0.5f, "0.5000"},
        {DefineGridLowerLimit, "0.1", 0.1f, "0.1000"},
        {DefineGridLowerLimit, "0.05", 10.0f, "10.0000"},
        {DefineGridLowerLimit, "nan", 10.0f, "10.0000"},
    };
    for (const auto& c : cases) {
        float spacing = 10.0f;
        // The returned text shows the spacing that was kept, so a refused entry is replaced by the
        // old value with four decimals.
        EXPECT_EQ(StoreGridSpacing(spacing, c.text, c.limit), c.shown) << c.text;
        EXPECT_EQ(spacing, c.kept) << c.text;
    }
}
