/*
 * Follows the work settings through their round trip: ReadWorkSettings turns the document into
 * text fields and item numbers, WorkSettingsValid checks them, and StoreWorkSettings writes them
 * back. Fields are in centimetres, the document in millimetres. The value returned by
 * StoreWorkSettings tells whether the language changed.
 */
#include "model/planner_document.h"
#include "model/work_settings.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

namespace {

PlannerDocument freshDocument() {
    PlannerDocument d;
    d.WorkWidth = DefaultWorkWidth;
    d.WorkHeight = DefaultWorkHeight;
    d.NewCircuits();
    return d;
}

} // namespace

TEST(WorkSettings, DialogShowsTheDocument) {
    PlannerDocument d = freshDocument();
    d.WorkWidth = 4565;
    d.Circuit.GridSize = 250;
    d.Circuit.BoardColour = BoardGreen;
    d.Circuit.DefaultBrand = BrandScx;
    d.Language = LangEnglish;
    const WorkSettings s = ReadWorkSettings(d);
    EXPECT_EQ(s.LengthCm, "456"); // 456.5 rounds half to even
    EXPECT_EQ(s.WidthCm, "200");
    EXPECT_EQ(s.GridCm, "25");
    EXPECT_EQ(s.BoardItem, 2);
    EXPECT_EQ(s.BrandItem, 1);
    EXPECT_EQ(s.LanguageItem, 1);
    EXPECT_TRUE(s.LaneChoiceEnabled);
    EXPECT_TRUE(s.BrandChoiceEnabled);
    // WorkWidth was changed after NewCircuits, so it is the read that brings the circuit's area
    // into line: ReadWorkSettings also writes to the document.
    EXPECT_EQ(d.Circuit.AreaWidth, 4565);

    // With a piece placed and single racing on, neither lanes nor brand can be chosen. LaneItem
    // counts from 0, so lane factor 1 is item 0.
    d.Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    d.Circuit.SingleRacing = 1;
    d.Circuit.LaneFactor = 1;
    const WorkSettings busy = ReadWorkSettings(d);
    EXPECT_FALSE(busy.LaneChoiceEnabled);
    EXPECT_FALSE(busy.BrandChoiceEnabled);
    EXPECT_EQ(busy.LaneItem, 0);
}

TEST(WorkSettings, WorkFieldsOnLeaving) {
    // Too large a number is cut to 1200 cm, zero brings back the current size, and leading zeros
    // go. An empty field stays empty here and is refused later by WorkSettingsValid.
    struct Case {
        const char* typed;
        int currentMm;
        const char* shown;
    } cases[] = {
        {"1500", 3000, "1200"}, {"0", 3000, "300"}, {"0000", 4565, "456"},
        {"0050", 3000, "50"},   {"", 3000, ""},     {"1200", 3000, "1200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkFieldOnExit(QString::fromLatin1(c.typed), c.currentMm), c.shown) << c.typed;
}

TEST(WorkSettings, StoreAppliesLimitsAndKeepsAZeroGrid) {
    PlannerDocument d = freshDocument();
    WorkSettings s = ReadWorkSettings(d);
    // 50 cm passes the check but lies below the smallest size, so it is stored as 1000 mm.
    s.LengthCm = "50";
    s.WidthCm = "1200";
    s.GridCm = "0";
    s.LaneItem = 2;
    s.DetailLevel = 5;
    s.ColourCode = true;
    s.BoardItem = 3;
    ASSERT_TRUE(WorkSettingsValid(s));
    EXPECT_FALSE(StoreWorkSettings(d, s));
    EXPECT_EQ(d.WorkWidth, 1000);
    EXPECT_EQ(d.WorkHeight, 12000);
    EXPECT_EQ(d.Circuit.AreaWidth, 1000);
    EXPECT_EQ(d.Circuit.GridSize, 200);
    EXPECT_EQ(d.Circuit.LaneFactor, 3);
    EXPECT_EQ(d.Circuit.DetailLevel, 5);
    EXPECT_EQ(d.Circuit.ShowColourCode, 1);
    EXPECT_EQ(d.Circuit.BoardColour, BoardBrown);
    EXPECT_EQ(d.Circuit.Modified, 0);
}

TEST(WorkSettings, EmptyOrOutOfRangeFieldsAreRefused) {
    PlannerDocument d = freshDocument();
    const WorkSettings good = ReadWorkSettings(d);
    // Changes one field of an accepted set at a time, so a refusal can only come from that field.
    // The first call, which changes nothing, shows that the starting set is accepted.
    const auto with = [&](auto change) {
        WorkSettings s = good;
        change(s);
        return WorkSettingsValid(s);
    };
    EXPECT_TRUE(with([](WorkSettings&) {}));
    EXPECT_FALSE(with([](WorkSettings& s) { s.LengthCm.clear(); }));
    EXPECT_FALSE(with([](WorkSettings& s) { s.WidthCm.clear(); }));
    EXPECT_FALSE(with([](WorkSettings& s) { s.GridCm.clear(); }));
    EXPECT_FALSE(with([](WorkSettings& s) { s.LengthCm = "1201"; }));
    EXPECT_FALSE(with([](WorkSettings& s) { s.GridCm = "1x"; }));
    EXPECT_FALSE(with([](WorkSettings& s) { s.GridCm = "100"; }));
}

TEST(WorkSettings, LanguageSwitchRenamesOnlyThePlainUntitledCircuit) {
    PlannerDocument d = freshDocument();
    d.Language = LangSpanish;
    d.Circuit.CircuitName = "Sin Título";
    WorkSettings s = ReadWorkSettings(d);
    s.LanguageItem = 1;
    EXPECT_TRUE(StoreWorkSettings(d, s));
    EXPECT_EQ(d.Language, LangEnglish);
    EXPECT_EQ(d.Circuit.CircuitName, "Untitled");

    // Only the exact default name is translated; with a number behind it the name stays as it is.
    d.Circuit.CircuitName = "Untitled 2";
    s = ReadWorkSettings(d);
    s.LanguageItem = 0;
    EXPECT_TRUE(StoreWorkSettings(d, s));
    EXPECT_EQ(d.Circuit.CircuitName, "Untitled 2");
    EXPECT_FALSE(StoreWorkSettings(d, ReadWorkSettings(d)));
}
